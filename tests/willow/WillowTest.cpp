// What only willow has, through its exports against the simulated board: the
// div-16 frame-buffer region, the output formats with their trash switch,
// 8-bit shading planes that hold 10-bit offsets and 6-bit-fraction gains with
// dead pixels marked 255 (from reference images and line by line), and a
// design without an image generator whose registers are never touched.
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

struct RegionCase {
  const char* what;
  std::vector<std::pair<int, int32_t>> before;  // accepted first
  int id;
  int32_t value;
  int rc;
  Writes expected;  // nothing for a refusal
};

Writes widthWrites(uint32_t end, uint32_t bank, uint32_t shading) {
  return {{camera("Buffer_0_XLengthPlusOffsetDiv16_Number"), end},
          {camera("Buffer_0_DRAM_A_0_XLength"), bank},
          {camera("Buffer_0_DRAM_A_1_XLength"), bank},
          {camera("Shading_ShadingBuffer_0_XLength"), shading},
          {camera("Shading_ShadingBuffer_0_UpdateROI"), 1},
          {camera("Shading_ShadingBuffer_1_XLength"), shading},
          {camera("Shading_ShadingBuffer_1_UpdateROI"), 1}};
}

Writes joined(Writes a, const Writes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Willow, RegionWritesTheDiv16FrameBufferAndBothShadingBuffers) {
  const RegionCase cases[] = {
      {"smallest width", {}, FG_WIDTH, 32, 0, widthWrites(2, 36, 4)},
      {"line end a multiple of 12", {}, FG_WIDTH, 96, 0, widthWrites(6, 96, 12)},
      {"line end rounded up to 12", {{FG_XOFFSET, 16}}, FG_WIDTH, 1024, 0, widthWrites(65, 1044, 128)},
      {"width below the minimum", {}, FG_WIDTH, 16, -6000, {}},
      {"width off the step", {}, FG_WIDTH, 40, -7080, {}},
      {"width past the bound", {{FG_XOFFSET, 16}}, FG_WIDTH, 4096, -6000, {}},
      {"negative width", {}, FG_WIDTH, -16, -6000, {}},
      {"x offset rewrites the width",
       {{FG_WIDTH, 1024}},
       FG_XOFFSET,
       16,
       0,
       joined(joined({{camera("Buffer_0_XOffsetDiv16_Number"), 1}}, widthWrites(65, 1044, 128)),
              {{camera("Shading_ShadingBuffer_0_XOffset"), 2},
               {camera("Shading_ShadingBuffer_0_UpdateROI"), 1},
               {camera("Shading_ShadingBuffer_1_XOffset"), 2},
               {camera("Shading_ShadingBuffer_1_UpdateROI"), 1}})},
      {"last x offset",
       {{FG_WIDTH, 32}},
       FG_XOFFSET,
       4064,
       0,
       joined(joined({{camera("Buffer_0_XOffsetDiv16_Number"), 254}}, widthWrites(256, 4104, 4)),
              {{camera("Shading_ShadingBuffer_0_XOffset"), 508},
               {camera("Shading_ShadingBuffer_0_UpdateROI"), 1},
               {camera("Shading_ShadingBuffer_1_XOffset"), 508},
               {camera("Shading_ShadingBuffer_1_UpdateROI"), 1}})},
      {"x offset off the step", {}, FG_XOFFSET, 8, -7080, {}},
      {"x offset past the bound", {}, FG_XOFFSET, 3088, -6000, {}},
      {"negative x offset", {}, FG_XOFFSET, -16, -6000, {}},
      {"height without a step",
       {},
       FG_HEIGHT,
       3,
       0,
       {{camera("Buffer_0_DRAM_A_0_YLength"), 3},
        {camera("Buffer_0_DRAM_A_1_YLength"), 3},
        {camera("Shading_ShadingBuffer_0_YLength"), 3},
        {camera("Shading_ShadingBuffer_0_UpdateROI"), 1},
        {camera("Shading_ShadingBuffer_1_YLength"), 3},
        {camera("Shading_ShadingBuffer_1_UpdateROI"), 1}}},
      {"height below the minimum", {}, FG_HEIGHT, 1, -6000, {}},
      {"height past the bound", {{FG_YOFFSET, 1}}, FG_HEIGHT, 4096, -6000, {}},
      {"last y offset",
       {{FG_HEIGHT, 2}},
       FG_YOFFSET,
       4094,
       0,
       {{camera("Buffer_0_DRAM_A_0_YOffset"), 4094},
        {camera("Buffer_0_DRAM_A_1_YOffset"), 4094},
        {camera("Shading_ShadingBuffer_0_YOffset"), 4094},
        {camera("Shading_ShadingBuffer_0_UpdateROI"), 1},
        {camera("Shading_ShadingBuffer_1_YOffset"), 4094},
        {camera("Shading_ShadingBuffer_1_UpdateROI"), 1}}},
      {"y offset past the bound", {}, FG_YOFFSET, 3073, -6000, {}},
  };
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(c.what);
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (const auto& [id, v] : c.before) ASSERT_EQ(0, setInt(cell, id, v, 0)) << id;
    int32_t old = 0;
    ASSERT_EQ(0, getInt(cell, c.id, &old, 0));
    boardsim::clearLog();
    EXPECT_EQ(c.rc, setInt(cell, c.id, c.value, 0));
    EXPECT_EQ(c.expected, writes());
    int32_t now = 0;
    ASSERT_EQ(0, getInt(cell, c.id, &now, 0));
    EXPECT_EQ(c.rc == 0 ? c.value : old, now);
  }
}

// The partner's limit follows each accepted value, so the next value is
// judged against it; a refused one leaves the limit as it was.
TEST_F(Willow, RegionLimitsFollowThePartner) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  auto maxOf = [&](int id) {
    const ParameterInfoNode* n = applettest::findTreeNode(x().Fg_getParameterInfo(cell, 0), id);
    return n == nullptr ? int64_t{-1} : int64_t{n->data.u32.max};
  };
  ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 64, 0));
  EXPECT_EQ(4032, maxOf(FG_WIDTH));
  ASSERT_EQ(0, setInt(cell, FG_WIDTH, 1024, 0));
  EXPECT_EQ(3072, maxOf(FG_XOFFSET));
  EXPECT_EQ(-7080, setInt(cell, FG_WIDTH, 1000, 0));
  EXPECT_EQ(3072, maxOf(FG_XOFFSET));
  ASSERT_EQ(0, setInt(cell, FG_YOFFSET, 100, 0));
  EXPECT_EQ(3996, maxOf(FG_HEIGHT));
  ASSERT_EQ(0, setInt(cell, FG_HEIGHT, 2, 0));
  EXPECT_EQ(4094, maxOf(FG_YOFFSET));
}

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
