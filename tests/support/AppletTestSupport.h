// A plug-in under test, started against the simulated board, and helpers
// around its exports and the board's log.  Not tied to one applet: a fixture
// names the plug-in file it loads.
#ifndef QX_TESTS_SUPPORT_APPLET_TEST_SUPPORT_H
#define QX_TESTS_SUPPORT_APPLET_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FrameTestSupport.h"
#include "boardsim.h"
#include "describe/ParameterInfoNode.h"

namespace applettest {

// The board handle every test object is started on.
void* board();

class AppletTest : public ::testing::Test {
 protected:
  // The plug-in file the fixture loads.
  virtual const char* pluginPath() const = 0;

  void SetUp() override;
  void TearDown() override;

  const frametest::Exports& x() const { return plugin_->x(); }

  // Starts an object (slave flag as given); the cell is freed at the end of
  // the test.  `error` receives Std_entry's code.
  void** open(int slave = 0, int* error = nullptr);

  int setInt(void** cell, int id, int32_t v, int dma) {
    return x().Fg_setParameterWithType(cell, id, &v, dma, 1);
  }
  int setDouble(void** cell, int id, double v, int dma) {
    return x().Fg_setParameterWithType(cell, id, &v, dma, 2);
  }
  int setText(void** cell, int id, const std::string& v, int dma) {
    return x().Fg_setParameterWithType(cell, id, v.c_str(), dma, 6);
  }
  int getInt(void** cell, int id, int32_t* v, int dma) {
    return x().Fg_getParameterWithType(cell, id, v, dma, 1);
  }
  int getDouble(void** cell, int id, double* v, int dma) {
    return x().Fg_getParameterWithType(cell, id, v, dma, 2);
  }
  // Starts a master object and answers the hardware writes of its start-up
  // (empty when it did not start).
  std::vector<boardsim::LogEntry> startUpWrites();

  // The text a get answers ("<rc>" prefixed on failure).
  std::string getText(void** cell, int id, int dma);

  // The maximum of an integer node of a port's description as it stands (a
  // failure, and -1, when the port has no such node).
  int64_t nodeMax(void** cell, int id, int port);

  std::unique_ptr<frametest::Plugin> plugin_;
  std::vector<std::unique_ptr<void*>> cells_;
};

// Design paths of a camera port's process and of the shared trigger process.
inline std::string pn(int port, const std::string& rest) {
  return "Device1_Process" + std::to_string(port) + "_" + rest;
}
inline std::string p0(const std::string& rest) { return pn(0, rest); }
inline std::string p1(const std::string& rest) { return pn(1, rest); }
inline std::string trig(const std::string& rest) { return "Device1_Process2_Trigger_" + rest; }

// A configuration file's text with the line of `key` in a port's section
// ("[Port A]", "[Port B]", ...) replaced by `value` (quoted where the line was
// quoted), or removed when `value` is null.  `found` (when given) tells
// whether the line was there.
std::string editConfigKey(const std::string& text, int port, const std::string& key,
                          const char* value, bool* found = nullptr);
// The text without any line of `key`, in every section.
std::string dropConfigKey(const std::string& text, const std::string& key);

// Design writes (DesignSet entries) of a path, in log order.
std::vector<boardsim::LogEntry> designSets(const std::string& path);
// Every design write since the log was cleared, in order: path and integer value.
std::vector<std::pair<std::string, uint64_t>> designWrites();
// Index of the first log entry at or after `from` with that op and path (any
// path when empty), or -1.
long findLog(const std::vector<boardsim::LogEntry>& log, size_t from, boardsim::Op op,
             const std::string& path);
// The same, with the start index last (0 when left out).
inline long findLog(const std::vector<boardsim::LogEntry>& log, boardsim::Op op,
                    const std::string& path, size_t from = 0) {
  return findLog(log, from, op, path);
}
// The hardware writes of a log (design, register and host writes).
std::vector<boardsim::LogEntry> writesOf(const std::vector<boardsim::LogEntry>& all);
// Index of the write that starts port 1's parameter states (its default
// gain), or -1.
long portOneStates(const std::vector<boardsim::LogEntry>& writes);
// The last value written to a design path through a port (DMA index), or
// the kind None when none was written.
boardsim::Value lastWrite(const std::string& path, int dma);

// Every node of a port's description tree, walking the roots and their
// categories: categories and parameters in tree order.
void collectTreeNodes(const ParameterInfoNode* roots,
                      std::vector<const ParameterInfoNode*>* categories,
                      std::vector<const ParameterInfoNode*>* parameters);
// A parameter's node in a port's tree, or null.
const ParameterInfoNode* findTreeNode(const ParameterInfoNode* roots, int id);

}  // namespace applettest

#endif
