// Every way Std_entry can fail gives back everything it took: no object, the
// code through the error pointer, the hardware applet released exactly once,
// no grabber left, the host library's reference returned; and nothing leaks
// (the sanitizer build checks leaks at exit).
//
// QX_ROBUST_PLUGIN names the plug-in, QX_ROBUST_VARIANT the host build this
// process runs with (LD_LIBRARY_PATH points at it); each row runs with the
// host build it needs and is skipped under the others.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "RobustSupport.h"

namespace {

enum class Injection {
  None,                // the host build alone makes the start-up fail
  NoRunPath,           // the plug-in copy cannot reach the host library
  FailHapFromMemory,   // the board runtime returns no hardware applet
  ExternalHapMissing,  // the external image is asked for and absent
  FailInitSlaveAware,  // the host returns no grabber handle, with an error number
};

struct StartupRow {
  const char* name;
  const char* variant;  // host build the row needs
  Injection injection;
  int slave;
  int expected;         // code through the error pointer
  bool hapLoaded;       // a hardware applet was loaded (and must be released once)
};

constexpr int kInjected = -4343;
constexpr int kHostInitRefused = -9020;  // the null_handle host's error number

const StartupRow kRows[] = {
    {"HostLibraryMissing", "no_host", Injection::NoRunPath, 0, -2031, false},
    {"NoHardwareApplet", "full", Injection::FailHapFromMemory, 0, -100, false},
    {"NoHardwareAppletAsSlave", "full", Injection::FailHapFromMemory, 1, -100, false},
    {"ExternalImageMissing", "full", Injection::ExternalHapMissing, 0, -100, false},
    {"NoInitFunction", "no_init", Injection::None, 0, -2031, true},
    {"NoInitFunctionAsSlave", "no_init", Injection::None, 1, -2031, true},
    {"NoGrabberHostErrorNumber", "null_handle", Injection::None, 0, kHostInitRefused, true},
    {"NoGrabberInjectedErrorNumber", "full", Injection::FailInitSlaveAware, 0, kInjected, true},
    {"NoGrabberNoErrorNumber", "null_handle_no_lasterror", Injection::None, 0, -100, true},
};

void PrintTo(const StartupRow& r, std::ostream* os) { *os << r.name; }

std::string envOr(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? v : fallback;
}

class StartupFailure : public ::testing::TestWithParam<StartupRow> {
 protected:
  void SetUp() override {
    plugin_ = envOr("QX_ROBUST_PLUGIN", "");
    if (plugin_.empty() || !frametest::fileExists(plugin_)) GTEST_SKIP() << "no plug-in";
    if (envOr("QX_ROBUST_VARIANT", "") != GetParam().variant)
      GTEST_SKIP() << "runs with the host build " << GetParam().variant;
    unsetenv("KOVA_ENABLE_DRA");
    unsetenv("KOVA_ENABLE_DQEA");
    unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
    boardsim::reset();
  }
  void TearDown() override {
    boardsim::clearFailures();
    unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
  }

  std::string plugin_;
  frametest::TempDir dir_;
};

TEST_P(StartupFailure, GivesBackEverythingItTook) {
  const StartupRow& row = GetParam();
  std::string path = plugin_;
  if (row.injection == Injection::NoRunPath) {
    path = dir_.file(robust::pluginName(plugin_) + ".so");
    std::string why;
    ASSERT_TRUE(robust::copyWithoutRunPath(plugin_, path, &why)) << why;
  }
  auto plugin = std::make_unique<frametest::Plugin>(path);
  ASSERT_TRUE(plugin->loaded()) << plugin->error();
  const frametest::Exports& x = plugin->x();
  if (row.slave != 0) {
    // A one-camera applet refuses the slave entry before it takes anything.
    int refused = 0;
    void* probe = x.Std_entry(robust::boardA(), &refused, row.slave);
    if (probe == nullptr && refused == -2070) {
      EXPECT_TRUE(boardsim::log(boardsim::Op::HapLoad).empty());
      GTEST_SKIP() << "one camera port: no slave entry";
    }
    if (probe != nullptr) x.Fg_FreeGrabber(&probe);
    boardsim::reset();
  }

  std::unique_ptr<frametest::ChangeDir> cd;
  switch (row.injection) {
    case Injection::FailHapFromMemory:
      boardsim::failFunction("loadHapFromMemory", kInjected);
      break;
    case Injection::ExternalHapMissing:
      setenv("__KOVA_FORCE_EXTERNAL_HAP", "", 1);
      cd = std::make_unique<frametest::ChangeDir>(dir_.path());  // holds no image file
      break;
    case Injection::FailInitSlaveAware:
      boardsim::failFunction("Fg_InitHandleSlaveAware", kInjected);
      break;
    default:
      break;
  }

  int error = 12345;
  void* object = x.Std_entry(robust::boardA(), &error, row.slave);
  EXPECT_EQ(nullptr, object);
  EXPECT_EQ(row.expected, error);
  // The same failure without an error pointer is just as clean.
  EXPECT_EQ(nullptr, x.Std_entry(robust::boardA(), nullptr, row.slave));

  const boardsim::Counters c = boardsim::counters();
  EXPECT_EQ(row.hapLoaded ? 2u : 0u, c.hapsLoaded);
  EXPECT_EQ(c.hapsLoaded, c.hapsReleased) << "each hardware applet is released exactly once";
  EXPECT_EQ(0u, c.liveHaps);
  EXPECT_EQ(c.grabbersCreated, c.grabbersFreed);
  EXPECT_EQ(0u, c.liveGrabbers);
  EXPECT_FALSE(frametest::libraryLoaded("libcapcore5.so"))
      << "the host library reference was not given back";

  // Once the cause is gone, the plug-in starts normally in the same process.
  boardsim::clearFailures();
  unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
  cd.reset();
  if (std::string(row.variant) == "full") {
    void** cell = robust::startObject(x, robust::boardA(), row.slave, &error);
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(0, error);
    robust::freeObject(x, cell);
    EXPECT_EQ(0u, boardsim::counters().liveHaps);
    EXPECT_FALSE(frametest::libraryLoaded("libcapcore5.so"));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, StartupFailure, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<StartupRow>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
