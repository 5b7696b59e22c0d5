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

  // The design paths written after clearing the log, in order, with values.
  static Writes writes() {
    Writes out;
    for (const boardsim::LogEntry& e : boardsim::log(Op::DesignSet))
      out.emplace_back(e.path, e.value.integer);
    return out;
  }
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

// ---------------------------------------------------------------- shading

constexpr int kW = 6;
constexpr int kH = 2;

// Reference images of kW x kH pixels.
template <typename F>
bool writeReference(const std::string& path, int bits, F sample) {
  const size_t n = static_cast<size_t>(kW) * kH;
  if (bits == 8) {
    std::vector<uint8_t> data(n);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) data[static_cast<size_t>(y) * kW + x] = static_cast<uint8_t>(sample(x, y));
    return writeImageFile(path.c_str(), data.data(), kW, kH, 8, 1) == 0;
  }
  std::vector<uint16_t> data(n);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) data[static_cast<size_t>(y) * kW + x] = static_cast<uint16_t>(sample(x, y));
  return writeImageFile(path.c_str(), data.data(), kW, kH, 16, 1) == 0;
}

class WillowShading : public Willow {
 protected:
  // Applies and keeps the two planes the board loaded (offsets through
  // buffer 0, then gains through buffer 1).
  int apply(void** cell, const std::string& black, const std::string& gray) {
    EXPECT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, black, 0));
    EXPECT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, gray, 0));
    boardsim::clearLog();
    const int rc = setInt(cell, FG_SHADING_APPLY_SETTINGS, 1, 0);
    takeLoads();
    return rc;
  }
  void takeLoads() {
    offsets_.reset();
    gains_.reset();
    const auto loads = boardsim::coefficientLoads();
    if (loads.size() < 2) return;
    const auto& a = loads[loads.size() - 2];
    const auto& b = loads[loads.size() - 1];
    if (a->triggerPath != camera("Shading_ShadingBuffer_0_LoadCoefficients") ||
        b->triggerPath != camera("Shading_ShadingBuffer_1_LoadCoefficients"))
      return;
    offsets_ = a;
    gains_ = b;
  }
  bool loaded() const { return offsets_ != nullptr && gains_ != nullptr; }
  static int at(const std::shared_ptr<const boardsim::CoefficientLoad>& l, int x, int y) {
    const boardsim::CoefficientImage& img = l->files[0];
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x);
    return i < img.bytes.size() ? img.bytes[i] : -1;
  }
  int offset(int x, int y) const { return at(offsets_, x, y); }
  int gain(int x, int y) const { return at(gains_, x, y); }

  frametest::TempDir dir_;
  std::shared_ptr<const boardsim::CoefficientLoad> offsets_, gains_;
};

TEST_F(WillowShading, PlanesAre4096SquareBytesOnePerBuffer) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string gray = dir_.file("gray.tif");
  ASSERT_TRUE(writeReference(gray, 8, [](int, int) { return 255; }));
  ASSERT_EQ(0, apply(cell, "", gray));
  ASSERT_TRUE(loaded());
  for (const auto* l : {&offsets_, &gains_}) {
    EXPECT_EQ(1, (*l)->fileCount);
    EXPECT_EQ(4096, (*l)->files[0].width);
    EXPECT_EQ(4096, (*l)->files[0].height);
    EXPECT_EQ(8, (*l)->files[0].bitsPerSample);
    EXPECT_EQ(1, (*l)->files[0].channels);
  }
  EXPECT_EQ(0, offset(0, 0));
  EXPECT_EQ(64, gain(0, 0));       // maximum value: gray alone, all equal
  EXPECT_EQ(64, gain(kW, 0));      // outside the image: reset value
  EXPECT_EQ(64, gain(4095, 4095));
}

// Offsets are 10-bit levels: 8-bit references times 4, 16-bit ones rounded
// from 64ths; the largest ordinary offset is 254 (255 marks a dead pixel).
TEST_F(WillowShading, OffsetsAreTenBitLevelsBelowTheMarker) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string b8 = dir_.file("b8.tif"), b16 = dir_.file("b16.tif");
  const int s8[kW] = {0, 1, 63, 64, 255, 10};
  const int s16[kW] = {0, 31, 32, 16223, 16224, 65535};
  ASSERT_TRUE(writeReference(b8, 8, [&](int x, int) { return s8[x]; }));
  ASSERT_TRUE(writeReference(b16, 16, [&](int x, int) { return s16[x]; }));
  ASSERT_EQ(0, apply(cell, b8, ""));
  ASSERT_TRUE(loaded());
  const int want8[kW] = {0, 4, 252, 254, 254, 40};
  for (int x = 0; x < kW; ++x) EXPECT_EQ(want8[x], offset(x, 1)) << x;
  EXPECT_EQ(64, gain(0, 0));  // no gray image: gains stay 1.0
  double norm = 0;
  ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 0));
  EXPECT_EQ(1023.0, norm);  // untouched without a gray image
  ASSERT_EQ(0, apply(cell, b16, ""));
  ASSERT_TRUE(loaded());
  const int want16[kW] = {0, 0, 1, 253, 254, 254};
  for (int x = 0; x < kW; ++x) EXPECT_EQ(want16[x], offset(x, 0)) << x;
}

// A model of the coefficients from the reference samples, after the rules
// the applet documents: offsets as above, dead pixels judged in each image's
// raw units, gains N / d * 64 + 0.5 with d the difference of the normalised
// samples and N the mode's normalisation.
struct Model {
  int blackBits, grayBits, mode, dead;
  uint32_t threshold;
  double custom;  // normalisation value for the custom mode
  int black(int x, int y) const {
    const int b8[kH][kW] = {{0, 5, 12, 40, 63, 2}, {1, 30, 7, 0, 20, 9}};
    return blackBits == 8 ? b8[y][x] : b8[y][x] * 257;
  }
  int gray(int x, int y) const {
    const int g8[kH][kW] = {{250, 255, 200, 240, 63, 128}, {255, 180, 230, 255, 20, 99}};
    return grayBits == 8 ? g8[y][x] : g8[y][x] * 257;
  }
  double d(int x, int y) const {
    return gray(x, y) / double((1 << grayBits) - 1) - black(x, y) / double((1 << blackBits) - 1);
  }
  double norm() const {
    double best = 0, sum = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        best = std::max(best, d(x, y));
        sum += d(x, y);
      }
    switch (mode) {
      case 0: return best;
      case 1: return sum / (kW * kH);
      case 2: return 1.0;
      default: return custom / 1023.0;
    }
  }
  int offset(int x, int y) const {
    const int p = black(x, y);
    const int level = blackBits == 8 ? p * 4 : (p + 32) >> 6;
    if (dead == 1) {
      const int64_t limit = (int64_t{1} << grayBits) - 1 - int64_t{threshold};
      if (static_cast<uint32_t>(p) > threshold || gray(x, y) < limit) return 255;
    }
    return std::min(level, 254);
  }
  int gain(int x, int y) const {
    const double q = norm() / d(x, y) * 64 + 0.5;
    if (std::isnan(q) || q >= 255 || q <= -1) return 255;
    return q < 0 ? 0 : static_cast<int>(q);
  }
};

TEST_F(WillowShading, CoefficientsInEveryGainModeFromEightAndSixteenBitReferences) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const Model cases[] = {
      {8, 8, 0, 1, 20, 0},      {8, 8, 1, 0, 0, 0},      {8, 8, 2, 1, 60, 0},
      {8, 8, 3, 1, 300, 700.0}, {16, 16, 0, 0, 0, 0},    {16, 16, 1, 1, 9000, 0},
      {16, 16, 2, 1, 70000, 0}, {16, 16, 3, 0, 0, 512.25}, {8, 16, 0, 1, 15, 0},
      {16, 8, 1, 1, 5000, 0},   {16, 8, 2, 0, 0, 0},     {8, 16, 3, 1, 40, 1023.0},
  };
  for (const Model& m : cases) {
    SCOPED_TRACE("black " + std::to_string(m.blackBits) + " gray " + std::to_string(m.grayBits) +
                 " mode " + std::to_string(m.mode) + " dead " + std::to_string(m.dead) +
                 " threshold " + std::to_string(m.threshold));
    const std::string black = dir_.file("b.tif"), gray = dir_.file("g.tif");
    ASSERT_TRUE(writeReference(black, m.blackBits, [&](int x, int y) { return m.black(x, y); }));
    ASSERT_TRUE(writeReference(gray, m.grayBits, [&](int x, int y) { return m.gray(x, y); }));
    ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, m.dead, 0));
    if (m.threshold <= 1023) {
      ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD,
                          static_cast<int32_t>(m.threshold), 0));
    } else {
      EXPECT_EQ(-6000, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD,
                              static_cast<int32_t>(m.threshold), 0));
    }
    ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, m.mode, 0));
    if (m.mode == 3) {
      ASSERT_EQ(0, setDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, m.custom, 0));
    }
    Model model = m;
    int32_t t = 0;
    ASSERT_EQ(0, getInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, &t, 0));
    model.threshold = static_cast<uint32_t>(t);
    ASSERT_EQ(0, apply(cell, black, gray));
    ASSERT_TRUE(loaded());
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        EXPECT_EQ(model.offset(x, y), offset(x, y)) << x << "," << y;
        EXPECT_EQ(model.gain(x, y), gain(x, y)) << x << "," << y;
      }
    double norm = 0;
    ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 0));
    EXPECT_NEAR(m.mode == 2 ? 1023.0 : model.norm() * 1023.0, norm, 1e-9);
  }
}

// Spot values of the rules: the full range over a half-scale gray gives 2.0,
// a full-scale one 1.0; a gray as dark as the black gives the largest gain.
TEST_F(WillowShading, GainSpotValues) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, 2, 0));
  const std::string g16 = dir_.file("g16.tif"), g8 = dir_.file("g8.tif"), b8 = dir_.file("b8.tif");
  ASSERT_TRUE(writeReference(g16, 16, [](int, int) { return 32768; }));
  ASSERT_TRUE(writeReference(g8, 8, [](int x, int) { return x == 0 ? 7 : 255; }));
  ASSERT_TRUE(writeReference(b8, 8, [](int, int) { return 7; }));
  ASSERT_EQ(0, apply(cell, "", g16));
  EXPECT_EQ(128, gain(3, 1));
  ASSERT_EQ(0, apply(cell, "", g8));
  EXPECT_EQ(64, gain(3, 1));
  ASSERT_EQ(0, apply(cell, b8, g8));
  EXPECT_EQ(255, gain(0, 0));  // no difference left
}

// A mean below zero (every gray darker than its black) cannot be a
// normalisation value: the apply fails and nothing reaches the design.
TEST_F(WillowShading, ANegativeMeanFailsTheApplyUnloaded) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, 1, 0));
  const std::string g = dir_.file("g.tif"), b = dir_.file("b.tif");
  ASSERT_TRUE(writeReference(g, 8, [](int, int) { return 10; }));
  ASSERT_TRUE(writeReference(b, 8, [](int, int) { return 200; }));
  EXPECT_EQ(-6000, apply(cell, b, g));
  EXPECT_FALSE(loaded());
  EXPECT_TRUE(boardsim::log(Op::CoefficientLoad).empty());
  double norm = -1;
  ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 0));
  EXPECT_EQ(0.0, norm);  // what the mean mode set, not a negative value
}

// Line by line: offsets whole levels, gains with six fraction bits, both
// clamped to a byte; an offset never becomes the dead-pixel mark by its size
// (it stops at 254), only by its fixed-pattern-noise flag; lines 0 to 4095
// only.
TEST_F(WillowShading, LinesPackTenBitOffsetsAndSixBitFractionGains) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  void* access = x().Fg_AllocShading(cell, 0, 0);
  ASSERT_NE(nullptr, access);
  ASSERT_EQ(0, x().Shad_GetAccess(cell, access));
  EXPECT_EQ(4096, x().Shad_GetMaxLine(cell, access));
  struct Pixel {
    float offset, gain;
    bool noise;
    int packedOffset, packedGain;
  };
  const Pixel pixels[] = {
      {0.0f, 1.0f, false, 0, 64},     {10.2f, 1.5f, false, 10, 96},  {253.4f, 0.5f, false, 253, 32},
      {254.5f, 3.98f, false, 254, 255}, {-3.0f, 4.0f, false, 0, 255}, {7.0f, -0.2f, true, 255, 0},
      {300.0f, 0.0f, false, 254, 0},
  };
  for (int line : {0, 4095}) {
    for (int i = 0; i < static_cast<int>(std::size(pixels)); ++i) {
      ASSERT_EQ(0, x().Shad_SetSubValueLine(cell, access, i, 0, pixels[i].offset));
      ASSERT_EQ(0, x().Shad_SetMultValueLine(cell, access, i, 0, pixels[i].gain));
      if (pixels[i].noise) {
        ASSERT_EQ(0, x().Shad_SetFixedPatternNoiseLine(cell, access, i, 0, 1));
      }
    }
    ASSERT_EQ(0, x().Shad_WriteActLine(cell, access, line)) << line;
  }
  EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, access, 4096));
  EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, access, -1));
  boardsim::clearLog();
  ASSERT_EQ(0, x().Shad_FreeAccess(cell, access));
  takeLoads();
  ASSERT_TRUE(loaded());
  for (int line : {0, 4095})
    for (int i = 0; i < static_cast<int>(std::size(pixels)); ++i) {
      SCOPED_TRACE("line " + std::to_string(line) + " x " + std::to_string(i));
      EXPECT_EQ(pixels[i].packedOffset, offset(i, line));
      EXPECT_EQ(pixels[i].packedGain, gain(i, line));
    }
  EXPECT_EQ(0, offset(0, 1));  // lines not written: cleared planes
  EXPECT_EQ(64, gain(0, 1));
  EXPECT_EQ(-2070, x().Shad_FreeAccess(cell, access));
  EXPECT_EQ(0, x().Fg_FreeShading(cell, access));
}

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
