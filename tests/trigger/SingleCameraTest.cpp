// The same trigger system on a single camera with eight trigger outputs.
#include "TriggerTestSupport.h"

namespace triggertest {
namespace {

TEST_F(SingleCamera, OutputsOffParksTwelveLines) {
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ASYNC_STOP));
  std::vector<Write> expected;
  // Parking writes source 5 alone and leaves the polarity as it was. Four camera-control lines and
  // eight outputs make the twelve writes.
  for (int i = 0; i < 4; ++i)
    expected.push_back({"TriggerCam0_CameraControl_Select" + std::to_string(i) + "_Select_Select", 0, 5});
  for (int i = 0; i < 8; ++i)
    expected.push_back({"TriggerCam0_TriggerOutput_Select" + std::to_string(i) + "_Select_Select", 0, 5});
  // The comparison is order-sensitive: the queue is cleared once, after the last line has been
  // parked.
  expected.push_back({"TriggerCam0_Generators_ClearQueuePulse_Mode", 0, 1});
  EXPECT_EQ(expected, designWrites());
}

TEST_F(SingleCamera, HasNoSynchronizedModeAndNoSecondPort) {
  EXPECT_EQ(-6000, setInt(FG_AREATRIGGERMODE, ATM_SYNCHRONIZED));
  EXPECT_EQ(-2070, setInt(FG_AREATRIGGERMODE, ATM_EXTERNAL, 1));
}

TEST_F(SingleCamera, OutputSelectsFourToSeven) {
  boardsim::clearLog();
  // Select 9 stands for source 3 inverted, so the source and the polarity are written separately,
  // in that order.
  ASSERT_EQ(0, setInt(FG_TRIGGEROUT_SELECT7, 9));
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_TriggerOutput_Select7_Select_Select", 0, 3},
                                {"TriggerCam0_TriggerOutput_Select7_Polarity_Invert", 0, 1}}),
            designWrites());
  EXPECT_EQ(9, getInt(FG_TRIGGEROUT_SELECT7));
  EXPECT_EQ(7, access(FG_TRIGGEROUT_SELECT5));
}

TEST_F(SingleCamera, DigitalOutputDrivesOutputs3And7) {
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1));
  boardsim::clearLog();
  // Bit 0 drives output 3 and bit 1 drives output 7. The value 2 is binary 10, so both take source
  // 5, output 3 with invert 0 (low) and output 7 with invert 1 (high).
  ASSERT_EQ(0, setInt(FG_DIGIO_OUTPUT, 2));
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_TriggerOutput_Select3_Select_Select", 0, 5},
                                {"TriggerCam0_TriggerOutput_Select3_Polarity_Invert", 0, 0},
                                {"TriggerCam0_TriggerOutput_Select7_Select_Select", 0, 5},
                                {"TriggerCam0_TriggerOutput_Select7_Polarity_Invert", 0, 1}}),
            designWrites());
}

TEST_F(SingleCamera, LegacySwitchCoversAllEightOutputs) {
  // Gives output 6 a value other than 5, so that the 5 read after the switch can only come from
  // the switch itself.
  ASSERT_EQ(0, setInt(FG_TRIGGEROUT_SELECT6, 0));
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1));
  EXPECT_EQ(5, getInt(FG_TRIGGEROUT_SELECT6));
  // Access 1 is read-only and 7 is writable. Legacy mode swaps the two groups: the selects become
  // read-only while the exposure becomes writable.
  for (int id : {FG_TRIGGEROUT_SELECT4, FG_TRIGGEROUT_SELECT7, FG_TRIGGERCC_SELECT3})
    EXPECT_EQ(1, access(id)) << id;
  EXPECT_EQ(7, access(FG_EXPOSURE));
  // The value 5 is a valid select, so the refusal comes from the access mode and not from the
  // range check.
  EXPECT_EQ(-2070, setInt(FG_TRIGGEROUT_SELECT4, 5));
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 0));
  for (int id : {FG_TRIGGEROUT_SELECT4, FG_TRIGGEROUT_SELECT7, FG_TRIGGERIN_DOWNSCALE})
    EXPECT_EQ(7, access(id)) << id;
  EXPECT_EQ(1, access(FG_EXPOSURE));
}

}  // namespace
// The outputs' switch-on writes outputs 3 and 7, which the digital output
// held low, with their stored selects (Vcc, as the switch left them).
TEST_F(SingleCamera, TheOutputsSwitchOnWritesTheLinesTheDigitalOutputHolds) {
  ASSERT_EQ(0, setInt(FG_TRIGGER_LEGACY_MODE, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERMODE, 2));
  ASSERT_EQ(0, setInt(FG_TRIGGERMODE, 0));
  // Drives both lines to source 5 with invert 0, which differs from their stored select 5 (source
  // 5, invert 1). Without this difference the switch-on below would have no held level to replace.
  ASSERT_EQ(0, setInt(FG_DIGIO_OUTPUT, 0));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_TRIGGERMODE, 2));
  // Filtering by path limits the check to this output, whatever other lines the mode change
  // writes.
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_TriggerOutput_Select3_Select_Select", 0, 5},
                                {"TriggerCam0_TriggerOutput_Select3_Polarity_Invert", 0, 1}}),
            designWritesTo("TriggerOutput_Select3"));
  EXPECT_EQ((std::vector<Write>{{"TriggerCam0_TriggerOutput_Select7_Select_Select", 0, 5},
                                {"TriggerCam0_TriggerOutput_Select7_Polarity_Invert", 0, 1}}),
            designWritesTo("TriggerOutput_Select7"));
}

}  // namespace triggertest
