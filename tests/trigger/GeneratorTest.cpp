// Trigger generator rate, queue and the pulse-form generators.
#include <cmath>

#include "TriggerTestSupport.h"

namespace triggertest {
namespace {

// The rate whose period is 2^32 ticks of 16 ns: 62500000 / 4294967296 = 0.0145519... The value
// written for it, 4294967287, still fits into 32 bits.
constexpr double kMinRate = 0.01455191522836685;

// Short pulses on every 7th trigger let the fastest rate pass the timing check.

class Rates : public TwoCamera {
 protected:
  // Short pulses on every 7th trigger let the fastest rate pass the timing check.
  void shortPulses(int port) {
    // The ids of one generator lie 4 above those of the one before, so 4 * g reaches the same
    // field of generator g. At 6250000 Hz the period is 0.16 us: a width of 1.0 us counts as 1.0 /
    // 7 = 0.143 us and passes, while a downscale of 6 would give 0.167 us and fail. A failed
    // ASSERT leaves only this helper, not the calling test.
    for (int g = 0; g < 4; ++g) {
      ASSERT_EQ(0, setDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH + 4 * g, 1.0, port));
      ASSERT_EQ(0, setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + 4 * g, 7, port));
    }
  }
};

// The number written is a little smaller than the period in ticks: 6250000 Hz is 10 ticks and
// writes 1, 100 Hz is 625000 ticks and writes 624991, 8 Hz is 7812500 ticks and writes 7812490.
// The difference is 9 in the first two and 10 in the last, so a new row cannot be worked out by
// subtracting one constant.
TEST_F(Rates, RateWritesTheMinimumPeriodIn16nsTicks) {
  shortPulses(1);
  const struct {
    double rate;
    uint64_t period;
  } cases[] = {{6250000.0, 1}, {100.0, 624991}, {8.0, 7812490}, {kMinRate, 4294967287u}};
  for (const auto& c : cases) {
    boardsim::clearLog();
    ASSERT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, c.rate, 1)) << c.rate;
    EXPECT_EQ((std::vector<Write>{{"TriggerCam1_Generators_Generator_MinimumPeriod_Number", 1,
                                   c.period}}),
              designWritesTo("MinimumPeriod"));
  }
  // These calls go to port 0, which still has its 4000 us pulse because shortPulses ran on port 1.
  // The rate just above the maximum would break the timing check as well (-2079), so -6000 shows
  // that the range is checked first. NaN compares false with both limits and still has to be
  // refused.
  EXPECT_EQ(-6000, setDouble(FG_TRIGGER_FRAMESPERSECOND, 6250000.000001));
  EXPECT_EQ(-6000, setDouble(FG_TRIGGER_FRAMESPERSECOND, 0.0145));
  EXPECT_EQ(-6000, setDouble(FG_TRIGGER_FRAMESPERSECOND, std::nan("")));
}

TEST_F(Rates, ReportedRateAtTheLimitsCanBeAppliedAgain) {
  shortPulses(0);
  for (double rate : {kMinRate, 6250000.0}) {
    ASSERT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, rate));
    // The getter answers the rate as the generator runs it, which can differ from the requested
    // one in the last bits. If it came out a hair beyond a limit, a caller that saves the rate and
    // sets it again would get -6000.
    const double reported = getDouble(FG_TRIGGER_FRAMESPERSECOND);
    EXPECT_GE(reported, kMinRate);
    EXPECT_LE(reported, 6250000.0);
    EXPECT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, reported)) << rate;
  }
  // Queue on and the generator start re-apply the rate at the minimum too.
  ASSERT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, kMinRate));
  // External mode with the queue off runs at the shortest period, so switching the queue on below
  // has to bring back the very long period of kMinRate.
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_EXTERNAL));
  EXPECT_EQ(0, setInt(FG_TRIGGERQUEUE_MODE, 1));
  EXPECT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE));
  EXPECT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_GENERATOR));
}

TEST_F(TwoCamera, RateWhosePeriodDoesNotExceedAPulseIsRefused) {
  // Generator 0 has a width of 4000 us: 250 Hz is a period of exactly 4000 us.
  ASSERT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, 100.0));
  boardsim::clearLog();
  EXPECT_EQ(-2079, setDouble(FG_TRIGGER_FRAMESPERSECOND, 250.0));
  // The check has to come before the write: a refused rate leaves both the design and the stored
  // rate as they were.
  EXPECT_TRUE(designWritesTo("MinimumPeriod").empty());
  EXPECT_NEAR(100.0, getDouble(FG_TRIGGER_FRAMESPERSECOND), 1e-9);
  // 249 Hz is a period of 4016.06 us, just longer than the 4000 us pulse.
  EXPECT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, 249.0));
}

TEST_F(TwoCamera, QueueModeWritesOnlyOutsideGeneratorMode) {
  ASSERT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, 100.0));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_TRIGGERQUEUE_MODE, 1));  // generator mode: stored only
  EXPECT_TRUE(designWrites().empty());
  // The limit of the software trigger follows the stored queue mode at once, even though nothing
  // has been written to the design yet.
  EXPECT_EQ(2040u, nodeMax(FG_SENDSOFTWARETRIGGER));
  ASSERT_EQ(0, setInt(FG_TRIGGERQUEUE_MODE, 0));
  EXPECT_EQ(1u, nodeMax(FG_SENDSOFTWARETRIGGER));

  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_EXTERNAL));
  boardsim::clearLog();
  // The queue mode is 0 already. Setting it again still writes all three values, so an unchanged
  // value is not skipped here.
  ASSERT_EQ(0, setInt(FG_TRIGGERQUEUE_MODE, 0));
  // Comparing whole vectors fixes the order as well: the period, then the full value, and the
  // enable last. With the queue off the full value is 1 and the period 10, whatever rate is
  // stored.
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_Generators_Generator_MinimumPeriod_Number", 0, 10},
                                {"TriggerCam0_Generators_Queue_QueueFullValue_Number", 0, 1},
                                {"TriggerCam0_Generators_Queue_QueueEnabled_Select", 0, 0}}),
            designWrites());
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_TRIGGERQUEUE_MODE, 1));
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_Generators_Generator_MinimumPeriod_Number", 0, 624991},
                                {"TriggerCam0_Generators_Queue_QueueFullValue_Number", 0, 2040},
                                {"TriggerCam0_Generators_Queue_QueueEnabled_Select", 0, 1}}),
            designWrites());
}

// The rate's minimum period is what the stored mode and queue give it: the
// rate's own period where the generator runs free or from a switched-on
// queue, the shortest period (10) while a switched-off queue feeds it.
TEST_F(TwoCamera, RateWritesThePeriodOfTheStoredModeAndQueue) {
  const struct {
    int mode, queue;
    uint64_t period;
  } cases[] = {{ATM_GENERATOR, 0, 624991}, {ATM_GENERATOR, 1, 624991}, {ATM_EXTERNAL, 0, 10},
               {ATM_EXTERNAL, 1, 624991},  {ATM_SOFTWARE, 0, 10},      {ATM_SOFTWARE, 1, 624991},
               {ATM_SYNCHRONIZED, 0, 10},  {ATM_SYNCHRONIZED, 1, 624991}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " queue " + std::to_string(c.queue));
    // Port 1 is used because only camera 1 has the synchronised mode. The mode and the queue may
    // write periods of their own, so the log is cleared after both and holds just what the rate
    // setter writes.
    ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, c.mode, 1));
    ASSERT_EQ(0, setInt(FG_TRIGGERQUEUE_MODE, c.queue, 1));
    boardsim::clearLog();
    ASSERT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, 100.0, 1));
    EXPECT_EQ((std::vector<Write>{
                  {"TriggerCam1_Generators_Generator_MinimumPeriod_Number", 1, c.period}}),
              designWritesTo("MinimumPeriod"));
  }
}

TEST_F(TwoCamera, FillLevelFollowsModeStateAndStatus) {
  // One status word serves both cameras, with three bits for each: exceeded period limits (bits 0
  // and 3), queue full (1 and 4) and missing frame (2 and 5). The lower bit of each pair belongs
  // to port 0.
  const std::string status = prefix() + "Monitoring_ReadQueueStatus_Status";
  const std::string value = prefix() + "TriggerCam1_Generators_QueueValue_Status";
  const std::string reached = prefix() + "TriggerCam1_Generators_Generator_MaximumReached_Status";
  boardsim::scriptValue(status, boardsim::Value::u(1u << 4));
  boardsim::clearLog();
  EXPECT_EQ(0, getInt(FG_TRIGGERQUEUE_FILLLEVEL, 1));  // generator mode: nothing read
  EXPECT_EQ(0u, designReads());
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_SOFTWARE, 1));
  EXPECT_EQ(2040, getInt(FG_TRIGGERQUEUE_FILLLEVEL, 1));
  // With only port 0's bit set, port 1 does not count as full and the answer comes from the queue
  // value. A getter testing the wrong bit would answer 2040 instead of 5.
  boardsim::scriptValue(status, boardsim::Value::u(1u << 1));  // port 0's bit
  boardsim::scriptValue(value, boardsim::Value::u(5));
  EXPECT_EQ(5, getInt(FG_TRIGGERQUEUE_FILLLEVEL, 1));
  // A queue value of 0 does not settle the answer. The MaximumReached status decides then: 0 gives
  // a level of 1, and 1 gives a level of 0.
  boardsim::scriptValue(value, boardsim::Value::u(0));
  boardsim::scriptValue(reached, boardsim::Value::u(0));
  EXPECT_EQ(1, getInt(FG_TRIGGERQUEUE_FILLLEVEL, 1));
  boardsim::scriptValue(reached, boardsim::Value::u(1));
  EXPECT_EQ(0, getInt(FG_TRIGGERQUEUE_FILLLEVEL, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ASYNC_STOP, 1));
  boardsim::clearLog();
  EXPECT_EQ(0, getInt(FG_TRIGGERQUEUE_FILLLEVEL, 1));
  // The scripted values would give 0 here anyway, so only the missing reads show that Async Stop
  // answers by itself.
  EXPECT_EQ(0u, designReads());
}

// The fill level answers 0 without reading anything in generator mode, in
// synchronised mode (camera 1 only) and in Async Stop, on either camera.  In
// every other mode and state, Sync Stop included, the status word is read
// first; with the port's queue-full bit set the answer is 2040.
TEST_F(TwoCamera, FillLevelIsReadOutsideGeneratorAndSynchronisedModeAndAsyncStop) {
  const struct Case {
    int port, mode, state;
    bool reads;
  } cases[] = {
      {0, ATM_GENERATOR, TS_ACTIVE, false},    {0, ATM_GENERATOR, TS_ASYNC_STOP, false},
      {0, ATM_GENERATOR, TS_SYNC_STOP, false}, {0, ATM_EXTERNAL, TS_ACTIVE, true},
      {0, ATM_EXTERNAL, TS_ASYNC_STOP, false}, {0, ATM_EXTERNAL, TS_SYNC_STOP, true},
      {0, ATM_SOFTWARE, TS_ACTIVE, true},      {0, ATM_SOFTWARE, TS_ASYNC_STOP, false},
      {0, ATM_SOFTWARE, TS_SYNC_STOP, true},
      {1, ATM_GENERATOR, TS_ACTIVE, false},    {1, ATM_GENERATOR, TS_ASYNC_STOP, false},
      {1, ATM_GENERATOR, TS_SYNC_STOP, false}, {1, ATM_EXTERNAL, TS_ACTIVE, true},
      {1, ATM_EXTERNAL, TS_ASYNC_STOP, false}, {1, ATM_EXTERNAL, TS_SYNC_STOP, true},
      {1, ATM_SOFTWARE, TS_ACTIVE, true},      {1, ATM_SOFTWARE, TS_ASYNC_STOP, false},
      {1, ATM_SOFTWARE, TS_SYNC_STOP, true},   {1, ATM_SYNCHRONIZED, TS_ACTIVE, false},
      {1, ATM_SYNCHRONIZED, TS_ASYNC_STOP, false}, {1, ATM_SYNCHRONIZED, TS_SYNC_STOP, false},
  };
  const std::string status = prefix() + "Monitoring_ReadQueueStatus_Status";
  for (const Case& c : cases) {
    SCOPED_TRACE("port " + std::to_string(c.port) + ", mode " + std::to_string(c.mode) +
                 ", state " + std::to_string(c.state));
    // Mode and state stay as the previous row left them, so both are set in each row, before the
    // log is cleared, to keep any accesses of theirs out of the count.
    ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, c.mode, c.port));
    ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, c.state, c.port));
    boardsim::scriptValue(status, boardsim::Value::u(c.port == 0 ? 1u << 1 : 1u << 4));
    boardsim::clearLog();
    EXPECT_EQ(c.reads ? 2040 : 0, getInt(FG_TRIGGERQUEUE_FILLLEVEL, c.port));
    // The level alone would not show whether the design was asked, so the reads are checked
    // separately.
    EXPECT_EQ(c.reads, designReads() > 0);
  }
}

TEST_F(TwoCamera, ExceededPeriodLimitsIsReadOutsideGeneratorMode) {
  const std::string status = prefix() + "Monitoring_ReadQueueStatus_Status";
  // Both cameras' bits stay set for the whole test. Each 0 below therefore comes from the mode,
  // not from the status word; the synchronised mode answers 0 just as the generator mode does.
  boardsim::scriptValue(status, boardsim::Value::u((1u << 0) | (1u << 3)));
  EXPECT_EQ(0, getInt(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 0));
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_EXTERNAL, 1));
  EXPECT_EQ(1, getInt(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 1));
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_SYNCHRONIZED, 1));
  EXPECT_EQ(0, getInt(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 1));
}

TEST_F(TwoCamera, PulseFormDownscaleAndPhase) {
  EXPECT_EQ(-6000, setInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 8));
  EXPECT_EQ(-6000, setInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, -1));
  ASSERT_EQ(0, setInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 7));
  EXPECT_EQ(6u, nodeMax(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE));
  boardsim::clearLog();
  // The phase counts from 0 and the design's selected pulse from 1, so phase 6 is written as 7.
  // The downscale had to be raised to 7 first, as the phase must stay below it.
  ASSERT_EQ(0, setInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 6));
  EXPECT_EQ((std::vector<Write>{
                {"TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", 0, 7}}),
            designWrites());
  ASSERT_EQ(0, setInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 2));
  // The limit works both ways: a stored phase of 2 raises the smallest downscale to 3.
  EXPECT_EQ(3u, nodeMin(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE));
  EXPECT_EQ(-6000, setInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 2));
  EXPECT_EQ(0, setInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 3));
}

TEST_F(TwoCamera, DelayAndWidthAreWrittenInTicksAndReadBack) {
  // Ticks are 16 ns long: 1.01 / 0.016 = 63.125 is written as 63 and reads back as 63 * 0.016 =
  // 1.008 us. Values that are whole ticks, such as 10.0 us = 625, come back unchanged.
  const struct {
    int id;
    double micros;
    uint64_t ticks;
    double readBack;
    const char* path;
  } cases[] = {
      {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1.01, 63, 1.008, "PulseFormGenerator1_Width_Width"},
      {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4000.0, 250000, 4000.0, "PulseFormGenerator1_Width_Width"},
      {FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0, 0, 0.0, "PulseFormGenerator3_Delay_Delay"},
      {FG_TRIGGER_PULSEFORMGEN3_DELAY, 10.0, 625, 10.0, "PulseFormGenerator3_Delay_Delay"},
  };
  for (const auto& c : cases) {
    boardsim::clearLog();
    ASSERT_EQ(0, setDouble(c.id, c.micros, 1)) << c.path;
    EXPECT_EQ((std::vector<Write>{
                  {std::string("TriggerCam1_PulseFormGenerators_") + c.path, 1, c.ticks}}),
              designWrites());
    EXPECT_DOUBLE_EQ(c.readBack, getDouble(c.id, 1));
  }
  // The lower limits differ: a width of 0.5 us is too short, while a delay may go down to 0.
  EXPECT_EQ(-6000, setDouble(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 0.5));
  EXPECT_EQ(-6000, setDouble(FG_TRIGGER_PULSEFORMGEN1_DELAY, -0.1));
  EXPECT_EQ(-6000, setDouble(FG_TRIGGER_PULSEFORMGEN1_DELAY, std::nan("")));
}

TEST_F(TwoCamera, WidthReachingThePeriodNeedsALargerDownscale) {
  // 8 Hz: a period of 125000 us.
  EXPECT_EQ(-2079, setDouble(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 125000.0));
  EXPECT_DOUBLE_EQ(4.0, getDouble(FG_TRIGGER_PULSEFORMGEN1_WIDTH));
  // With every second trigger used, 125000 us counts as 62500 us against the period and fits.
  ASSERT_EQ(0, setInt(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 2));
  EXPECT_EQ(0, setDouble(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 125000.0));
  // Back to downscale 1 would let the width outlast the period.
  EXPECT_EQ(-2078, setInt(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1));
}

// A delay or a width that, divided by its generator's downscale, is exactly
// the trigger period is refused; one just below it is taken.  100 Hz is a
// period of exactly 10000 us.
TEST_F(TwoCamera, DelayAndWidthMustStayBelowThePeriod) {
  const struct Case {
    int field;  // 2 delay, 3 width (parameter offset within the generator)
    int downscale;
    double value;
    int code;
  } cases[] = {
      {3, 1, 10000.0, -2079}, {3, 1, 9999.99, 0}, {2, 1, 10000.0, -2079}, {2, 1, 9999.99, 0},
      {3, 2, 20000.0, -2079}, {3, 2, 19999.99, 0}, {2, 2, 20000.0, -2079}, {2, 2, 19999.99, 0},
  };
  ASSERT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, 100.0));
  // The order of the rows matters. Downscale 1 comes before 2 for each generator, because going
  // back to 1 with a width of 19999.99 us stored would be refused with -2078. Delay and width are
  // each compared with the period on their own: a delay of 9999.99 us is taken while the width is
  // 9999.99 us too.
  for (int g = 0; g < 4; ++g) {
    // Within a generator the ids run downscale, phase, delay, width, so base + 2 and base + 3 are
    // the fields named in the table.
    const int base = FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + 4 * g;
    for (const Case& c : cases) {
      const int id = base + c.field;
      SCOPED_TRACE("generator " + std::to_string(g) + (c.field == 2 ? " delay " : " width ") +
                   std::to_string(c.value) + " at downscale " + std::to_string(c.downscale));
      ASSERT_EQ(0, setInt(base, c.downscale));
      const double before = getDouble(id);
      boardsim::clearLog();
      EXPECT_EQ(c.code, setDouble(id, c.value));
      if (c.code != 0) {
        EXPECT_TRUE(designWrites().empty());
        EXPECT_DOUBLE_EQ(before, getDouble(id));
      } else {
        EXPECT_EQ(1u, designWrites().size());
      }
    }
  }
}

TEST_F(TwoCamera, TimingChecksStaySafeWithBrokenStoredValues) {
  // A zero downscale or a rate that is not a number left in the value block
  // must not be divided by: the checks refuse instead.
  ASSERT_EQ(0, setInt(kTestRawPulseFormDownscale0, 0));
  // A stored downscale of 0 does not block the setters: this delay and the next rate are both
  // taken. It is the broken stored rate, NaN or 0, that makes the later calls fail.
  EXPECT_EQ(0, setDouble(FG_TRIGGER_PULSEFORMGEN0_DELAY, 10.0));
  EXPECT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, 100.0));
  ASSERT_EQ(0, setDouble(kTestRawFramesPerSecond, std::nan("")));
  EXPECT_EQ(-2079, setDouble(FG_TRIGGER_PULSEFORMGEN0_DELAY, 20.0));
  ASSERT_EQ(0, setDouble(kTestRawFramesPerSecond, 0.0));
  EXPECT_EQ(-2079, setDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 20.0));
  // The same timing rule has two codes: -2078 when the downscale is being set, -2079 when it is
  // the rate, the delay or the width.
  EXPECT_EQ(-2078, setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 2));
  // A good rate is taken although the stored one is 0, because the check uses the new rate. This
  // is the way out of the broken state.
  EXPECT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, 100.0));
}

TEST_F(TwoCamera, FailedWriteRestoresTheStoredValue) {
  boardsim::failPath(prefix() + "TriggerCam0_Hysteresis_OnLevel_Number", -33, 1,
                     boardsim::Access::Write);
  // The design's own error code reaches the caller unchanged, and the threshold goes back to 2047
  // instead of keeping the 100 that was never written.
  EXPECT_EQ(-33, setInt(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 100));
  EXPECT_EQ(2047, getInt(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD));
  EXPECT_EQ(-6000, setInt(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 1));
  EXPECT_EQ(-6000, setInt(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2048));
  // A null value pointer is answered with an error code.
  EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell(), FG_TRIGGER_PULSEFORMGEN0_DELAY, nullptr, 0, 2));
}

}  // namespace
}  // namespace triggertest
