// The exports of a plug-in, driven the way the host drives them, against the
// simulated board.  Each suite Host_<variant> runs with the host build of that
// name on the library path (see CMakeLists.txt); the suites of other builds
// skip themselves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "SaveTargets.h"
#include "boardsim.h"
#include "capcore5.h"
#include "kova_hw.h"

using frametest::ChangeDir;
using frametest::Plugin;
using frametest::ScopedEnv;
using frametest::TempDir;

namespace {

constexpr const char* kHost = "libcapcore5.so";
constexpr int kWidth = 100;
constexpr int kParameterCount = 10;  // the test applet's parameters, without registers
constexpr int kOnlyIndexed = 9;      // index of the name without identifier

int gBoardA = 0, gBoardB = 0;  // their addresses are the board handles
void* boardA() { return &gBoardA; }
void* boardB() { return &gBoardB; }

// Gives the writes to one design path in log order; an empty result means that the path was never
// written since the log was last cleared.
std::vector<boardsim::LogEntry> designSetsOf(const std::string& path) {
  std::vector<boardsim::LogEntry> out;
  for (const auto& e : boardsim::log(boardsim::Op::DesignSet))
    if (e.path == path) out.push_back(e);
  return out;
}

// Base of every suite: the plug-in loaded, a clean board, no flags set.
class FrameHost : public ::testing::Test {
 protected:
  explicit FrameHost(const char* variant, const char* pluginPath = QX_FRAMETEST_PLUGIN)
      : variant_(variant), pluginPath_(pluginPath) {}

  void SetUp() override {
    // A skip returns from SetUp before the plug-in is loaded, but TearDown still runs, which is
    // why TearDown tests plugin_ first.
    const char* v = std::getenv("QX_FRAME_VARIANT");
    if (v == nullptr || variant_ != v) GTEST_SKIP() << "runs with the host build " << variant_;
    // Both variables change how an object starts or answers, so a value inherited from the shell
    // must not reach the tests; those that need one set it themselves.
    unsetenv("KOVA_ENABLE_DRA");
    unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
    boardsim::reset();
    plugin_ = std::make_unique<Plugin>(pluginPath_);
    // A fatal failure here keeps the test body from running, so x() can use plugin_ without a
    // check of its own.
    ASSERT_TRUE(plugin_->loaded()) << plugin_->error();
  }

  void TearDown() override {
    if (plugin_ && plugin_->loaded()) {
      // Objects are freed while the plug-in is still loaded, because the freeing function lives in
      // it. Cells a test has freed already are null and are skipped.
      for (void*& cell : cells_)
        if (cell != nullptr) x().Fg_FreeGrabber(&cell);
    }
    plugin_.reset();
  }

  const frametest::Exports& x() const { return plugin_->x(); }

  // Creates an object; its cell is freed at the end of the test.
  void** open(void* board = boardA(), int slave = 0, int* error = nullptr) {
    // Used when the caller passes no error cell. A test that wants a null error pointer to reach
    // the plug-in therefore has to call Std_entry directly.
    int local = 12345;
    void* object = x().Std_entry(board, error != nullptr ? error : &local, slave);
    // The cell is stored even when creation failed, so the returned pointer is never null; callers
    // test *cell.
    cells_.push_back(object);
    return &cells_.back();
  }

  // Asks the plug-in which board it holds as current. The result is null when no start-up has
  // succeeded, and a failed start-up must leave an earlier object's board in place.
  void* currentBoard() {
    void* p = nullptr;
    EXPECT_EQ(0, x().Info(4144, 0, 0, &p, nullptr));
    return p;
  }
  // The counterpart for the hardware applet, read without an object just like the board.
  void* currentHap() {
    void* p = nullptr;
    EXPECT_EQ(0, x().Info(4160, 0, 0, &p, nullptr));
    return p;
  }

  std::string variant_;
  std::string pluginPath_;
  std::unique_ptr<Plugin> plugin_;
  // A deque, because open hands out addresses of its elements: push_back on a deque leaves them
  // valid, while a growing vector would move them.
  std::deque<void*> cells_;
};

}  // namespace

// ======================================================================
// Full host
// ======================================================================

class Host_full : public FrameHost {
 protected:
  Host_full() : FrameHost("full") {}
};

TEST_F(Host_full, EveryExportAnswersItsValueForAMissingObject) {
  // Every answer is widened to 64 bits so that error codes, event masks and pointers fit one
  // table; a null pointer becomes 0. The call takes the cell as its argument because each row runs
  // with two kinds of missing object.
  struct Row {
    const char* name;
    std::function<int64_t(void**)> call;
    int64_t expected;
  };
  const auto& e = x();
  int value = 0;
  size_t length = 10;
  char buffer[16];
  const std::vector<Row> rows = {
      {"Fg_FreeGrabber", [&](void** c) { return e.Fg_FreeGrabber(c); }, -2001},
      {"Fg_getNrOfParameter", [&](void** c) { return e.Fg_getNrOfParameter(c); }, -2001},
      {"Fg_getParameterId", [&](void** c) { return e.Fg_getParameterId(c, 0); }, -2001},
      {"Fg_getParameterName",
       [&](void** c) { return reinterpret_cast<intptr_t>(e.Fg_getParameterName(c, 0)); }, 0},
      {"Fg_getParameterIdByName",
       [&](void** c) { return e.Fg_getParameterIdByName(c, "FG_WIDTH"); }, -2001},
      {"Fg_setParameterWithType",
       [&](void** c) { return e.Fg_setParameterWithType(c, kWidth, &value, 0, 2); }, -2001},
      {"Fg_getParameterWithType",
       [&](void** c) { return e.Fg_getParameterWithType(c, kWidth, &value, 0, 2); }, -2001},
      {"Fg_getParameterInfo",
       [&](void** c) { return reinterpret_cast<intptr_t>(e.Fg_getParameterInfo(c, 0)); }, 0},
      {"Fg_getParameterInfoXML",
       [&](void** c) { return e.Fg_getParameterInfoXML(c, 0, buffer, &length); }, -2001},
      {"Fg_saveConfig", [&](void** c) { return e.Fg_saveConfig(c, "x.qcf"); }, -2001},
      {"Fg_loadConfig", [&](void** c) { return e.Fg_loadConfig(c, "x.qcf"); }, -2001},
      {"Fg_getEventMask",
       [&](void** c) { return static_cast<int64_t>(e.Fg_getEventMask(c, "Test_FrameStart")); }, 0},
      {"Fg_getEventName",
       [&](void** c) { return reinterpret_cast<intptr_t>(e.Fg_getEventName(c, 1)); }, 0},
      {"Fg_AllocShading",
       [&](void** c) { return reinterpret_cast<intptr_t>(e.Fg_AllocShading(c, 0, 0)); }, 0},
      {"Fg_FreeShading", [&](void** c) { return e.Fg_FreeShading(c, nullptr); }, -2001},
      {"Shad_GetAccess", [&](void** c) { return e.Shad_GetAccess(c, nullptr); }, -2001},
      {"Shad_FreeAccess", [&](void** c) { return e.Shad_FreeAccess(c, nullptr); }, -2001},
      {"Shad_GetMaxLine", [&](void** c) { return e.Shad_GetMaxLine(c, nullptr); }, -2001},
      {"Shad_SetSubValueLine",
       [&](void** c) { return e.Shad_SetSubValueLine(c, nullptr, 0, 0, 1.0f); }, -2001},
      {"Shad_SetMultValueLine",
       [&](void** c) { return e.Shad_SetMultValueLine(c, nullptr, 0, 0, 1.0f); }, -2001},
      {"Shad_SetFixedPatternNoiseLine",
       [&](void** c) { return e.Shad_SetFixedPatternNoiseLine(c, nullptr, 0, 0, 1); }, -2001},
      {"Shad_WriteActLine", [&](void** c) { return e.Shad_WriteActLine(c, nullptr, 0); }, -2001},
      {"Fg_getLastErrorNumber", [&](void** c) { return e.Fg_getLastErrorNumber(c); }, -2001},
      {"Fg_getAppletId", [&](void** c) { return e.Fg_getAppletId(c, nullptr); }, -2001},
      {"Fg_getStatusEx", [&](void** c) { return e.Fg_getStatusEx(c, 0, 0, 0, nullptr); }, -2001},
      {"Fg_AcquireEx", [&](void** c) { return e.Fg_AcquireEx(c, 0, 1, 0, nullptr); }, -2001},
      {"Fg_stopAcquireEx", [&](void** c) { return e.Fg_stopAcquireEx(c, 0, nullptr, 0); }, -2001},
      {"Fg_getLastPicNumberEx",
       [&](void** c) { return e.Fg_getLastPicNumberEx(c, 0, nullptr); }, -2001},
      {"Fg_getLastPicNumberBlockingEx",
       [&](void** c) { return e.Fg_getLastPicNumberBlockingEx(c, 1, 0, 10, nullptr); }, -2001},
  };
  // Guards against a row being lost from the table unnoticed.
  ASSERT_EQ(29u, rows.size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set again for each row, so that a row which writes to an output is caught itself and does
    // not disturb the next one.
    value = 77;
    length = 10;
    std::memset(buffer, 'x', sizeof buffer);
    // The object can be missing in two ways: no cell at all, and a cell that holds null. Both must
    // give the same answer and leave the caller's outputs untouched.
    EXPECT_EQ(row.expected, row.call(nullptr));
    void* empty = nullptr;
    EXPECT_EQ(row.expected, row.call(&empty));
    EXPECT_EQ(nullptr, empty);
    EXPECT_EQ(77, value);
    EXPECT_EQ(10u, length);
    EXPECT_EQ('x', buffer[0]);
  }
  // None of these calls may get as far as the board.
  EXPECT_EQ(0u, boardsim::logSize());
}

TEST_F(Host_full, StartUpLoadsBindsAndWritesDefaults) {
  // An unlikely start value, so the 0 expected below proves that a successful start writes the
  // error cell.
  int error = 12345;
  void** cell = open(boardA(), 0, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));
  const auto c = boardsim::counters();
  EXPECT_EQ(1u, c.hapsLoaded);
  EXPECT_EQ(1u, c.liveGrabbers);
  const auto inits = boardsim::log(boardsim::Op::Init);
  ASSERT_EQ(1u, inits.size());
  // The slave-aware function is the one to be used when the host has it; its single logged
  // argument is the slave flag, 0 here.
  EXPECT_EQ("Fg_InitHandleSlaveAware", inits[0].function);
  EXPECT_EQ("frametest.hap", inits[0].path);
  EXPECT_EQ(boardA(), inits[0].board);
  ASSERT_EQ(1u, inits[0].args.size());
  EXPECT_EQ(0, inits[0].args[0]);
  const auto loads = boardsim::log(boardsim::Op::HapLoad);
  ASSERT_EQ(1u, loads.size());
  // Without the variable that forces an external file, the image comes from memory.
  EXPECT_EQ("loadHapFromMemory", loads[0].function);
  // The default is written exactly once for each of the two ports.
  EXPECT_EQ(1u, designSetsOf("Device1_Process0_Test_Default").size());
  EXPECT_EQ(1u, designSetsOf("Device1_Process1_Test_Default").size());
  EXPECT_TRUE(frametest::libraryLoaded(kHost));
  EXPECT_EQ(boardA(), currentBoard());
  EXPECT_NE(nullptr, currentHap());
  int answer = 0;
  EXPECT_EQ(0, x().Info(0, 0, 0, &answer, nullptr));
  EXPECT_EQ(42, answer);
}

TEST_F(Host_full, NullErrorPointerStillCreatesTheObject) {
  // Called directly, not through open, which would replace the null pointer with a cell of its
  // own.
  void* object = x().Std_entry(boardA(), nullptr, 0);
  ASSERT_NE(nullptr, object);
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(&object));
  EXPECT_EQ(0, x().Fg_FreeGrabber(&object));
}

TEST_F(Host_full, SlaveStartKeepsTheHardwareAsItIs) {
  int error = 1;
  void** cell = open(boardA(), 1, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  const auto inits = boardsim::log(boardsim::Op::Init);
  ASSERT_EQ(1u, inits.size());
  ASSERT_EQ(1u, inits[0].args.size());
  EXPECT_EQ(1, inits[0].args[0]);
  // A slave shares hardware that is already set up, so the defaults a normal start writes must not
  // appear.
  EXPECT_TRUE(designSetsOf("Device1_Process0_Test_Default").empty());
  uint32_t width = 0;
  EXPECT_EQ(0, x().Fg_getParameterWithType(cell, kWidth, &width, 0, 2));
  EXPECT_EQ(640u, width);  // the constructor's value
}

TEST_F(Host_full, FreeGrabberGivesEverythingBack) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, x().Fg_FreeGrabber(cell));
  // Freeing also clears the caller's cell. The second free then meets a missing object and answers
  // -2001, and TearDown passes over the cell.
  EXPECT_EQ(nullptr, *cell);
  EXPECT_EQ(-2001, x().Fg_FreeGrabber(cell));
  const auto c = boardsim::counters();
  EXPECT_EQ(1u, c.grabbersFreed);
  EXPECT_EQ(0u, c.liveGrabbers);
  EXPECT_EQ(1u, c.hapsReleased);
  EXPECT_EQ(0u, c.liveHaps);
  // The host library has to leave the process with the last object that used it.
  EXPECT_FALSE(frametest::libraryLoaded(kHost));
}

TEST_F(Host_full, BrokenExternalImageFailsCleanly) {
  // An object on board A makes its board and applet current, so the test can see whether the
  // failed start on board B replaces them.
  void** earlier = open(boardA());
  ASSERT_NE(nullptr, *earlier);
  void* const board = currentBoard();
  void* const hap = currentHap();
  const auto before = boardsim::counters();

  TempDir dir;
  frametest::writeFile(dir.file("frametest.hap"), "this is no hardware applet");
  // Constructed after dir and so destroyed before it, as C++ destroys locals in reverse order.
  ChangeDir in(dir.path());
  ScopedEnv force("__KOVA_FORCE_EXTERNAL_HAP", "");
  int error = 0;
  void* object = x().Std_entry(boardB(), &error, 0);
  EXPECT_EQ(nullptr, object);
  EXPECT_EQ(-100, error);
  const auto after = boardsim::counters();
  // The image is refused while loading, so nothing was gained and nothing may be released: a
  // release counted here would belong to the earlier object.
  EXPECT_EQ(before.liveHaps, after.liveHaps);
  EXPECT_EQ(before.liveGrabbers, after.liveGrabbers);
  EXPECT_EQ(before.hapsReleased, after.hapsReleased);
  EXPECT_EQ(board, currentBoard());
  EXPECT_EQ(hap, currentHap());
  const auto loads = boardsim::log(boardsim::Op::HapLoad);
  ASSERT_FALSE(loads.empty());
  // The log also holds the earlier object's load from memory, so the last entry is the one to look
  // at.
  EXPECT_EQ("loadHapFromFile", loads.back().function);
}

TEST_F(Host_full, ExternalImageIsReadFromTheWorkingDirectory) {
  TempDir dir;
  // The same arrangement as in the broken case but with the real image's bytes, which shows that
  // there it was the content that was refused, not the way of loading.
  frametest::writeFile(dir.file("frametest.hap"), frametest::readFile(QX_FRAMETEST_HAP));
  ChangeDir in(dir.path());
  ScopedEnv force("__KOVA_FORCE_EXTERNAL_HAP", "");
  int error = 1;
  void** cell = open(boardA(), 0, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  const auto loads = boardsim::log(boardsim::Op::HapLoad);
  ASSERT_EQ(1u, loads.size());
  EXPECT_EQ("loadHapFromFile", loads[0].function);
}

TEST_F(Host_full, FailedStartUpWithoutHostLibraryReferenceLeft) {
  // A grabber initialisation the host refuses: the hardware applet goes back
  // exactly once and the host library's reference is returned.
  boardsim::failFunction("Fg_InitHandleSlaveAware", -9555, 1);
  int error = 0;
  void* object = x().Std_entry(boardA(), &error, 0);
  EXPECT_EQ(nullptr, object);
  EXPECT_EQ(-9555, error);
  const auto c = boardsim::counters();
  EXPECT_EQ(1u, c.hapsLoaded);
  EXPECT_EQ(1u, c.hapsReleased);
  EXPECT_EQ(0u, c.liveHaps);
  EXPECT_EQ(0u, c.liveGrabbers);
  EXPECT_FALSE(frametest::libraryLoaded(kHost));
  // The plug-in must not remember a board whose start-up failed.
  EXPECT_EQ(nullptr, currentBoard());
}

TEST_F(Host_full, SetAndGetReachTheApplet) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Case {
    int id;
    uint32_t value;
    int dma;
    int expected;
  };
  // Ports 7 and -1 do not exist and answer -2070, as does the unknown identifier 999. While direct
  // register access is off, identifiers from 1000000 up to 2000000 count as unknown too. The codes
  // of 300 to 302 come from the applet's own parameters.
  const Case cases[] = {
      {kWidth, 1024, 0, 0},    {kWidth, 5000, 0, -6000}, {kWidth, 8, 7, -2070},
      {kWidth, 8, -1, -2070},  {300, 1, 0, -7080},       {301, 1, 0, -2020},
      {302, 1, 0, -2070},      {999, 1, 0, -2070},       {1000000, 1, 0, -2070},
      {1000001, 1, 0, -2070},  {2000000, 1, 0, -2070},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.expected, x().Fg_setParameterWithType(cell, c.id, &c.value, c.dma, 2));
    // The last error follows every set, so it becomes 0 after a success and takes the code of each
    // refusal.
    EXPECT_EQ(c.expected, x().Fg_getLastErrorNumber(cell));
  }
  // Refused register identifiers must not have touched a register on the way.
  EXPECT_TRUE(boardsim::log(boardsim::Op::RegisterWrite).empty());
  uint32_t width = 0;
  EXPECT_EQ(0, x().Fg_getParameterWithType(cell, kWidth, &width, 0, 2));
  EXPECT_EQ(1024u, width);  // the refused 5000 left the value alone
  // A null value pointer is refused even though identifier and port are valid.
  EXPECT_EQ(-2070, x().Fg_setParameterWithType(cell, kWidth, nullptr, 0, 2));
  EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, kWidth, nullptr, 0, 2));
  EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
}

// The 64-bit value types clear the caller's eight bytes before a 32-bit
// parameter writes its four; the others leave the upper four as they were.
TEST_F(Host_full, TypesThreeAndFourClearTheUpperHalfOfANarrowAnswer) {
  const struct {
    int valueType;
    uint64_t answer;
  } cases[] = {
      {1, 0xFFFFFFFF00000000ull | 640u},
      {2, 0xFFFFFFFF00000000ull | 640u},
      {3, 640u},
      {4, 640u},
      {5, 0xFFFFFFFF00000000ull | 640u},
  };
  void** cell = open();
  for (const auto& c : cases) {
    // All 64 bits start set, so bytes that were not written stay visible: type 2 leaves
    // 0xFFFFFFFF00000280 and type 3 leaves 0x280, which is 640.
    uint64_t value = ~uint64_t{0};
    EXPECT_EQ(0, x().Fg_getParameterWithType(cell, kWidth, &value, 0, c.valueType)) << c.valueType;
    EXPECT_EQ(c.answer, value) << "value type " << c.valueType;
  }
}

TEST_F(Host_full, ASecondLockTakingByTheSameThreadIsRefusedAndTheLockStaysUsable) {
  void** cell = open();
  const uint32_t value = 512;
  EXPECT_EQ(-2070, x().Fg_setParameterWithType(cell, 303, &value, 0, 2));
  EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
  // The set and the get after the refusal show that the object still answers normally; a lock left
  // held by the refused call would show here.
  EXPECT_EQ(0, x().Fg_setParameterWithType(cell, kWidth, &value, 0, 2));
  uint32_t width = 0;
  EXPECT_EQ(0, x().Fg_getParameterWithType(cell, kWidth, &width, 0, 2));
  EXPECT_EQ(512u, width);
}

TEST_F(Host_full, DesignIdentifiersGoToTheHost) {
  void** cell = open();
  boardsim::clearLog();
  const uint32_t v = 9;
  // Identifiers above 2000000 are design identifiers with that offset added, so the host must see
  // 2000001 as 1. The host's result is passed on whatever it is, and becomes the last error.
  const int rc = x().Fg_setParameterWithType(cell, 2000001, &v, 0, 2);
  const auto all = boardsim::log();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(1, all.back().id);
  EXPECT_EQ("Fg_setParameter", all.back().function);
  EXPECT_EQ(all.back().result, rc);
  EXPECT_EQ(rc, x().Fg_getLastErrorNumber(cell));

  // Identifiers are asked for by path, not fixed here, and 0 stands for a path that was not found.
  const int id = boardsim::designIdOf("Device1_Process0_Test_Value");
  ASSERT_NE(0, id);
  const uint32_t seven = 7;
  EXPECT_EQ(0, x().Fg_setParameterWithType(cell, id + 2000000, &seven, 0, 2));
  uint32_t back = 0;
  EXPECT_EQ(0, x().Fg_getParameterWithType(cell, id + 2000000, &back, 0, 2));
  EXPECT_EQ(7u, back);
  // Checks on the board's side that the value arrived, as the get above could also be answered
  // from a stored copy.
  const auto last = boardsim::lastValue("Device1_Process0_Test_Value");
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(7u, last->integer);
}

TEST_F(Host_full, DirectRegisterAccessFollowsTheEnvironment) {
  struct Case {
    const char* value;
    bool on;
  };
  // The whole value is compared without regard to case and without trimming, so "TrUe" switches
  // access on while " yes" and "yes!" do not. The null pointer stands for an unset variable.
  const Case cases[] = {{"yes", true},  {"YES", true},   {"On", true},   {"1", true},
                        {"TrUe", true}, {" yes", false}, {"yes!", false}, {"2", false},
                        {"", false},    {nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    ScopedEnv dra("KOVA_ENABLE_DRA", c.value);
    // Each case creates its object after setting the variable and frees it before the next, so no
    // object carries over an earlier setting.
    void* object = x().Std_entry(boardA(), nullptr, 0);
    ASSERT_NE(nullptr, object);
    const uint32_t v = 0x5A5A;
    // 1000001 addresses register 1, as 1000000 is the offset of register identifiers.
    const int rc = x().Fg_setParameterWithType(&object, 1000001, &v, 0, 2);
    if (c.on) {
      EXPECT_EQ(0, rc);
      EXPECT_EQ(0x5A5Au, boardsim::registerValue(boardA(), 1).value_or(0));
      // Direct access also adds three entries to the parameter list, 13 instead of 10.
      EXPECT_EQ(kParameterCount + 3, x().Fg_getNrOfParameter(&object));
    } else {
      EXPECT_EQ(-2070, rc);  // the applet's own dispatch
      EXPECT_EQ(kParameterCount, x().Fg_getNrOfParameter(&object));
    }
    EXPECT_EQ(0, x().Fg_FreeGrabber(&object));
    // Without this reset, the 0x5A5A of one case would let a later write that never happened pass.
    boardsim::setRegisterValue(boardA(), 1, 0);
  }
}

TEST_F(Host_full, RegisterWidthDecidesHowManyBytesMove) {
  ScopedEnv dra("KOVA_ENABLE_DRA", "on");
  void** cell = open();
  ASSERT_NE(nullptr, *cell);

  // 32-bit register: only four bytes are read from and written to the caller.
  const uint64_t narrowIn = 0xFFFFFFFF11223344ull;
  EXPECT_EQ(0, x().Fg_setParameterWithType(cell, 1000001, &narrowIn, 0, 4));
  EXPECT_EQ(0x11223344u, boardsim::registerValue(boardA(), 1).value_or(0));
  // Starts with all bits set, so the upper half still reading 0xFFFFFFFF shows that four bytes
  // were written.
  uint64_t narrowOut = ~uint64_t{0};
  EXPECT_EQ(0, x().Fg_getParameterWithType(cell, 1000001, &narrowOut, 0, 2));
  EXPECT_EQ(0xFFFFFFFF11223344ull, narrowOut);

  // 48-bit register: eight bytes each way.
  const uint64_t wideIn = 0x0000A1B2C3D4E5F6ull;
  EXPECT_EQ(0, x().Fg_setParameterWithType(cell, 1000002, &wideIn, 0, 4));
  EXPECT_EQ(wideIn, boardsim::registerValue(boardA(), 2).value_or(0));
  uint64_t wideOut = 0;
  // Read with value type 2, which moves four bytes for a 32-bit parameter; the 48-bit register
  // still yields all eight.
  EXPECT_EQ(0, x().Fg_getParameterWithType(cell, 1000002, &wideOut, 0, 2));
  EXPECT_EQ(wideIn, wideOut);

  // A failed read leaves the caller's value alone and answers the library's code.
  uint64_t untouched = 0x1234;
  EXPECT_EQ(KOVA_ERR_UNKNOWN_REGISTER,
            x().Fg_getParameterWithType(cell, 1000099, &untouched, 0, 2));
  EXPECT_EQ(0x1234u, untouched);
  EXPECT_EQ(KOVA_ERR_UNKNOWN_REGISTER, x().Fg_getLastErrorNumber(cell));
  // 2000000 is register 1000000 while direct access is on.
  const uint32_t one = 1;
  EXPECT_EQ(KOVA_ERR_UNKNOWN_REGISTER, x().Fg_setParameterWithType(cell, 2000000, &one, 0, 2));
  // A read-only register refuses the write.
  EXPECT_EQ(KOVA_ERR_READ_ONLY_REGISTER, x().Fg_setParameterWithType(cell, 1000016, &one, 0, 2));
}

TEST_F(Host_full, LookupsByNameAndIndex) {
  void** cell = open();
  EXPECT_EQ(kParameterCount, x().Fg_getNrOfParameter(cell));
  EXPECT_EQ(kWidth, x().Fg_getParameterIdByName(cell, "FG_WIDTH"));
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));
  struct NameCase {
    const char* name;
    int expected;
  };
  // Names must match exactly, case included, and a null name is refused like an unknown one.
  // TEST_ONLY_INDEXED is in the list but has no identifier to give back.
  for (const NameCase& c : {NameCase{"FG_HEIGHT", 101}, NameCase{"fg_width", -2070},
                            NameCase{"", -2070}, NameCase{nullptr, -2070},
                            NameCase{"TEST_ONLY_INDEXED", -2070}}) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    EXPECT_EQ(c.expected, x().Fg_getParameterIdByName(cell, c.name));
    // A found name sets the last error to 0 and a failed lookup sets it to its answer, so a
    // positive identifier never ends up there.
    EXPECT_EQ(c.expected < 0 ? c.expected : 0, x().Fg_getLastErrorNumber(cell));
  }
  EXPECT_STREQ("FG_WIDTH", x().Fg_getParameterName(cell, 0));
  EXPECT_STREQ("TEST_ONLY_INDEXED", x().Fg_getParameterName(cell, kOnlyIndexed));
  // Valid indexes run from 0 to kParameterCount - 1; these are the first ones outside on either
  // side.
  for (int index : {kParameterCount, -1}) {
    EXPECT_EQ(nullptr, x().Fg_getParameterName(cell, index));
    EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
  }
  EXPECT_EQ(101, x().Fg_getParameterId(cell, 1));
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));
  EXPECT_EQ(-2070, x().Fg_getParameterId(cell, kOnlyIndexed));  // listed, without identifier
  // Besides the answer, this leaves -2070 as the last error, which the count below must not reset.
  EXPECT_EQ(-2070, x().Fg_getParameterId(cell, 99));
  // The count leaves the last error alone.
  EXPECT_EQ(kParameterCount, x().Fg_getNrOfParameter(cell));
  EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
}

TEST_F(Host_full, InspectConfBesideThePluginNamesItsSection) {
  // A copy of the plug-in with several dots in its name, next to an
  // "inspect.conf" with a section for it and one for another plug-in.
  TempDir dir;
  // Only the last suffix is removed to get the section's name, so "my.test.plugin.so" looks for
  // "my.test.plugin" and not for "my".
  const std::string copy = dir.file("my.test.plugin.so");
  frametest::writeFile(copy, frametest::readFile(QX_FRAMETEST_PLUGIN));
  // Only A and B count: "yes" and "TRUE" switch an entry on, "off" and "y" do not. E belongs to
  // another section, and F to one whose name differs in case.
  frametest::writeFile(dir.file("inspect.conf"),
                       "# direct design parameters\n"
                       "[my.test.plugin]\n"
                       "B = yes   # wanted\n"
                       "A = TRUE\n"
                       "C = off\n"
                       "D = y\n"
                       "[frametest]\n"
                       "E = yes\n"
                       "[MY.TEST.PLUGIN]\n"
                       "F = yes\n");
  Plugin moved(copy);
  ASSERT_TRUE(moved.loaded()) << moved.error();
  // Kept out of cells_, because TearDown frees those through the fixture's own plug-in and this
  // object belongs to the copy.
  void* object = moved.x().Std_entry(boardA(), nullptr, 0);
  ASSERT_NE(nullptr, object);
  char prefix[256] = {};
  EXPECT_EQ(0, moved.x().Fg_getParameterWithType(&object, 500, prefix, 0, 6));
  EXPECT_STREQ("my.test.plugin", prefix);
  ASSERT_EQ(kParameterCount + 2, moved.x().Fg_getNrOfParameter(&object));
  // The added entries follow the applet's own parameters in order of name, so A comes before B
  // although the file lists B first.
  EXPECT_STREQ("CONF_A", moved.x().Fg_getParameterName(&object, kParameterCount));
  EXPECT_STREQ("CONF_B", moved.x().Fg_getParameterName(&object, kParameterCount + 1));
  EXPECT_EQ(0, moved.x().Fg_FreeGrabber(&object));

  // Without the file: the base name, no entries.
  void** cell = open();
  EXPECT_EQ(0, x().Fg_getParameterWithType(cell, 500, prefix, 0, 6));
  EXPECT_STREQ("frametest", prefix);
  EXPECT_EQ(kParameterCount, x().Fg_getNrOfParameter(cell));
}

TEST_F(Host_full, EventsComeFromTheDesign) {
  void** cell = open();
  // The mask is 1 shifted by the event's bit number; bit 63 needs the unsigned 64-bit type, since
  // it would be the sign bit of a signed one.
  EXPECT_EQ(uint64_t{1} << 63, x().Fg_getEventMask(cell, "Test_TopEvent"));
  EXPECT_EQ(uint64_t{1} << 5, x().Fg_getEventMask(cell, "Test_FrameEnd"));
  EXPECT_EQ(1u, x().Fg_getEventMask(cell, "Test_FrameStart"));
  // Event names are compared with their case, and an unknown or null name gives the empty mask 0.
  EXPECT_EQ(0u, x().Fg_getEventMask(cell, "Test_framestart"));
  EXPECT_EQ(0u, x().Fg_getEventMask(cell, nullptr));
  EXPECT_STREQ("Test_FrameEnd", x().Fg_getEventName(cell, uint64_t{1} << 5));
  EXPECT_STREQ("Test_TopEvent", x().Fg_getEventName(cell, uint64_t{1} << 63));
  // Mask 3 has two bits set and names no single event; bit 7 is a single bit to which the design
  // gives no event.
  EXPECT_EQ(nullptr, x().Fg_getEventName(cell, 3));
  EXPECT_EQ(nullptr, x().Fg_getEventName(cell, uint64_t{1} << 7));
}

// Events answered from the design's own records leave the last error as it
// was, found or not; the count and the description tree too.
TEST_F(Host_full, DesignEventLookupsLeaveTheLastError) {
  void** cell = open();
  const uint32_t refused = 5000;
  struct Case {
    const char* what;
    // The check sits inside the function because the calls return masks, counts, text and trees.
    std::function<bool()> answers;  // true when the answer is the expected one
  };
  const Case cases[] = {
      {"mask of an event", [&] { return x().Fg_getEventMask(cell, "Test_FrameEnd") == uint64_t{1} << 5; }},
      {"mask of no event", [&] { return x().Fg_getEventMask(cell, "Test_framestart") == 0; }},
      {"mask without a name", [&] { return x().Fg_getEventMask(cell, nullptr) == 0; }},
      {"name of an event",
       [&] { return std::strcmp("Test_FrameEnd", x().Fg_getEventName(cell, uint64_t{1} << 5)) == 0; }},
      {"name of no event", [&] { return x().Fg_getEventName(cell, uint64_t{1} << 7) == nullptr; }},
      {"parameter count", [&] { return x().Fg_getNrOfParameter(cell) == kParameterCount; }},
      {"description tree", [&] { return x().Fg_getParameterInfo(cell, 0) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts -6000 in place before each lookup, so one that reset the last error to 0 or stored a
    // code of its own would be noticed.
    ASSERT_EQ(-6000, x().Fg_setParameterWithType(cell, kWidth, &refused, 0, 2));
    EXPECT_TRUE(c.answers());
    EXPECT_EQ(-6000, x().Fg_getLastErrorNumber(cell));
  }
}

TEST_F(Host_full, ForwardedCallsKeepTheHostsLastError) {
  void** cell = open();
  // A positive result is an answer and no error, so the last error is 0 afterwards.
  EXPECT_EQ(0x7E57, x().Fg_getAppletId(cell, nullptr));
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));
  EXPECT_EQ(0, x().Fg_AcquireEx(cell, 0, 10, 0, nullptr));
  EXPECT_EQ(0, x().Fg_stopAcquireEx(cell, 0, nullptr, 0));
  boardsim::scriptStatus(3, 99);
  EXPECT_EQ(99, x().Fg_getStatusEx(cell, 3, 0, 0, nullptr));
  EXPECT_EQ(5, x().Fg_getLastPicNumberBlockingEx(cell, 5, 0, 10, nullptr));
  // 2^40 does not fit into 32 bits, so it arrives whole only if the picture number stays 64 bits
  // wide all the way.
  boardsim::scriptLastPicNumber(int64_t{1} << 40);
  EXPECT_EQ(int64_t{1} << 40, x().Fg_getLastPicNumberEx(cell, 0, nullptr));
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));

  boardsim::failFunction("Fg_AcquireEx", -4242, 1);
  EXPECT_EQ(-4242, x().Fg_AcquireEx(cell, 0, 10, 0, nullptr));
  EXPECT_EQ(-4242, x().Fg_getLastErrorNumber(cell));
  // After a failed call the host itself is asked for the error number, and it has to be asked for
  // this object's grabber.
  const auto lastErrors = boardsim::log(boardsim::Op::LastError);
  ASSERT_FALSE(lastErrors.empty());
  EXPECT_EQ(*cell != nullptr, lastErrors.back().grabber != nullptr);
}

TEST_F(Host_full, ShadingOperationsAreNotOffered) {
  void** cell = open();
  EXPECT_EQ(nullptr, x().Fg_AllocShading(cell, 0, 0));
  // The allocation returns a pointer and cannot answer a code, so the reason is found in the last
  // error alone; its -1 differs from the -2130 of the other calls.
  EXPECT_EQ(-1, x().Fg_getLastErrorNumber(cell));
  // Gives the calls a pointer that is not null, so that the refusal cannot be put down to a
  // missing argument.
  int dummy = 0;
  const std::vector<std::function<int()>> calls = {
      [&] { return x().Fg_FreeShading(cell, &dummy); },
      [&] { return x().Shad_GetAccess(cell, &dummy); },
      [&] { return x().Shad_FreeAccess(cell, &dummy); },
      [&] { return x().Shad_GetMaxLine(cell, &dummy); },
      [&] { return x().Shad_SetSubValueLine(cell, &dummy, 0, 0, 1.0f); },
      [&] { return x().Shad_SetMultValueLine(cell, &dummy, 0, 0, 1.0f); },
      [&] { return x().Shad_SetFixedPatternNoiseLine(cell, &dummy, 0, 0, 1); },
      [&] { return x().Shad_WriteActLine(cell, &dummy, 0); },
  };
  for (const auto& call : calls) {
    const uint32_t v = 8;
    // A successful set resets the last error to 0, so each -2130 below was stored by the call just
    // made.
    ASSERT_EQ(0, x().Fg_setParameterWithType(cell, kWidth, &v, 0, 2));
    EXPECT_EQ(-2130, call());
    EXPECT_EQ(-2130, x().Fg_getLastErrorNumber(cell));
  }
}

TEST_F(Host_full, DescriptionTreeAndXml) {
  void** cell = open();
  ASSERT_NE(nullptr, x().Fg_getParameterInfo(cell, 0));
  EXPECT_STREQ("Image Format", x().Fg_getParameterInfo(cell, 1)->displayName);
  // The test applet has ports 0 and 1; other port numbers get no tree.
  for (int port : {2, 7, -1}) EXPECT_EQ(nullptr, x().Fg_getParameterInfo(cell, port));

  size_t length = 0;
  // A null buffer asks for the size, which includes the closing NUL: the text read afterwards is
  // length - 1 characters long.
  EXPECT_EQ(0, x().Fg_getParameterInfoXML(cell, 0, nullptr, &length));
  ASSERT_GT(length, 1u);
  std::vector<char> buffer(length, 'x');
  EXPECT_EQ(0, x().Fg_getParameterInfoXML(cell, 0, buffer.data(), &length));
  EXPECT_EQ(length - 1, std::strlen(buffer.data()));
  EXPECT_NE(nullptr, std::strstr(buffer.data(), "RegisterDescription"));
  // One byte too few is already refused with -500, and the caller's length stays as it was instead
  // of being replaced by the size needed.
  size_t small = length - 1;
  EXPECT_EQ(-500, x().Fg_getParameterInfoXML(cell, 0, buffer.data(), &small));
  EXPECT_EQ(length - 1, small);
  EXPECT_EQ(-500, x().Fg_getLastErrorNumber(cell));
  size_t zero = 0;
  EXPECT_EQ(-500, x().Fg_getParameterInfoXML(cell, 0, buffer.data(), &zero));
  for (int port : {2, 7, -1}) {
    // The port is checked even when only the size is asked for.
    size_t l = 100;
    EXPECT_EQ(-2075, x().Fg_getParameterInfoXML(cell, port, nullptr, &l));
  }
  EXPECT_EQ(-2070, x().Fg_getParameterInfoXML(cell, 0, buffer.data(), nullptr));
  EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
}

TEST_F(Host_full, ConfigurationFilesRoundTrip) {
  void** cell = open();
  TempDir dir;
  const std::string path = dir.file("setup.qcf");
  const uint32_t w = 800;
  ASSERT_EQ(0, x().Fg_setParameterWithType(cell, kWidth, &w, 0, 2));
  EXPECT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  const std::string text = frametest::readFile(path);
  // The header is compared character for character from the start of the file, since loading
  // depends on its lines.
  EXPECT_EQ(0u, text.find("[Kamerasektion]\n\nConfigFileVersion=2.0;\n"
                          "Hersteller='Korvane Works GmbH';\nTyp='frametest';\n"
                          "Version='0.1';\nLoadAppletId=0;\nAktivePort=0;\n"));

  // Sets another width after the save, so the 800 read back can only have come from the file.
  const uint32_t other = 64;
  ASSERT_EQ(0, x().Fg_setParameterWithType(cell, kWidth, &other, 0, 2));
  EXPECT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));
  uint32_t width = 0;
  EXPECT_EQ(0, x().Fg_getParameterWithType(cell, kWidth, &width, 0, 2));
  EXPECT_EQ(800u, width);

  // The answer and the last error are separate columns because they differ: a file that cannot be
  // opened answers -2076 but leaves -5000 as the last error.
  struct Case {
    const char* name;
    std::string content;  // empty: no file
    int answer;
    int lastError;
  };
  std::string otherApplet = text;
  // Replaces nine characters by nine, so the name differs in its last letter only.
  otherApplet.replace(otherApplet.find("frametest"), 9, "frametes2");
  std::string noActivePort = text;
  // 14 is the length of the whole line with its line feed, so no remainder of it stays in the
  // header.
  noActivePort.erase(noActivePort.find("AktivePort=0;\n"), 14);
  std::string noVendor = text;
  // Removes "Hersteller=", 11 characters, and leaves the bare value on its line.
  noVendor.erase(noVendor.find("Hersteller"), 11);
  // The header's applet name is this applet's name exactly, in case and
  // length.
  const auto namedAs = [&text](const std::string& name) {
    std::string t = text;
    t.replace(t.find("Typ='frametest'"), 15, "Typ='" + name + "'");
    return t;
  };
  // A line cut by a NUL byte ends there, and the next line starts after it:
  // lines of it before the header section or a port section hide neither.
  const std::string cut("stray\0bytes\n", 12);
  const std::string cutBeforeHeader = cut + text;
  std::string cutBeforePort = text;
  // Placed directly before the port section, as a reader that lost its place at the NUL would miss
  // the section's heading.
  cutBeforePort.insert(cutBeforePort.find("[Port A]"), cut);
  const Case cases[] = {
      {"missing.qcf", "", -2076, -5000},
      {"other.qcf", otherApplet, -5000, -5000},
      {"prefix.qcf", namedAs("frametes"), -5000, -5000},
      {"longer.qcf", namedAs("frametests"), -5000, -5000},
      {"case.qcf", namedAs("Frametest"), -5000, -5000},
      {"cutbeforeheader.qcf", cutBeforeHeader, 0, 0},
      {"cutbeforeport.qcf", cutBeforePort, 0, 0},
      {"noport.qcf", noActivePort, -5000, -5000},
      {"novendor.qcf", noVendor, -5000, -5000},
      {"wrongkind.txt", text, -2076, -5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No file is written for empty content, which makes the first row a missing file. The last row
    // holds a valid configuration and fails on its name alone.
    if (!c.content.empty()) frametest::writeFile(dir.file(c.name), c.content);
    EXPECT_EQ(c.answer, x().Fg_loadConfig(cell, dir.file(c.name).c_str()));
    EXPECT_EQ(c.lastError, x().Fg_getLastErrorNumber(cell));
  }
  const std::string noSuffix = dir.file("plain.cfg");
  EXPECT_EQ(-5001, x().Fg_saveConfig(cell, noSuffix.c_str()));
  // A refused name must not leave even an empty file behind.
  EXPECT_FALSE(frametest::fileExists(noSuffix));
  // The name needs ".qcf" somewhere, not at its end, so "a.qcf.bak" is accepted.
  const std::string inside = dir.file("a.qcf.bak");
  EXPECT_EQ(0, x().Fg_saveConfig(cell, inside.c_str()));
  EXPECT_TRUE(frametest::fileExists(inside));
  EXPECT_EQ(-5001, x().Fg_saveConfig(cell, dir.file("no/such/dir.qcf").c_str()));
}

// A name that opens but holds no configuration - a folder, a device, a FIFO
// nobody writes to - is refused unread and at once like a file without the
// header (-5000); a name that cannot be opened for reading - none, a socket -
// answers -2076, as does a path without ".qcf".  Every refusal leaves -5000
// as the last error.
TEST_F(Host_full, ALoadTellsANameThatHoldsNoConfigurationFromAMissingOne) {
  void** cell = open();
  TempDir dir;
  const std::string fifo = dir.file("fifo.qcf");
  ASSERT_TRUE(frametest::makeFifo(fifo));
  ASSERT_EQ(0, mkdir(dir.file("folder.qcf").c_str(), 0700));
  // The link gives the device a name with ".qcf", so it gets past the check of the name and is
  // opened; "/dev/null" itself fails that check and answers -2076.
  ASSERT_EQ(0, symlink("/dev/null", dir.file("null.qcf").c_str()));
  // A socket file exists but cannot be opened with open(), so it belongs with the names that
  // cannot be read.
  ASSERT_TRUE(frametest::makeSocketFile(dir.file("socket.qcf")));
  const struct {
    std::string path;
    int answer;
  } cases[] = {
      {dir.file("missing.qcf"), -2076}, {dir.file("socket.qcf"), -2076},
      {"/dev/null", -2076},             {dir.file("folder.qcf"), -5000},
      {dir.file("null.qcf"), -5000},    {fifo, -5000},
  };
  const std::string good = dir.file("good.qcf");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A successful save sets the last error to 0, so the -5000 checked below was left by this
    // load.
    ASSERT_EQ(0, x().Fg_saveConfig(cell, good.c_str()));
    ASSERT_EQ(0, x().Fg_getLastErrorNumber(cell));
    int rc = 0;
    // Every load is watched, not just the one of the FIFO, because opening a FIFO without a writer
    // would otherwise hang the test.
    EXPECT_TRUE(frametest::returnsWithoutAWriter(
        fifo, [&] { rc = x().Fg_loadConfig(cell, c.path.c_str()); }));
    EXPECT_EQ(c.answer, rc);
    EXPECT_EQ(-5000, x().Fg_getLastErrorNumber(cell));
  }
}

// A file the caller may not read counts as missing (-2076, last error
// -5000), while one it may read beside it loads.
TEST_F(Host_full, AConfigurationTheCallerMayNotReadCountsAsMissing) {
  void** cell = open();
  TempDir dir(TempDir::Where::Disk);
  // Lets other users enter the folder; otherwise both files would be out of reach and the readable
  // one could not serve as the control.
  ASSERT_EQ(0, chmod(dir.path().c_str(), 0755));
  const std::string readable = dir.file("readable.qcf"), unreadable = dir.file("unreadable.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, readable.c_str()));
  ASSERT_EQ(0, x().Fg_saveConfig(cell, unreadable.c_str()));
  ASSERT_EQ(0, chmod(readable.c_str(), 0644));
  // Write permission for the owner only. The loads run as an unprivileged user, because permission
  // bits do not stop root.
  ASSERT_EQ(0, chmod(unreadable.c_str(), 0200));
  // The load's answer when its last error is the one a load leaves with it,
  // else 1.
  const auto load = [&](const std::string& path) {
    const int rc = x().Fg_loadConfig(cell, path.c_str());
    return x().Fg_getLastErrorNumber(cell) == (rc == 0 ? 0 : -5000) ? rc : 1;
  };
  int answer = 1;
  // First tries whether the other user can reach the folder at all. A text returned is the reason
  // why the call could not be made; otherwise the result is in answer.
  const std::string skipped = savetargets::callUnprivileged(
      [](const std::string& path) { return access(path.c_str(), F_OK) == 0 ? 0 : -1; }, readable,
      &answer);
  if (!skipped.empty()) GTEST_SKIP() << skipped;
  if (answer != 0) GTEST_SKIP() << "an unprivileged user cannot reach the folder " << dir.path();
  // The readable file comes first: its 0 shows that the -2076 below is due to the file's
  // permissions and not to the change of user.
  ASSERT_EQ("", savetargets::callUnprivileged(load, readable, &answer));
  EXPECT_EQ(0, answer);
  ASSERT_EQ("", savetargets::callUnprivileged(load, unreadable, &answer));
  EXPECT_EQ(-2076, answer);
}

// A configuration save meets links, hard links, FIFOs, folders and files it
// may not write the way every save does (tests/support/SaveTargets.h).
TEST_F(Host_full, AConfigurationSaveMeetsEveryKindOfTarget) {
  void** cell = open();
  // The shared check gets the save as a function, the suffix a name must contain, and the code a
  // refused save answers.
  savetargets::checkTargets(
      [&](const std::string& path) { return x().Fg_saveConfig(cell, path.c_str()); }, ".qcf",
      -5001);
}

TEST_F(Host_full, AConfigurationSaveMeetsTargetsAsItsCallerMay) {
  void** cell = open();
  // The result is the reason for a skip, and empty when the targets were checked.
  const std::string skipped = savetargets::checkCallerTargets(
      [&](const std::string& path) { return x().Fg_saveConfig(cell, path.c_str()); }, ".qcf",
      -5001);
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(Host_full, SingleCameraEntryRefusesASlave) {
  Plugin single(QX_FRAMETEST_PLUGIN_SINGLE);
  ASSERT_TRUE(single.loaded()) << single.error();
  int error = 0;
  EXPECT_EQ(nullptr, single.x().Std_entry(boardA(), &error, 1));
  // The slave flag is refused before any other work: the log is empty and the host library is not
  // loaded. That holds because the fixture's own plug-in has started no object in this test.
  EXPECT_EQ(-2070, error);
  EXPECT_EQ(0u, boardsim::logSize());
  EXPECT_FALSE(frametest::libraryLoaded(kHost));

  void* object = single.x().Std_entry(boardA(), &error, 0);
  ASSERT_NE(nullptr, object);
  EXPECT_EQ(0, error);
  const auto inits = boardsim::log(boardsim::Op::Init);
  ASSERT_EQ(1u, inits.size());
  EXPECT_EQ(0, inits[0].args.at(0));
  EXPECT_EQ(1u, designSetsOf("Device1_Process0_Test_Default").size());
  EXPECT_TRUE(designSetsOf("Device1_Process1_Test_Default").empty());  // one port
  // The applet has one port, so port 1 is unknown. The variable error merely lends its address as
  // a value that can be read.
  EXPECT_EQ(-2070, single.x().Fg_setParameterWithType(&object, kWidth, &error, 1, 2));
  EXPECT_EQ(0, single.x().Fg_FreeGrabber(&object));
}

// ======================================================================
// Host builds that lack functions
// ======================================================================

class Host_no_slaveaware : public FrameHost {
 protected:
  Host_no_slaveaware() : FrameHost("no_slaveaware") {}
};

TEST_F(Host_no_slaveaware, InitHandleWithoutSlaveFlagStillSkipsDefaultsOfASlave) {
  // Both kinds of start run with the same host build; the first object stays open during the
  // second, and TearDown frees both.
  for (int slave : {0, 1}) {
    SCOPED_TRACE(slave);
    // Keeps the init and the default of the normal start out of the slave's counts.
    boardsim::clearLog();
    int error = 1;
    void** cell = open(boardA(), slave, &error);
    ASSERT_NE(nullptr, *cell);
    EXPECT_EQ(0, error);
    const auto inits = boardsim::log(boardsim::Op::Init);
    ASSERT_EQ(1u, inits.size());
    EXPECT_EQ("Fg_InitHandle", inits[0].function);
    // This init function is not told about the slave, so the plug-in itself has to remember the
    // flag and leave the defaults out.
    EXPECT_EQ(slave == 0 ? 1u : 0u, designSetsOf("Device1_Process0_Test_Default").size());
  }
}

class Host_no_init : public FrameHost {
 protected:
  Host_no_init() : FrameHost("no_init") {}
};

TEST_F(Host_no_init, NeitherInitFunctionReleasesTheImageOnce) {
  int error = 0;
  EXPECT_EQ(nullptr, x().Std_entry(boardA(), &error, 0));
  // The missing functions are noticed only after the image is loaded, so the image has to be
  // released again, once, and the host library let go.
  EXPECT_EQ(-2031, error);
  const auto c = boardsim::counters();
  EXPECT_EQ(1u, c.hapsLoaded);
  EXPECT_EQ(1u, c.hapsReleased);
  EXPECT_EQ(0u, c.liveHaps);
  EXPECT_EQ(0u, c.grabbersCreated);
  EXPECT_FALSE(frametest::libraryLoaded(kHost));
  // Board and hardware applet must both be forgotten, since the applet has been released.
  EXPECT_EQ(nullptr, currentBoard());
  EXPECT_EQ(nullptr, currentHap());
}

class Host_no_lasterror : public FrameHost {
 protected:
  Host_no_lasterror() : FrameHost("no_lasterror") {}
};

TEST_F(Host_no_lasterror, NegativeHostResultLeavesMinusTwelve) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  boardsim::failFunction("Fg_getAppletId", -4343, 1);
  EXPECT_EQ(-4343, x().Fg_getAppletId(cell, nullptr));
  // The host cannot be asked for its error number here, so -12 takes the place of the last error,
  // while the host's own result still goes back to the caller unchanged.
  EXPECT_EQ(-12, x().Fg_getLastErrorNumber(cell));
  // The next successful call must clear the -12 again.
  EXPECT_EQ(0x7E57, x().Fg_getAppletId(cell, nullptr));
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));
}

class Host_no_acquireex : public FrameHost {
 protected:
  Host_no_acquireex() : FrameHost("no_acquireex") {}
};

TEST_F(Host_no_acquireex, MissingFunctionAnswersMinusTwelve) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // The object can be created without this function; its absence shows only when the function is
  // called, and nothing is logged on the board.
  EXPECT_EQ(-12, x().Fg_AcquireEx(cell, 0, 1, 0, nullptr));
  EXPECT_EQ(-12, x().Fg_getLastErrorNumber(cell));
  EXPECT_TRUE(boardsim::log(boardsim::Op::Acquire).empty());
  // The other forwarded calls go on working, and a success replaces the -12.
  EXPECT_EQ(0, x().Fg_stopAcquireEx(cell, 0, nullptr, 0));
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));
}

class Host_null_handle : public FrameHost {
 protected:
  Host_null_handle() : FrameHost("null_handle") {}
};

TEST_F(Host_null_handle, NoGrabberAnswersTheHostsErrorNumber) {
  int error = 0;
  EXPECT_EQ(nullptr, x().Std_entry(boardA(), &error, 0));
  // The init call gives no grabber and no code, so the reason is fetched from the host's error
  // number.
  EXPECT_EQ(QXSIM_ERR_INIT_REFUSED, error);
  const auto c = boardsim::counters();
  EXPECT_EQ(1u, c.hapsLoaded);
  EXPECT_EQ(1u, c.hapsReleased);
  EXPECT_EQ(0u, c.liveHaps);
  EXPECT_FALSE(frametest::libraryLoaded(kHost));
  EXPECT_EQ(nullptr, currentBoard());
  const auto lastErrors = boardsim::log(boardsim::Op::LastError);
  ASSERT_EQ(1u, lastErrors.size());
  // There is no grabber at this point, so the host has to be asked with a null one, and once only.
  EXPECT_EQ(nullptr, lastErrors[0].grabber);
}

class Host_null_handle_no_lasterror : public FrameHost {
 protected:
  Host_null_handle_no_lasterror() : FrameHost("null_handle_no_lasterror") {}
};

TEST_F(Host_null_handle_no_lasterror, NoGrabberAndNoErrorNumberAnswersMinusHundred) {
  int error = 0;
  EXPECT_EQ(nullptr, x().Std_entry(boardA(), &error, 0));
  // With neither a grabber nor a way to ask for the reason, the general -100 is answered; the
  // image still goes back exactly once.
  EXPECT_EQ(-100, error);
  const auto c = boardsim::counters();
  EXPECT_EQ(1u, c.hapsReleased);
  EXPECT_EQ(0u, c.liveHaps);
  EXPECT_FALSE(frametest::libraryLoaded(kHost));
}

class Host_no_host : public FrameHost {
 protected:
  // Names a plug-in file of its own, so the base class loads that one instead of the default.
  Host_no_host() : FrameHost("no_host", QX_FRAMETEST_PLUGIN_NORUNPATH) {}
};

TEST_F(Host_no_host, MissingHostLibraryAnswersMinus2031BeforeAnythingIsLoaded) {
  int error = 0;
  EXPECT_EQ(nullptr, x().Std_entry(boardA(), &error, 0));
  EXPECT_EQ(-2031, error);
  // The host library is looked for before the image is loaded, so there is nothing to release. A
  // host that lacks the init functions answers the same -2031, but with one load and one release.
  EXPECT_EQ(0u, boardsim::counters().hapsLoaded);
  EXPECT_EQ(0u, boardsim::logSize());
  EXPECT_FALSE(frametest::libraryLoaded(kHost));
  // The failing path must cope with a null error pointer too, as it has a code but no place to
  // store it.
  void* object = x().Std_entry(boardA(), nullptr, 0);  // no error cell: nothing to report
  EXPECT_EQ(nullptr, object);
}
