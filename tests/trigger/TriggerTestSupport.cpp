/*
 * Loads the test applet as a plug-in, opens it on the simulated board and drives it through its
 * exported functions, so that the tests see the same return codes as a host. SetUp resets the
 * board, loads the plug-in, opens the cell and finally clears the log, which keeps start-up writes
 * out of the test's view. TearDown goes the other way. The write helpers turn the board's log into
 * short records; the log keeps growing until it is cleared, so a test clears it just before the
 * step it checks.
 */
#include "TriggerTestSupport.h"

#include <cstring>
#include <ostream>

namespace triggertest {

namespace {

int gBoard = 0;

// Turns "Device1_Process2_Trigger_TriggerCam0_X" into "TriggerCam0_X". A path without the expected
// head or "_Trigger_" comes back unchanged.
std::string stripPrefix(const std::string& path) {
  const std::string head = "Device1_Process";
  const std::string tail = "_Trigger_";
  if (path.compare(0, head.size(), head) == 0) {
    const size_t at = path.find(tail);
    if (at != std::string::npos) return path.substr(at + tail.size());
  }
  return path;
}

// Searches depth first and compares identifiers on leaves only, so a category's own id is not
// matched. The node must not be null, but null children are skipped.
const ParameterInfoNode* findIn(const ParameterInfoNode* node, int id) {
  if (node->kind != PI_CATEGORY) return node->id == id ? node : nullptr;
  for (int i = 0; i < node->data.category.childCount; ++i) {
    const ParameterInfoNode* child = node->data.category.children[i];
    if (child == nullptr) continue;
    if (const ParameterInfoNode* hit = findIn(child, id)) return hit;
  }
  return nullptr;
}

// Follows the chain of roots. A null root gives null, which access() reports as -1.
const ParameterInfoNode* findNode(const ParameterInfoNode* root, int id) {
  for (const ParameterInfoNode* node = root; node != nullptr; node = node->nextRoot) {
    if (const ParameterInfoNode* hit = findIn(node, id)) return hit;
  }
  return nullptr;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Write& w) {
  return os << "{" << w.path << ", dma " << w.dma << ", " << w.value << "}";
}

std::vector<Write> designWrites() {
  std::vector<Write> out;
  for (const auto& e : boardsim::log(boardsim::Op::DesignSet)) {
    out.push_back(Write{stripPrefix(e.path), e.dma, e.value.integer});
  }
  return out;
}

std::vector<Write> designWritesTo(const std::string& part) {
  std::vector<Write> out;
  for (const Write& w : designWrites()) {
    if (w.path.find(part) != std::string::npos) out.push_back(w);
  }
  return out;
}

size_t designReads() { return boardsim::log(boardsim::Op::DesignGet).size(); }

void TriggerApplet::SetUp() {
  boardsim::reset();
  plugin_ = std::make_unique<frametest::Plugin>(single_ ? QX_TRIGGERTEST_SINGLE_PLUGIN
                                                        : QX_TRIGGERTEST_PLUGIN);
  ASSERT_TRUE(plugin_->loaded()) << plugin_->error();
  // A marker value: the later check for 0 shows that Std_entry really stored a code on success.
  int error = 12345;
  cell_ = x().Std_entry(&gBoard, &error, 0);
  ASSERT_NE(nullptr, cell_) << "Std_entry failed with " << error;
  ASSERT_EQ(0, error);
  boardsim::clearLog();
}

void TriggerApplet::TearDown() {
  // The grabber is freed before the plug-in is released because the export lives in the plug-in.
  // The guards matter since the test framework runs TearDown even after a failed assertion in
  // SetUp.
  if (plugin_ && plugin_->loaded() && cell_ != nullptr) x().Fg_FreeGrabber(&cell_);
  plugin_.reset();
}

std::string TriggerApplet::prefix() const {
  return single_ ? "Device1_Process1_Trigger_" : "Device1_Process2_Trigger_";
}

int TriggerApplet::setInt(int id, int32_t value, int port) {
  // The last argument names the type behind the pointer: 0 for a 32-bit integer here, 2 for a
  // double in setDouble.
  return x().Fg_setParameterWithType(&cell_, id, &value, port, 0);
}

int TriggerApplet::setDouble(int id, double value, int port) {
  return x().Fg_setParameterWithType(&cell_, id, &value, port, 2);
}

int32_t TriggerApplet::getInt(int id, int port) {
  // Returned if the get writes nothing. The check is non-fatal, so the test goes on with this
  // conspicuous number.
  int32_t v = -77777;
  EXPECT_EQ(0, x().Fg_getParameterWithType(&cell_, id, &v, port, 0)) << "get " << id;
  return v;
}

double TriggerApplet::getDouble(int id, int port) {
  double v = -77777.0;
  EXPECT_EQ(0, x().Fg_getParameterWithType(&cell_, id, &v, port, 2)) << "get " << id;
  return v;
}

int TriggerApplet::getCode(int id, int port) {
  // Eight bytes, enough room for either an integer or a double result.
  uint64_t scratch = 0;
  return x().Fg_getParameterWithType(&cell_, id, &scratch, port, 0);
}

int TriggerApplet::access(int id, int port) {
  const ParameterInfoNode* root = x().Fg_getParameterInfo(&cell_, port);
  const ParameterInfoNode* node = findNode(root, id);
  return node != nullptr ? node->accessMode : -1;
}

uint32_t TriggerApplet::nodeMin(int id, int port) {
  const ParameterInfoNode* node = findNode(x().Fg_getParameterInfo(&cell_, port), id);
  EXPECT_NE(nullptr, node);
  // Reads the integer limits without looking at the node's kind, so the id must name an integer
  // parameter.
  return node != nullptr ? node->data.u32.min : 0;
}

uint32_t TriggerApplet::nodeMax(int id, int port) {
  const ParameterInfoNode* node = findNode(x().Fg_getParameterInfo(&cell_, port), id);
  EXPECT_NE(nullptr, node);
  return node != nullptr ? node->data.u32.max : 0;
}

}  // namespace triggertest
