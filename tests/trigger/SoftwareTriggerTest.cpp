// Software trigger: its checks in order and the pulses it writes.
#include "TriggerTestSupport.h"

namespace triggertest {
namespace {

const char* kPulse = "TriggerCam0_TriggerMode_SoftwareTrigger_Mode";

TEST_F(TwoCamera, SoftwareTriggerChecksInOrder) {
  const std::string reached = prefix() + "TriggerCam0_Generators_Generator_MaximumReached_Status";
  // Count first, whatever the mode.
  EXPECT_EQ(-6000, setInt(FG_SENDSOFTWARETRIGGER, 0));
  EXPECT_EQ(-6000, setInt(FG_SENDSOFTWARETRIGGER, 2));  // queue off: at most 1
  // Then the mode.
  EXPECT_EQ(-2140, setInt(FG_SENDSOFTWARETRIGGER, 1));
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_EXTERNAL));
  EXPECT_EQ(-2140, setInt(FG_SENDSOFTWARETRIGGER, 1));
  // Then the state.
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_SOFTWARE));
  EXPECT_EQ(-2141, setInt(FG_SENDSOFTWARETRIGGER, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE));
  // Then the busy flag (queue off): the generator has not reached its end.
  boardsim::scriptValue(reached, boardsim::Value::u(0));
  boardsim::clearLog();
  EXPECT_EQ(-60, setInt(FG_SENDSOFTWARETRIGGER, 1));
  EXPECT_TRUE(designWritesTo(kPulse).empty());
  EXPECT_EQ(1, getInt(FG_SOFTWARETRIGGER_IS_BUSY));
  // Not busy: one pulse.
  boardsim::scriptValue(reached, boardsim::Value::u(1));
  EXPECT_EQ(0, getInt(FG_SOFTWARETRIGGER_IS_BUSY));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_SENDSOFTWARETRIGGER, 1));
  EXPECT_EQ((std::vector<Write>{{kPulse, 0, 2}}), designWrites());
}

// The busy flag reads the generator's end, then the pulses waiting in the
// queue: only a generator at its end with an empty queue takes another pulse.
// With the queue off the same flag refuses a pulse.
TEST_F(TwoCamera, SoftwareTriggerBusyFlagFollowsTheGeneratorEndAndTheQueue) {
  struct Case {
    const char* name;
    int port;
    uint64_t reached;  // generator at its end when nonzero
    uint64_t waiting;  // pulses waiting in the queue
    int busy;
  };
  const Case cases[] = {
      {"generator running, queue empty", 0, 0, 0, 1},
      {"generator running, pulses wait", 1, 0, 4, 1},
      {"generator at its end, pulses still wait", 0, 1, 4, 1},
      {"generator at its end, one pulse waits", 1, 1, 1, 1},
      {"generator at its end, queue empty", 0, 1, 0, 0},
      {"generator end read as another nonzero value, queue empty", 1, 2, 0, 0},
      {"generator end read as another nonzero value, pulses wait", 0, 2, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_SOFTWARE, c.port));
    ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE, c.port));
    const std::string cam = prefix() + "TriggerCam" + std::to_string(c.port) + "_Generators_";
    const std::string reached = cam + "Generator_MaximumReached_Status";
    const std::string waiting = cam + "QueueValue_Status";
    boardsim::scriptValue(reached, boardsim::Value::u(c.reached));
    boardsim::scriptValue(waiting, boardsim::Value::u(c.waiting));
    boardsim::clearLog();
    EXPECT_EQ(c.busy, getInt(FG_SOFTWARETRIGGER_IS_BUSY, c.port));
    std::vector<std::string> reads;
    for (const boardsim::LogEntry& e : boardsim::log(boardsim::Op::DesignGet))
      reads.push_back(e.path);
    EXPECT_EQ((std::vector<std::string>{reached, waiting}), reads);
    // Queue off: a busy flag refuses the pulse, a clear one lets it through.
    const std::string pulse =
        "TriggerCam" + std::to_string(c.port) + "_TriggerMode_SoftwareTrigger_Mode";
    boardsim::clearLog();
    EXPECT_EQ(c.busy ? -60 : 0, setInt(FG_SENDSOFTWARETRIGGER, 1, c.port));
    EXPECT_EQ(c.busy ? 0u : 1u, designWritesTo(pulse).size());
  }
}

TEST_F(TwoCamera, SoftwareTriggerWithTheQueueOn) {
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_SOFTWARE));
  ASSERT_EQ(0, setInt(FG_TRIGGERQUEUE_MODE, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE));
  EXPECT_EQ(-6000, setInt(FG_SENDSOFTWARETRIGGER, 2041));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_SENDSOFTWARETRIGGER, 2040));
  EXPECT_EQ(2040u, designWritesTo(kPulse).size());
  EXPECT_EQ(2040u, designWrites().size());
  EXPECT_EQ(0u, designReads());  // no busy check with the queue on
  EXPECT_EQ(2040, getInt(FG_SENDSOFTWARETRIGGER));
}

TEST_F(TwoCamera, SoftwareTriggerOutsideSoftwareModeKeepsTheOldCount) {
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_GENERATOR));
  EXPECT_EQ(-2140, setInt(FG_SENDSOFTWARETRIGGER, 1));
  EXPECT_EQ(1, getInt(FG_SENDSOFTWARETRIGGER));
  boardsim::clearLog();
  EXPECT_EQ(0, getInt(FG_SOFTWARETRIGGER_IS_BUSY));
  EXPECT_EQ(0, getInt(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL));
  EXPECT_EQ(0u, designReads());
}

TEST_F(TwoCamera, SoftwareQueueFillLevelCountsMultipliedPulses) {
  ASSERT_EQ(0, setInt(FG_TRIGGER_MULTIPLY_PULSES, 3, 1));
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_SOFTWARE, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE, 1));
  boardsim::scriptValue(prefix() + "TriggerCam1_Generators_QueueValue_Status",
                        boardsim::Value::u(5));
  EXPECT_EQ(15, getInt(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, 1));
  EXPECT_EQ(-12, setInt(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, 1, 1));
}

TEST_F(TwoCamera, FailedPulseWriteKeepsEarlierPulsesAndRestoresTheCount) {
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_SOFTWARE));
  ASSERT_EQ(0, setInt(FG_TRIGGERQUEUE_MODE, 1));
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE));
  boardsim::failNthCall(4, -55);
  boardsim::clearLog();
  EXPECT_EQ(-55, setInt(FG_SENDSOFTWARETRIGGER, 10));
  EXPECT_EQ(1, getInt(FG_SENDSOFTWARETRIGGER));
  boardsim::clearFailures();
}

}  // namespace
}  // namespace triggertest
