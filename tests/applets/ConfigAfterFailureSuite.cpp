// A load whose board write fails part way answers as any load does (a
// setter's failure during a load is silent), and a clean load of the same
// file afterwards gives what a clean load gives, getters and design: the
// load that failed leaves no state behind that makes the next one map less.
// Each case fails every board call of its load in turn, on the files whose
// loads put a refused value back after the port was reset or a refused
// trigger group back with its lines, or write the digital output's lines as
// a refused value put back: a put-back that the failing call cut short runs
// again as the next load begins.  Then a group's put-back whose board call
// fails every time it runs in the load, before a load of another file, and
// a state change that stops part way in every round of a load.
// Last, a legacy switch that a failing board call cuts short, which leaves
// the port as it was.
#include <algorithm>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace applettest {
namespace {

using namespace qx;

constexpr int kInjected = -4242;  // no code of the runtime's own
// The sanitizer builds, several times slower, fail a seventh of the calls
// the normal build fails.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr size_t kSanitizerStride = 7;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr size_t kSanitizerStride = 7;
#else
constexpr size_t kSanitizerStride = 1;
#endif
#else
constexpr size_t kSanitizerStride = 1;
#endif

struct FailureCase {
  const char* what;
  std::vector<IdValue> saving;  // the file's state, set on the last port
  KeyEdits edits;  // key lines replaced there
  std::vector<IdValue> held;    // the loading object's state
  // Where not empty, the loading object then loads the file of `saving`
  // with these key lines replaced (a value no set gives the port).
  KeyEdits heldEdits = {};
};

const std::vector<IdValue> kLegacySetup = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1},
                                           {FG_EXSYNCON, 1}, {FG_EXPOSURE, 3000},
                                           {FG_DIGIO_OUTPUT, 1}};

std::vector<FailureCase> failureCases() {
  return {
      // The exposure maps the port anew; the refused line choice puts the
      // trigger group back to what the object held (external trigger).
      {"a refused group put back after the port was reset",
       kLegacySetup,
       {{"FG_EXPOSURE", "5000"}, {"FG_CCSEL0", "9"}},
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 2}, {FG_EXSYNCON, 1}}},
      // A delay that no legacy value maps, which a load gave the port, goes
      // back alone after the port was reset, its setter writing it: no later
      // load of the file writes it again.
      {"a refused delay put back after the port was reset, into a port whose delay a load gave",
       kLegacySetup,
       {{"FG_EXPOSURE", "5000"}, {"FG_TRIGGER_PULSEFORMGEN2_DELAY", "abc"}},
       kLegacySetup,
       {{"FG_TRIGGER_PULSEFORMGEN2_DELAY", "7"}}},
      // The refused digital output goes back and writes its lines.
      {"a refused digital output written as put back",
       kLegacySetup,
       {{"FG_EXPOSURE", "5000"}, {"FG_DIGIO_OUTPUT", "7"}},
       kLegacySetup},
      // The same edits into a fresh object: the line choice alone goes back.
      {"a refused line choice beside a changed exposure, into a fresh object",
       kLegacySetup,
       {{"FG_EXPOSURE", "5000"}, {"FG_CCSEL0", "9"}},
       {}},
      // A refused trigger group puts the state back and brings every line
      // back as the load found it: switched on again after the Async Stop it
      // reached, switched off again after the Sync Stop.
      {"a refused group of a file in Async Stop, into a fresh object",
       {{FG_TRIGGERSTATE, TS_ASYNC_STOP}},
       {{"FG_TRIGGEROUT_SELECT0", "12"}},
       {}},
      {"a refused group of a file in Sync Stop, into a port resting in Async Stop",
       {{FG_TRIGGERSTATE, TS_SYNC_STOP}},
       {{"FG_TRIGGEROUT_SELECT0", "12"}},
       {{FG_TRIGGERSTATE, TS_ASYNC_STOP}}},
      {"a rate the file's width refuses in Sync Stop, into a port resting in Async Stop",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
        {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}, {FG_TRIGGERSTATE, TS_SYNC_STOP}},
       {{"FG_TRIGGER_FRAMESPERSECOND", "33010"}},
       {{FG_TRIGGERSTATE, TS_ASYNC_STOP}}},
      // A file of the new interface whose group is refused, into a legacy
      // port holding digital output 0: the switch writes every line, and a
      // write it could not make is no line as the load found it.
      {"a refused group of a file of the new interface, into a legacy port holding digital output 0",
       {{FG_TRIGGERSTATE, TS_ASYNC_STOP}},
       {{"FG_TRIGGEROUT_SELECT0", "12"}},
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_DIGIO_OUTPUT, 0}}},
      // A width the legacy exposure maps over, in a file saved right after
      // the switch, into an object whose exposure set every width: the
      // switch's widths of generators 1 to 3 come back.
      {"an edited width of a file saved after the switch, into a port whose exposure was set",
       {{FG_TRIGGER_LEGACY_MODE, 1}},
       {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "7"}},
       kLegacySetup},
      // A file of the new interface edited to the legacy one (or to a mode
      // its description refuses), into a legacy port: the file's rate, which
      // the legacy exposure the port holds does not let run, is refused
      // also where the design cannot be read.
      {"a file of the new interface at 1000 Hz edited to the legacy interface, into a legacy port",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000}},
       {{"FG_TRIGGER_LEGACY_MODE", "1"}},
       {{FG_TRIGGER_LEGACY_MODE, 1}}},
      {"a file of the new interface at 1000 Hz edited to a refused legacy mode, into a legacy port",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000}},
       {{"FG_TRIGGER_LEGACY_MODE", "5"}},
       {{FG_TRIGGER_LEGACY_MODE, 1}}},
      // The same file saved running, into a legacy port in grabber control
      // with exsync on at 100 Hz: the clean history brings the port to what
      // the switch leaves first (widths 1 to 3 at 4 us), also after a load
      // whose first read of the design failed.
      {"a running file of the new interface edited to the legacy interface, into a port in grabber control",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGERSTATE, 0}},
       {{"FG_TRIGGER_LEGACY_MODE", "1"}},
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_TRIGGER_FRAMESPERSECOND, 100},
        {FG_EXPOSURE, 4000}}},
      {"a running file of the new interface edited to a refused legacy mode, into a port in grabber control",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGERSTATE, 0}},
       {{"FG_TRIGGER_LEGACY_MODE", "5"}},
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_TRIGGER_FRAMESPERSECOND, 100},
        {FG_EXPOSURE, 4000}}},
      // A refused exposure of a legacy file at 100 Hz, into a port right
      // after the switch: the switch's widths of generators 1 to 3 stay.
      {"a refused exposure of a legacy file at 100 Hz, into a port right after the switch",
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXSYNCON, 1}, {FG_EXPOSURE, 4000}, {FG_TRIGGER_FRAMESPERSECOND, 100}},
       {{"FG_EXPOSURE", "10000"}},
       {{FG_TRIGGER_LEGACY_MODE, 1}}},
  };
}

// What happens between the failing load and the clean one: nothing; the
// next load failing again at its first call (the put-back it runs again
// stays noted); a caller's set that changes nothing (it drops no put-back),
// of a value outside the trigger group, or of the trigger rate to the value
// its getter answers (the rate as the generator runs it, which the field
// may hold to fewer bits); a caller's set of output 0's select to another
// one (it drops the put-backs of that row alone: the port's other lines
// still come back).
enum class Between { Nothing, FailingAgain, SetChangingNothing, RateSetChangingNothing, SetOfOneSelect };
const char* nameOf(Between b) {
  switch (b) {
    case Between::Nothing: return "nothing between";
    case Between::FailingAgain: return "the next load failing at its first call";
    case Between::SetChangingNothing: return "a set of FG_WIDTH to the value it holds between";
    case Between::RateSetChangingNothing: return "a set of FG_TRIGGER_FRAMESPERSECOND to the value it holds between";
    default: return "a set of FG_TRIGGEROUT_SELECT0 to another select between";
  }
}

// The select the set between gives output 0: one the port does not hold.
int32_t otherSelect(int32_t held) { return held == 3 ? 4 : 3; }

bool failureFired() {
  for (const boardsim::LogEntry& e : boardsim::log())
    if (e.result == kInjected) return true;
  return false;
}

TEST_P(ConfigSuite, ACleanLoadAfterAFailedWriteGivesTheFilesState) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "no legacy trigger interface";
  frametest::TempDir dir;
  const std::string path = dir.file("failing.qcf");
  const int port = lastPort();
  for (const FailureCase& c : failureCases()) {
    bool offered = true;
    for (const IdValue& s : c.saving) offered = offered && row(s.id) != nullptr;
    if (!offered) continue;
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(saveEditedState(c.saving, port, path, c.edits));
    const std::string heldPath = dir.file("held.qcf");
    if (!c.heldEdits.empty()) {
      ASSERT_NO_FATAL_FAILURE(saveEditedState(c.saving, port, heldPath, c.heldEdits));
    }
    auto reachHeld = [&](void** cell) {
      reachState(cell, c.held, port);
      if (!HasFatalFailure() && !c.heldEdits.empty()) {
        ASSERT_EQ(0, x().Fg_loadConfig(cell, heldPath.c_str()));
      }
    };

    // What a clean load gives the object.
    void** clean = open();
    ASSERT_NE(nullptr, *clean);
    reachHeld(clean);
    if (HasFatalFailure()) return;
    boardsim::clearLog();
    ASSERT_EQ(0, x().Fg_loadConfig(clean, path.c_str()));
    // The calls of the port's trigger system (a call each, as the board
    // counts them): the legacy values' mapping and put-back among them.
    // Where only a share of them is failed, each applet starts at a call
    // of its own; the last two (the end of a put-back, the lines of outputs
    // 0 and 1 a refused group brings back) are failed on every applet.
    const std::vector<boardsim::LogEntry> calls = boardsim::log();
    const size_t stride = static_cast<size_t>(std::max(1, applet().failingCallStride)) * kSanitizerStride;
    std::vector<uint64_t> trigger;
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].dma == port && calls[i].path.find("_Trigger_") != std::string::npos) trigger.push_back(i + 1);
    std::vector<uint64_t> failing;
    for (size_t t = 0; t < trigger.size(); ++t)
      if ((t + applet().name.size()) % stride == 0 || t + 2 >= trigger.size()) failing.push_back(trigger[t]);
    ASSERT_FALSE(failing.empty()) << "no call of the port's trigger system";
    const Held want = holding(x(), clean, applet());
    // The same with a set of output 0's select between that load and another
    // clean one, where the port takes it.
    int heldRc = 0;
    const int32_t select = row(FG_TRIGGEROUT_SELECT0) == nullptr ? 0 :
        otherSelect(static_cast<int32_t>(getNumber(clean, FG_TRIGGEROUT_SELECT0, port, &heldRc)));
    const bool selectTaken = row(FG_TRIGGEROUT_SELECT0) != nullptr && heldRc == 0 &&
                             setNumber(clean, FG_TRIGGEROUT_SELECT0, select, port) == 0;
    boardsim::clearLog();
    ASSERT_EQ(0, x().Fg_loadConfig(clean, path.c_str()));
    const Held wantAfterSet = holding(x(), clean, applet());
    x().Fg_FreeGrabber(clean);
    *clean = nullptr;

    for (size_t f = 0; f < failing.size(); ++f) {
      const uint64_t n = failing[f];
      // Each in between on every failing call, but the sets that change
      // nothing on every fourth and the last two.
      for (Between between : {Between::Nothing, Between::FailingAgain, Between::SetChangingNothing,
                              Between::RateSetChangingNothing, Between::SetOfOneSelect}) {
        if (between == Between::SetOfOneSelect && !selectTaken) continue;
        if ((between == Between::SetChangingNothing || between == Between::RateSetChangingNothing) && f % 4 != 0 &&
            f + 2 < failing.size())
          continue;
        void** cell = open();
        ASSERT_NE(nullptr, *cell);
        reachHeld(cell);
        if (HasFatalFailure()) return;
        boardsim::clearLog();
        boardsim::failNthCall(n, kInjected);
        x().Fg_loadConfig(cell, path.c_str());
        const bool fired = failureFired();
        boardsim::clearFailures();
        EXPECT_TRUE(fired) << "call " << n << " of the load";
        if (between == Between::FailingAgain) {
          boardsim::clearLog();
          boardsim::failNthCall(1, kInjected);
          x().Fg_loadConfig(cell, path.c_str());
          boardsim::clearFailures();
        }
        if (between == Between::SetChangingNothing && row(FG_WIDTH) != nullptr) {
          int rc = 0;
          const double width = getNumber(cell, FG_WIDTH, port, &rc);
          EXPECT_EQ(0, setNumber(cell, FG_WIDTH, width, port));
        }
        if (between == Between::RateSetChangingNothing) {
          int rc = 0;
          const double rate = getNumber(cell, FG_TRIGGER_FRAMESPERSECOND, port, &rc);
          EXPECT_EQ(0, setNumber(cell, FG_TRIGGER_FRAMESPERSECOND, rate, port));
        }
        // A port the failing load left in the other interface refuses the
        // select, which then changes nothing.
        const bool setTaken =
            between == Between::SetOfOneSelect && setNumber(cell, FG_TRIGGEROUT_SELECT0, select, port) == 0;
        boardsim::clearLog();
        ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
        EXPECT_EQ("", heldDifferences(setTaken ? wantAfterSet : want, holding(x(), cell, applet()), false))
            << "call " << n << " of the first load failed, " << nameOf(between);
        x().Fg_FreeGrabber(cell);
        *cell = nullptr;
      }
    }
  }
}

// ---- a group's put-back that a board call cuts short every time it runs
//
// A refused group's row whose put-back fails at a board call runs again once
// the group's other rows are back; one that fails there too stays noted: the
// next load runs it first, also where that load's own values would not run
// it (its file's state is the one the failed put-back left in the state's
// field), and then gives what it gives after a clean load.

struct RepeatedFailureCase {
  const char* what;
  std::vector<IdValue> saving;  // the failing load's file, set on the last port
  KeyEdits edits;               // key lines replaced there
  std::vector<IdValue> held;    // the loading object's state
  const char* failing;          // a part of the name of the port's design path whose writes fail in that load
  std::vector<IdValue> next;    // the state whose file the next load loads
};

std::vector<RepeatedFailureCase> repeatedFailureCases() {
  return {
      // The state goes back from Async Stop to Active, and its first write
      // (the missing-frame reset) fails each time.  The next file is in
      // Async Stop, its group taken: the state's field holds it already.
      {"a refused group of a file in Async Stop, into an Active port, then a file in Async Stop",
       {{FG_TRIGGERSTATE, TS_ASYNC_STOP}},
       {{"FG_TRIGGEROUT_SELECT0", "12"}},
       {{FG_TRIGGERSTATE, TS_ACTIVE}},
       "ResetMissing",
       {{FG_TRIGGERSTATE, TS_ASYNC_STOP}}},
  };
}

TEST_P(ConfigSuite, APutBackThatAFailingCallCutsShortTwiceRunsAtTheNextLoad) {
  if (row(FG_TRIGGERSTATE) == nullptr) GTEST_SKIP() << "no trigger state";
  frametest::TempDir dir;
  const std::string path = dir.file("failing.qcf");
  const std::string nextPath = dir.file("next.qcf");
  const int port = lastPort();
  for (const RepeatedFailureCase& c : repeatedFailureCases()) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(saveEditedState(c.saving, port, path, c.edits));
    ASSERT_NO_FATAL_FAILURE(saveEditedState(c.next, port, nextPath, {}));

    // The clean history, and the failing path as the port writes it.
    void** clean = open();
    ASSERT_NE(nullptr, *clean);
    ASSERT_NO_FATAL_FAILURE(reachState(clean, c.held, port));
    boardsim::clearLog();
    ASSERT_EQ(0, x().Fg_loadConfig(clean, path.c_str()));
    std::string failing;
    for (const boardsim::LogEntry& e : boardsim::log())
      if (e.dma == port && e.path.find(c.failing) != std::string::npos) failing = e.path;
    ASSERT_NE("", failing) << "the load writes no " << c.failing;
    boardsim::clearLog();
    ASSERT_EQ(0, x().Fg_loadConfig(clean, nextPath.c_str()));
    const Held want = holding(x(), clean, applet());
    x().Fg_FreeGrabber(clean);
    *clean = nullptr;

    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_NO_FATAL_FAILURE(reachState(cell, c.held, port));
    boardsim::clearLog();
    boardsim::failPath(failing, kInjected, -1, boardsim::Access::Write);
    x().Fg_loadConfig(cell, path.c_str());
    size_t failed = 0;
    for (const boardsim::LogEntry& e : boardsim::log()) failed += e.result == kInjected ? 1 : 0;
    boardsim::clearFailures();
    EXPECT_LE(2u, failed) << "the put-back ran once";
    boardsim::clearLog();
    ASSERT_EQ(0, x().Fg_loadConfig(cell, nextPath.c_str()));
    EXPECT_EQ("", heldDifferences(want, holding(x(), cell, applet()), false));
    x().Fg_FreeGrabber(cell);
    *cell = nullptr;
  }
}

// ---- a state change that stops part way in every round
//
// A legacy port resting in free run (Async Stop) loads its own file with the
// exposure changed: the switch-again step takes it to Sync Stop, and the
// state's way back (the outputs switched off) stops part way in every round
// while the writes of output 0's select fail.  Where every write of that
// select but the load's last one fails, the state goes back once the values
// it met are back, after the other rows that step 6 puts back: the load
// gives what a clean load gives.
TEST_P(ConfigSuite, AStateThatStopsPartWayInEveryRoundGoesBackLast) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr || row(FG_TRIGGEROUT_SELECT0) == nullptr)
    GTEST_SKIP() << "no legacy trigger interface";
  frametest::TempDir dir;
  const std::string path = dir.file("free-run.qcf");
  const int port = lastPort();
  const std::vector<IdValue> held = {
      {FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 0}, {FG_EXSYNCON, 1}, {FG_EXPOSURE, 3000}};
  ASSERT_NO_FATAL_FAILURE(saveEditedState(held, port, path, {{"FG_EXPOSURE", "5000"}}));

  void** clean = open();
  ASSERT_NE(nullptr, *clean);
  ASSERT_NO_FATAL_FAILURE(reachState(clean, held, port));
  boardsim::clearLog();
  ASSERT_EQ(0, x().Fg_loadConfig(clean, path.c_str()));
  std::string failing;
  for (const boardsim::LogEntry& e : boardsim::log())
    if (e.dma == port && e.path.find("TriggerOutput_Select0_Select_Select") != std::string::npos) failing = e.path;
  const Held want = holding(x(), clean, applet());
  x().Fg_FreeGrabber(clean);
  *clean = nullptr;
  ASSERT_NE("", failing) << "the load writes no select of output 0";

  // Every write of the select failing, which tells how often the load
  // writes it; then all of them but the last.
  size_t writes = 0;
  for (const bool allButLast : {false, true}) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_NO_FATAL_FAILURE(reachState(cell, held, port));
    boardsim::clearLog();
    boardsim::failPath(failing, kInjected, allButLast ? static_cast<int>(writes) - 1 : -1, boardsim::Access::Write);
    x().Fg_loadConfig(cell, path.c_str());
    size_t failed = 0;
    for (const boardsim::LogEntry& e : boardsim::log()) failed += e.result == kInjected ? 1 : 0;
    boardsim::clearFailures();
    if (!allButLast) {
      writes = failed;
      ASSERT_LE(2u, writes) << "the load writes the select once";
    } else {
      EXPECT_EQ(writes - 1, failed);
      int rc = 0;
      EXPECT_EQ(TS_ASYNC_STOP, getNumber(cell, FG_TRIGGERSTATE, port, &rc));
      EXPECT_EQ("", heldDifferences(want, holding(x(), cell, applet()), false));
    }
    x().Fg_FreeGrabber(cell);
    *cell = nullptr;
  }
}

// ---- a legacy switch that a failing board call cuts short
//
// The switch answers the board's code and the port stays in the interface it
// was in, as it was: its values of both interfaces, the design (every line,
// the generator's minimum period) and the description's access and limits.
// Each case fails every call of its switch in turn.

struct SwitchCase {
  const char* what;
  std::vector<IdValue> held;  // the port's state before the switch
  int32_t to;                 // the legacy mode the switch sets
};

std::vector<SwitchCase> switchCases() {
  return {
      {"into the legacy interface from width 100 at 1000 Hz, Active",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGERSTATE, TS_ACTIVE}},
       1},
      {"into the legacy interface from a divided generator, outputs resting in Async Stop",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 10},
        {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 3},
        {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 1}, {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 2500},
        {FG_TRIGGER_PULSEFORMGEN1_DELAY, 200}, {FG_TRIGGEROUT_SELECT1, 1}, {FG_TRIGGERCC_SELECT0, 1},
        {FG_TRIGGERSTATE, TS_ASYNC_STOP}},
       1},
      {"into the legacy interface from external trigger with the queue on and a divided input",
       {{FG_AREATRIGGERMODE, ATM_EXTERNAL}, {FG_TRIGGERQUEUE_MODE, 1}, {FG_TRIGGERIN_DOWNSCALE, 3},
        {FG_TRIGGERIN_DOWNSCALE_PHASE, 1}, {FG_TRIGGER_MULTIPLY_PULSES, 2}, {FG_TRIGGEROUT_SELECT2, 3}},
       1},
      {"into the legacy interface from width 30.3 at 33000 Hz, Active",
       {{FG_TRIGGERSTATE, TS_ACTIVE}, {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
        {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}},
       1},
      {"out of the legacy interface from grabber control with exsync and flash",
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_FLASHON, 1},
        {FG_EXPOSURE, 3000}, {FG_EXSYNCDELAY, 5}, {FG_CCSEL1, 2}, {FG_DIGIO_OUTPUT, 1}},
       0},
      {"out of the legacy interface from free run after external trigger",
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 2}, {FG_EXSYNCON, 1}, {FG_TRIGGERMODE, 0}},
       0},
  };
}

TEST_P(ParameterSuite, ALegacySwitchThatAFailingCallCutsShortLeavesThePortAsItWas) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "no legacy trigger interface";
  const int port = lastPort();
  for (const SwitchCase& c : switchCases()) {
    bool offered = true;
    for (const IdValue& s : c.held) offered = offered && row(s.id) != nullptr;
    if (!offered) continue;
    SCOPED_TRACE(c.what);

    // The calls of the switch without a failure.
    void** clean = open();
    ASSERT_NE(nullptr, *clean);
    ASSERT_NO_FATAL_FAILURE(reachState(clean, c.held, port));
    boardsim::clearLog();
    ASSERT_EQ(0, setNumber(clean, FG_TRIGGER_LEGACY_MODE, c.to, port));
    const size_t calls = boardsim::log().size();
    ASSERT_GT(calls, 0u) << "the switch made no board call";
    x().Fg_FreeGrabber(clean);
    *clean = nullptr;

    const size_t stride = static_cast<size_t>(std::max(1, applet().failingCallStride)) * kSanitizerStride;
    for (size_t n = 1 + applet().name.size() % stride; n <= calls; n += stride) {
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      ASSERT_NO_FATAL_FAILURE(reachState(cell, c.held, port));
      boardsim::clearLog();
      const Held before = holding(x(), cell, applet());
      boardsim::failNthCall(n, kInjected);
      const int answer = setNumber(cell, FG_TRIGGER_LEGACY_MODE, c.to, port);
      const bool fired = failureFired();
      boardsim::clearFailures();
      EXPECT_TRUE(fired) << "call " << n << " of the switch";
      if (fired) {
        EXPECT_EQ(kInjected, answer) << "call " << n << " of the switch failed";
        EXPECT_EQ("", heldDifferences(before, holding(x(), cell, applet()), false))
            << "call " << n << " of the switch failed";
      }
      x().Fg_FreeGrabber(cell);
      *cell = nullptr;
    }
  }
}

}  // namespace
}  // namespace applettest
