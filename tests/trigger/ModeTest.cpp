// Area trigger mode and trigger state: the ordered design writes of the
// transitions and the access groups they leave.
#include "TriggerTestSupport.h"

namespace triggertest {
namespace {

using W = std::vector<Write>;

// The writes of the trigger actions of port p.
W outputsOff(int p, int outputs = 4) {
  W w;
  const std::string cam = "TriggerCam" + std::to_string(p) + "_";
  for (int i = 0; i < 4; ++i)
    w.push_back({cam + "CameraControl_Select" + std::to_string(i) + "_Select_Select", p, 5});
  for (int i = 0; i < outputs; ++i)
    w.push_back({cam + "TriggerOutput_Select" + std::to_string(i) + "_Select_Select", p, 5});
  return w;
}
// Outputs on with the start-up selects: CC 6,5,5,5 and outputs 6,7,5,5.
W outputsOn(int p) {
  W w;
  const std::string cam = "TriggerCam" + std::to_string(p) + "_";
  const uint64_t cc[4][2] = {{0, 1}, {5, 1}, {5, 1}, {5, 1}};
  const uint64_t out[4][2] = {{0, 1}, {1, 1}, {5, 1}, {5, 1}};
  for (int i = 0; i < 4; ++i) {
    const std::string s = cam + "CameraControl_Select" + std::to_string(i);
    w.push_back({s + "_Select_Select", p, cc[i][0]});
    w.push_back({s + "_Polarity_Invert", p, cc[i][1]});
  }
  for (int i = 0; i < 4; ++i) {
    const std::string s = cam + "TriggerOutput_Select" + std::to_string(i);
    w.push_back({s + "_Select_Select", p, out[i][0]});
    w.push_back({s + "_Polarity_Invert", p, out[i][1]});
  }
  return w;
}
W one(const std::string& path, int p, uint64_t v) {
  std::string full = path;
  const size_t at = full.find('#');
  if (at != std::string::npos) full.replace(at, 1, std::to_string(p));
  return W{{full, p, v}};
}
W D(int p) { return one("TriggerCam#_Downscale_Clear_Mode", p, 2); }
W E(int p) { return one("TriggerCam#_Generators_ClearDownscale_Mode", p, 2); }
W C(int p) {
  W w = one("Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode", p, 2);
  for (int g = 0; g < 4; ++g) {
    W x = one("TriggerCam#_PulseFormGenerators_PulseFormGenerator" + std::to_string(g) +
                  "_ClearDownscale_Mode",
              p, 2);
    w.insert(w.end(), x.begin(), x.end());
  }
  return w;
}
// The minimum period of the generator: 7812490 ticks at the start-up rate of
// 8 Hz, 10 while a switched-off queue feeds it.
constexpr uint64_t kPeriodAt8Hz = 7812490;
W period(int p, uint64_t ticks = kPeriodAt8Hz) {
  return one("TriggerCam#_Generators_Generator_MinimumPeriod_Number", p, ticks);
}
// Generator start (queue off) or restart (from the queue, which is off at
// start-up, so the generator runs at its shortest period).
W start(int p, bool fromQueue) {
  W w = one("TriggerCam#_Generators_ClearQueuePulse_Mode", p, 1);
  for (const W& x : {one("TriggerCam#_Generators_EnableQueue_Select", p, fromQueue ? 1 : 0),
                     period(p, fromQueue ? 10 : kPeriodAt8Hz),
                     one("TriggerCam#_PulseFormGenerators_Enable_Select", p, 1),
                     one("TriggerCam#_Generators_ClearQueuePulse_Mode", p, 0)})
    w.insert(w.end(), x.begin(), x.end());
  return w;
}
// The queue's state written as the queue-mode setter writes it.
W queue(int p, bool on) {
  W w = period(p, on ? kPeriodAt8Hz : 10);
  for (const W& x : {one("TriggerCam#_Generators_Queue_QueueFullValue_Number", p, on ? 2040 : 1),
                     one("TriggerCam#_Generators_Queue_QueueEnabled_Select", p, on ? 1 : 0)})
    w.insert(w.end(), x.begin(), x.end());
  return w;
}
W hold(int p) { return one("TriggerCam#_Generators_ClearQueuePulse_Mode", p, 1); }
W X(int p, int v) { return one("TriggerCam#_TriggerMode_SelectExternal_Select", p, v); }
W S(int v) { return one("TriggerCam1_Synchronize_SlaveMode_Select", 1, v); }
W P(int v) { return one("TriggerCam1_PulseFormGenerators_Enable_Select", 1, v); }

W cat(std::initializer_list<W> parts) {
  W w;
  for (const W& p : parts) w.insert(w.end(), p.begin(), p.end());
  return w;
}

struct Step {
  int id;
  int value;
  int port;
};

// A step that sets the trigger state or the area trigger mode of a port.
Step state(int s, int p = 0) { return {FG_TRIGGERSTATE, s, p}; }
Step mode(int m, int p = 0) { return {FG_AREATRIGGERMODE, m, p}; }

struct TransitionCase {
  const char* name;
  std::vector<Step> before;  // not recorded
  Step step;
  W expected;
};

// A mode change ends with the generator's pacing of the new mode: the stored
// queue mode where the queue feeds the generator, the stored rate where it
// runs free (written by its start, or on its own while stopped).
TEST_F(TwoCamera, TransitionsWriteTheirActionsInOrder) {
  const TransitionCase cases[] = {
      {"GEN SyncStop to Active", {}, {FG_TRIGGERSTATE, TS_ACTIVE, 0}, cat({C(0), start(0, false)})},
      {"GEN to EXT while active",
       {{FG_TRIGGERSTATE, TS_ACTIVE, 0}},
       {FG_AREATRIGGERMODE, ATM_EXTERNAL, 0},
       cat({outputsOff(0), D(0), start(0, true), E(0), C(0), outputsOn(0), X(0, 1),
            queue(0, false)})},
      {"EXT to GEN while active",
       {{FG_TRIGGERSTATE, TS_ACTIVE, 1}, {FG_AREATRIGGERMODE, ATM_EXTERNAL, 1}},
       {FG_AREATRIGGERMODE, ATM_GENERATOR, 1},
       cat({X(1, 0), outputsOff(1), C(1), outputsOn(1), start(1, false)})},
      {"GEN Active to AsyncStop",
       {{FG_TRIGGERSTATE, TS_ACTIVE, 0}},
       {FG_TRIGGERSTATE, TS_ASYNC_STOP, 0},
       cat({outputsOff(0), hold(0)})},
      {"SW to SYNC while active",
       {{FG_TRIGGERSTATE, TS_ACTIVE, 1}, {FG_AREATRIGGERMODE, ATM_SOFTWARE, 1}},
       {FG_AREATRIGGERMODE, ATM_SYNCHRONIZED, 1},
       cat({outputsOff(1), S(1), C(1), outputsOn(1), P(1), queue(1, false)})},
      {"SYNC Active to SyncStop",
       {{FG_TRIGGERSTATE, TS_ACTIVE, 1}, {FG_AREATRIGGERMODE, ATM_SYNCHRONIZED, 1}},
       {FG_TRIGGERSTATE, TS_SYNC_STOP, 1},
       P(0)},
      {"mode change while stopped starts nothing",
       {{FG_AREATRIGGERMODE, ATM_EXTERNAL, 0}},
       {FG_AREATRIGGERMODE, ATM_GENERATOR, 0},
       cat({hold(0), period(0)})},
      {"GEN to EXT while stopped, queue off",
       {},
       {FG_AREATRIGGERMODE, ATM_EXTERNAL, 0},
       queue(0, false)},
      {"GEN to SW while stopped, queue on",
       {{FG_TRIGGERQUEUE_MODE, 1, 1}},
       {FG_AREATRIGGERMODE, ATM_SOFTWARE, 1},
       queue(1, true)},
      {"same mode again", {}, {FG_AREATRIGGERMODE, ATM_GENERATOR, 0}, {}},
      {"same queue-fed mode again",
       {{FG_AREATRIGGERMODE, ATM_EXTERNAL, 0}},
       {FG_AREATRIGGERMODE, ATM_EXTERNAL, 0},
       {}},
      // Leaving synchronised mode while stopped leaves slave mode at once.
      {"SYNC to GEN while stopped",
       {{FG_AREATRIGGERMODE, ATM_SYNCHRONIZED, 1}},
       {FG_AREATRIGGERMODE, ATM_GENERATOR, 1},
       cat({S(0), hold(1), period(1)})},
      {"SYNC to EXT while async stopped",
       {{FG_TRIGGERSTATE, TS_ASYNC_STOP, 1}, {FG_AREATRIGGERMODE, ATM_SYNCHRONIZED, 1}},
       {FG_AREATRIGGERMODE, ATM_EXTERNAL, 1},
       cat({S(0), queue(1, false)})},

      // State changes, mode unchanged.
      {"GEN Active to SyncStop", {state(TS_ACTIVE)}, state(TS_SYNC_STOP), hold(0)},
      {"GEN AsyncStop to Active",
       {state(TS_ACTIVE, 1), state(TS_ASYNC_STOP, 1)},
       state(TS_ACTIVE, 1),
       cat({C(1), outputsOn(1), start(1, false)})},
      {"GEN AsyncStop to SyncStop", {state(TS_ASYNC_STOP)}, state(TS_SYNC_STOP), {}},
      {"GEN SyncStop to AsyncStop", {}, state(TS_ASYNC_STOP), outputsOff(0)},

      {"EXT Active to AsyncStop",
       {mode(ATM_EXTERNAL), state(TS_ACTIVE)},
       state(TS_ASYNC_STOP),
       cat({outputsOff(0), X(0, 0)})},
      {"EXT Active to SyncStop",
       {mode(ATM_EXTERNAL, 1), state(TS_ACTIVE, 1)},
       state(TS_SYNC_STOP, 1),
       X(1, 0)},
      {"EXT AsyncStop to Active",
       {mode(ATM_EXTERNAL), state(TS_ASYNC_STOP)},
       state(TS_ACTIVE),
       cat({D(0), start(0, true), E(0), C(0), outputsOn(0), X(0, 1)})},
      {"EXT SyncStop to Active",
       {mode(ATM_EXTERNAL, 1)},
       state(TS_ACTIVE, 1),
       cat({outputsOff(1), D(1), start(1, true), E(1), C(1), outputsOn(1), X(1, 1)})},
      {"EXT AsyncStop to SyncStop",
       {mode(ATM_EXTERNAL), state(TS_ASYNC_STOP)},
       state(TS_SYNC_STOP),
       {}},
      {"EXT SyncStop to AsyncStop", {mode(ATM_EXTERNAL)}, state(TS_ASYNC_STOP), outputsOff(0)},

      {"SW Active to AsyncStop",
       {mode(ATM_SOFTWARE, 1), state(TS_ACTIVE, 1)},
       state(TS_ASYNC_STOP, 1),
       outputsOff(1)},
      {"SW Active to SyncStop", {mode(ATM_SOFTWARE), state(TS_ACTIVE)}, state(TS_SYNC_STOP), {}},
      {"SW AsyncStop to Active",
       {mode(ATM_SOFTWARE, 1), state(TS_ASYNC_STOP, 1)},
       state(TS_ACTIVE, 1),
       cat({D(1), start(1, true), E(1), C(1), outputsOn(1)})},
      {"SW SyncStop to Active",
       {mode(ATM_SOFTWARE)},
       state(TS_ACTIVE),
       cat({outputsOff(0), D(0), start(0, true), E(0), C(0), outputsOn(0)})},
      {"SW AsyncStop to SyncStop",
       {mode(ATM_SOFTWARE), state(TS_ASYNC_STOP)},
       state(TS_SYNC_STOP),
       {}},
      {"SW SyncStop to AsyncStop", {mode(ATM_SOFTWARE, 1)}, state(TS_ASYNC_STOP, 1), outputsOff(1)},

      {"SYNC Active to AsyncStop",
       {mode(ATM_SYNCHRONIZED, 1), state(TS_ACTIVE, 1)},
       state(TS_ASYNC_STOP, 1),
       cat({outputsOff(1), P(0)})},
      {"SYNC AsyncStop to Active",
       {mode(ATM_SYNCHRONIZED, 1), state(TS_ASYNC_STOP, 1)},
       state(TS_ACTIVE, 1),
       cat({C(1), outputsOn(1), P(1)})},
      {"SYNC SyncStop to Active",
       {mode(ATM_SYNCHRONIZED, 1)},
       state(TS_ACTIVE, 1),
       cat({outputsOff(1), C(1), outputsOn(1), P(1)})},
      {"SYNC AsyncStop to SyncStop",
       {mode(ATM_SYNCHRONIZED, 1), state(TS_ASYNC_STOP, 1)},
       state(TS_SYNC_STOP, 1),
       {}},
      {"SYNC SyncStop to AsyncStop",
       {mode(ATM_SYNCHRONIZED, 1)},
       state(TS_ASYNC_STOP, 1),
       outputsOff(1)},

      // Mode changes while active.
      {"GEN to SW while active",
       {state(TS_ACTIVE)},
       mode(ATM_SOFTWARE),
       cat({outputsOff(0), D(0), start(0, true), E(0), C(0), outputsOn(0), queue(0, false)})},
      {"GEN to SYNC while active",
       {state(TS_ACTIVE, 1)},
       mode(ATM_SYNCHRONIZED, 1),
       cat({outputsOff(1), S(1), C(1), outputsOn(1), P(1), queue(1, false)})},
      {"EXT to SW while active",
       {state(TS_ACTIVE), mode(ATM_EXTERNAL)},
       mode(ATM_SOFTWARE),
       cat({X(0, 0), outputsOff(0), D(0), start(0, true), E(0), C(0), outputsOn(0),
            queue(0, false)})},
      {"EXT to SYNC while active",
       {state(TS_ACTIVE, 1), mode(ATM_EXTERNAL, 1)},
       mode(ATM_SYNCHRONIZED, 1),
       cat({X(1, 0), outputsOff(1), S(1), C(1), outputsOn(1), P(1), queue(1, false)})},
      {"SW to GEN while active",
       {state(TS_ACTIVE, 1), mode(ATM_SOFTWARE, 1)},
       mode(ATM_GENERATOR, 1),
       cat({outputsOff(1), C(1), outputsOn(1), start(1, false)})},
      {"SW to EXT while active",
       {state(TS_ACTIVE), mode(ATM_SOFTWARE)},
       mode(ATM_EXTERNAL),
       cat({outputsOff(0), D(0), start(0, true), E(0), C(0), outputsOn(0), X(0, 1),
            queue(0, false)})},
      {"SYNC to GEN while active",
       {state(TS_ACTIVE, 1), mode(ATM_SYNCHRONIZED, 1)},
       mode(ATM_GENERATOR, 1),
       cat({outputsOff(1), S(0), C(1), outputsOn(1), start(1, false)})},
      {"SYNC to EXT while active",
       {state(TS_ACTIVE, 1), mode(ATM_SYNCHRONIZED, 1)},
       mode(ATM_EXTERNAL, 1),
       cat({outputsOff(1), S(0), D(1), start(1, true), E(1), C(1), outputsOn(1), X(1, 1),
            queue(1, false)})},
      {"SYNC to SW while active",
       {state(TS_ACTIVE, 1), mode(ATM_SYNCHRONIZED, 1)},
       mode(ATM_SOFTWARE, 1),
       cat({outputsOff(1), S(0), D(1), start(1, true), E(1), C(1), outputsOn(1),
            queue(1, false)})},

      // Mode changes while async stopped: nothing starts, the generator of
      // generator mode is held.
      {"GEN to EXT while async stopped",
       {state(TS_ASYNC_STOP)},
       mode(ATM_EXTERNAL),
       queue(0, false)},
      {"GEN to SW while async stopped, queue on",
       {state(TS_ASYNC_STOP), {FG_TRIGGERQUEUE_MODE, 1, 0}},
       mode(ATM_SOFTWARE),
       queue(0, true)},
      {"GEN to SYNC while async stopped",
       {state(TS_ASYNC_STOP, 1)},
       mode(ATM_SYNCHRONIZED, 1),
       cat({S(1), P(0), queue(1, false)})},
      {"EXT to GEN while async stopped",
       {state(TS_ASYNC_STOP, 1), mode(ATM_EXTERNAL, 1)},
       mode(ATM_GENERATOR, 1),
       cat({hold(1), period(1)})},
      {"EXT to SW while async stopped",
       {state(TS_ASYNC_STOP), mode(ATM_EXTERNAL)},
       mode(ATM_SOFTWARE),
       queue(0, false)},
      {"EXT to SYNC while async stopped",
       {state(TS_ASYNC_STOP, 1), mode(ATM_EXTERNAL, 1)},
       mode(ATM_SYNCHRONIZED, 1),
       cat({S(1), P(0), queue(1, false)})},
      {"SW to GEN while async stopped",
       {state(TS_ASYNC_STOP), mode(ATM_SOFTWARE)},
       mode(ATM_GENERATOR),
       cat({hold(0), period(0)})},
      {"SW to EXT while async stopped",
       {state(TS_ASYNC_STOP, 1), mode(ATM_SOFTWARE, 1)},
       mode(ATM_EXTERNAL, 1),
       queue(1, false)},
      {"SW to SYNC while async stopped",
       {state(TS_ASYNC_STOP, 1), mode(ATM_SOFTWARE, 1)},
       mode(ATM_SYNCHRONIZED, 1),
       cat({S(1), P(0), queue(1, false)})},
      {"SYNC to GEN while async stopped",
       {state(TS_ASYNC_STOP, 1), mode(ATM_SYNCHRONIZED, 1)},
       mode(ATM_GENERATOR, 1),
       cat({S(0), hold(1), period(1)})},
      {"SYNC to SW while async stopped",
       {state(TS_ASYNC_STOP, 1), mode(ATM_SYNCHRONIZED, 1)},
       mode(ATM_SOFTWARE, 1),
       cat({S(0), queue(1, false)})},

      // Mode changes while sync stopped: as while async stopped, and the
      // change into synchronised mode also switches the outputs off.
      {"GEN to SYNC while sync stopped",
       {},
       mode(ATM_SYNCHRONIZED, 1),
       cat({outputsOff(1), S(1), P(0), queue(1, false)})},
      {"EXT to SW while sync stopped",
       {mode(ATM_EXTERNAL, 1)},
       mode(ATM_SOFTWARE, 1),
       queue(1, false)},
      {"EXT to SYNC while sync stopped",
       {mode(ATM_EXTERNAL, 1)},
       mode(ATM_SYNCHRONIZED, 1),
       cat({outputsOff(1), S(1), P(0), queue(1, false)})},
      {"SW to GEN while sync stopped",
       {mode(ATM_SOFTWARE, 1)},
       mode(ATM_GENERATOR, 1),
       cat({hold(1), period(1)})},
      {"SW to EXT while sync stopped", {mode(ATM_SOFTWARE)}, mode(ATM_EXTERNAL), queue(0, false)},
      {"SW to SYNC while sync stopped",
       {mode(ATM_SOFTWARE, 1)},
       mode(ATM_SYNCHRONIZED, 1),
       cat({outputsOff(1), S(1), P(0), queue(1, false)})},
      {"SYNC to EXT while sync stopped",
       {mode(ATM_SYNCHRONIZED, 1)},
       mode(ATM_EXTERNAL, 1),
       cat({S(0), queue(1, false)})},
      {"SYNC to SW while sync stopped, queue on",
       {{FG_TRIGGERQUEUE_MODE, 1, 1}, mode(ATM_SYNCHRONIZED, 1)},
       mode(ATM_SOFTWARE, 1),
       cat({S(0), queue(1, true)})},
  };
  for (const TransitionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (const Step& s : c.before) ASSERT_EQ(0, setInt(s.id, s.value, s.port));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(c.step.id, c.step.value, c.step.port));
    EXPECT_EQ(c.expected, designWrites());
  }
}

TEST_F(TwoCamera, AsyncStopThenSyncStopThenActiveSwitchesTheOutputsOnAgain) {
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE));
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ASYNC_STOP));
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_SYNC_STOP));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE));
  EXPECT_EQ(cat({C(0), outputsOn(0), start(0, false)}), designWrites());
}

TEST_F(TwoCamera, Port0HasNoSynchronizedMode) {
  EXPECT_EQ(-6000, setInt(FG_AREATRIGGERMODE, ATM_SYNCHRONIZED, 0));
  EXPECT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_SYNCHRONIZED, 1));
  EXPECT_EQ(-6000, setInt(FG_AREATRIGGERMODE, 5, 1));
  EXPECT_EQ(-6000, setInt(FG_TRIGGERSTATE, 3, 1));
}

TEST_F(TwoCamera, ExternalModeMakesTheSoftwareTriggerReadOnly) {
  EXPECT_EQ(7, access(FG_SENDSOFTWARETRIGGER, 1));
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_EXTERNAL, 1));
  EXPECT_EQ(1, access(FG_SENDSOFTWARETRIGGER, 1));
  EXPECT_EQ(7, access(FG_SENDSOFTWARETRIGGER, 0));
  ASSERT_EQ(0, setInt(FG_AREATRIGGERMODE, ATM_SOFTWARE, 1));
  EXPECT_EQ(7, access(FG_SENDSOFTWARETRIGGER, 1));
}

TEST_F(TwoCamera, FailedRateInsideGeneratorStartRestoresTheState) {
  // A design that refuses the minimum period makes G+ fail after its hold.
  boardsim::failPath(prefix() + "TriggerCam0_Generators_Generator_MinimumPeriod_Number", -44);
  EXPECT_EQ(-44, setInt(FG_TRIGGERSTATE, TS_ACTIVE));
  EXPECT_EQ(TS_SYNC_STOP, getInt(FG_TRIGGERSTATE));
  EXPECT_EQ(1u, boardsim::lastValue(prefix() + "TriggerCam0_Generators_ClearQueuePulse_Mode")->integer);
  boardsim::clearFailures();
}

// A camera-control select is written at once in every trigger state: with
// the trigger stopped no pulses flow, so the select fixes the line's level.
// A trigger-output select is only stored while the port is in Async Stop (with
// its outputs resting there) and reads back as stored; the output keeps its
// constant level until the outputs are switched on, which applies it.  In
// every other state (Sync Stop, also where an Async Stop or a change into
// synchronised mode left the outputs at constant level, and Active) it is
// written at once.  A start that fails after switching the outputs on is
// covered by the shared fault-injection cases.
TEST_F(TwoCamera, OnlyAnAsyncStopHoldsBackTheOutputSelects) {
  struct Case {
    const char* name;
    int port;
    std::vector<Step> before;   // reaches the state
    bool held;                  // the output select is only stored
    std::vector<Step> release;  // switches the outputs on (held cases)
  };
  const Case cases[] = {
      {"async stop", 0, {{FG_TRIGGERSTATE, TS_ACTIVE, 0}, {FG_TRIGGERSTATE, TS_ASYNC_STOP, 0}}, true,
       {{FG_TRIGGERSTATE, TS_ACTIVE, 0}}},
      {"async stop from start-up", 1, {{FG_TRIGGERSTATE, TS_ASYNC_STOP, 1}}, true,
       {{FG_TRIGGERSTATE, TS_ACTIVE, 1}}},
      {"external, async stop", 1,
       {{FG_TRIGGERSTATE, TS_ASYNC_STOP, 1}, {FG_AREATRIGGERMODE, ATM_EXTERNAL, 1}}, true,
       {{FG_TRIGGERSTATE, TS_ACTIVE, 1}}},
      {"generator, async stop, then synchronised", 1,
       {{FG_TRIGGERSTATE, TS_ACTIVE, 1}, {FG_TRIGGERSTATE, TS_ASYNC_STOP, 1},
        {FG_AREATRIGGERMODE, ATM_SYNCHRONIZED, 1}},
       true, {{FG_TRIGGERSTATE, TS_ACTIVE, 1}}},
      {"sync stop after async stop", 0,
       {{FG_TRIGGERSTATE, TS_ACTIVE, 0}, {FG_TRIGGERSTATE, TS_ASYNC_STOP, 0},
        {FG_TRIGGERSTATE, TS_SYNC_STOP, 0}},
       false, {}},
      {"external, sync stop after async stop", 1,
       {{FG_TRIGGERSTATE, TS_ACTIVE, 1}, {FG_TRIGGERSTATE, TS_ASYNC_STOP, 1},
        {FG_TRIGGERSTATE, TS_SYNC_STOP, 1}, {FG_AREATRIGGERMODE, ATM_EXTERNAL, 1}},
       false, {}},
      {"synchronised, sync stop", 1, {{FG_AREATRIGGERMODE, ATM_SYNCHRONIZED, 1}}, false, {}},
      {"sync stop from start-up", 0, {}, false, {}},
      {"sync stop from active", 1,
       {{FG_TRIGGERSTATE, TS_ACTIVE, 1}, {FG_TRIGGERSTATE, TS_SYNC_STOP, 1}}, false, {}},
      {"active", 0, {{FG_TRIGGERSTATE, TS_ACTIVE, 0}}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (const Step& s : c.before) ASSERT_EQ(0, setInt(s.id, s.value, s.port));
    const std::string cam = "TriggerCam" + std::to_string(c.port) + "_";
    const W cc = {{cam + "CameraControl_Select1_Select_Select", c.port, 1},
                  {cam + "CameraControl_Select1_Polarity_Invert", c.port, 1}};
    const W out = {{cam + "TriggerOutput_Select1_Select_Select", c.port, 1},
                   {cam + "TriggerOutput_Select1_Polarity_Invert", c.port, 1}};
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(FG_TRIGGERCC_SELECT1, 7, c.port));  // not pulse generator 1
    EXPECT_EQ(cc, designWrites());                          // source 1, inverted, at once
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(FG_TRIGGEROUT_SELECT1, 7, c.port));
    EXPECT_EQ(c.held ? W{} : out, designWrites());
    EXPECT_EQ(7, getInt(FG_TRIGGERCC_SELECT1, c.port));
    EXPECT_EQ(7, getInt(FG_TRIGGEROUT_SELECT1, c.port));
    if (!c.held) continue;
    boardsim::clearLog();
    for (const Step& s : c.release) ASSERT_EQ(0, setInt(s.id, s.value, s.port));
    // The last writes of each line (some releases switch the outputs off
    // first).
    auto last2 = [](W w) { return w.size() > 2 ? W(w.end() - 2, w.end()) : w; };
    EXPECT_EQ(cc, last2(designWritesTo("CameraControl_Select1")));
    EXPECT_EQ(out, last2(designWritesTo("TriggerOutput_Select1")));
    // Switched on, an output select is written at once again.
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(FG_TRIGGEROUT_SELECT1, 5, c.port));
    EXPECT_EQ((W{{cam + "TriggerOutput_Select1_Select_Select", c.port, 5},
                 {cam + "TriggerOutput_Select1_Polarity_Invert", c.port, 1}}),
              designWrites());
  }
}

// Source code and invert flag of a select value, as the design takes them.
uint64_t sourceOf(int select) {
  static const uint64_t kSource[12] = {0, 1, 2, 3, 5, 5, 0, 1, 2, 3, 4, 4};
  return kSource[select];
}
uint64_t invertOf(int select) {
  return select == 5 || (select >= 6 && select <= 9) || select == 11 ? 1 : 0;
}

// A change that fails part way leaves the outputs as its actions left them,
// and the port knows it: a start from Sync Stop in generator mode afterwards
// switches the outputs on exactly when the failed change (or one before it)
// left lines at constant level, so that every line of the running port holds
// its stored select.
TEST_F(TwoCamera, AFailedChangeLeavesTheOutputsAsItsActionsLeftThem) {
  struct Case {
    const char* name;
    std::vector<Step> before;
    int32_t state;            // the state the failing change sets
    const char* fails;        // the design write that fails
    std::vector<Step> after;  // on to Sync Stop in generator mode
    bool switchedOn;          // the start that follows switches the outputs on
  };
  const Case cases[] = {
      // The switch-off fails half-way; the port stays Active.
      {"active to async stop, failing while switching the outputs off",
       {{FG_TRIGGERSTATE, TS_ACTIVE, 0}}, TS_ASYNC_STOP,
       "TriggerCam0_TriggerOutput_Select0_Select_Select", {{FG_TRIGGERSTATE, TS_SYNC_STOP, 0}},
       true},
      // The outputs are switched off, then the input's divider clear fails.
      {"external, sync stop to active, failing after switching the outputs off",
       {{FG_AREATRIGGERMODE, ATM_EXTERNAL, 0}}, TS_ACTIVE, "TriggerCam0_Downscale_Clear_Mode",
       {{FG_AREATRIGGERMODE, ATM_GENERATOR, 0}}, true},
      // The switch-on fails half-way.
      {"async stop to active, failing while switching the outputs on",
       {{FG_TRIGGERSTATE, TS_ACTIVE, 0}, {FG_TRIGGERSTATE, TS_ASYNC_STOP, 0}}, TS_ACTIVE,
       "TriggerCam0_CameraControl_Select2_Polarity_Invert", {{FG_TRIGGERSTATE, TS_SYNC_STOP, 0}},
       true},
      // The outputs are switched on, then the generator start fails.
      {"async stop to active, failing in the generator start",
       {{FG_TRIGGERSTATE, TS_ACTIVE, 0}, {FG_TRIGGERSTATE, TS_ASYNC_STOP, 0}}, TS_ACTIVE,
       "TriggerCam0_Generators_Generator_MinimumPeriod_Number",
       {{FG_TRIGGERSTATE, TS_SYNC_STOP, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (const Step& s : c.before) ASSERT_EQ(0, setInt(s.id, s.value, s.port));
    const int32_t was = getInt(FG_TRIGGERSTATE);
    boardsim::failPath(prefix() + c.fails, -44);
    EXPECT_EQ(-44, setInt(FG_TRIGGERSTATE, c.state));
    boardsim::clearFailures();
    EXPECT_EQ(was, getInt(FG_TRIGGERSTATE));
    for (const Step& s : c.after) ASSERT_EQ(0, setInt(s.id, s.value, s.port));
    ASSERT_EQ(ATM_GENERATOR, getInt(FG_AREATRIGGERMODE));
    ASSERT_EQ(TS_SYNC_STOP, getInt(FG_TRIGGERSTATE));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(FG_TRIGGERSTATE, TS_ACTIVE));
    EXPECT_EQ(c.switchedOn, !designWritesTo("CameraControl_Select").empty());
    for (int line = 0; line < 4; ++line) {
      SCOPED_TRACE("line " + std::to_string(line));
      const std::string n = std::to_string(line);
      const int cc = getInt(FG_TRIGGERCC_SELECT0 + line);
      const int out = getInt(FG_TRIGGEROUT_SELECT0 + line);
      EXPECT_EQ(sourceOf(cc),
                boardsim::lastValue(prefix() + "TriggerCam0_CameraControl_Select" + n + "_Select_Select")->integer);
      EXPECT_EQ(invertOf(cc),
                boardsim::lastValue(prefix() + "TriggerCam0_CameraControl_Select" + n + "_Polarity_Invert")->integer);
      EXPECT_EQ(sourceOf(out),
                boardsim::lastValue(prefix() + "TriggerCam0_TriggerOutput_Select" + n + "_Select_Select")->integer);
      EXPECT_EQ(invertOf(out),
                boardsim::lastValue(prefix() + "TriggerCam0_TriggerOutput_Select" + n + "_Polarity_Invert")->integer);
    }
  }
}

}  // namespace
}  // namespace triggertest
