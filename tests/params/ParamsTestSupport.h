// Shared set-up of the parameter-handler tests: the test applet opened
// in-process through Std_entry on the simulated board, a private temporary
// directory, a restart with another profile, and small helpers around the
// exported calls.
#ifndef QX_TESTS_PARAMS_TEST_SUPPORT_H
#define QX_TESTS_PARAMS_TEST_SUPPORT_H

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <dirent.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "ParamsTestApplet.h"
#include "boardsim.h"
#include "design/GenRegisters.h"
#include "frame/FgQeWrapperImpl.h"
#include "params/ShadingAccess.h"

extern "C" {
// These prototypes are written out by hand. With C linkage the linker matches names alone, so a
// parameter list that differs from the definition still links and then passes wrong arguments.
void* Std_entry(void* board, int* error, int slave);
int Fg_FreeGrabber(void** cell);
// valueType tells how the untyped pointer is to be read. The fixture passes 2 with an int32_t, 5
// with a double and 6 with a C string, so pointer and code must change together.
int Fg_setParameterWithType(void** cell, int id, const void* value, int dmaIndex, int valueType);
int Fg_getParameterWithType(void** cell, int id, void* value, int dmaIndex, int valueType);
void* Fg_AllocShading(void** cell, int arg, int port);
int Fg_FreeShading(void** cell, void* access);
int Shad_GetAccess(void** cell, void* access);
int Shad_FreeAccess(void** cell, void* access);
int Shad_GetMaxLine(void** cell, void* access);
int Shad_SetSubValueLine(void** cell, void* access, int x, int channel, float value);
int Shad_SetMultValueLine(void** cell, void* access, int x, int channel, float value);
int Shad_SetFixedPatternNoiseLine(void** cell, void* access, int x, int channel, int on);
int Shad_WriteActLine(void** cell, void* access, int line);
int Fg_getLastErrorNumber(void** cell);
}

namespace paramstest {

// A directory that can't be opened gives the same empty list as an empty one. Names come in
// readdir's order, which is not sorted.
inline std::vector<std::string> filesIn(const std::string& dir) {
  std::vector<std::string> out;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") out.push_back(n);
    }
    closedir(d);
  }
  return out;
}

class AppletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The simulated board is global state, so it is reset before the object starts. The log is
    // cleared at the end of the set-up so that start-up writes don't count as the test's own.
    boardsim::reset();
    temp_ = std::make_unique<frametest::TempDir>();
    tempDir_ = temp_->path();
    ASSERT_FALSE(tempDir_.empty());
    // Coefficient images go to a directory of this test only.
    tmpEnv_ = std::make_unique<frametest::ScopedEnv>("TMPDIR", tempDir_.c_str());
    // Starts at 1 so that the later check for 0 shows that Std_entry really wrote the result.
    int error = 1;
    cell_ = Std_entry(&board_, &error, 0);
    ASSERT_NE(cell_, nullptr);
    ASSERT_EQ(error, 0);
    boardsim::clearLog();
  }
  // Runs even when a fatal assertion ended SetUp early. The object goes first, while its directory
  // still exists, and TMPDIR is put back before the directory it names is removed.
  void TearDown() override {
    freeObject();
    qx::paramstest::testProfile() = qx::paramstest::standardProfile();
    tmpEnv_.reset();
    temp_.reset();
  }

  // Frees the object and starts a new one on the standard profile changed by
  // `change` (the profile is put back at the end of the test).
  void restartWith(const std::function<void(qx::AppletProfile&)>& change) {
    freeObject();
    // Each restart begins from the standard profile, so changes don't add up when a test restarts
    // in a loop. The start-up writes stay in the log here, and a test that compares writes clears
    // it first.
    qx::paramstest::testProfile() = qx::paramstest::standardProfile();
    change(qx::paramstest::testProfile());
    int error = 1;
    cell_ = Std_entry(&board_, &error, 0);
    ASSERT_NE(cell_, nullptr);
    ASSERT_EQ(error, 0);
  }

  qx::FgQeWrapperImpl& applet() { return *static_cast<qx::FgQeWrapperImpl*>(cell_); }
  qx::PortValues& values(int port) { return applet().handlerContext().portValues(port); }

  int setInt(int id, int32_t v, int port = 0) { return Fg_setParameterWithType(&cell_, id, &v, port, 2); }
  int setDouble(int id, double v, int port = 0) {
    return Fg_setParameterWithType(&cell_, id, &v, port, 5);
  }
  int setText(int id, const char* v, int port = 0) {
    return Fg_setParameterWithType(&cell_, id, v, port, 6);
  }
  // A failed read is recorded without ending the test, and -12345 comes back if the call left the
  // value untouched.
  int32_t getInt(int id, int port = 0) {
    int32_t v = -12345;
    EXPECT_EQ(Fg_getParameterWithType(&cell_, id, &v, port, 2), 0) << "id " << id;
    return v;
  }
  double getDouble(int id, int port = 0) {
    double v = -12345;
    EXPECT_EQ(Fg_getParameterWithType(&cell_, id, &v, port, 5), 0) << "id " << id;
    return v;
  }

  static std::string portPath(int port, const std::string& rest) {
    return "Device1_Process" + std::to_string(port) + "_" + rest;
  }
  // Design writes of a path since the last clearLog, in order.
  static std::vector<boardsim::Value> writesOf(const std::string& path) {
    std::vector<boardsim::Value> out;
    for (const auto& e : boardsim::log(boardsim::Op::DesignSet))
      if (e.path == path) out.push_back(e.value);
    return out;
  }
  // All bits set stands for "no value recorded for this path".
  static uint64_t lastInt(const std::string& path) {
    auto v = boardsim::lastValue(path);
    return v ? v->integer : ~uint64_t{0};
  }
  uint64_t reg(const char* name) {
    uint32_t address = applet().handlerContext().genRegisters().address(qx::GenReg::Enable);
    // The index of a name is cast to GenReg, so this list must keep the enumerators' order.
    static const char* names[] = {"AAGenEnable", "AAGenStart",   "AAGenWidth",
                                  "AAGenLineWidth", "AAGenHeight", "AAGenActive",
                                  "AAGenPassive", "AAGenMask",   "AAGenRoll"};
    for (int i = 0; i < 9; ++i)
      if (std::string(names[i]) == name)
        address = applet().handlerContext().genRegisters().address(static_cast<qx::GenReg>(i));
    return boardsim::registerValue(&board_, address).value_or(~uint64_t{0});
  }

  // Its address identifies the board: Std_entry and the register look-up must get the same
  // pointer.
  int board_ = 0;
  void* cell_ = nullptr;
  std::string tempDir_;

 private:
  std::unique_ptr<frametest::TempDir> temp_;
  std::unique_ptr<frametest::ScopedEnv> tmpEnv_;  // TMPDIR while the test runs

  // Shading access objects are released through the handler context, so this must come before the
  // grabber is freed. Clearing cell_ makes a second call, or one after a failed start, do nothing.
  void freeObject() {
    if (cell_ == nullptr) return;
    qx::freeAllShadingAccess(applet().handlerContext());
    Fg_FreeGrabber(&cell_);
    cell_ = nullptr;
  }
};

}  // namespace paramstest

#endif
