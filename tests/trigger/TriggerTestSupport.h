// The trigger test applet loaded against the simulated board, with helpers to
// set and get parameters and to read the design writes the host saw.
#ifndef QX_TESTS_TRIGGER_SUPPORT_H
#define QX_TESTS_TRIGGER_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "boardsim.h"
#include "params/ParameterIds.h"

namespace triggertest {

using namespace qx;  // parameter identifiers

// Test-only identifiers of the test applet: they store a raw value in the
// port's value block without any check, as a refused configuration load can
// leave it.
constexpr int kTestRawInDownscalePhase = 999001;   // int
constexpr int kTestRawPulseFormDownscale0 = 999002;  // int
constexpr int kTestRawFramesPerSecond = 999003;    // double

// Area trigger modes and trigger states.
constexpr int ATM_GENERATOR = 1, ATM_EXTERNAL = 2, ATM_SYNCHRONIZED = 3, ATM_SOFTWARE = 4;
constexpr int TS_ACTIVE = 0, TS_ASYNC_STOP = 1, TS_SYNC_STOP = 2;

// One design write as the host saw it: the path without its process prefix,
// the DMA index and the value.
struct Write {
  std::string path;
  int dma;
  uint64_t value;
  bool operator==(const Write& o) const {
    return path == o.path && dma == o.dma && value == o.value;
  }
};
std::ostream& operator<<(std::ostream& os, const Write& w);

// The design writes since the last clearLog, path prefix "Device1_ProcessN_Trigger_" removed.
std::vector<Write> designWrites();
// Only the writes to paths containing the text.
std::vector<Write> designWritesTo(const std::string& part);
// Number of design reads since the last clearLog.
size_t designReads();

// The full design path of a trigger parameter of the applet under test.
std::string triggerPath(const std::string& shortPath);

class TriggerApplet : public ::testing::Test {
 protected:
  explicit TriggerApplet(bool single = false) : single_(single) {}
  void SetUp() override;
  void TearDown() override;

  const frametest::Exports& x() const { return plugin_->x(); }
  void** cell() { return &cell_; }

  // Set through the export; answers the code.
  int setInt(int id, int32_t value, int port = 0);
  int setDouble(int id, double value, int port = 0);
  // Get through the export; a failing get fails the test.
  int32_t getInt(int id, int port = 0);
  double getDouble(int id, int port = 0);
  int getCode(int id, int port = 0);  // code of a get into a scratch cell

  // Access mode of the port's description node of a parameter (-1: none).
  int access(int id, int port = 0);
  // Minimum / maximum of an integer node.
  uint32_t nodeMin(int id, int port = 0);
  uint32_t nodeMax(int id, int port = 0);

  // The design prefix of this applet ("Device1_Process2_Trigger_" or ..._Process1_...).
  std::string prefix() const;

  bool single_;
  std::unique_ptr<frametest::Plugin> plugin_;
  void* cell_ = nullptr;
};

class TwoCamera : public TriggerApplet {
 protected:
  TwoCamera() : TriggerApplet(false) {}
};

class SingleCamera : public TriggerApplet {
 protected:
  SingleCamera() : TriggerApplet(true) {}
};

}  // namespace triggertest

#endif
