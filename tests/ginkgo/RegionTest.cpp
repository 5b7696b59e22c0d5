// ginkgo's high-resolution region: lines up to 16384 pixels in steps of 4,
// frames up to 65535 lines, each setter bounded by its partner's value and
// moving its partner's description maximum.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::findTreeNode;
using applettest::lastWrite;
using applettest::pn;
using namespace qx;

// Reads limits from the parameter tree, so the tests can compare what the description offers with
// what the setters accept.
class GinkgoRegion : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_GINKGO_PLUGIN; }

  // Widened to 64 bits so that the -1 for a missing node cannot equal a real unsigned 32-bit
  // maximum.
  int64_t nodeMax(void** cell, int id, int port) {
    const ParameterInfoNode* node = findTreeNode(x().Fg_getParameterInfo(cell, port), id);
    EXPECT_NE(nullptr, node) << id;
    return node != nullptr ? static_cast<int64_t>(node->data.u32.max) : -1;
  }
};

// One set and the code it must return; 0 means the value is taken, any other code that the old
// value stays.
struct Step {
  int id;
  int32_t value;
  int code;
};

// Range comes before step: 16386 is off the step of 4 as well, yet gives -6000, while 6 lies in
// range and gives -7080. The range shrinks with the partner: at width 1024 the x offset ends at
// 16384 - 1024 = 15360, and from there width 1028 is refused.
TEST_F(GinkgoRegion, SettersCheckRangeThenStepAgainstThePartner) {
  // Sequences on a fresh object (width 1024 x height 1024, offsets 0).
  const std::vector<std::vector<Step>> sequences = {
      {{FG_WIDTH, 16384, 0}, {FG_WIDTH, 16388, -6000}, {FG_WIDTH, 16386, -6000},
       {FG_WIDTH, 6, -7080}, {FG_WIDTH, 2, -6000}, {FG_WIDTH, -4, -6000}, {FG_WIDTH, 4, 0}},
      {{FG_WIDTH, 16384, 0}, {FG_XOFFSET, 4, -6000}, {FG_WIDTH, 1024, 0},
       {FG_XOFFSET, 15360, 0}, {FG_XOFFSET, 15364, -6000}, {FG_XOFFSET, 2, -7080},
       {FG_WIDTH, 1028, -6000}},
      {{FG_HEIGHT, 1, -6000}, {FG_HEIGHT, 2, 0}, {FG_HEIGHT, 65535, 0}, {FG_YOFFSET, 1, -6000},
       {FG_HEIGHT, 1024, 0}, {FG_YOFFSET, 3, 0}, {FG_YOFFSET, 64511, 0},
       {FG_YOFFSET, 64512, -6000}, {FG_HEIGHT, 1025, -6000}, {FG_YOFFSET, -1, -6000}},
  };
  // Steps build on the ones before them, so their order matters and each sequence needs its own
  // object. Both ports run on that object, so port 1 passes only if port 0's steps left its region
  // alone.
  for (size_t s = 0; s < sequences.size(); ++s) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < 2; ++port) {
      for (const Step& step : sequences[s]) {
        SCOPED_TRACE("sequence " + std::to_string(s) + " port " + std::to_string(port) + " id " +
                     std::to_string(step.id) + " value " + std::to_string(step.value));
        int32_t before = 0;
        ASSERT_EQ(0, getInt(cell, step.id, &before, port));
        EXPECT_EQ(step.code, setInt(cell, step.id, step.value, port));
        int32_t now = 0;
        ASSERT_EQ(0, getInt(cell, step.id, &now, port));
        EXPECT_EQ(step.code == 0 ? step.value : before, now);
      }
    }
  }
}

// A partner's maximum is the full size less the value just set: width 1000 leaves 16384 - 1000 =
// 15384 for the x offset, height 60000 leaves 65535 - 60000 = 5535 for the y offset.
TEST_F(GinkgoRegion, EachSetWritesItsBufferValueAndMovesThePartnersMaximum) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const struct {
    int id;
    int32_t value;
    const char* design;
    int partner;
    int64_t partnerMax;
  } cases[] = {
      {FG_WIDTH, 1000, "Buffer_0_DRAM_A_0_XLength", FG_XOFFSET, 15384},
      {FG_XOFFSET, 384, "Buffer_0_DRAM_A_0_XOffset", FG_WIDTH, 16000},
      {FG_HEIGHT, 60000, "Buffer_0_DRAM_A_0_YLength", FG_YOFFSET, 5535},
      {FG_YOFFSET, 35, "Buffer_0_DRAM_A_0_YOffset", FG_HEIGHT, 65500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.design);
    // Taken before the set, as the reference for port 1 afterwards.
    const int64_t otherPort = nodeMax(cell, c.partner, 1);
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    EXPECT_EQ(static_cast<uint64_t>(c.value), lastWrite(pn(0, c.design), 0).integer);
    EXPECT_EQ(c.partnerMax, nodeMax(cell, c.partner, 0));
    EXPECT_EQ(otherPort, nodeMax(cell, c.partner, 1)) << "port 1 unchanged";
  }
  // The design has no shading window to follow the region.
  for (const auto& e : boardsim::log(boardsim::Op::DesignSet))
    EXPECT_EQ(std::string::npos, e.path.find("Shading")) << e.path;
}

TEST_F(GinkgoRegion, AFailedWriteKeepsTheValueAndTheLimits) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const int64_t yMax = nodeMax(cell, FG_YOFFSET, 1);
  boardsim::failPath(pn(1, "Buffer_0_DRAM_A_0_YLength"), -4242, 1, boardsim::Access::Write);
  // 2000 is a valid height, so the code can only come from the injected failure.
  EXPECT_EQ(-4242, setInt(cell, FG_HEIGHT, 2000, 1));
  boardsim::clearFailures();
  int32_t height = 0;
  ASSERT_EQ(0, getInt(cell, FG_HEIGHT, &height, 1));
  EXPECT_EQ(1024, height);
  // A height of 2000 would have lowered this maximum to 65535 - 2000 = 63535.
  EXPECT_EQ(yMax, nodeMax(cell, FG_YOFFSET, 1));
}

}  // namespace
