// What only tupelo has, through its exports against the simulated board: the
// Medium RGB camera codes, the colour output formats without a trash switch
// and generator widths in pixels.  Its region (two frame-buffer banks) and
// failing design writes are rows of its record.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::p0;
using namespace qx;

class Tupelo : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_TUPELO_PLUGIN; }

  int32_t get(void** cell, int id) {
    int32_t v = -1;
    EXPECT_EQ(0, getInt(cell, id, &v, 0)) << id;
    return v;
  }
};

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

}  // namespace
