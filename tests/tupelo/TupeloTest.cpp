// What only tupelo has, through its exports against the simulated board: the
// high-resolution region in two frame-buffer banks, the Medium RGB camera
// codes, the colour output formats without a trash switch, generator widths
// in pixels, and failing design writes of each.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::findTreeNode;
using applettest::lastWrite;
using applettest::p0;
using namespace qx;

class Tupelo : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_TUPELO_PLUGIN; }

  int64_t nodeMax(void** cell, int id) {
    const ParameterInfoNode* node = findTreeNode(x().Fg_getParameterInfo(cell, 0), id);
    EXPECT_NE(nullptr, node) << id;
    return node != nullptr ? static_cast<int64_t>(node->data.i32.max) : -1;
  }
  uint64_t written(const std::string& key) { return lastWrite(p0(key), 0).integer; }
  int32_t get(void** cell, int id) {
    int32_t v = -1;
    EXPECT_EQ(0, getInt(cell, id, &v, 0)) << id;
    return v;
  }
};

TEST_F(Tupelo, RegionGoesToBothBanks) {
  const struct {
    int id;
    int32_t value;
    const char* field;
  } cases[] = {
      {FG_WIDTH, 16384, "XLength"}, {FG_WIDTH, 4, "XLength"},   {FG_HEIGHT, 65535, "YLength"},
      {FG_HEIGHT, 2, "YLength"},    {FG_XOFFSET, 4, "XOffset"}, {FG_YOFFSET, 1, "YOffset"},
      {FG_YOFFSET, 64511, "YOffset"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    // Bank 0, then bank 1, and nothing else.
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

TEST_F(Tupelo, LimitsOfTheHighResolutionRegion) {
  struct Step {
    int id;
    int32_t value;
    int code;
  };
  const std::vector<std::vector<Step>> sequences = {
      {{FG_WIDTH, 2, -6000}, {FG_WIDTH, 6, -7080}, {FG_WIDTH, 16384, 0}, {FG_XOFFSET, 4, -6000},
       {FG_XOFFSET, 0, 0}, {FG_WIDTH, 16388, -6000}, {FG_WIDTH, -4, -6000}, {FG_WIDTH, 1024, 0},
       {FG_XOFFSET, 15360, 0}, {FG_XOFFSET, 2, -7080}, {FG_XOFFSET, -4, -6000},
       {FG_WIDTH, 1028, -6000}},
      {{FG_HEIGHT, 1, -6000}, {FG_HEIGHT, 0, -6000}, {FG_HEIGHT, -1, -6000},
       {FG_HEIGHT, 65535, 0}, {FG_YOFFSET, 1, -6000}, {FG_HEIGHT, 1000, 0},
       {FG_YOFFSET, 64535, 0}, {FG_YOFFSET, 64536, -6000}, {FG_HEIGHT, 1001, -6000},
       {FG_YOFFSET, -1, -6000}},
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
  // The described maxima follow the partner's value.
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_WIDTH, 16384, 0));
  EXPECT_EQ(0, nodeMax(cell, FG_XOFFSET));
  ASSERT_EQ(0, setInt(cell, FG_WIDTH, 4000, 0));
  ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 8000, 0));
  EXPECT_EQ(8384, nodeMax(cell, FG_WIDTH));
  EXPECT_EQ(12384, nodeMax(cell, FG_XOFFSET));
  ASSERT_EQ(0, setInt(cell, FG_HEIGHT, 65535, 0));
  EXPECT_EQ(0, nodeMax(cell, FG_YOFFSET));
  ASSERT_EQ(0, setInt(cell, FG_HEIGHT, 35, 0));
  ASSERT_EQ(0, setInt(cell, FG_YOFFSET, 65500, 0));
  EXPECT_EQ(35, nodeMax(cell, FG_HEIGHT));
  EXPECT_EQ(65500, nodeMax(cell, FG_YOFFSET));
}

TEST_F(Tupelo, CameraTypesAndOutputFormats) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const struct {
    int id;
    int32_t value;
    const char* key;
    uint64_t code;
  } cases[] = {
      {FG_CAMERA_LINK_CAMTYPE, 218, "Camera_Format", 2},
      {FG_CAMERA_LINK_CAMTYPE, 216, "Camera_Format", 1},
      {FG_FORMAT, 6, "OutputFormat_FG_FORMAT_SelectSource", 0},
      {FG_FORMAT, 2, "OutputFormat_FG_FORMAT_SelectSource", 1},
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
  // Medium gray, Base and Full types, and gray or Bayer formats are not tupelo's.
  for (int32_t bad : {208, 212, 8, 308, 220})
    EXPECT_EQ(-6000, setInt(cell, FG_CAMERA_LINK_CAMTYPE, bad, 0)) << bad;
  for (int32_t bad : {0, 1, 3, 21}) EXPECT_EQ(-6000, setInt(cell, FG_FORMAT, bad, 0)) << bad;
  EXPECT_EQ(216, get(cell, FG_CAMERA_LINK_CAMTYPE));
  EXPECT_EQ(2, get(cell, FG_FORMAT));
}

// The generator's width registers count pixels: the width, and the width
// plus the line gap.
TEST_F(Tupelo, GeneratorWidthsInPixels) {
  const struct {
    int id;
    int32_t value;
    uint64_t width, lineWidth;
  } cases[] = {{FG_GEN_WIDTH, 1024, 1024, 1028}, {FG_GEN_LINE_GAP, 12, 1024, 1036},
               {FG_GEN_WIDTH, 65535, 65535, 65547}, {FG_GEN_WIDTH, 1, 1, 13}};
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
    EXPECT_EQ(static_cast<int32_t>(c.lineWidth), get(cell, FG_GEN_LINE_WIDTH));
  }
  EXPECT_EQ(-6000, setInt(cell, FG_GEN_WIDTH, 65536, 0));
  EXPECT_EQ(1, get(cell, FG_GEN_WIDTH));
}

// Every design write of tupelo's own forms: a failure passes the host's code
// and keeps the parameter's old value and the described limits.
TEST_F(Tupelo, AFailingWriteKeepsTheOldValue) {
  const struct {
    const char* key;
    int id;
    int32_t value;
  } cases[] = {
      {"Camera_Format", FG_CAMERA_LINK_CAMTYPE, 218},
      {"Buffer_0_DRAM_A_0_XLength", FG_WIDTH, 512},
      {"Buffer_0_DRAM_A_1_XLength", FG_WIDTH, 512},
      {"Buffer_0_DRAM_A_0_YLength", FG_HEIGHT, 512},
      {"Buffer_0_DRAM_A_1_YLength", FG_HEIGHT, 512},
      {"Buffer_0_DRAM_A_0_XOffset", FG_XOFFSET, 64},
      {"Buffer_0_DRAM_A_1_XOffset", FG_XOFFSET, 64},
      {"Buffer_0_DRAM_A_0_YOffset", FG_YOFFSET, 3},
      {"Buffer_0_DRAM_A_1_YOffset", FG_YOFFSET, 3},
      {"OutputFormat_FG_FORMAT_SelectSource", FG_FORMAT, 6},
      {"Camera_UseDval", FG_USEDVAL, 0},
      {"OutputFormat_FG_BITALIGNMENT_Value", FG_BITALIGNMENT, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " id " + std::to_string(c.id));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    const int32_t before = get(cell, c.id);
    const int64_t widthMax = nodeMax(cell, FG_WIDTH);
    const int64_t xOffsetMax = nodeMax(cell, FG_XOFFSET);
    const int64_t heightMax = nodeMax(cell, FG_HEIGHT);
    const int64_t yOffsetMax = nodeMax(cell, FG_YOFFSET);
    boardsim::failPath(p0(c.key), -4242, 1, boardsim::Access::Write);
    EXPECT_EQ(-4242, setInt(cell, c.id, c.value, 0));
    boardsim::clearFailures();
    EXPECT_EQ(before, get(cell, c.id));
    EXPECT_EQ(widthMax, nodeMax(cell, FG_WIDTH));
    EXPECT_EQ(xOffsetMax, nodeMax(cell, FG_XOFFSET));
    EXPECT_EQ(heightMax, nodeMax(cell, FG_HEIGHT));
    EXPECT_EQ(yOffsetMax, nodeMax(cell, FG_YOFFSET));
  }
}

}  // namespace
