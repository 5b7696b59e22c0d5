// A failing board write inside a parameter set loses nothing.
//
// The cases come from the plug-in itself (QX_ROBUST_PLUGIN names it): every
// writable parameter of every port, a value it accepts, and each distinct
// design path, generator register or host parameter that the accepted set
// writes (learnt from the simulated board's log).  One case makes one of
// those writes fail and checks that the set answers the board's code, the
// getter and the last error tell the truth, and a configuration saved
// afterwards equals one saved before the set.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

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
    EXPECT_EQ("", robust::lineDiff(before, after)) << "the saved configuration changed";
  }

  // The object still works: the same set without a failure is taken.
  EXPECT_EQ(0, robust::setValue(x(), cell, p.id, p.port, p.after));
  ASSERT_TRUE(robust::getValue(x(), cell, p.id, p.port, p.after.isDouble, &now));
  EXPECT_EQ(p.afterRead.text(), now.text());
  robust::setValue(x(), cell, p.id, p.port, p.before);
}

INSTANTIATE_TEST_SUITE_P(Table, FailingWrite, ::testing::ValuesIn(allCases()), caseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FailingWrite);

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
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (gPlugin) robust::freeObject(gPlugin->x(), gCell);
  gParameters.clear();
  gPlugin.reset();
  return result;
}
