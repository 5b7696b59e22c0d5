// What only walnut has, through its exports against the simulated board: the
// high-resolution region in four frame-buffer banks (from one line, in steps
// of 16 pixels), the fill level of four banks, the Full camera's mode codes,
// the gray formats with their trash switch, generator widths in eighths, and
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

class Walnut : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_WALNUT_PLUGIN; }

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
  static std::string bank(int b, const char* field) {
    return "Buffer_0_DRAM_A_" + std::to_string(b) + "_" + field;
  }
};

TEST_F(Walnut, RegionGoesToFourBanks) {
  const struct {
    int id;
    int32_t value;
    const char* field;
  } cases[] = {
      {FG_WIDTH, 16384, "XLength"}, {FG_WIDTH, 32, "XLength"},    {FG_HEIGHT, 65535, "YLength"},
      {FG_HEIGHT, 1, "YLength"},    {FG_XOFFSET, 16, "XOffset"},  {FG_YOFFSET, 1, "YOffset"},
      {FG_YOFFSET, 64511, "YOffset"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    // Banks 0 to 3 in order, and nothing else.
    const std::vector<boardsim::LogEntry> sets = boardsim::log(boardsim::Op::DesignSet);
    ASSERT_EQ(4u, sets.size());
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(p0(bank(b, c.field)), sets[b].path);
      EXPECT_EQ(2, sets[b].valueType);
      EXPECT_EQ(static_cast<uint64_t>(c.value), sets[b].value.integer);
    }
    EXPECT_EQ(c.value, get(cell, c.id));
  }
}

TEST_F(Walnut, LimitsOfTheHighResolutionRegion) {
  struct Step {
    int id;
    int32_t value;
    int code;
  };
  const std::vector<std::vector<Step>> sequences = {
      {{FG_WIDTH, 16, -6000}, {FG_WIDTH, 40, -7080}, {FG_WIDTH, 48, 0}, {FG_XOFFSET, 8, -7080},
       {FG_XOFFSET, 16, 0}, {FG_WIDTH, 16384, -6000}, {FG_WIDTH, 16368, 0}, {FG_XOFFSET, 32, -6000},
       {FG_WIDTH, -16, -6000}, {FG_XOFFSET, -16, -6000}},
      {{FG_HEIGHT, 0, -6000}, {FG_HEIGHT, 1, 0}, {FG_HEIGHT, -1, -6000}, {FG_YOFFSET, 65534, 0},
       {FG_HEIGHT, 2, -6000}, {FG_YOFFSET, 65535, -6000}, {FG_YOFFSET, 0, 0}, {FG_HEIGHT, 65535, 0},
       {FG_YOFFSET, 1, -6000}, {FG_YOFFSET, -1, -6000}},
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
  // The described limits: height from one line, width from 32 in steps of
  // 16; the maxima follow the partner's value and never go below 0.
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, 0);
  const ParameterInfoNode* height = findTreeNode(roots, FG_HEIGHT);
  const ParameterInfoNode* width = findTreeNode(roots, FG_WIDTH);
  ASSERT_NE(nullptr, height);
  ASSERT_NE(nullptr, width);
  EXPECT_EQ(1, height->data.i32.min);
  EXPECT_EQ(32, width->data.i32.min);
  EXPECT_EQ(16, width->data.i32.inc);
  ASSERT_EQ(0, setInt(cell, FG_HEIGHT, 1, 0));
  EXPECT_EQ(65534, nodeMax(cell, FG_YOFFSET));
  ASSERT_EQ(0, setInt(cell, FG_YOFFSET, 65534, 0));
  EXPECT_EQ(1, nodeMax(cell, FG_HEIGHT));
  ASSERT_EQ(0, setInt(cell, FG_WIDTH, 16384, 0));
  EXPECT_EQ(0, nodeMax(cell, FG_XOFFSET));
}

TEST_F(Walnut, FillLevelIsTheFullestOfFourBanksOrAHundredOnOverflow) {
  const struct {
    uint32_t overflow, levels[4], level;
  } cases[] = {{0, {10, 70, 30, 50}, 70}, {0, {0, 0, 0, 90}, 90}, {0, {80, 0, 0, 0}, 80},
               {0, {0, 0, 0, 0}, 0},      {1, {10, 70, 30, 50}, 100}, {2, {5, 6, 7, 3}, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE("overflow " + std::to_string(c.overflow) + " level " + std::to_string(c.level));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    boardsim::scriptValue(p0("Overflow_OverflowOccurred"), boardsim::Value::u(c.overflow));
    for (int b = 0; b < 4; ++b)
      boardsim::scriptValue(p0(bank(b, "FillLevel")), boardsim::Value::u(c.levels[b]));
    EXPECT_EQ(static_cast<int32_t>(c.level), get(cell, FG_FILLLEVEL));
  }
  // A bank that cannot be read passes the host's code.
  for (int b = 0; b < 4; ++b) {
    SCOPED_TRACE(b);
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    boardsim::failPath(p0(bank(b, "FillLevel")), -4242, 1, boardsim::Access::Read);
    int32_t level = 0;
    EXPECT_EQ(-4242, getInt(cell, FG_FILLLEVEL, &level, 0));
    boardsim::clearFailures();
  }
}

TEST_F(Walnut, CameraModesDvalAndOutputFormats) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Write {
    const char* key;
    uint64_t value;
  };
  const struct {
    int id;
    int32_t value;
    std::vector<Write> writes;
  } cases[] = {
      {FG_CAMERA_LINK_CAMTYPE, 310, {{"Camera_FullMode", 1}}},
      {FG_CAMERA_LINK_CAMTYPE, 308, {{"Camera_FullMode", 0}}},
      {FG_USEDVAL, 0, {{"Camera_DvalMode", 0}}},
      {FG_USEDVAL, 1, {{"Camera_DvalMode", 1}}},
      {FG_FORMAT, 1, {{"OutputFormat_FG_FORMAT_SelectSource", 0}, {"OutputFormat_VirtualTrash_EnableTrash_Value", 0}}},
      {FG_FORMAT, 3, {{"OutputFormat_FG_FORMAT_SelectSource", 1}, {"OutputFormat_VirtualTrash_EnableTrash_Value", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    const std::vector<boardsim::LogEntry> sets = boardsim::log(boardsim::Op::DesignSet);
    ASSERT_EQ(c.writes.size(), sets.size());
    for (size_t i = 0; i < sets.size(); ++i) {
      EXPECT_EQ(p0(c.writes[i].key), sets[i].path);
      EXPECT_EQ(c.writes[i].value, sets[i].value.integer);
    }
    EXPECT_EQ(c.value, get(cell, c.id));
  }
  for (int32_t bad : {208, 216, 8, 311, 309})
    EXPECT_EQ(-6000, setInt(cell, FG_CAMERA_LINK_CAMTYPE, bad, 0)) << bad;
  for (int32_t bad : {0, 2, 6, 21}) EXPECT_EQ(-6000, setInt(cell, FG_FORMAT, bad, 0)) << bad;
  EXPECT_EQ(308, get(cell, FG_CAMERA_LINK_CAMTYPE));
  EXPECT_EQ(3, get(cell, FG_FORMAT));
}

// The generator's width registers count eighths of the pixels, the remainder
// dropped: the width, and the width plus the line gap.
TEST_F(Walnut, GeneratorWidthsInEighths) {
  const struct {
    int id;
    int32_t value;
    uint64_t width, lineWidth;
  } cases[] = {{FG_GEN_WIDTH, 1024, 128, 128}, {FG_GEN_LINE_GAP, 12, 128, 129},
               {FG_GEN_WIDTH, 65535, 8191, 8193}, {FG_GEN_WIDTH, 7, 0, 2}};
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
  EXPECT_EQ(7, get(cell, FG_GEN_WIDTH));
}

// Every design write of walnut's own forms: a failure passes the host's code
// and keeps the parameter's old value and the described limits; the banks
// written before the failing one keep the new value.
TEST_F(Walnut, AFailingWriteKeepsTheOldValue) {
  struct Case {
    std::string key;
    int id;
    int32_t value;
  };
  std::vector<Case> cases = {
      {"Camera_FullMode", FG_CAMERA_LINK_CAMTYPE, 310},
      {"Camera_DvalMode", FG_USEDVAL, 0},
      {"OutputFormat_FG_FORMAT_SelectSource", FG_FORMAT, 1},
      {"OutputFormat_VirtualTrash_EnableTrash_Value", FG_FORMAT, 1},
  };
  const struct {
    int id;
    int32_t value;
    const char* field;
  } region[] = {{FG_WIDTH, 512, "XLength"},
                {FG_HEIGHT, 512, "YLength"},
                {FG_XOFFSET, 64, "XOffset"},
                {FG_YOFFSET, 3, "YOffset"}};
  for (const auto& r : region)
    for (int b = 0; b < 4; ++b) cases.push_back({bank(b, r.field), r.id, r.value});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " id " + std::to_string(c.id));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    const int32_t before = get(cell, c.id);
    const int64_t maxima[] = {nodeMax(cell, FG_WIDTH), nodeMax(cell, FG_XOFFSET),
                              nodeMax(cell, FG_HEIGHT), nodeMax(cell, FG_YOFFSET)};
    boardsim::failPath(p0(c.key), -4242, 1, boardsim::Access::Write);
    boardsim::clearLog();
    EXPECT_EQ(-4242, setInt(cell, c.id, c.value, 0));
    boardsim::clearFailures();
    EXPECT_EQ(before, get(cell, c.id));
    const int64_t now[] = {nodeMax(cell, FG_WIDTH), nodeMax(cell, FG_XOFFSET),
                           nodeMax(cell, FG_HEIGHT), nodeMax(cell, FG_YOFFSET)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(maxima[i], now[i]) << i;
    // Nothing is written after the failing path.
    const std::vector<boardsim::LogEntry> sets = boardsim::log(boardsim::Op::DesignSet);
    if (!sets.empty()) {
      EXPECT_EQ(p0(c.key), sets.back().path);
    }
  }
}

}  // namespace
