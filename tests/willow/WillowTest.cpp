// What only willow has, through its exports against the simulated board: the
// x offset put back after a failing width rewrite, the output formats with
// their trash switch, 8-bit shading planes that hold 10-bit offsets and
// 6-bit-fraction gains with dead pixels marked 255 (from reference images and
// line by line), and a design without an image generator whose registers are
// never touched.  Its div-16 frame-buffer region, with the limits that follow
// the partner, is rows of its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "FrameTestSupport.h"
#include "params/ParameterIds.h"
#include "pictio.h"

namespace {

using namespace qx;
using boardsim::Op;

using Writes = std::vector<std::pair<std::string, uint64_t>>;

std::string camera(const std::string& rest) { return "Device1_Process0_" + rest; }

class Willow : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_WILLOW_PLUGIN; }

  static Writes writes() { return applettest::designWrites(); }
};

// ---------------------------------------------------------------- region

// A failing write inside the x offset's width rewrite puts the offset back.
TEST_F(Willow, AFailedLineRewriteRestoresTheXOffset) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  boardsim::failPath(camera("Buffer_0_DRAM_A_1_XLength"), -2075, 1, boardsim::Access::Write);
  EXPECT_EQ(-2075, setInt(cell, FG_XOFFSET, 32, 0));
  int32_t v = -1;
  ASSERT_EQ(0, getInt(cell, FG_XOFFSET, &v, 0));
  EXPECT_EQ(0, v);
  ASSERT_EQ(0, getInt(cell, FG_WIDTH, &v, 0));
  EXPECT_EQ(1024, v);
}

// ---------------------------------------------------------------- formats

TEST_F(Willow, FormatsWriteTheSelectorThenTheTrashSwitch) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Case {
    int32_t value;
    int rc;
    Writes expected;
  };
  const Case cases[] = {
      {21, 0, {{camera("OutputFormat_FG_FORMAT_SelectSource"), 2}, {camera("OutputFormat_VirtualTrash_EnableTrash_Value"), 1}}},
      {1, 0, {{camera("OutputFormat_FG_FORMAT_SelectSource"), 0}, {camera("OutputFormat_VirtualTrash_EnableTrash_Value"), 0}}},
      {3, 0, {{camera("OutputFormat_FG_FORMAT_SelectSource"), 1}, {camera("OutputFormat_VirtualTrash_EnableTrash_Value"), 1}}},
      {2, -6000, {}},
      {6, -6000, {}},
  };
  int32_t stored = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    boardsim::clearLog();
    EXPECT_EQ(c.rc, setInt(cell, FG_FORMAT, c.value, 0));
    EXPECT_EQ(c.expected, writes());
    if (c.rc == 0) stored = c.value;
    int32_t v = 0;
    ASSERT_EQ(0, getInt(cell, FG_FORMAT, &v, 0));
    EXPECT_EQ(stored, v);
  }
}

// ---------------------------------------------------------------- no generator

// The design's register file is offered through direct register access, but
// willow has no image generator: nothing is written to or read from a
// register at start-up, by any parameter, by a configuration round trip or a
// shading apply.
TEST_F(Willow, NoRegisterIsEverTouched) {
  frametest::ScopedEnv dra("KOVA_ENABLE_DRA", "1");
  boardsim::clearLog();
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_GT(x().Fg_getParameterIdByName(cell, "DRA_AAGenEnable"), 1000000);
  for (int id : {30099, 30100, 30101, 30102, 30103, 30104, 30112, 30113}) {
    int32_t v = 0;
    EXPECT_EQ(-2070, setInt(cell, id, 1, 0)) << id;
    EXPECT_EQ(-2070, getInt(cell, id, &v, 0)) << id;
  }
  ASSERT_EQ(0, setInt(cell, FG_WIDTH, 512, 0));
  ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 32, 0));
  ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, 311, 0));
  ASSERT_EQ(0, setInt(cell, FG_AREATRIGGERMODE, 2, 0));
  frametest::TempDir dir;
  const std::string file = dir.file("willow.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, file.c_str()));
  ASSERT_EQ(0, x().Fg_loadConfig(cell, file.c_str()));
  EXPECT_TRUE(boardsim::log(Op::RegisterWrite).empty());
  EXPECT_TRUE(boardsim::log(Op::RegisterRead).empty());
}

// Shading from references and line by line runs in the shared byte-plane
// shading suite with willow's record (10-bit offsets, normalised to 1023).

// The dead-pixel replacement follows its switch at start-up and on a load.
TEST_F(Willow, DeadPixelReplacementFollowsTheSwitch) {
  const std::string replace = camera("NoiseFilter_EnableDeadPixelReplacement_Value");
  boardsim::clearLog();
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_FALSE(applettest::designSets(replace).empty()) << "written at start-up";
  EXPECT_EQ(0u, applettest::lastWrite(replace, 0).integer);
  ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 0));
  frametest::TempDir dir;
  const std::string file = dir.file("on.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, file.c_str()));
  void** other = open();
  ASSERT_NE(nullptr, *other);
  boardsim::clearLog();
  ASSERT_EQ(0, x().Fg_loadConfig(other, file.c_str()));
  ASSERT_FALSE(applettest::designSets(replace).empty()) << "applied on load";
  EXPECT_EQ(1u, applettest::lastWrite(replace, 0).integer);
}

}  // namespace
