// What only yew has, through its exports against the simulated board: walnut's
// tables run with yew's own profile and binding.  The Medium camera codes, the
// gray formats without a trash switch, the bit alignment and generator widths
// in quarters.  Its region (two frame-buffer banks, from four lines, in steps
// of 8 pixels) and failing design writes are rows of its record.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::p0;
using namespace qx;

class Yew : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_YEW_PLUGIN; }

  int32_t get(void** cell, int id) {
    int32_t v = -1;
    EXPECT_EQ(0, getInt(cell, id, &v, 0)) << id;
    return v;
  }
};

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

}  // namespace
