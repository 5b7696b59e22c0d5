// Gray shading kept in byte planes, one plane per shading buffer: offsets as
// levels of the applet's offset depth below the dead-pixel mark 255, gains
// with six fraction bits, from 8- and 16-bit reference images in every gain
// correction mode and line by line.  The record's bytePlanes gives the plane
// size, the offset depth and the normalisation range.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"
#include "pictio.h"

namespace applettest {

using boardsim::Op;
using namespace qx;

namespace {

std::string process0(const std::string& rest) { return "Device1_Process0_" + rest; }

constexpr int kW = 6;
constexpr int kH = 2;

// Reference images of kW x kH pixels.
template <typename F>
bool writeReference(const std::string& path, int bits, F sample) {
  const size_t n = static_cast<size_t>(kW) * kH;
  if (bits == 8) {
    std::vector<uint8_t> data(n);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        data[static_cast<size_t>(y) * kW + x] = static_cast<uint8_t>(sample(x, y));
    return writeImageFile(path.c_str(), data.data(), kW, kH, 8, 1) == 0;
  }
  std::vector<uint16_t> data(n);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      data[static_cast<size_t>(y) * kW + x] = static_cast<uint16_t>(sample(x, y));
  return writeImageFile(path.c_str(), data.data(), kW, kH, 16, 1) == 0;
}

// The offset level of a black sample: 8-bit samples shifted up to the level
// depth, 16-bit ones rounded down to it; 254 at most.
int offsetLevel(int levelBits, int sampleBits, int p) {
  const int level = sampleBits == 8 ? p << (levelBits - 8)
                                    : (p + (1 << (15 - levelBits))) >> (16 - levelBits);
  return std::min(level, 254);
}

// A model of the coefficients from the reference samples, after the rules
// the applets document: offsets as above, dead pixels judged in each image's
// raw units, gains N / d * 64 + 0.5 with d the difference of the normalised
// samples and N the mode's normalisation.
struct Model {
  int blackBits, grayBits, mode, dead;
  uint32_t threshold;
  double custom;  // normalisation for the custom mode, as a share of the range
  int levelBits = 8;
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
      default: return custom;
    }
  }
  int offset(int x, int y) const {
    const int p = black(x, y);
    if (dead == 1) {
      const int64_t limit = (int64_t{1} << grayBits) - 1 - int64_t{threshold};
      if (static_cast<uint32_t>(p) > threshold || gray(x, y) < limit) return 255;
    }
    return offsetLevel(levelBits, blackBits, p);
  }
  int gain(int x, int y) const {
    const double q = norm() / d(x, y) * 64 + 0.5;
    if (std::isnan(q) || q >= 255 || q <= -1) return 255;
    return q < 0 ? 0 : static_cast<int>(q);
  }
};

}  // namespace

void BytePlaneShadingSuite::SetUp() {
  if (applet().bytePlanes.planeSize == 0) GTEST_SKIP() << "no byte-plane shading";
  AppletSuite::SetUp();
}

int BytePlaneShadingSuite::apply(void** cell, const std::string& black, const std::string& gray) {
  EXPECT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, black, 0));
  EXPECT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, gray, 0));
  boardsim::clearLog();
  const int rc = setInt(cell, FG_SHADING_APPLY_SETTINGS, 1, 0);
  takeLoads();
  return rc;
}

void BytePlaneShadingSuite::takeLoads() {
  offsets_.reset();
  gains_.reset();
  const auto loads = boardsim::coefficientLoads();
  if (loads.size() < 2) return;
  const auto& a = loads[loads.size() - 2];
  const auto& b = loads[loads.size() - 1];
  if (a->triggerPath != process0("Shading_ShadingBuffer_0_LoadCoefficients") ||
      b->triggerPath != process0("Shading_ShadingBuffer_1_LoadCoefficients"))
    return;
  offsets_ = a;
  gains_ = b;
}

int BytePlaneShadingSuite::at(const std::shared_ptr<const boardsim::CoefficientLoad>& l, int x,
                              int y) {
  const boardsim::CoefficientImage& img = l->files[0];
  const size_t i =
      static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x);
  return i < img.bytes.size() ? img.bytes[i] : -1;
}

namespace {

TEST_P(BytePlaneShadingSuite, PlanesAreSquareBytesOnePerBuffer) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const int size = applet().bytePlanes.planeSize;
  const std::string gray = dir_.file("gray.tif");
  ASSERT_TRUE(writeReference(gray, 8, [](int, int) { return 255; }));
  ASSERT_EQ(0, apply(cell, "", gray));
  ASSERT_TRUE(loaded());
  for (const auto* l : {&offsets_, &gains_}) {
    EXPECT_EQ(1, (*l)->fileCount);
    EXPECT_EQ(size, (*l)->files[0].width);
    EXPECT_EQ(size, (*l)->files[0].height);
    EXPECT_EQ(8, (*l)->files[0].bitsPerSample);
    EXPECT_EQ(1, (*l)->files[0].channels);
  }
  EXPECT_EQ(0, offset(0, 0));
  EXPECT_EQ(64, gain(0, 0));  // maximum value: gray alone, all equal
  EXPECT_EQ(64, gain(kW, 0));  // outside the image: reset value
  EXPECT_EQ(64, gain(size - 1, size - 1));
}

// Offsets are levels of the applet's offset depth: 8-bit references shifted
// up to it, 16-bit ones rounded; the largest ordinary offset is 254 (255
// marks a dead pixel).  Without a gray image gains and normalisation stay.
TEST_P(BytePlaneShadingSuite, OffsetsAreLevelsBelowTheMarker) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const int bits = applet().bytePlanes.offsetLevelBits;
  const std::string b8 = dir_.file("b8.tif"), b16 = dir_.file("b16.tif");
  const int s8[kW] = {0, 1, 63, 64, 255, 10};
  const int s16[kW] = {0, 31, 32, 16223, 16224, 65535};
  ASSERT_TRUE(writeReference(b8, 8, [&](int x, int) { return s8[x]; }));
  ASSERT_TRUE(writeReference(b16, 16, [&](int x, int) { return s16[x]; }));
  double before = 0;
  ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &before, 0));
  ASSERT_EQ(0, apply(cell, b8, ""));
  ASSERT_TRUE(loaded());
  for (int x = 0; x < kW; ++x) EXPECT_EQ(offsetLevel(bits, 8, s8[x]), offset(x, 1)) << x;
  EXPECT_EQ(254, offset(4, 0)) << "255 stops below the mark";
  EXPECT_EQ(64, gain(0, 0));
  double norm = 0;
  ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 0));
  EXPECT_EQ(before, norm);
  ASSERT_EQ(0, apply(cell, b16, ""));
  ASSERT_TRUE(loaded());
  for (int x = 0; x < kW; ++x) EXPECT_EQ(offsetLevel(bits, 16, s16[x]), offset(x, 0)) << x;
  EXPECT_EQ(254, offset(5, 0)) << "65535 stops below the mark";
}

TEST_P(BytePlaneShadingSuite, CoefficientsInEveryGainModeFromEightAndSixteenBitReferences) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const BytePlaneShading& form = applet().bytePlanes;
  const Model cases[] = {
      {8, 8, 0, 1, 20, 0},        {8, 8, 1, 0, 0, 0},       {8, 8, 2, 1, 60, 0},
      {8, 8, 3, 1, 300, 0.684},   {16, 16, 0, 0, 0, 0},     {16, 16, 1, 1, 9000, 0},
      {16, 16, 2, 1, 70000, 0},   {16, 16, 3, 0, 0, 0.5},   {8, 16, 0, 1, 15, 0},
      {16, 8, 1, 1, 5000, 0},     {16, 8, 2, 0, 0, 0},      {8, 16, 3, 1, 40, 1.0},
      {8, 8, 0, 1, 10, 0},
  };
  for (const Model& m : cases) {
    SCOPED_TRACE("black " + std::to_string(m.blackBits) + " gray " + std::to_string(m.grayBits) +
                 " mode " + std::to_string(m.mode) + " dead " + std::to_string(m.dead) +
                 " threshold " + std::to_string(m.threshold));
    const std::string black = dir_.file("b.tif"), gray = dir_.file("g.tif");
    ASSERT_TRUE(writeReference(black, m.blackBits, [&](int x, int y) { return m.black(x, y); }));
    ASSERT_TRUE(writeReference(gray, m.grayBits, [&](int x, int y) { return m.gray(x, y); }));
    ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, m.dead, 0));
    if (m.threshold <= form.thresholdMax) {
      ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD,
                          static_cast<int32_t>(m.threshold), 0));
    } else {
      EXPECT_EQ(-6000, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD,
                              static_cast<int32_t>(m.threshold), 0));
    }
    ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, m.mode, 0));
    if (m.mode == 3) {
      ASSERT_EQ(0, setDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE,
                             m.custom * form.normalisationMax, 0));
    }
    Model model = m;
    model.levelBits = form.offsetLevelBits;
    int32_t t = 0;
    ASSERT_EQ(0, getInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, &t, 0));
    model.threshold = static_cast<uint32_t>(t);
    double before = 0;
    ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &before, 0));
    ASSERT_EQ(0, apply(cell, black, gray));
    ASSERT_TRUE(loaded());
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        EXPECT_EQ(model.offset(x, y), offset(x, y)) << x << "," << y;
        EXPECT_EQ(model.gain(x, y), gain(x, y)) << x << "," << y;
      }
    double norm = 0;
    ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 0));
    EXPECT_NEAR(m.mode == 2 ? before : model.norm() * form.normalisationMax, norm, 1e-9);
  }
}

// Spot values of the rules: the full range over a half-scale gray gives 2.0,
// a full-scale one 1.0; a gray as dark as the black gives the largest gain;
// with threshold 10 a black of 11 or a gray of 244 marks the pixel, a black
// of 10 or a gray of 245 does not.
TEST_P(BytePlaneShadingSuite, SpotValues) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, 2, 0));
  const std::string g16 = dir_.file("g16.tif"), g8 = dir_.file("g8.tif"),
                    b8 = dir_.file("b8.tif");
  ASSERT_TRUE(writeReference(g16, 16, [](int, int) { return 32768; }));
  ASSERT_TRUE(writeReference(g8, 8, [](int x, int) { return x == 0 ? 7 : 255; }));
  ASSERT_TRUE(writeReference(b8, 8, [](int, int) { return 7; }));
  ASSERT_EQ(0, apply(cell, "", g16));
  EXPECT_EQ(128, gain(3, 1));
  ASSERT_EQ(0, apply(cell, "", g8));
  EXPECT_EQ(64, gain(3, 1));
  ASSERT_EQ(0, apply(cell, b8, g8));
  EXPECT_EQ(255, gain(0, 0));  // no difference left

  ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 0));
  ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 10, 0));
  const int black[kW] = {11, 10, 0, 0, 3, 0};
  const int gray[kW] = {255, 255, 244, 245, 250, 255};
  ASSERT_TRUE(writeReference(b8, 8, [&](int x, int) { return black[x]; }));
  ASSERT_TRUE(writeReference(g8, 8, [&](int x, int) { return gray[x]; }));
  ASSERT_EQ(0, apply(cell, b8, g8));
  const int bits = applet().bytePlanes.offsetLevelBits;
  const int want[kW] = {255, offsetLevel(bits, 8, 10), 255, 0, offsetLevel(bits, 8, 3), 0};
  for (int x = 0; x < kW; ++x) EXPECT_EQ(want[x], offset(x, 0)) << x;
}

// A mean below zero (every gray darker than its black) cannot be a
// normalisation value: the apply fails and nothing reaches the design.
TEST_P(BytePlaneShadingSuite, ANegativeMeanFailsTheApplyUnloaded) {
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
// (it stops at 254), only by its fixed-pattern-noise flag; lines inside the
// plane only.
TEST_P(BytePlaneShadingSuite, LinesPackWholeOffsetsAndSixBitFractionGains) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const int size = applet().bytePlanes.planeSize;
  void* access = x().Fg_AllocShading(cell, 0, 0);
  ASSERT_NE(nullptr, access);
  ASSERT_EQ(0, x().Shad_GetAccess(cell, access));
  EXPECT_EQ(size, x().Shad_GetMaxLine(cell, access));
  struct Pixel {
    float offset, gain;
    bool noise;
    int packedOffset, packedGain;
  };
  const Pixel pixels[] = {
      {0.0f, 1.0f, false, 0, 64},       {10.2f, 1.5f, false, 10, 96},
      {253.4f, 0.5f, false, 253, 32},   {254.6f, 3.98f, false, 254, 255},
      {-3.0f, 4.0f, false, 0, 255},     {7.0f, -0.2f, true, 255, 0},
      {300.0f, 0.0f, false, 254, 0},
  };
  for (int line : {0, size - 1}) {
    for (int i = 0; i < static_cast<int>(std::size(pixels)); ++i) {
      ASSERT_EQ(0, x().Shad_SetSubValueLine(cell, access, i, 0, pixels[i].offset));
      ASSERT_EQ(0, x().Shad_SetMultValueLine(cell, access, i, 0, pixels[i].gain));
      if (pixels[i].noise) {
        ASSERT_EQ(0, x().Shad_SetFixedPatternNoiseLine(cell, access, i, 0, 1));
      }
    }
    ASSERT_EQ(0, x().Shad_WriteActLine(cell, access, line)) << line;
  }
  EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, access, size));
  EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, access, -1));
  boardsim::clearLog();
  ASSERT_EQ(0, x().Shad_FreeAccess(cell, access));
  takeLoads();
  ASSERT_TRUE(loaded());
  for (int line : {0, size - 1})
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

}  // namespace
}  // namespace applettest
