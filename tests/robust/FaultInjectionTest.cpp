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

std::vector<FaultCase> allCases() {
  std::vector<FaultCase> out;
  for (const auto& p : gParameters)
    for (size_t i = 0; i < p.writes.size(); ++i) out.push_back({&p, i});
  return out;
}

std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) {
  const auto& p = *info.param.parameter;
  std::string name = p.name + "_port" + std::to_string(p.port) + "_" +
                     p.writes[info.param.write].text();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + "_" + std::to_string(info.index);
}

class FailingWrite : public ::testing::TestWithParam<FaultCase> {
 protected:
  const frametest::Exports& x() { return gPlugin->x(); }

  void TearDown() override {
    robust::freeObject(x(), cell_);
    boardsim::clearFailures();
  }

  std::string save(const char* name) {
    const std::string path = dir_.file(name);
    EXPECT_EQ(0, x().Fg_saveConfig(cell_, path.c_str()));
    return frametest::readFile(path);
  }

  frametest::TempDir dir_;
  void** cell_ = nullptr;
};

TEST_P(FailingWrite, SetAnswersTheBoardsCodeAndNothingChanges) {
  const robust::SettableParameter& p = *GetParam().parameter;
  const robust::Target& target = p.writes[GetParam().write];
  SCOPED_TRACE(gPluginName + " " + p.name + " port " + std::to_string(p.port) + ": " +
               p.before.text() + " -> " + p.after.text() + ", failing " + target.text());

  boardsim::reset();
  cell_ = robust::startObject(x());
  ASSERT_NE(nullptr, cell_);
  const std::string savedBefore = save("before.qcf");

  target.inject(kInjected);
  EXPECT_EQ(kInjected, robust::setValue(x(), cell_, p.id, p.port, p.after));
  EXPECT_EQ(kInjected, x().Fg_getLastErrorNumber(cell_));

  robust::Value now;
  ASSERT_TRUE(robust::getValue(x(), cell_, p.id, p.port, p.before.isDouble, &now));
  EXPECT_EQ(p.before.text(), now.text()) << "the getter reports a value the board refused";

  boardsim::clearFailures();
  const std::string savedAfter = save("after.qcf");
  EXPECT_EQ(robust::configLines(savedBefore, p.name), robust::configLines(savedAfter, p.name));
  EXPECT_EQ(savedBefore, savedAfter) << "the saved configuration changed";

  // The object still works: the same set without a failure is taken.
  EXPECT_EQ(0, robust::setValue(x(), cell_, p.id, p.port, p.after));
  ASSERT_TRUE(robust::getValue(x(), cell_, p.id, p.port, p.after.isDouble, &now));
  EXPECT_EQ(p.after.text(), now.text());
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
    gPlugin = std::make_unique<frametest::Plugin>(plugin);
    if (!gPlugin->loaded()) {
      std::fprintf(stderr, "cannot load %s: %s\n", plugin, gPlugin->error().c_str());
      return 1;
    }
    const char* port = std::getenv("QX_ROBUST_PORT");
    gParameters = robust::discoverSettableParameters(gPlugin->x(), port ? std::atoi(port) : -1);
    if (gParameters.empty()) {
      std::fprintf(stderr, "%s: no writable parameter found\n", plugin);
      return 1;
    }
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  gParameters.clear();
  gPlugin.reset();
  return result;
}
