// A failing board write inside a parameter set loses nothing, one inside
// the start-up steps of the trigger outputs ends only its own step, and after
// a trigger stop or start that fails part way each line comes to carry its
// stored select.
//
// The cases come from the plug-in itself (QX_ROBUST_PLUGIN names it): every
// writable parameter of every port, a value it accepts, and each distinct
// design path, generator register or host parameter that the accepted set
// writes (learnt from the simulated board's log).  One case makes one of
// those writes fail and checks that the set answers the board's code, the
// getter and the last error tell the truth, and a configuration saved
// afterwards equals one saved before the set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "RobustSupport.h"

namespace {

constexpr int kInjected = -4242;  // no code of the runtime's own

struct FaultCase {
  const robust::SettableParameter* parameter;
  size_t write;  // index into parameter->writes
};

std::unique_ptr<frametest::Plugin> gPlugin;
std::vector<robust::SettableParameter> gParameters;
std::string gPluginName;
void** gCell = nullptr;  // the object the cases share while it stays fresh

std::vector<FaultCase> allCases() {
  std::vector<FaultCase> out;
  for (const auto& p : gParameters)
    for (size_t i = 0; i < p.writes.size(); ++i) out.push_back({&p, i});
  return out;
}

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.parameter->name << " port " << c.parameter->port << " failing "
      << c.parameter->writes[c.write].text();
}

std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) {
  const auto& p = *info.param.parameter;
  std::string name = p.name + "_port" + std::to_string(p.port) + "_" +
                     p.writes[info.param.write].text();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + "_" + std::to_string(info.index);
}

// True when the parameter's set drives the setters of other parameters: some
// of its writes are also the own writes of another parameter of the port.
bool drivesOtherSetters(const robust::SettableParameter& p) {
  for (const auto& q : gParameters) {
    if (&q == &p || q.port != p.port) continue;
    for (const auto& w : q.writes)
      for (const auto& t : p.writes)
        if (w == t) return true;
  }
  return false;
}

class FailingWrite : public ::testing::TestWithParam<FaultCase> {
 protected:
  const frametest::Exports& x() { return gPlugin->x(); }

  void TearDown() override { boardsim::clearFailures(); }

  // An object in the state of a fresh one: the previous case's object when
  // putting its value back restored that state, else a new one.
  void** freshObject(const std::string& savedFresh) {
    if (gCell != nullptr &&
        robust::saveConfigText(x(), gCell, dir_.file("check.qcf")) != savedFresh) {
      robust::freeObject(x(), gCell);
      gCell = nullptr;
    }
    if (gCell == nullptr) {
      boardsim::reset();
      gCell = robust::startObject(x());
    }
    return gCell;
  }

  frametest::TempDir dir_;
};

// The set answers the board's code, the getter and the last error tell the
// truth and a configuration saved afterwards equals the one saved before.
// Only a set that drives other parameters' setters and by design lets them
// fail on their own (a mode switch that resets a group) may complete: then
// every saved value is either what it was or what the complete set gives.
TEST_P(FailingWrite, SetAnswersTheBoardsCodeAndNothingIsLost) {
  const robust::SettableParameter& p = *GetParam().parameter;
  const robust::Target& target = p.writes[GetParam().write];
  SCOPED_TRACE(gPluginName + " " + p.name + " port " + std::to_string(p.port) + ": " +
               p.before.text() + " -> " + p.after.text() + ", failing " + target.text());

  void** cell = freshObject(p.savedBefore);
  ASSERT_NE(nullptr, cell);
  const std::string before = robust::saveConfigText(x(), cell, dir_.file("before.qcf"));
  ASSERT_EQ(p.savedBefore, before) << "a fresh object differs from the one the case was learnt on";

  target.inject(kInjected);
  const int answer = robust::setValue(x(), cell, p.id, p.port, p.after);
  const int lastError = x().Fg_getLastErrorNumber(cell);
  boardsim::clearFailures();
  robust::Value now;
  ASSERT_TRUE(robust::getValue(x(), cell, p.id, p.port, p.before.isDouble, &now));
  const std::string after = robust::saveConfigText(x(), cell, dir_.file("after.qcf"));

  if (answer == 0 && drivesOtherSetters(p)) {
    EXPECT_EQ(0, lastError);
    EXPECT_EQ(p.afterRead.text(), now.text());
    EXPECT_EQ(std::vector<std::string>{}, robust::linesOutside(after, p.savedBefore, p.savedAfter))
        << "values that are neither the old nor the new ones";
  } else {
    EXPECT_EQ(kInjected, answer) << "a failed write reported as success";
    EXPECT_EQ(kInjected, lastError);
    EXPECT_EQ(p.before.text(), now.text()) << "the getter reports a value the board refused";
    EXPECT_EQ("", frametest::lineDiff(before, after)) << "the saved configuration changed";
  }

  // The object still works: the same set without a failure is taken.
  EXPECT_EQ(0, robust::setValue(x(), cell, p.id, p.port, p.after));
  ASSERT_TRUE(robust::getValue(x(), cell, p.id, p.port, p.after.isDouble, &now));
  EXPECT_EQ(p.afterRead.text(), now.text());
  robust::setValue(x(), cell, p.id, p.port, p.before);
}

INSTANTIATE_TEST_SUITE_P(Table, FailingWrite, ::testing::ValuesIn(allCases()), caseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FailingWrite);

// ---- the start-up steps of a port's trigger outputs
//
// Applets with a trigger generator bring each port's outputs into a known
// state at start-up in three steps: park the outputs (the constant level 5 to
// every camera-control and trigger-output select), stop the generator (1 to
// its ClearQueuePulse mode), then write the outputs again from the stored
// selects.  A failing write ends its own step only: the others run as they
// do without the failure.  The steps are learnt from a clean start-up.

// A design write as the board's log shows it.
struct DesignWrite {
  std::string path;
  int dma = 0;
  uint64_t value = 0;
  int64_t result = 0;
  // A refused write shows its answer (the log holds no value for it).
  std::string text() const {
    return path + " (dma " + std::to_string(dma) + ")" +
           (result != 0 ? " answered " + std::to_string(result) : " = " + std::to_string(value));
  }
};

std::vector<DesignWrite> designWrites() {
  std::vector<DesignWrite> out;
  for (const boardsim::LogEntry& e : boardsim::log(boardsim::Op::DesignSet))
    out.push_back({e.path, e.dma, e.value.integer, e.result});
  return out;
}

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool isOutputSelect(const std::string& path) {
  return path.find("_CameraControl_Select") != std::string::npos ||
         path.find("_TriggerOutput_Select") != std::string::npos;
}

// The writes of the three steps of one port in a clean start-up, in order.
struct TriggerSteps {
  std::vector<DesignWrite> steps[3];  // park, stop the generator, re-apply
  std::vector<DesignWrite> before;    // the start-up's writes before them
};
const char* const kStepNames[3] = {"park the outputs", "stop the generator",
                                   "re-apply the outputs"};

// Empty steps when the applet has none (no trigger generator on the port).
TriggerSteps learnTriggerSteps(int port) {
  TriggerSteps t;
  const std::vector<DesignWrite> w = designWrites();
  size_t hold = 0;
  while (hold < w.size() && !(w[hold].dma == port && w[hold].value == 1 &&
                              endsWith(w[hold].path, "_Generators_ClearQueuePulse_Mode")))
    ++hold;
  if (hold == w.size()) return t;
  size_t first = hold;
  while (first > 0 && w[first - 1].dma == port && w[first - 1].value == 5 &&
         isOutputSelect(w[first - 1].path))
    --first;
  size_t last = hold + 1;
  while (last < w.size() && w[last].dma == port && isOutputSelect(w[last].path)) ++last;
  if (first == hold || last == hold + 1) return t;
  t.before.assign(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(first));
  t.steps[0].assign(w.begin() + static_cast<std::ptrdiff_t>(first),
                    w.begin() + static_cast<std::ptrdiff_t>(hold));
  t.steps[1].push_back(w[hold]);
  t.steps[2].assign(w.begin() + static_cast<std::ptrdiff_t>(hold + 1),
                    w.begin() + static_cast<std::ptrdiff_t>(last));
  return t;
}

struct StepFault {
  int step;      // 0 park, 1 stop the generator, 2 re-apply
  size_t index;  // the failing write within the step
};

TriggerSteps gSteps;
std::vector<StepFault> gStepFaults;
int gStepPort = 0;

// Every write of the steps whose path the start-up writes there for the
// first time (a failure injected on the path hits that very write).
std::vector<StepFault> stepFaults(const TriggerSteps& t) {
  std::vector<StepFault> out;
  std::vector<std::string> seen;
  for (const DesignWrite& w : t.before) seen.push_back(w.path);
  for (int s = 0; s < 3; ++s)
    for (size_t i = 0; i < t.steps[s].size(); ++i) {
      const std::string& path = t.steps[s][i].path;
      if (std::find(seen.begin(), seen.end(), path) == seen.end()) out.push_back({s, i});
      seen.push_back(path);
    }
  return out;
}

void PrintTo(const StepFault& f, std::ostream* os) {
  *os << kStepNames[f.step] << ": " << gSteps.steps[f.step][f.index].text();
}

class FailingStartupStep : public ::testing::TestWithParam<StepFault> {
 protected:
  const frametest::Exports& x() { return gPlugin->x(); }
  void TearDown() override { boardsim::clearFailures(); }
};

TEST_P(FailingStartupStep, EndsOnlyItsOwnStep) {
  const StepFault& f = GetParam();
  const DesignWrite& failing = gSteps.steps[f.step][f.index];
  SCOPED_TRACE(gPluginName + " port " + std::to_string(gStepPort) + ", " + kStepNames[f.step] +
               " failing " + failing.text());
  // The shared object of the other cases goes with the board's state.
  robust::freeObject(x(), gCell);
  gCell = nullptr;
  boardsim::reset();
  boardsim::failPath(failing.path, kInjected, 1, boardsim::Access::Write);
  int error = 12345;
  void** cell = robust::startObject(x(), nullptr, 0, &error);
  boardsim::clearFailures();
  ASSERT_NE(nullptr, cell);
  EXPECT_EQ(0, error);
  const std::vector<DesignWrite> w = designWrites();
  robust::freeObject(x(), cell);

  // The steps as they ran without the failure, the failing one up to the
  // failure.
  std::vector<DesignWrite> expected;
  for (int s = 0; s < 3; ++s)
    for (size_t i = 0; i < gSteps.steps[s].size(); ++i) {
      expected.push_back(gSteps.steps[s][i]);
      if (s == f.step && i == f.index) {
        expected.back().result = kInjected;
        break;
      }
    }
  size_t at = 0;
  while (at < w.size() && !(w[at].path == failing.path && w[at].result == kInjected)) ++at;
  ASSERT_LT(at, w.size()) << "the failure was not met";
  size_t before = 0;
  for (int s = 0; s < f.step; ++s) before += gSteps.steps[s].size();
  before += f.index;
  ASSERT_GE(at, before);
  const size_t start = at - before;
  std::vector<std::string> want, got;
  for (size_t i = 0; i < expected.size(); ++i) {
    want.push_back(expected[i].text());
    got.push_back(start + i < w.size() ? w[start + i].text() : std::string("(nothing)"));
  }
  EXPECT_EQ(want, got);
}

INSTANTIATE_TEST_SUITE_P(TriggerSteps, FailingStartupStep, ::testing::ValuesIn(gStepFaults),
                         [](const ::testing::TestParamInfo<StepFault>& info) {
                           std::string name = std::string(kStepNames[info.param.step]) + "_" +
                                              gSteps.steps[info.param.step][info.param.index].path;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name + "_" + std::to_string(info.index);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FailingStartupStep);

// ---- a change of the trigger state that fails part way
//
// Each change runs in generator mode; afterwards a Sync Stop and a start
// (which switches the outputs on again only where they rest) must leave each
// line carrying its stored select (source and polarity), whichever write
// failed.
// - Stop, Active to Async Stop: the outputs go to constant level (5 to every
//   select), then the generator is held.  When one of those writes fails the
//   port stays Active, with the lines written so far at constant level.
// - Start, Async Stop to Active: the outputs are switched on (every select
//   written from its stored value), then the generator starts.  When a write
//   after the switch-on fails the port is back in Async Stop with its outputs
//   running; every trigger output is then set to a select of another source,
//   which must reach its line.

struct TriggerChange {
  const char* name;
  std::vector<int64_t> reach;  // the states set before the change
  int64_t to;                  // the state the failing change sets
  bool setOutputs;             // set every trigger output after the failure
  std::vector<DesignWrite> writes;  // the change's writes from a clean start, in order
};

struct ChangeFault {
  const TriggerChange* change;
  size_t write;  // index into change->writes
};

TriggerChange gStop = {"stop", {0}, 1, false, {}};
TriggerChange gStart = {"start", {0, 1}, 0, true, {}};
std::vector<ChangeFault> gChangeFaults;

robust::Value intValue(int64_t v) {
  robust::Value out;
  out.i = v;
  return out;
}

int stateId(const frametest::Exports& x, void** cell) {
  return x.Fg_getParameterIdByName(cell, "FG_TRIGGERSTATE");
}

// Sets the states in turn; false at the first that is refused.
bool reachState(const frametest::Exports& x, void** cell, int port,
                const std::vector<int64_t>& states) {
  const int id = stateId(x, cell);
  if (id <= 0) return false;
  for (int64_t s : states)
    if (robust::setValue(x, cell, id, port, intValue(s)) != 0) return false;
  return true;
}

void learnChangeWrites(const frametest::Exports& x, int port, TriggerChange& change) {
  change.writes.clear();
  void** cell = robust::startObject(x);
  if (cell == nullptr) return;
  if (reachState(x, cell, port, change.reach)) {
    boardsim::clearLog();
    if (robust::setValue(x, cell, stateId(x, cell), port, intValue(change.to)) == 0)
      change.writes = designWrites();
  }
  robust::freeObject(x, cell);
}

// The first write of each path at or after `from` that the change has not
// written before (a failure injected on the path hits that very write).
void addFirstWritesOfEachPath(const TriggerChange& change, size_t from) {
  const std::vector<DesignWrite>& w = change.writes;
  std::vector<std::string> seen;
  for (size_t i = 0; i < w.size(); ++i) {
    if (std::find(seen.begin(), seen.end(), w[i].path) != seen.end()) continue;
    seen.push_back(w[i].path);
    if (i >= from) gChangeFaults.push_back({&change, i});
  }
}

// Index of the first write after the last select write (the switch-on), or
// the end when the change writes no select.
size_t afterTheSwitchOn(const std::vector<DesignWrite>& w) {
  size_t on = w.size();
  while (on > 0 && !isOutputSelect(w[on - 1].path)) --on;
  return on == 0 ? w.size() : on;
}

// The design's source code and invert flag of a select value.
uint64_t selectSource(int64_t v) {
  static const uint64_t kSource[12] = {0, 1, 2, 3, 5, 5, 0, 1, 2, 3, 4, 4};
  return v >= 0 && v < 12 ? kSource[v] : 0;
}
uint64_t selectInverted(int64_t v) { return (v >= 5 && v <= 9) || v == 11 ? 1 : 0; }

const std::string kSelect = "_Select_Select";

// The parameter of the select whose source path is `path`
// (..._CameraControl_SelectN_Select_Select or ..._TriggerOutput_SelectN_Select_Select).
std::string selectNameOf(const std::string& path) {
  const bool cc = path.find("_CameraControl_Select") != std::string::npos;
  const size_t digits = path.rfind("_Select", path.size() - kSelect.size() - 1) + 7;
  const std::string line = path.substr(digits, path.size() - kSelect.size() - digits);
  return std::string(cc ? "FG_TRIGGERCC_SELECT" : "FG_TRIGGEROUT_SELECT") + line;
}

void PrintTo(const ChangeFault& f, std::ostream* os) {
  *os << f.change->name << " failing " << f.change->writes[f.write].text();
}

class FailingTriggerChange : public ::testing::TestWithParam<ChangeFault> {
 protected:
  const frametest::Exports& x() { return gPlugin->x(); }
  void TearDown() override { boardsim::clearFailures(); }
};

TEST_P(FailingTriggerChange, AStartAfterwardsBringsEveryLineBack) {
  const TriggerChange& change = *GetParam().change;
  const DesignWrite& failing = change.writes[GetParam().write];
  SCOPED_TRACE(gPluginName + " port " + std::to_string(gStepPort) + ", " + change.name +
               " failing " + failing.text());
  robust::freeObject(x(), gCell);
  gCell = nullptr;
  boardsim::reset();
  void** cell = robust::startObject(x());
  ASSERT_NE(nullptr, cell);
  const int state = stateId(x(), cell);
  const int port = gStepPort;
  ASSERT_TRUE(reachState(x(), cell, port, change.reach));

  boardsim::failPath(failing.path, kInjected, 1, boardsim::Access::Write);
  EXPECT_EQ(kInjected, robust::setValue(x(), cell, state, port, intValue(change.to)));
  boardsim::clearFailures();
  robust::Value now;
  ASSERT_TRUE(robust::getValue(x(), cell, state, port, false, &now));
  EXPECT_EQ(change.reach.back(), now.i) << "the failed change left the state changed";

  // The selects as stored now: every trigger output to another source where
  // the row asks for it.
  std::vector<std::pair<std::string, int64_t>> selects;
  for (const DesignWrite& w : change.writes) {
    if (!endsWith(w.path, kSelect)) continue;
    const std::string name = selectNameOf(w.path);
    const int id = x().Fg_getParameterIdByName(cell, name.c_str());
    ASSERT_GT(id, 0) << name;
    robust::Value stored;
    ASSERT_TRUE(robust::getValue(x(), cell, id, port, false, &stored)) << name;
    if (change.setOutputs && name.find("TRIGGEROUT") != std::string::npos) {
      stored.i = stored.i == 10 ? 3 : 10;
      EXPECT_EQ(0, robust::setValue(x(), cell, id, port, stored)) << name;
    }
    selects.emplace_back(w.path, stored.i);
  }

  EXPECT_EQ(0, robust::setValue(x(), cell, state, port, intValue(2)));
  EXPECT_EQ(0, robust::setValue(x(), cell, state, port, intValue(0)));

  for (const auto& [path, value] : selects) {
    const std::string name = selectNameOf(path);
    const std::string polarity = path.substr(0, path.size() - kSelect.size()) + "_Polarity_Invert";
    const auto source = boardsim::lastValue(path, port);
    const auto invert = boardsim::lastValue(polarity, port);
    ASSERT_TRUE(source.has_value() && invert.has_value()) << name;
    EXPECT_EQ(selectSource(value), source->integer) << name << " = " << value;
    EXPECT_EQ(selectInverted(value), invert->integer) << name << " = " << value;
  }
  robust::freeObject(x(), cell);
}

INSTANTIATE_TEST_SUITE_P(TriggerChanges, FailingTriggerChange, ::testing::ValuesIn(gChangeFaults),
                         [](const ::testing::TestParamInfo<ChangeFault>& info) {
                           const TriggerChange& c = *info.param.change;
                           std::string name = std::string(c.name) + "_" + c.writes[info.param.write].path;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name + "_" + std::to_string(info.index);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FailingTriggerChange);

}  // namespace

int main(int argc, char** argv) {
  // The cases are learnt before the tests are registered.
  const char* plugin = std::getenv("QX_ROBUST_PLUGIN");
  if (plugin != nullptr && *plugin != '\0') {
    unsetenv("KOVA_ENABLE_DRA");
    unsetenv("KOVA_ENABLE_DQEA");
    unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
    gPluginName = robust::pluginName(plugin);
    if (!frametest::fileExists(plugin)) {
      std::fprintf(stderr, "%s is not built\n", plugin);
      return 77;
    }
    gPlugin = std::make_unique<frametest::Plugin>(plugin);
    if (!gPlugin->loaded()) {
      std::fprintf(stderr, "cannot load %s: %s\n", plugin, gPlugin->error().c_str());
      return 1;
    }
    const char* port = std::getenv("QX_ROBUST_PORT");
    gParameters = robust::discoverSettableParameters(gPlugin->x(), port ? std::atoi(port) : -1);
    if (gParameters.empty() && port != nullptr && std::atoi(port) > 0) {
      std::fprintf(stderr, "%s: no port %s\n", plugin, port);  // a one-camera applet
      return 77;
    }
    if (gParameters.empty()) {
      std::fprintf(stderr, "%s: no writable parameter found\n", plugin);
      return 1;
    }
    // The start-up steps of the port's trigger outputs, from a clean start.
    gStepPort = port ? std::atoi(port) : 0;
    boardsim::reset();
    if (void** cell = robust::startObject(gPlugin->x())) {
      gSteps = learnTriggerSteps(gStepPort);
      gStepFaults = stepFaults(gSteps);
      robust::freeObject(gPlugin->x(), cell);
    }
    boardsim::reset();
    // The writes of a stop and of a start of the port's trigger, each from a
    // clean start.
    learnChangeWrites(gPlugin->x(), gStepPort, gStop);
    boardsim::reset();
    learnChangeWrites(gPlugin->x(), gStepPort, gStart);
    boardsim::reset();
    addFirstWritesOfEachPath(gStop, 0);
    addFirstWritesOfEachPath(gStart, afterTheSwitchOn(gStart.writes));
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (gPlugin) robust::freeObject(gPlugin->x(), gCell);
  gParameters.clear();
  gPlugin.reset();
  return result;
}
