// Trigger input: debounce shared by both ports, input downscaler, pulse
// multiplier, statistics and the missing-frame flag.
#include <cmath>
#include <limits>

#include "TriggerTestSupport.h"

namespace triggertest {
namespace {

TEST_F(TwoCamera, DebounceIsWrittenInSteps48nsFromEitherPort) {
  // The number of steps is rounded to the nearest: 0.1 / 0.048 = 2.08 gives 2, and 1.0 / 0.048 =
  // 20.8 gives 21, which reads back as 1.008 us. The first and last rows are the limits, 2 and 63
  // steps.
  const struct {
    double micros;
    uint64_t steps;
    double readBack;
  } cases[] = {{0.096, 2, 0.096}, {0.1, 2, 0.096}, {1.0, 21, 1.008}, {3.024, 63, 3.024}};
  for (const auto& c : cases) {
    for (int port = 0; port < 2; ++port) {
      boardsim::clearLog();
      ASSERT_EQ(0, setDouble(FG_TRIGGERIN_DEBOUNCE, c.micros, port)) << c.micros;
      // The path names no camera, but the write is still logged with the port of the caller.
      EXPECT_EQ((std::vector<Write>{{"TriggerInput_Debounce8_Prescale_Period", port, c.steps}}),
                designWrites());
      // One filter for both ports: both getters read what was written last.
      EXPECT_DOUBLE_EQ(c.readBack, getDouble(FG_TRIGGERIN_DEBOUNCE, 0));
      EXPECT_DOUBLE_EQ(c.readBack, getDouble(FG_TRIGGERIN_DEBOUNCE, 1));
    }
  }
}

TEST_F(TwoCamera, DebounceOutsideItsRangeIsRefused) {
  // The limits apply to the microseconds before rounding: 0.095 is 1.98 steps and 3.025 is 63.02,
  // which would round to the allowed 2 and 63. NaN needs a refusal of its own because it compares
  // false with both limits.
  const double bad[] = {0.095, 3.025, std::nan(""), std::numeric_limits<double>::infinity()};
  for (double v : bad) {
    EXPECT_EQ(-6000, setDouble(FG_TRIGGERIN_DEBOUNCE, v)) << v;
  }
  EXPECT_TRUE(designWrites().empty());
}

TEST_F(TwoCamera, FrequencyGettersConvertPeriodTicksOf16ns) {
  // The frequency is 62500000 / ticks, so 62500 ticks are 1 ms or 1000 Hz. The lowest frequency
  // belongs to the longest period and is read from ReadMax; the highest is read from ReadMin.
  const struct {
    int id;
    const char* statusPath;
  } cases[] = {{FG_TRIGGERIN_STATS_FREQUENCY, "InputStatistics_ReadPeriod_Status"},
               {FG_TRIGGERIN_STATS_MINFREQUENCY, "InputStatistics_ReadMax_Status"},
               {FG_TRIGGERIN_STATS_MAXFREQUENCY, "InputStatistics_ReadMin_Status"}};
  for (const auto& c : cases) {
    for (int port = 0; port < 2; ++port) {
      const std::string path =
          prefix() + "TriggerCam" + std::to_string(port) + "_" + c.statusPath;
      boardsim::scriptValue(path, boardsim::Value::u(62500));
      EXPECT_DOUBLE_EQ(1000.0, getDouble(c.id, port)) << c.statusPath;
      // A period of 0 ticks answers infinity, so callers have to expect a value that is not
      // finite.
      boardsim::scriptValue(path, boardsim::Value::u(0));
      EXPECT_TRUE(std::isinf(getDouble(c.id, port)));
      boardsim::clearScript(path);
    }
  }
}

TEST_F(TwoCamera, InputDownscaleAndPhaseKeepPhaseBelowDownscale) {
  EXPECT_EQ(-6000, setInt(FG_TRIGGERIN_DOWNSCALE_PHASE, 1));  // downscale 1
  boardsim::clearLog();
  // Phase 0 is stored already but is written again, as selected pulse 1: the design counts from 1.
  ASSERT_EQ(0, setInt(FG_TRIGGERIN_DOWNSCALE_PHASE, 0));
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_Downscale_Downscale_SelectedPulse", 0, 1}}),
            designWrites());
  ASSERT_EQ(0, setInt(FG_TRIGGERIN_DOWNSCALE, 10));
  EXPECT_EQ(9u, nodeMax(FG_TRIGGERIN_DOWNSCALE_PHASE));
  ASSERT_EQ(0, setInt(FG_TRIGGERIN_DOWNSCALE_PHASE, 3));
  // A stored phase of 3 needs a downscale of at least 4, so 3 is refused below and 4 is taken.
  EXPECT_EQ(4u, nodeMin(FG_TRIGGERIN_DOWNSCALE));
  EXPECT_EQ(-6000, setInt(FG_TRIGGERIN_DOWNSCALE, 3));
  EXPECT_EQ(0, setInt(FG_TRIGGERIN_DOWNSCALE, 4));
  // -1 is 4294967295: the largest downscale, but no phase.
  EXPECT_EQ(0, setInt(FG_TRIGGERIN_DOWNSCALE, -1));
  // The getter hands back the same 32 bits as a signed number, so the largest downscale reads as
  // -1.
  EXPECT_EQ(-1, getInt(FG_TRIGGERIN_DOWNSCALE));
  EXPECT_EQ(-6000, setInt(FG_TRIGGERIN_DOWNSCALE_PHASE, -1));
  EXPECT_EQ(3, getInt(FG_TRIGGERIN_DOWNSCALE_PHASE));
  // The other port's limits did not move.
  EXPECT_EQ(1u, nodeMin(FG_TRIGGERIN_DOWNSCALE, 1));
}

TEST_F(TwoCamera, StoredPhaseFromOutsideTheRangeDoesNotLetDownscaleZeroThrough) {
  // A value block holding phase 4294967295 (as a refused load can leave it):
  // phase + 1 must not wrap to 0.
  ASSERT_EQ(0, setInt(kTestRawInDownscalePhase, -1));
  boardsim::clearLog();
  // In 32 bits, 4294967295 + 1 is 0. As the smallest downscale allowed, that would let 0 pass.
  // With this phase stored, 5 is refused as well, since it is not above the phase.
  EXPECT_EQ(-6000, setInt(FG_TRIGGERIN_DOWNSCALE, 0));
  EXPECT_EQ(-6000, setInt(FG_TRIGGERIN_DOWNSCALE, 5));
  EXPECT_TRUE(designWrites().empty());
}

TEST_F(TwoCamera, PulseMultiplierKeepsSelectedPulseWithinDownscale) {
  ASSERT_EQ(0, setInt(FG_TRIGGER_MULTIPLY_PULSES, 1));
  boardsim::clearLog();
  // Going up from 1 to 5, the downscale is written first. Going down from 5 to 2 below, the
  // selected pulse goes first. Either way the selected pulse never exceeds the downscale between
  // the two writes, and the clear comes last.
  ASSERT_EQ(0, setInt(FG_TRIGGER_MULTIPLY_PULSES, 5));
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_Generators_Sequence_Downscale", 0, 5},
                                {"TriggerCam0_Generators_Sequence_SelectedPulse", 0, 5},
                                {"TriggerCam0_Generators_ClearDownscale_Mode", 0, 2}}),
            designWrites());
  boardsim::clearLog();
  // Port 1 goes up from 1 while port 0 comes down from 5, so the same value 2 is written in two
  // different orders. The direction is judged from each port's own stored value.
  ASSERT_EQ(0, setInt(FG_TRIGGER_MULTIPLY_PULSES, 2, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGER_MULTIPLY_PULSES, 2, 0));
  EXPECT_EQ((std::vector<Write>{{"TriggerCam1_Generators_Sequence_Downscale", 1, 2},
                                {"TriggerCam1_Generators_Sequence_SelectedPulse", 1, 2},
                                {"TriggerCam1_Generators_ClearDownscale_Mode", 1, 2},
                                {"TriggerCam0_Generators_Sequence_SelectedPulse", 0, 2},
                                {"TriggerCam0_Generators_Sequence_Downscale", 0, 2},
                                {"TriggerCam0_Generators_ClearDownscale_Mode", 0, 2}}),
            designWrites());
  EXPECT_EQ(-6000, setInt(FG_TRIGGER_MULTIPLY_PULSES, 0));
  EXPECT_EQ(-6000, setInt(FG_TRIGGER_MULTIPLY_PULSES, 65536));
}

TEST_F(TwoCamera, MinMaxClearFlipsTheDesignValue) {
  const std::string path = prefix() + "TriggerCam1_InputStatistics_ClearMinMax_Value";
  ASSERT_EQ(0, setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, 1));
  // Each call writes the opposite of the last value, 1 and then 0, although the caller passes 1
  // both times. The setter therefore depends on what it wrote before.
  EXPECT_EQ(1u, boardsim::lastValue(path)->integer);
  ASSERT_EQ(0, setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, 1));
  EXPECT_EQ(0u, boardsim::lastValue(path)->integer);
  EXPECT_EQ(-6000, setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 0, 1));
}

TEST_F(TwoCamera, ClearParametersAcceptOnlyApplyAndPulseTheirClear) {
  const struct {
    int id;
    const char* path;
  } cases[] = {
      {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, "TriggerCam1_InputStatistics_ClearPulses_Mode"},
      {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, "Monitoring_ClearMissingFrame_Cam1_Mode"},
      {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, "Monitoring_ClearOverrideCam1_Mode"},
      {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, "TriggerCam1_OutputStatistics_ClearPulses_Mode"}};
  for (const auto& c : cases) {
    EXPECT_EQ(-6000, setInt(c.id, 0, 1));
    EXPECT_EQ(-6000, setInt(c.id, 2, 1));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(c.id, 1, 1));
    // The caller's 1 is not passed on: the design gets a single write of 2, while the parameter
    // itself reads back as 1.
    EXPECT_EQ((std::vector<Write>{{c.path, 1, 2}}), designWrites());
    EXPECT_EQ(1, getInt(c.id, 1));
  }
}

TEST_F(TwoCamera, MissingFrameFlagIsTheBitOfThePort) {
  const std::string path = prefix() + "Monitoring_ReadQueueStatus_Status";
  // Bit 5 is camera 1's flag and bit 2 camera 0's. Setting one at a time shows that neither port
  // answers for the other.
  boardsim::scriptValue(path, boardsim::Value::u(1u << 5));
  EXPECT_EQ(0, getInt(FG_MISSING_CAMERA_FRAME_RESPONSE, 0));
  EXPECT_EQ(1, getInt(FG_MISSING_CAMERA_FRAME_RESPONSE, 1));
  boardsim::scriptValue(path, boardsim::Value::u(1u << 2));
  EXPECT_EQ(1, getInt(FG_MISSING_CAMERA_FRAME_RESPONSE, 0));
  EXPECT_EQ(0, getInt(FG_MISSING_CAMERA_FRAME_RESPONSE, 1));
}

TEST_F(TwoCamera, SourceAndRangeChecksOfTheInputSelects) {
  // Both source selects end at 7 and the polarity at 1, so these are the first values beyond the
  // range.
  EXPECT_EQ(-6000, setInt(FG_TRIGGERIN_SRC, 8));
  EXPECT_EQ(-6000, setInt(FG_TRIGGERIN_BYPASS_SRC, 8));
  EXPECT_EQ(-6000, setInt(FG_TRIGGERIN_POLARITY, 2));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_TRIGGERIN_SRC, 7, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERIN_POLARITY, 1, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERIN_BYPASS_SRC, 3, 1));
  EXPECT_EQ((std::vector<Write>{{"TriggerCam1_InputSelect_Select_Select", 1, 7},
                                {"TriggerCam1_InputSelect_Polarity_Invert", 1, 1},
                                {"TriggerCam1_InputSelect_BypassSelect_Select", 1, 3}}),
            designWrites());
}

TEST_F(TwoCamera, SetOfAStatisticsParameterIsRefused) {
  // Setting a parameter that can only be read gives -12, not the -6000 of a value out of range.
  EXPECT_EQ(-12, setInt(FG_TRIGGERIN_STATS_PULSECOUNT, 1));
  EXPECT_EQ(-12, setInt(FG_DIGIO_INPUT, 1));
}

TEST_F(TwoCamera, StraightReadsReachTheCallersCell) {
  boardsim::scriptValue(prefix() + "TriggerCam1_InputStatistics_ReadPulses_Status",
                        boardsim::Value::u(4711));
  boardsim::scriptValue(prefix() + "TriggerInput_InputStatus_Status", boardsim::Value::u(0x5A));
  // These readings are passed on as they are, with no conversion. The pulse count belongs to one
  // camera, while the path of the digital inputs names none.
  EXPECT_EQ(4711, getInt(FG_TRIGGERIN_STATS_PULSECOUNT, 1));
  EXPECT_EQ(0x5A, getInt(FG_DIGIO_INPUT, 1));
  // As with the pulse-form delay, a null value pointer gives -2070.
  EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell(), FG_TRIGGERIN_STATS_PULSECOUNT, nullptr, 0, 0));
}

}  // namespace
}  // namespace triggertest
