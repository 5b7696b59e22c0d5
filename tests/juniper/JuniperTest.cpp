// What only juniper has, through its exports against the simulated board:
// the four-tap geometries, the fill level of its two banks, the generator
// width in units of four pixels, and 16-bit shading on 8192 x 8192 planes:
// offsets of 12-bit levels with four fraction bits and dead pixels judged in
// each reference's raw units, gains with twelve, the normalisation over
// 0 .. 4095, the upload per buffer and the line access.  Reference images are
// small; each upload still carries two whole planes, so the shading cases
// share their applies.  The sorting stage's camera size, the region cut from
// the sorted image with both shading windows following it (x in units of four
// pixels), each of their writes failing, and the limits after a camera shrink
// are rows of its record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"
#include "params/ShadingAccess.h"
#include "pictio.h"

namespace {

using applettest::designSets;
using applettest::findTreeNode;
using applettest::lastWrite;
using applettest::p0;
using boardsim::LogEntry;
using boardsim::Op;
using namespace qx;

using Writes = std::vector<std::pair<std::string, uint64_t>>;

const char* const kBuffer0File = "Device1_Process0_Shading_ShadingBuffer_0_CoefficientFile 0";
const char* const kBuffer0Load = "Device1_Process0_Shading_ShadingBuffer_0_LoadCoefficients";
const char* const kBuffer1File = "Device1_Process0_Shading_ShadingBuffer_1_CoefficientFile 0";
const char* const kBuffer1Load = "Device1_Process0_Shading_ShadingBuffer_1_LoadCoefficients";
constexpr uint32_t kPlane = 8192;

class Juniper : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_JUNIPER_PLUGIN; }

  static Writes writes() { return applettest::designWrites(); }

  int32_t get(void** cell, int id) {
    int32_t v = -1;
    EXPECT_EQ(0, getInt(cell, id, &v, 0)) << id;
    return v;
  }
  // The {value, index} records written to a tap table, in order.
  std::vector<std::pair<uint64_t, uint32_t>> entries(const std::string& key) {
    std::vector<std::pair<uint64_t, uint32_t>> out;
    for (const LogEntry& e : designSets(p0(key))) {
      EXPECT_EQ(0x1002, e.valueType);
      out.push_back({e.value.integer, e.value.index});
    }
    return out;
  }
  // Runs the shading apply with the given references (empty: none).
  int apply(void** cell, const std::string& black, const std::string& gray) {
    if (setText(cell, FG_SHADING_BLACK_FILENAME, black, 0) != 0) return -1;
    if (setText(cell, FG_SHADING_GRAY_FILENAME, gray, 0) != 0) return -1;
    return setInt(cell, FG_SHADING_APPLY_SETTINGS, 1, 0);
  }
};

// ---- tap sorting

// Bits 8 + 2t and 9 + 2t of a geometry select the tap at position t, bit
// 4 + t inverted is its TopDown entry, bit t its mirror entry (both mirror
// tables); every tap's three entries first, then the four selects.
TEST_F(Juniper, EachGeometryWritesItsTapTablesAndSelects) {
  struct Case {
    int32_t geometry;
    std::vector<uint64_t> mirror;
  };
  const Case cases[] = {{58570, {0, 1, 0, 1}}, {58560, {0, 0, 0, 0}}, {58565, {1, 0, 1, 0}}};
  const std::vector<uint64_t> topDown = {1, 1, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.geometry);
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_DEVICETAPGEOMETRY, c.geometry, 0));
    EXPECT_EQ(c.geometry, get(cell, FG_DEVICETAPGEOMETRY));
    std::vector<std::pair<uint64_t, uint32_t>> td, rl, mp;
    for (uint32_t t = 0; t < 4; ++t) {
      td.push_back({topDown[t], t});
      rl.push_back({c.mirror[t], t});
      mp.push_back({c.mirror[t], t});
    }
    EXPECT_EQ(td, entries("Buffer_0_verticalTS_TopBottomMode_TapSetting_TopDown_LUTcontent"));
    EXPECT_EQ(rl, entries("Buffer_0_verticalTS_RightLeftMode_TapMirrorMode_LUTcontent"));
    EXPECT_EQ(mp, entries("Buffer_0_MirrorParCompensation_TapMirrorMode_LUTcontent"));
    const Writes all = writes();
    ASSERT_EQ(16u, all.size());
    for (uint32_t t = 0; t < 4; ++t) {
      EXPECT_EQ(p0("Buffer_0_SelectTaps_Tap" + std::to_string(t) + "_SELECT_Value"), all[12 + t].first);
      EXPECT_EQ(t, all[12 + t].second);
    }
  }
}

TEST_F(Juniper, FillLevelIsTheFullerBankOrAHundredOnOverflow) {
  const struct {
    uint32_t overflow, bank0, bank1, level;
  } cases[] = {{0, 30, 70, 70}, {0, 70, 30, 70}, {0, 0, 0, 0}, {1, 30, 70, 100}};
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const auto& c : cases) {
    SCOPED_TRACE("overflow " + std::to_string(c.overflow) + " banks " + std::to_string(c.bank0) +
                 " " + std::to_string(c.bank1));
    boardsim::scriptValue(p0("Overflow_OverflowOccurred"), boardsim::Value::u(c.overflow));
    boardsim::scriptValue(p0("Buffer_0_FrameBuffer_Buffer_0_FillLevel"), boardsim::Value::u(c.bank0));
    boardsim::scriptValue(p0("Buffer_0_FrameBuffer_Buffer_1_FillLevel"), boardsim::Value::u(c.bank1));
    EXPECT_EQ(static_cast<int32_t>(c.level), get(cell, FG_FILLLEVEL));
  }
  boardsim::scriptValue(p0("Overflow_OverflowOccurred"), boardsim::Value::u(0));
  boardsim::failPath(p0("Buffer_0_FrameBuffer_Buffer_1_FillLevel"), -4242, 1, boardsim::Access::Read);
  int32_t level = 0;
  EXPECT_EQ(-4242, getInt(cell, FG_FILLLEVEL, &level, 0));
  boardsim::clearFailures();
}

TEST_F(Juniper, GeneratorWidthCountsFourPixels) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_GEN_LINE_GAP, 24, 0));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, 1000, 0));
  const auto regs = boardsim::log(Op::RegisterWrite);
  ASSERT_EQ(2u, regs.size());
  EXPECT_EQ(250u, regs[0].registerValue);  // AAGenWidth
  EXPECT_EQ(256u, regs[1].registerValue);  // AAGenLineWidth
}

// ---- shading

// Both planes of the last upload: buffer 0 holds the offsets, buffer 1 the
// gains, each 8192 x 8192 16-bit coefficients written as 16384 bytes a row.
struct Planes {
  const boardsim::CoefficientImage* offsets = nullptr;
  const boardsim::CoefficientImage* gains = nullptr;
  std::vector<std::shared_ptr<const boardsim::CoefficientLoad>> keep;
};
Planes lastPlanes() {
  Planes p;
  p.keep = boardsim::coefficientLoads();
  if (p.keep.size() < 2) return p;
  const auto& a = p.keep[p.keep.size() - 2];
  const auto& b = p.keep.back();
  if (a->triggerPath != kBuffer0Load || b->triggerPath != kBuffer1Load) return p;
  p.offsets = &a->files[0];
  p.gains = &b->files[0];
  return p;
}
uint32_t at(const boardsim::CoefficientImage& img, uint32_t x, uint32_t y) {
  const size_t i = (size_t(y) * kPlane + x) * 2;
  return img.bytes[i] | (uint32_t(img.bytes[i + 1]) << 8);
}

// A one-channel reference of 8 x 2 pixels: `row` in both lines.
std::string reference(const frametest::TempDir& dir, const std::string& name, int bits,
                      const std::vector<uint16_t>& row) {
  const std::string path = dir.file(name);
  const int w = static_cast<int>(row.size());
  int rc;
  if (bits == 8) {
    std::vector<uint8_t> px;
    for (int y = 0; y < 2; ++y)
      for (uint16_t s : row) px.push_back(static_cast<uint8_t>(s));
    rc = writeImageFile(path.c_str(), px.data(), w, 2, 8, 1);
  } else {
    std::vector<uint16_t> px;
    for (int y = 0; y < 2; ++y) px.insert(px.end(), row.begin(), row.end());
    rc = writeImageFile(path.c_str(), px.data(), w, 2, 16, 1);
  }
  return rc == 0 ? path : "";
}

// The gain a pixel gets: normalisation / (gray - black in full scale) as
// 1.0 = 4096, rounded, 65535 where it does not fit.
uint32_t expectedGain(double n, double d) {
  const double g = n / d * 4096.0 + 0.5;
  if (!std::isfinite(g) || g < 0 || g > 65535) return 65535;
  return static_cast<uint32_t>(g);
}

// One apply per reference pair; each column is a case.  Dead pixels are
// judged in each image's raw units: the black level above the threshold, or
// the gray level below its full scale less the threshold less one.
TEST_F(Juniper, OffsetsDeadPixelsAndGainsFromReferences) {
  frametest::TempDir dir;
  struct Column {
    uint16_t black, gray;
    bool dead;
  };
  struct Case {
    const char* what;
    int blackBits, grayBits;
    int32_t deadPixels, threshold;
    std::vector<Column> columns;
  };
  const Case cases[] = {
      {"8-bit, threshold 100", 8, 8, 1, 100,
       {{101, 255, true}, {100, 154, true}, {100, 155, false}, {0, 255, false}, {255, 255, true},
        {10, 200, false}, {0, 0, true}, {50, 254, false}}},
      {"16-bit, threshold 100", 16, 16, 1, 100,
       {{100, 65435, false}, {100, 65434, true}, {101, 65535, true}, {65535, 65535, true}}},
      {"8-bit black, 16-bit gray", 8, 16, 1, 100,
       {{100, 65435, false}, {100, 65434, true}, {101, 65535, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, c.deadPixels, 0));
    ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, c.threshold, 0));
    std::vector<uint16_t> blackRow, grayRow;
    for (const Column& col : c.columns) {
      blackRow.push_back(col.black);
      grayRow.push_back(col.gray);
    }
    const std::string black = reference(dir, "b.tif", c.blackBits, blackRow);
    const std::string gray = reference(dir, "g.tif", c.grayBits, grayRow);
    ASSERT_FALSE(black.empty());
    ASSERT_FALSE(gray.empty());
    ASSERT_EQ(0, apply(cell, black, gray));
    const Planes p = lastPlanes();
    ASSERT_NE(nullptr, p.offsets);
    // Maximum-value normalisation over every pixel of the gray image.
    const double blackFull = (1 << c.blackBits) - 1, grayFull = (1 << c.grayBits) - 1;
    double n = 0;
    for (const Column& col : c.columns) n = std::max(n, col.gray / grayFull - col.black / blackFull);
    double stored = -1;
    ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &stored, 0));
    EXPECT_NEAR(n * 4095.0, stored, 1e-6);
    for (uint32_t x = 0; x < c.columns.size(); ++x) {
      const Column& col = c.columns[x];
      SCOPED_TRACE("column " + std::to_string(x));
      const uint32_t level = std::min<uint32_t>(65534u, uint32_t(col.black) << (16 - c.blackBits));
      for (uint32_t y : {0u, 1u}) {
        EXPECT_EQ(col.dead ? 65535u : level, at(*p.offsets, x, y));
        EXPECT_EQ(expectedGain(n, col.gray / grayFull - col.black / blackFull), at(*p.gains, x, y));
      }
    }
    // Beyond the references: offset 0, gain 1.0.
    EXPECT_EQ(0u, at(*p.offsets, static_cast<uint32_t>(c.columns.size()), 0));
    EXPECT_EQ(4096u, at(*p.gains, 8191, 8191));
  }
}

// What a gain correction mode sets (the mean and maximum values 0, the
// maximum range 4095, the custom value kept), the custom value's range
// (0 .. 4095, as a 12-bit level) and an apply with it.  The other modes'
// normalisation is the shared one (a second 8192 x 8192 upload each).
TEST_F(Juniper, GainCorrectionModesNormaliseOnTwelveBitLevels) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Step {
    int32_t mode;
    double value;  // the normalisation right after the mode
    int32_t access;
  };
  const Step steps[] = {{2, 4095.0, 1}, {0, 0.0, 1}, {3, 0.0, 7}, {1, 0.0, 1}, {3, 0.0, 7}};
  for (const Step& st : steps) {
    SCOPED_TRACE(st.mode);
    ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, st.mode, 0));
    double v = -1;
    ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &v, 0));
    EXPECT_EQ(st.value, v);
    const ParameterInfoNode* node =
        findTreeNode(x().Fg_getParameterInfo(cell, 0), FG_SHADING_GAIN_NORMALIZATION_VALUE);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(st.access, node->accessMode);
  }
  EXPECT_EQ(0, setDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, 4095.0, 0));
  EXPECT_EQ(-6000, setDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, 4095.5, 0));
  EXPECT_EQ(-6000, setDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, -0.5, 0));
  ASSERT_EQ(0, setDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, 1023.75, 0));

  // A 16-bit black (its raw levels are the offsets) with a pixel at full
  // scale, which stops below the dead-pixel mark while marking is off.
  frametest::TempDir dir;
  const std::string black = reference(dir, "b.tif", 16, {2570, 2570, 65535, 2570});
  const std::string gray = reference(dir, "g.tif", 8, {138, 138, 74, 74});
  ASSERT_FALSE(black.empty());
  ASSERT_FALSE(gray.empty());
  ASSERT_EQ(0, apply(cell, black, gray));
  const Planes p = lastPlanes();
  ASSERT_NE(nullptr, p.offsets);
  double v = -1;
  ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &v, 0));
  EXPECT_EQ(1023.75, v);
  const double b = 2570.0 / 65535.0;
  EXPECT_EQ(expectedGain(0.25, 138.0 / 255.0 - b), at(*p.gains, 0, 0));
  EXPECT_EQ(expectedGain(0.25, 74.0 / 255.0 - b), at(*p.gains, 3, 1));
  EXPECT_EQ(65535u, at(*p.gains, 2, 1));  // gray below black
  EXPECT_EQ(2570u, at(*p.offsets, 1, 1));
  EXPECT_EQ(65534u, at(*p.offsets, 2, 1));
}

// Each plane goes to its own buffer as an image 16384 bytes wide (two per
// coefficient, low byte first), 8192 rows, one 8-bit channel; both
// references empty: nothing is uploaded.
TEST_F(Juniper, TheUploadGivesEachPlaneItsOwnBuffer) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const uint64_t loads = boardsim::counters().coefficientLoads;
  boardsim::clearLog();
  ASSERT_EQ(0, apply(cell, "", ""));
  EXPECT_EQ(loads, boardsim::counters().coefficientLoads);
  EXPECT_TRUE(boardsim::log(Op::DesignSet).empty());

  frametest::TempDir dir;
  const std::string gray = reference(dir, "g.tif", 16, {30000, 60000});
  ASSERT_FALSE(gray.empty());
  ASSERT_EQ(0, apply(cell, "", gray));
  std::vector<std::string> order;
  for (const LogEntry& e : boardsim::log(Op::DesignSet)) {
    order.push_back(e.path);
    if (e.value.kind == boardsim::Value::Kind::String) {
      EXPECT_EQ(nullptr, std::fopen(e.value.text.c_str(), "rb")) << e.value.text;
    }
  }
  EXPECT_EQ((std::vector<std::string>{kBuffer0File, kBuffer0Load, kBuffer1File, kBuffer1Load}), order);
  const Planes p = lastPlanes();
  ASSERT_NE(nullptr, p.offsets);
  for (const boardsim::CoefficientImage* img : {p.offsets, p.gains}) {
    EXPECT_EQ(16384, img->width);
    EXPECT_EQ(8192, img->height);
    EXPECT_EQ(8, img->bitsPerSample);
    EXPECT_EQ(1, img->channels);
  }
  // A gray image alone: no offsets, no dead pixels, gains from the gray.
  EXPECT_EQ(0u, at(*p.offsets, 0, 0));
  EXPECT_EQ(8192u, at(*p.gains, 0, 1));  // 60000 / 30000
  EXPECT_EQ(4096u, at(*p.gains, 1, 1));
}

// The access object describes one 8192 x 8192 plane of 16-bit offsets with
// four fraction bits and gains with twelve; a written line reaches both
// planes at the release.
TEST_F(Juniper, TheLineAccessCoversTheWholePlane) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  void* handle = x().Fg_AllocShading(cell, 0, 0);
  ASSERT_NE(nullptr, handle);
  const ShadingAccess* access = static_cast<const ShadingAccess*>(handle);
  EXPECT_EQ(8192, access->width);
  EXPECT_EQ(8192, access->height);
  EXPECT_EQ(1, access->channels);
  EXPECT_EQ(16, access->subBits);
  EXPECT_EQ(4, access->subFractionBits);
  EXPECT_EQ(16, access->multBits);
  EXPECT_EQ(12, access->multFractionBits);
  ASSERT_EQ(0, x().Shad_GetAccess(cell, handle));
  EXPECT_EQ(8192, x().Shad_GetMaxLine(cell, handle));
  EXPECT_EQ(0, x().Shad_SetSubValueLine(cell, handle, 5, 0, 10.5f));
  EXPECT_EQ(0, x().Shad_SetMultValueLine(cell, handle, 5, 0, 1.5f));
  EXPECT_EQ(0, x().Shad_SetSubValueLine(cell, handle, 8191, 0, 4095.9f));
  EXPECT_EQ(0, x().Shad_SetMultValueLine(cell, handle, 8191, 0, 16.0f));
  EXPECT_EQ(0, x().Shad_SetFixedPatternNoiseLine(cell, handle, 6, 0, 1));
  EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, handle, 8192));
  ASSERT_EQ(0, x().Shad_WriteActLine(cell, handle, 8191));
  ASSERT_EQ(0, x().Shad_FreeAccess(cell, handle));
  const Planes p = lastPlanes();
  ASSERT_NE(nullptr, p.offsets);
  EXPECT_EQ(168u, at(*p.offsets, 5, 8191));     // 10.5 x 16
  EXPECT_EQ(6144u, at(*p.gains, 5, 8191));      // 1.5 x 4096
  EXPECT_EQ(65534u, at(*p.offsets, 8191, 8191));  // below the dead-pixel mark
  EXPECT_EQ(65535u, at(*p.gains, 8191, 8191));
  EXPECT_EQ(65535u, at(*p.offsets, 6, 8191));   // marked dead
  EXPECT_EQ(0u, at(*p.offsets, 5, 8190));
  EXPECT_EQ(4096u, at(*p.gains, 5, 8190));
  EXPECT_EQ(0, x().Fg_FreeShading(cell, handle));
}

}  // namespace

namespace {

// Gray references only, of 8 or 16 bits: anything else fails the apply
// before any plane is touched or uploaded.
TEST_F(Juniper, ReferencesOtherThanOneGrayChannelAreRefused) {
  frametest::TempDir dir;
  const std::string rgb = dir.file("rgb.tif");
  const std::vector<uint8_t> px(8 * 2 * 3, 100);
  ASSERT_EQ(0, writeImageFile(rgb.c_str(), px.data(), 8, 2, 8, 3));
  const std::string gray = reference(dir, "g.tif", 8, {200, 200});
  ASSERT_FALSE(gray.empty());
  struct Case {
    const char* what;
    std::string black, gray;
  };
  const Case cases[] = {{"three-channel black", rgb, gray},
                        {"three-channel gray", "", rgb},
                        {"missing black", dir.file("none.tif"), gray},
                        {"missing gray", "", dir.file("none.tif")}};
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t loads = boardsim::counters().coefficientLoads;
    boardsim::clearLog();
    EXPECT_EQ(-2076, apply(cell, c.black, c.gray));
    EXPECT_EQ(loads, boardsim::counters().coefficientLoads);
    EXPECT_TRUE(boardsim::log(Op::DesignSet).empty());
  }
}

}  // namespace
