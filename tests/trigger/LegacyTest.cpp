// Legacy trigger parameters: the mode switch, the gates, and the mapping of
// the legacy values onto the new trigger parameters.
#include <cmath>
#include <iomanip>

#include "TriggerTestSupport.h"

namespace triggertest {
namespace {

const int kLegacyGroup[] = {FG_TRIGGERMODE,    FG_EXSYNCON,  FG_FLASHON,   FG_EXPOSURE,
                            FG_EXSYNCDELAY,    FG_EXSYNCPOLARITY, FG_STROBEPULSEDELAY,
                            FG_FLASH_POLARITY, FG_PRESCALER, FG_CCSEL0,    FG_CCSEL1,
                            FG_CCSEL2,         FG_CCSEL3,    FG_DIGIO_OUTPUT};

TEST_F(TwoCamera, LegacyGroupStartsReadOnlyAndRefused) {
  for (int id : kLegacyGroup) {
    EXPECT_EQ(1, access(id, 0)) << id;
    EXPECT_EQ(1, access(id, 1)) << id;
  }
  EXPECT_EQ(-2070, setInt(FG_EXPOSURE, 1000));
  EXPECT_EQ(4000, getInt(FG_EXPOSURE));
  EXPECT_EQ(-2070, setDouble(FG_PRESCALER, 20.0));
  EXPECT_DOUBLE_EQ(10.0, getDouble(FG_PRESCALER));
  EXPECT_EQ(-6000, setInt(FG_TRIGGER_LEGACY_MODE, 2));
}

TEST_F(TwoCamera, SwitchingLegacyModeResetsValuesAndSwapsAccess) {
  ASSERT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, 100.0, 1));
  ASSERT_EQ(0, setDouble(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 10.0, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERQUEUE_MODE, 1, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERCC_SELECT2, 11, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE, 1));

  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1, 1));
  EXPECT_EQ(1, getInt(FG_TRIGGER_LEGACY_MODE, 1));
  EXPECT_EQ(0, getInt(FG_TRIGGER_LEGACY_MODE, 0));
  EXPECT_EQ(0, getInt(FG_TRIGGERMODE, 1));
  EXPECT_EQ(TS_SYNC_STOP, getInt(FG_TRIGGERSTATE, 1));
  EXPECT_EQ(ATM_GENERATOR, getInt(FG_AREATRIGGERMODE, 1));
  EXPECT_NEAR(8.0, getDouble(FG_TRIGGER_FRAMESPERSECOND, 1), 1e-9);
  EXPECT_DOUBLE_EQ(4.0, getDouble(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1));
  EXPECT_DOUBLE_EQ(4000.0, getDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1));
  EXPECT_EQ(0, getInt(FG_TRIGGERQUEUE_MODE, 1));
  EXPECT_EQ(5, getInt(FG_TRIGGERCC_SELECT2, 1));
  EXPECT_EQ(4000, getInt(FG_EXPOSURE, 1));
  EXPECT_DOUBLE_EQ(10.0, getDouble(FG_PRESCALER, 1));

  // Access: the legacy group writable, the new group read-only but for the
  // four parameters both interfaces use.
  for (int id : kLegacyGroup) EXPECT_EQ(7, access(id, 1)) << id;
  for (int id : {FG_TRIGGER_FRAMESPERSECOND, FG_TRIGGERIN_SRC, FG_TRIGGERIN_POLARITY,
                 FG_SENDSOFTWARETRIGGER, FG_TRIGGER_LEGACY_MODE})
    EXPECT_EQ(7, access(id, 1)) << id;
  for (int id : {FG_AREATRIGGERMODE, FG_TRIGGERSTATE, FG_TRIGGERCC_SELECT0, FG_TRIGGEROUT_SELECT3,
                 FG_TRIGGER_PULSEFORMGEN3_WIDTH, FG_TRIGGERIN_DOWNSCALE, FG_TRIGGERQUEUE_MODE,
                 FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, FG_TRIGGERIN_DEBOUNCE})
    EXPECT_EQ(1, access(id, 1)) << id;
  // Port 0 is untouched.
  EXPECT_EQ(1, access(FG_EXPOSURE, 0));
  EXPECT_EQ(7, access(FG_TRIGGERCC_SELECT0, 0));

  // Gates: new parameters refused, the four shared ones pass.
  EXPECT_EQ(-2070, setInt(FG_TRIGGERCC_SELECT0, 5, 1));
  EXPECT_EQ(-6000, setInt(FG_TRIGGERCC_SELECT0, 12, 1));  // validation first
  EXPECT_EQ(-2070, setInt(FG_AREATRIGGERMODE, ATM_EXTERNAL, 1));
  EXPECT_EQ(ATM_GENERATOR, getInt(FG_AREATRIGGERMODE, 1));
  EXPECT_EQ(-2070, setDouble(FG_TRIGGERIN_DEBOUNCE, 2.0, 1));
  EXPECT_EQ(0, setInt(FG_TRIGGERIN_SRC, 3, 1));
  EXPECT_EQ(0, setInt(FG_TRIGGERIN_POLARITY, 1, 1));
  boardsim::clearLog();
  EXPECT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, 100.0, 1));
  // Outside grabber control the legacy interface runs the minimum period 10.
  EXPECT_EQ((std::vector<Write>{{"TriggerCam1_Generators_Generator_MinimumPeriod_Number", 1, 10}}),
            designWrites());

  // And back: the legacy group read-only again, the new group writable.
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 0, 1));
  for (int id : kLegacyGroup) EXPECT_EQ(1, access(id, 1)) << id;
  for (int id : {FG_AREATRIGGERMODE, FG_TRIGGERCC_SELECT0, FG_TRIGGERIN_DOWNSCALE,
                 FG_TRIGGERQUEUE_MODE, FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD,
                 FG_TRIGGERIN_DEBOUNCE, FG_TRIGGEROUT_STATS_SOURCE})
    EXPECT_EQ(7, access(id, 1)) << id;
  EXPECT_EQ(-2070, setInt(FG_EXPOSURE, 1000, 1));
  EXPECT_EQ(0, setInt(FG_TRIGGERCC_SELECT0, 5, 1));
}

// A parameter and a value of it: set as an integer or as a double.
struct Value {
  int id;
  bool isDouble;
  double value;
};

// What every switch of the legacy mode leaves in the new trigger parameters,
// as the getters answer: the rate as the generator runs it, the debounce and
// the pulse-form delays and widths as read back from the design (1.0 us is 21
// steps of 48 ns; 4000.0 and 4.0 us are whole 16 ns ticks).
const Value kNewTriggerResets[] = {
    {FG_AREATRIGGERMODE, false, 1},
    {FG_TRIGGERSTATE, false, 2},
    {FG_TRIGGER_FRAMESPERSECOND, true, 8.0},
    {FG_TRIGGERIN_DEBOUNCE, true, 1.008},
    {FG_TRIGGERIN_SRC, false, 0},
    {FG_TRIGGERIN_POLARITY, false, 0},
    {FG_TRIGGERIN_DOWNSCALE, false, 1},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, false, 0},
    {FG_TRIGGERIN_BYPASS_SRC, false, 0},
    {FG_TRIGGER_MULTIPLY_PULSES, false, 1},
    {FG_TRIGGERQUEUE_MODE, false, 0},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, false, 2047},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, false, 2},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, false, 1},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, false, 0},
    {FG_TRIGGER_PULSEFORMGEN0_DELAY, true, 0.0},
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, true, 4000.0},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, false, 1},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, false, 0},
    {FG_TRIGGER_PULSEFORMGEN1_DELAY, true, 0.0},
    {FG_TRIGGER_PULSEFORMGEN1_WIDTH, true, 4.0},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, false, 1},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, false, 0},
    {FG_TRIGGER_PULSEFORMGEN2_DELAY, true, 0.0},
    {FG_TRIGGER_PULSEFORMGEN2_WIDTH, true, 4.0},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, false, 1},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, false, 0},
    {FG_TRIGGER_PULSEFORMGEN3_DELAY, true, 0.0},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, true, 4.0},
    {FG_TRIGGERCC_SELECT0, false, 6},
    {FG_TRIGGERCC_SELECT1, false, 5},
    {FG_TRIGGERCC_SELECT2, false, 5},
    {FG_TRIGGERCC_SELECT3, false, 5},
    {FG_TRIGGEROUT_SELECT0, false, 6},
    {FG_TRIGGEROUT_SELECT1, false, 7},
    {FG_TRIGGEROUT_SELECT2, false, 5},
    {FG_TRIGGEROUT_SELECT3, false, 5},
    {FG_TRIGGEROUT_STATS_SOURCE, false, 0},
    {FG_TRIGGER_OUTPUT_EVENT_SELECT, false, 0},
};
// Trigger outputs 4 to 7, where the applet has them.
const Value kWideOutputResets[] = {
    {FG_TRIGGEROUT_SELECT4, false, 5},
    {FG_TRIGGEROUT_SELECT5, false, 5},
    {FG_TRIGGEROUT_SELECT6, false, 5},
    {FG_TRIGGEROUT_SELECT7, false, 5},
};
// And in the legacy values.
const Value kLegacyResets[] = {
    {FG_TRIGGERMODE, false, 0},
    {FG_EXSYNCON, false, 0},
    {FG_FLASHON, false, 0},
    {FG_EXPOSURE, false, 4000},
    {FG_EXSYNCDELAY, true, 0.0},
    {FG_EXSYNCPOLARITY, false, 0},
    {FG_STROBEPULSEDELAY, true, 0.0},
    {FG_FLASH_POLARITY, false, 0},
    {FG_PRESCALER, true, 10.0},
    {FG_CCSEL0, false, 0},
    {FG_CCSEL1, false, 5},
    {FG_CCSEL2, false, 5},
    {FG_CCSEL3, false, 5},
    {FG_DIGIO_OUTPUT, false, 3},
};

// Values other than the reset ones, in an order the setters take them: the
// new trigger parameters in the new interface (the mode and state last, so
// that the queue and the rate are applied by the transitions), then the
// legacy values in the legacy interface with the three new ones it leaves
// settable.
const Value kNewTriggerAway[] = {
    {FG_TRIGGER_FRAMESPERSECOND, true, 100.0},
    {FG_TRIGGERIN_DEBOUNCE, true, 2.0},
    {FG_TRIGGERIN_SRC, false, 3},
    {FG_TRIGGERIN_POLARITY, false, 1},
    {FG_TRIGGERIN_DOWNSCALE, false, 5},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, false, 2},
    {FG_TRIGGERIN_BYPASS_SRC, false, 4},
    {FG_TRIGGER_MULTIPLY_PULSES, false, 3},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, false, 1000},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, false, 10},
    {FG_TRIGGEROUT_STATS_SOURCE, false, 2},
    {FG_TRIGGER_OUTPUT_EVENT_SELECT, false, 3},
    {FG_AREATRIGGERMODE, false, ATM_EXTERNAL},
    {FG_TRIGGERQUEUE_MODE, false, 1},
    {FG_TRIGGERSTATE, false, TS_ACTIVE},
};
const Value kLegacyAway[] = {
    {FG_TRIGGERMODE, false, 2},
    {FG_EXSYNCON, false, 1},
    {FG_FLASHON, false, 1},
    {FG_EXPOSURE, false, 1000},
    {FG_EXSYNCDELAY, true, 10.0},
    {FG_EXSYNCPOLARITY, false, 1},
    {FG_STROBEPULSEDELAY, true, 20.0},
    {FG_FLASH_POLARITY, false, 1},
    {FG_PRESCALER, true, 20.0},
    {FG_CCSEL0, false, 6},
    {FG_CCSEL1, false, 0},
    {FG_CCSEL2, false, 2},
    {FG_CCSEL3, false, 8},
    {FG_DIGIO_OUTPUT, false, 1},
    {FG_TRIGGER_FRAMESPERSECOND, true, 100.0},
    {FG_TRIGGERIN_SRC, false, 3},
    {FG_TRIGGERIN_POLARITY, false, 1},
};

// Both test applets: two cameras with four trigger outputs each, one camera
// with eight.
class LegacySwitch : public TriggerApplet, public ::testing::WithParamInterface<bool> {
 protected:
  LegacySwitch() : TriggerApplet(GetParam()) {}
  int ports() const { return single_ ? 1 : 2; }
  int outputs() const { return single_ ? 8 : 4; }

  void set(const Value& v, int port) {
    const int rc = v.isDouble ? setDouble(v.id, v.value, port)
                              : setInt(v.id, static_cast<int32_t>(v.value), port);
    ASSERT_EQ(0, rc) << v.id << " = " << v.value;
  }
  double get(const Value& v, int port) {
    return v.isDouble ? getDouble(v.id, port) : static_cast<double>(getInt(v.id, port));
  }
  template <size_t N>
  void expectResets(const Value (&resets)[N], int port) {
    for (const Value& v : resets) {
      // The rate as the generator runs it differs from 8.0 in the last bits.
      if (v.id == FG_TRIGGER_FRAMESPERSECOND)
        EXPECT_NEAR(v.value, get(v, port), 1e-9) << v.id;
      else
        EXPECT_DOUBLE_EQ(v.value, get(v, port)) << v.id;
    }
  }
  template <size_t N>
  void expectAwayFromResets(const Value (&resets)[N], int port) {
    for (const Value& v : resets) EXPECT_NE(v.value, get(v, port)) << v.id << " before the switch";
  }
  void expectEveryReset(int port) {
    SCOPED_TRACE("port " + std::to_string(port));
    expectResets(kNewTriggerResets, port);
    if (outputs() == 8) expectResets(kWideOutputResets, port);
    expectResets(kLegacyResets, port);
  }
};

// Each switch of the legacy mode sets every value it resets, whatever the
// value was.  Into the legacy interface from new values all away from the
// reset ones; back again from legacy values all away from theirs (the new
// interface refuses the legacy setters, and every switch resets them, so
// only the legacy interface holds other legacy values).  A port at a time:
// the debounce filter serves both.
TEST_P(LegacySwitch, EverySwitchLeavesTheResetValues) {
  for (int port = 0; port < ports(); ++port) {
    SCOPED_TRACE("switching port " + std::to_string(port));
    for (const Value& v : kNewTriggerAway) ASSERT_NO_FATAL_FAILURE(set(v, port));
    for (int g = 0; g < 4; ++g) {
      const int base = FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + 4 * g;
      ASSERT_NO_FATAL_FAILURE(set({base, false, 2}, port));
      ASSERT_NO_FATAL_FAILURE(set({base + 1, false, 1}, port));
      ASSERT_NO_FATAL_FAILURE(set({base + 2, true, 7.0}, port));
      ASSERT_NO_FATAL_FAILURE(set({base + 3, true, 20.0}, port));
    }
    // Select values 8 to 11 and 0 to 3: none is a reset select.
    for (int line = 0; line < 4; ++line)
      ASSERT_NO_FATAL_FAILURE(set({FG_TRIGGERCC_SELECT0 + line, false, double(8 + line)}, port));
    for (int line = 0; line < outputs(); ++line) {
      const int id = line < 4 ? FG_TRIGGEROUT_SELECT0 + line : FG_TRIGGEROUT_SELECT4 + line - 4;
      ASSERT_NO_FATAL_FAILURE(set({id, false, double((8 + line) % 12)}, port));
    }
    expectAwayFromResets(kNewTriggerResets, port);
    if (outputs() == 8) expectAwayFromResets(kWideOutputResets, port);
    ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1, port));
    EXPECT_EQ(1, getInt(FG_TRIGGER_LEGACY_MODE, port));
    expectEveryReset(port);

    for (const Value& v : kLegacyAway) ASSERT_NO_FATAL_FAILURE(set(v, port));
    expectAwayFromResets(kLegacyResets, port);
    ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 0, port));
    EXPECT_EQ(0, getInt(FG_TRIGGER_LEGACY_MODE, port));
    expectEveryReset(port);
  }
}

INSTANTIATE_TEST_SUITE_P(Applets, LegacySwitch, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "SingleCamera" : "TwoCamera");
                         });

// The prescaler takes its limits, 0.032 and 1048.56, and refuses anything
// beyond: the nearest number past each, and the description's step of 0.016
// past each.
TEST_F(TwoCamera, PrescalerTakesItsLimitsAndNothingBeyond) {
  const struct {
    double value;
    int code;
    double readBack;
  } cases[] = {
      {1048.56, 0, 1048.56},
      {std::nextafter(1048.56, 2000.0), -6000, 1048.56},
      {1048.56 + 0.016, -6000, 1048.56},
      {0.032, 0, 0.032},
      {std::nextafter(0.032, 0.0), -6000, 0.032},
      {0.032 - 0.016, -6000, 0.032},
  };
  for (int port = 0; port < 2; ++port) {
    ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1, port));
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value << " on port " << port);
      EXPECT_EQ(c.code, setDouble(FG_PRESCALER, c.value, port));
      EXPECT_DOUBLE_EQ(c.readBack, getDouble(FG_PRESCALER, port));
    }
  }
}

TEST_F(TwoCamera, SwitchResetsDownscalesWhoseStoredPhaseIsAboveZero) {
  ASSERT_EQ(0, setInt(FG_TRIGGERIN_DOWNSCALE, 5));
  ASSERT_EQ(0, setInt(FG_TRIGGERIN_DOWNSCALE_PHASE, 3));
  for (int g = 0; g < 4; ++g) {
    ASSERT_EQ(0, setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + 4 * g, 4));
    ASSERT_EQ(0, setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE + 4 * g, 2));
  }
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1));
  EXPECT_EQ(1, getInt(FG_TRIGGERIN_DOWNSCALE));
  EXPECT_EQ(0, getInt(FG_TRIGGERIN_DOWNSCALE_PHASE));
  for (int g = 0; g < 4; ++g) {
    EXPECT_EQ(1, getInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + 4 * g)) << g;
    EXPECT_EQ(0, getInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE + 4 * g)) << g;
  }
}

TEST_F(TwoCamera, SettingTheCurrentLegacyModeDoesNothing) {
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 0));
  EXPECT_TRUE(designWrites().empty());
  EXPECT_EQ(1, access(FG_EXPOSURE));
}

TEST_F(TwoCamera, ExposureSetsTheWidthOfAllFourGenerators) {
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_EXPOSURE, 1000));
  std::vector<Write> expected;
  for (int g = 0; g < 4; ++g)
    expected.push_back({"TriggerCam0_PulseFormGenerators_PulseFormGenerator" + std::to_string(g) +
                            "_Width_Width",
                        0, 62500});
  EXPECT_EQ(expected, designWrites());
  EXPECT_DOUBLE_EQ(1000.0, getDouble(FG_TRIGGER_PULSEFORMGEN3_WIDTH));
  EXPECT_EQ(-7080, setInt(FG_EXPOSURE, 4005));
  EXPECT_EQ(-6000, setInt(FG_EXPOSURE, 5));
  EXPECT_EQ(-6000, setInt(FG_EXPOSURE, 125000));
  EXPECT_EQ(1000, getInt(FG_EXPOSURE));
  // A width that breaks the period fails the exposure and keeps it.
  ASSERT_EQ(0, setDouble(FG_TRIGGER_FRAMESPERSECOND, 100.0));  // 10000 us
  EXPECT_EQ(-2079, setInt(FG_EXPOSURE, 20000));
  EXPECT_EQ(1000, getInt(FG_EXPOSURE));
  EXPECT_DOUBLE_EQ(1000.0, getDouble(FG_TRIGGER_PULSEFORMGEN0_WIDTH));
}

// The exsync delay is the delay of pulse-form generator 0, the strobe delay
// that of generator 1, each written to its own generator of the port alone.
TEST_F(TwoCamera, ExsyncAndStrobeDelaysGoToTheirOwnGenerators) {
  struct Case {
    int port;
    int id;
    double value;
    int generator;
    uint64_t ticks;
  };
  const Case cases[] = {
      {0, FG_EXSYNCDELAY, 10.0, 0, 625},      {0, FG_STROBEPULSEDELAY, 20.0, 1, 1250},
      {1, FG_STROBEPULSEDELAY, 2.5, 1, 156},  {1, FG_EXSYNCDELAY, 10230.0, 0, 639375},
      {0, FG_STROBEPULSEDELAY, 30.0, 1, 1875},
  };
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1, 0));
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value) + " on port " +
                 std::to_string(c.port));
    boardsim::clearLog();
    ASSERT_EQ(0, setDouble(c.id, c.value, c.port));
    EXPECT_EQ((std::vector<Write>{{"TriggerCam" + std::to_string(c.port) +
                                       "_PulseFormGenerators_PulseFormGenerator" +
                                       std::to_string(c.generator) + "_Delay_Delay",
                                   c.port, c.ticks}}),
              designWrites());
    EXPECT_DOUBLE_EQ(c.value, getDouble(c.id, c.port));
  }
  // Each generator keeps the last delay of its own signal (read back from
  // the design in steps of 16 ns); the other two keep theirs.
  const double delays[2][4] = {{10.0, 30.0, 0.0, 0.0}, {10230.0, 2.496, 0.0, 0.0}};
  for (int port = 0; port < 2; ++port) {
    for (int g = 0; g < 4; ++g) {
      EXPECT_DOUBLE_EQ(delays[port][g], getDouble(FG_TRIGGER_PULSEFORMGEN0_DELAY + 4 * g, port))
          << "port " << port << ", generator " << g;
    }
  }
}

TEST_F(TwoCamera, ExsyncAndFlashAreRoutedThroughTheSelects) {
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1));
  ASSERT_EQ(0, setInt(FG_EXSYNCON, 1));
  ASSERT_EQ(0, setInt(FG_EXSYNCPOLARITY, 1));  // high
  ASSERT_EQ(0, setInt(FG_CCSEL1, 6));          // !Exsync
  EXPECT_EQ(6, getInt(FG_TRIGGERCC_SELECT1));
  EXPECT_EQ(0, getInt(FG_TRIGGERCC_SELECT0));  // CC_EXSYNC from the start
  ASSERT_EQ(0, setInt(FG_EXSYNCPOLARITY, 0));  // low
  EXPECT_EQ(0, getInt(FG_TRIGGERCC_SELECT1));
  EXPECT_EQ(6, getInt(FG_TRIGGEROUT_SELECT1));
  ASSERT_EQ(0, setInt(FG_EXSYNCON, 0));
  EXPECT_EQ(4, getInt(FG_TRIGGERCC_SELECT1));
  EXPECT_EQ(5, getInt(FG_TRIGGEROUT_SELECT1));

  ASSERT_EQ(0, setInt(FG_CCSEL2, 8));  // !Flash with flash off, low active
  EXPECT_EQ(4, getInt(FG_TRIGGERCC_SELECT2));
  ASSERT_EQ(0, setInt(FG_CCSEL0, 2));  // Flash
  ASSERT_EQ(0, setInt(FG_EXSYNCON, 1));
  EXPECT_EQ(5, getInt(FG_TRIGGERCC_SELECT0));  // keeps the flash code
  ASSERT_EQ(0, setInt(FG_FLASHON, 1));
  EXPECT_EQ(7, getInt(FG_TRIGGEROUT_SELECT0));
  EXPECT_EQ(7, getInt(FG_TRIGGERCC_SELECT0));
  EXPECT_EQ(1, getInt(FG_TRIGGERCC_SELECT2));
  EXPECT_EQ(-6000, setInt(FG_CCSEL3, 1));
  // The mapping leaves the new setters gated for callers.
  EXPECT_EQ(-2070, setInt(FG_TRIGGERCC_SELECT0, 5));
}

// Every code a legacy signal takes and the code of its inverse: a signal
// switched on selects its pulse generator (inverted when active low), one
// switched off rests at its inactive level; the inverse swaps 0 and 6, 1 and
// 7, 4 and 5.  Lines 0 to 3 carry Exsync, !Exsync, Flash and !Flash; the
// exsync signal also drives trigger output 1, the flash signal output 0.
TEST_F(TwoCamera, EveryLegacySignalCodeAndItsInverse) {
  constexpr int kOn = 1, kOff = 0, kHigh = 1, kLow = 0;
  const struct Case {
    const char* what;
    int onId, polarityId;
    int on, polarity;
    int plainLine, inverseLine, output;
    int32_t plain, inverse;
  } cases[] = {
      {"exsync on, high", FG_EXSYNCON, FG_EXSYNCPOLARITY, kOn, kHigh, 0, 1, 1, 0, 6},
      {"exsync on, low", FG_EXSYNCON, FG_EXSYNCPOLARITY, kOn, kLow, 0, 1, 1, 6, 0},
      {"exsync off, high", FG_EXSYNCON, FG_EXSYNCPOLARITY, kOff, kHigh, 0, 1, 1, 4, 5},
      {"exsync off, low", FG_EXSYNCON, FG_EXSYNCPOLARITY, kOff, kLow, 0, 1, 1, 5, 4},
      {"flash on, high", FG_FLASHON, FG_FLASH_POLARITY, kOn, kHigh, 2, 3, 0, 1, 7},
      {"flash on, low", FG_FLASHON, FG_FLASH_POLARITY, kOn, kLow, 2, 3, 0, 7, 1},
      {"flash off, high", FG_FLASHON, FG_FLASH_POLARITY, kOff, kHigh, 2, 3, 0, 4, 5},
      {"flash off, low", FG_FLASHON, FG_FLASH_POLARITY, kOff, kLow, 2, 3, 0, 5, 4},
  };
  for (int port = 0; port < 2; ++port) {
    ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1, port));
    const int choices[] = {0, 6, 2, 8};  // Exsync, !Exsync, Flash, !Flash
    for (int line = 0; line < 4; ++line) ASSERT_EQ(0, setInt(FG_CCSEL0 + line, choices[line], port));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " on port " + std::to_string(port));
      ASSERT_EQ(0, setInt(c.onId, c.on, port));
      ASSERT_EQ(0, setInt(c.polarityId, c.polarity, port));
      EXPECT_EQ(c.plain, getInt(FG_TRIGGERCC_SELECT0 + c.plainLine, port));
      EXPECT_EQ(c.inverse, getInt(FG_TRIGGERCC_SELECT0 + c.inverseLine, port));
      EXPECT_EQ(c.plain, getInt(FG_TRIGGEROUT_SELECT0 + c.output, port));
    }
  }
}

TEST_F(TwoCamera, TriggerModeDrivesModeQueueAndState) {
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERMODE, 2));  // async external trigger
  EXPECT_EQ(ATM_EXTERNAL, getInt(FG_AREATRIGGERMODE));
  EXPECT_EQ(TS_ACTIVE, getInt(FG_TRIGGERSTATE));
  EXPECT_EQ(0, getInt(FG_TRIGGERQUEUE_MODE));
  EXPECT_EQ(1u, boardsim::lastValue(prefix() + "TriggerCam0_TriggerMode_SelectExternal_Select")->integer);
  // The transitions keep the legacy access modes.
  EXPECT_EQ(1, access(FG_TRIGGERCC_SELECT0));
  ASSERT_EQ(0, setInt(FG_TRIGGERMODE, 0));  // free run: only stops
  EXPECT_EQ(TS_ASYNC_STOP, getInt(FG_TRIGGERSTATE));
  EXPECT_EQ(ATM_EXTERNAL, getInt(FG_AREATRIGGERMODE));
  ASSERT_EQ(0, setInt(FG_TRIGGERMODE, 1));  // grabber controlled
  EXPECT_EQ(ATM_GENERATOR, getInt(FG_AREATRIGGERMODE));
  EXPECT_EQ(TS_ACTIVE, getInt(FG_TRIGGERSTATE));
  EXPECT_EQ(7812490u,
            boardsim::lastValue(prefix() + "TriggerCam0_Generators_Generator_MinimumPeriod_Number")->integer);
  ASSERT_EQ(0, setInt(FG_TRIGGERMODE, 4));  // software
  boardsim::scriptValue(prefix() + "TriggerCam0_Generators_Generator_MaximumReached_Status",
                        boardsim::Value::u(1));
  EXPECT_EQ(0, setInt(FG_SENDSOFTWARETRIGGER, 1));  // no gate on the software trigger
}

// The generator's minimum period follows the stored legacy trigger mode and
// rate, whichever was set last: grabber control runs at the rate, free run,
// the external and the software trigger at the shortest period.  The switch
// into the legacy interface starts in free run.
TEST_F(TwoCamera, TheMinimumPeriodFollowsTheLegacyTriggerMode) {
  struct Case {
    int id;
    double value;
    uint64_t period;
  };
  const Case cases[] = {
      {FG_TRIGGER_FRAMESPERSECOND, 100.0, 624991},  // new interface: the rate
      {FG_TRIGGER_LEGACY_MODE, 1, 10},              // free run, rate reset to 8 Hz
      {FG_TRIGGERMODE, 1, 7812490},                 // grabber controlled at 8 Hz
      {FG_TRIGGER_FRAMESPERSECOND, 100.0, 624991},
      {FG_TRIGGERMODE, 0, 10},
      {FG_TRIGGERMODE, 1, 624991},
      {FG_TRIGGERMODE, 2, 10},
      {FG_TRIGGERMODE, 1, 624991},
      {FG_TRIGGERMODE, 4, 10},
      {FG_TRIGGER_FRAMESPERSECOND, 50.0, 10},
      {FG_TRIGGERMODE, 1, 1249991},
      {FG_TRIGGER_LEGACY_MODE, 0, 7812490},  // back: the reset rate of 8 Hz
  };
  const std::string path = prefix() + "TriggerCam1_Generators_Generator_MinimumPeriod_Number";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value));
    if (c.id == FG_TRIGGER_FRAMESPERSECOND) {
      ASSERT_EQ(0, setDouble(c.id, c.value, 1));
    } else {
      ASSERT_EQ(0, setInt(c.id, static_cast<int>(c.value), 1));
    }
    EXPECT_EQ(c.period, boardsim::lastValue(path)->integer);
  }
}

// The queue's fill level in the legacy interface: 0 without any read where
// the trigger mode runs the generator without a queue (right after the
// switch, grabber control) or stops the port at once (free run); read from
// the host in the external and the software trigger.
TEST_F(TwoCamera, TheFillLevelFollowsTheLegacyTriggerMode) {
  const struct Case {
    int id, value;
    bool reads;
  } cases[] = {
      {FG_TRIGGER_LEGACY_MODE, 1, false},  // generator mode, Sync Stop
      {FG_TRIGGERMODE, 2, true},
      {FG_TRIGGERMODE, 0, false},          // external mode, Async Stop
      {FG_TRIGGERMODE, 4, true},
      {FG_TRIGGERMODE, 1, false},
      {FG_TRIGGERMODE, 0, false},          // generator mode, Async Stop
      {FG_TRIGGERMODE, 4, true},
  };
  const std::string status = prefix() + "Monitoring_ReadQueueStatus_Status";
  for (int port = 0; port < 2; ++port) {
    for (const Case& c : cases) {
      SCOPED_TRACE("port " + std::to_string(port) + ": " + std::to_string(c.id) + " = " +
                   std::to_string(c.value));
      ASSERT_EQ(0, setInt(c.id, c.value, port));
      boardsim::scriptValue(status, boardsim::Value::u(port == 0 ? 1u << 1 : 1u << 4));
      boardsim::clearLog();
      EXPECT_EQ(c.reads ? 2040 : 0, getInt(FG_TRIGGERQUEUE_FILLLEVEL, port));
      EXPECT_EQ(c.reads, designReads() > 0);
    }
  }
}

// The legacy line choices reach the camera-control lines in every trigger
// state.  The switch into the legacy interface from a port in Async Stop
// drives its reset choices (line 0 the inverted exsync, the others Vcc), and
// in free run, which stops the port at once, a line set to GND is driven low.
TEST_F(TwoCamera, LegacyLineChoicesReachTheLinesWhileStopped) {
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE));
  ASSERT_EQ(0, setInt(FG_TRIGGERCC_SELECT1, 4));  // GND
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ASYNC_STOP));
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1));
  const uint64_t reset[4][2] = {{0, 1}, {5, 1}, {5, 1}, {5, 1}};
  for (int line = 0; line < 4; ++line) {
    const std::string s = prefix() + "TriggerCam0_CameraControl_Select" + std::to_string(line);
    EXPECT_EQ(reset[line][0], boardsim::lastValue(s + "_Select_Select")->integer) << line;
    EXPECT_EQ(reset[line][1], boardsim::lastValue(s + "_Polarity_Invert")->integer) << line;
  }
  ASSERT_EQ(0, setInt(FG_TRIGGERMODE, 0));  // free run
  ASSERT_EQ(TS_ASYNC_STOP, getInt(FG_TRIGGERSTATE));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_CCSEL1, 4));  // CC_GND
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_CameraControl_Select1_Select_Select", 0, 5},
                                {"TriggerCam0_CameraControl_Select1_Polarity_Invert", 0, 0}}),
            designWrites());
  EXPECT_EQ(4, getInt(FG_TRIGGERCC_SELECT1));
}

TEST_F(TwoCamera, DigitalOutputDrivesOutput3OfBothCameras) {
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1, 1));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_DIGIO_OUTPUT, 2, 1));
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_TriggerOutput_Select3_Select_Select", 1, 5},
                                {"TriggerCam0_TriggerOutput_Select3_Polarity_Invert", 1, 0},
                                {"TriggerCam1_TriggerOutput_Select3_Select_Select", 1, 5},
                                {"TriggerCam1_TriggerOutput_Select3_Polarity_Invert", 1, 1}}),
            designWrites());
  EXPECT_EQ(5, getInt(FG_TRIGGEROUT_SELECT3, 1));  // the stored select is untouched
  EXPECT_EQ(-6000, setInt(FG_DIGIO_OUTPUT, 4, 1));
  EXPECT_EQ(-2070, setInt(FG_DIGIO_OUTPUT, 1, 0));  // port 0 is not in legacy mode
}

// The outputs' switch-on (a legacy trigger mode that starts the port) writes
// every line with its stored select, a line the digital output holds too:
// camera 1's output 3 goes from the digital output's low to its select's
// level (Vcc, as the switch left it), camera 0's keeps the digital output's.
TEST_F(TwoCamera, TheOutputsSwitchOnWritesALineTheDigitalOutputHolds) {
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERMODE, 2, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERMODE, 0, 1));  // at rest: the outputs switched off
  ASSERT_EQ(0, setInt(FG_DIGIO_OUTPUT, 0, 1));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_TRIGGERMODE, 2, 1));
  EXPECT_EQ((std::vector<Write>{{"TriggerCam1_TriggerOutput_Select3_Select_Select", 1, 5},
                                {"TriggerCam1_TriggerOutput_Select3_Polarity_Invert", 1, 1}}),
            designWritesTo("TriggerOutput_Select3"));
  EXPECT_EQ(5, getInt(FG_TRIGGEROUT_SELECT3, 1));
}

}  // namespace
}  // namespace triggertest
