// Camera-control and trigger-output selects: encoding and gating.
#include "TriggerTestSupport.h"

namespace triggertest {
namespace {

// Every select value: its source and whether it is inverted (Vcc and the
// four inverted generators and the inverted bypass), the same for the
// camera-control lines and the trigger outputs.
TEST_F(TwoCamera, SelectValuesEncodeSourceAndPolarity) {
  // Values 0 to 3 pick sources 0 to 3 straight and 6 to 9 pick the same four inverted, so 9
  // becomes source 3 with invert 1. The remaining pairs break that pattern: 4 and 5 share source
  // 5, while 10 and 11 share source 4.
  const struct {
    int value;
    uint64_t source, invert;
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0},  {4, 5, 0},  {5, 5, 1},
               {6, 0, 1}, {7, 1, 1}, {8, 2, 1}, {9, 3, 1}, {10, 4, 0}, {11, 4, 1}};
  for (const auto& c : cases) {
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(FG_TRIGGERCC_SELECT2, c.value, 1));
    ASSERT_EQ(0, setInt(FG_TRIGGEROUT_SELECT0, c.value, 1));
    EXPECT_EQ((std::vector<Write>{{"TriggerCam1_CameraControl_Select2_Select_Select", 1, c.source},
                                  {"TriggerCam1_CameraControl_Select2_Polarity_Invert", 1, c.invert},
                                  {"TriggerCam1_TriggerOutput_Select0_Select_Select", 1, c.source},
                                  {"TriggerCam1_TriggerOutput_Select0_Polarity_Invert", 1, c.invert}}),
              designWrites())
        << c.value;
  }
  // The select range is 0 to 11, so 12 and -1 are both refused. The get then still answers 11, the
  // last value the loop stored, which shows that a refused set leaves the old value in place.
  EXPECT_EQ(-6000, setInt(FG_TRIGGERCC_SELECT2, 12, 1));
  EXPECT_EQ(-6000, setInt(FG_TRIGGEROUT_SELECT0, -1, 1));
  EXPECT_EQ(11, getInt(FG_TRIGGERCC_SELECT2, 1));
}

TEST_F(TwoCamera, StatisticsSourceAndEventSelectTakeAGeneratorNumber) {
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_TRIGGEROUT_STATS_SOURCE, 3));
  ASSERT_EQ(0, setInt(FG_TRIGGER_OUTPUT_EVENT_SELECT, 2));
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_OutputStatistics_Select_Select", 0, 3},
                                {"TriggerCam0_OutputEvent_Select_Select", 0, 2}}),
            designWrites());
  // Four generators make 0 to 3 the valid range. The refused 4 must not replace the stored 3.
  EXPECT_EQ(-6000, setInt(FG_TRIGGEROUT_STATS_SOURCE, 4));
  EXPECT_EQ(-6000, setInt(FG_TRIGGER_OUTPUT_EVENT_SELECT, 4));
  EXPECT_EQ(3, getInt(FG_TRIGGEROUT_STATS_SOURCE));
  // The pulse count is taken from the design status, so the scripted 99 comes back through the
  // get. Its row has no setter, hence -12 on a set.
  boardsim::scriptValue(prefix() + "TriggerCam0_OutputStatistics_ReadPulses_Status",
                        boardsim::Value::u(99));
  EXPECT_EQ(99, getInt(FG_TRIGGEROUT_STATS_PULSECOUNT));
  EXPECT_EQ(-12, setInt(FG_TRIGGEROUT_STATS_PULSECOUNT, 1));
}

TEST_F(TwoCamera, FailingPolarityWriteRestoresTheSelect) {
  boardsim::failPath(prefix() + "TriggerCam0_CameraControl_Select1_Polarity_Invert", -31, 1,
                     boardsim::Access::Write);
  boardsim::clearLog();
  // The old value is 5, the start-up default of this select. The log below also holds the polarity
  // write that failed, so it shows attempted writes as well as successful ones.
  EXPECT_EQ(-31, setInt(FG_TRIGGERCC_SELECT1, 0));
  EXPECT_EQ(5, getInt(FG_TRIGGERCC_SELECT1));
  // The source write before it stays in the design.
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_CameraControl_Select1_Select_Select", 0, 0},
                                {"TriggerCam0_CameraControl_Select1_Polarity_Invert", 0, 0}}),
            designWrites());
}

}  // namespace
}  // namespace triggertest
