// What only yew has, through its exports against the simulated board: walnut's
// tables run with yew's own profile and binding.  The high-resolution region
// in two frame-buffer banks (from four lines, in steps of 8 pixels), the
// Medium camera codes, the gray formats without a trash switch, the bit
// alignment, generator widths in quarters, the 4096-entry gray LUT, and
// failing design writes of each.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::findTreeNode;
using applettest::lastWrite;
using applettest::p0;
using namespace qx;

class Yew : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_YEW_PLUGIN; }

  int64_t nodeMax(void** cell, int id) {
    const ParameterInfoNode* node = findTreeNode(x().Fg_getParameterInfo(cell, 0), id);
    EXPECT_NE(nullptr, node) << id;
    return node != nullptr ? static_cast<int64_t>(node->data.i32.max) : -1;
  }
  int32_t get(void** cell, int id) {
    int32_t v = -1;
    EXPECT_EQ(0, getInt(cell, id, &v, 0)) << id;
    return v;
  }
};

TEST_F(Yew, RegionGoesToBothBanks) {
  const struct {
    int id;
    int32_t value;
    const char* field;
  } cases[] = {
      {FG_WIDTH, 16384, "XLength"}, {FG_WIDTH, 16, "XLength"},   {FG_HEIGHT, 65535, "YLength"},
      {FG_HEIGHT, 4, "YLength"},    {FG_XOFFSET, 8, "XOffset"},  {FG_YOFFSET, 1, "YOffset"},
      {FG_YOFFSET, 64511, "YOffset"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    const std::vector<boardsim::LogEntry> sets = boardsim::log(boardsim::Op::DesignSet);
    ASSERT_EQ(2u, sets.size());
    for (int bank = 0; bank < 2; ++bank) {
      EXPECT_EQ(p0("Buffer_0_DRAM_A_" + std::to_string(bank) + "_" + c.field), sets[bank].path);
      EXPECT_EQ(2, sets[bank].valueType);
      EXPECT_EQ(static_cast<uint64_t>(c.value), sets[bank].value.integer);
    }
    EXPECT_EQ(c.value, get(cell, c.id));
  }
}

TEST_F(Yew, LimitsOfTheHighResolutionRegion) {
  struct Step {
    int id;
    int32_t value;
    int code;
  };
  const std::vector<std::vector<Step>> sequences = {
      {{FG_WIDTH, 8, -6000}, {FG_WIDTH, 16380, -7080}, {FG_WIDTH, 16384, 0}, {FG_XOFFSET, 8, -6000},
       {FG_WIDTH, 1024, 0}, {FG_XOFFSET, 4, -7080}, {FG_XOFFSET, 8, 0}, {FG_WIDTH, 16384, -6000},
       {FG_WIDTH, 16376, 0}, {FG_WIDTH, -8, -6000}, {FG_XOFFSET, -8, -6000}},
      {{FG_HEIGHT, 3, -6000}, {FG_HEIGHT, 4, 0}, {FG_HEIGHT, -1, -6000}, {FG_YOFFSET, 65531, 0},
       {FG_YOFFSET, 65532, -6000}, {FG_HEIGHT, 5, -6000}, {FG_YOFFSET, 0, 0}, {FG_HEIGHT, 65535, 0},
       {FG_YOFFSET, 1, -6000}},
  };
  for (size_t s = 0; s < sequences.size(); ++s) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (const Step& step : sequences[s]) {
      SCOPED_TRACE("sequence " + std::to_string(s) + " id " + std::to_string(step.id) + " value " +
                   std::to_string(step.value));
      const int32_t before = get(cell, step.id);
      EXPECT_EQ(step.code, setInt(cell, step.id, step.value, 0));
      EXPECT_EQ(step.code == 0 ? step.value : before, get(cell, step.id));
    }
  }
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, 0);
  const ParameterInfoNode* height = findTreeNode(roots, FG_HEIGHT);
  ASSERT_NE(nullptr, height);
  EXPECT_EQ(4, height->data.i32.min);
  ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 8, 0));
  EXPECT_EQ(16376, nodeMax(cell, FG_WIDTH));
  ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 0, 0));
  ASSERT_EQ(0, setInt(cell, FG_WIDTH, 16384, 0));
  EXPECT_EQ(0, nodeMax(cell, FG_XOFFSET));
}

TEST_F(Yew, CameraTypesFormatsAndAlignment) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const struct {
    int id;
    int32_t value;
    const char* key;
    uint64_t code;
  } cases[] = {
      {FG_CAMERA_LINK_CAMTYPE, 212, "Camera_Format", 2},
      {FG_CAMERA_LINK_CAMTYPE, 210, "Camera_Format", 1},
      {FG_CAMERA_LINK_CAMTYPE, 208, "Camera_Format", 0},
      {FG_FORMAT, 1, "OutputFormat_FG_FORMAT_SelectSource", 0},
      {FG_FORMAT, 3, "OutputFormat_FG_FORMAT_SelectSource", 1},
      {FG_BITALIGNMENT, 0, "OutputFormat_FG_BITALIGNMENT_Value", 0},
      {FG_BITALIGNMENT, 1, "OutputFormat_FG_BITALIGNMENT_Value", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    const std::vector<boardsim::LogEntry> sets = boardsim::log(boardsim::Op::DesignSet);
    ASSERT_EQ(1u, sets.size());  // no trash switch after the output format
    EXPECT_EQ(p0(c.key), sets[0].path);
    EXPECT_EQ(c.code, sets[0].value.integer);
    EXPECT_EQ(c.value, get(cell, c.id));
  }
  for (int32_t bad : {214, 308, 216, 8})
    EXPECT_EQ(-6000, setInt(cell, FG_CAMERA_LINK_CAMTYPE, bad, 0)) << bad;
  for (int32_t bad : {0, 2, 6}) EXPECT_EQ(-6000, setInt(cell, FG_FORMAT, bad, 0)) << bad;
  EXPECT_EQ(-6000, setInt(cell, FG_BITALIGNMENT, 2, 0));
  EXPECT_EQ(208, get(cell, FG_CAMERA_LINK_CAMTYPE));
}

// The generator's width registers count quarters of the pixels, the
// remainder dropped.
TEST_F(Yew, GeneratorWidthsInQuarters) {
  const struct {
    int id;
    int32_t value;
    uint64_t width, lineWidth;
  } cases[] = {{FG_GEN_WIDTH, 1024, 256, 257}, {FG_GEN_WIDTH, 6, 1, 2},
               {FG_GEN_LINE_GAP, 10, 1, 4}, {FG_GEN_WIDTH, 65535, 16383, 16386}};
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    const auto regs = boardsim::log(boardsim::Op::RegisterWrite);
    ASSERT_EQ(2u, regs.size());
    EXPECT_EQ(c.width, regs[0].registerValue);      // AAGenWidth
    EXPECT_EQ(c.lineWidth, regs[1].registerValue);  // AAGenLineWidth
  }
  EXPECT_EQ(-6000, setInt(cell, FG_GEN_WIDTH, 65536, 0));
}

// Every design write of yew's own forms: a failure passes the host's code
// and keeps the parameter's old value and the described limits.
TEST_F(Yew, AFailingWriteKeepsTheOldValue) {
  const struct {
    const char* key;
    int id;
    int32_t value;
  } cases[] = {
      {"Camera_Format", FG_CAMERA_LINK_CAMTYPE, 212},
      {"Camera_UseDval", FG_USEDVAL, 0},
      {"Buffer_0_DRAM_A_0_XLength", FG_WIDTH, 512},
      {"Buffer_0_DRAM_A_1_XLength", FG_WIDTH, 512},
      {"Buffer_0_DRAM_A_0_YLength", FG_HEIGHT, 512},
      {"Buffer_0_DRAM_A_1_YLength", FG_HEIGHT, 512},
      {"Buffer_0_DRAM_A_0_XOffset", FG_XOFFSET, 64},
      {"Buffer_0_DRAM_A_1_XOffset", FG_XOFFSET, 64},
      {"Buffer_0_DRAM_A_0_YOffset", FG_YOFFSET, 3},
      {"Buffer_0_DRAM_A_1_YOffset", FG_YOFFSET, 3},
      {"OutputFormat_FG_FORMAT_SelectSource", FG_FORMAT, 1},
      {"OutputFormat_FG_BITALIGNMENT_Value", FG_BITALIGNMENT, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " id " + std::to_string(c.id));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    const int32_t before = get(cell, c.id);
    const int64_t maxima[] = {nodeMax(cell, FG_WIDTH), nodeMax(cell, FG_XOFFSET),
                              nodeMax(cell, FG_HEIGHT), nodeMax(cell, FG_YOFFSET)};
    boardsim::failPath(p0(c.key), -4242, 1, boardsim::Access::Write);
    EXPECT_EQ(-4242, setInt(cell, c.id, c.value, 0));
    boardsim::clearFailures();
    EXPECT_EQ(before, get(cell, c.id));
    const int64_t now[] = {nodeMax(cell, FG_WIDTH), nodeMax(cell, FG_XOFFSET),
                           nodeMax(cell, FG_HEIGHT), nodeMax(cell, FG_YOFFSET)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(maxima[i], now[i]) << i;
  }
}

}  // namespace
