// What only walnut has, through its exports against the simulated board: the
// fill level of four banks, the Full camera's mode codes, the gray formats
// with their trash switch and generator widths in eighths.  Its region (four
// frame-buffer banks, from one line, in steps of 16 pixels) and failing design
// writes are rows of its record.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::lastWrite;
using applettest::p0;
using namespace qx;

class Walnut : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_WALNUT_PLUGIN; }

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

}  // namespace
