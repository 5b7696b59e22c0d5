// What only linden has, through its exports against the simulated board:
// larch's carried tables as they stand, the Full camera's mode and DVAL
// switches, the output format and alignment only stored, the fill level of
// the two banks, the generator width in units of eight pixels, and larch's
// shading at linden's 8-bit levels: offsets of 8-bit references times 256,
// the gain normalisation within 0..255 in every gain correction mode from 8-
// and 16-bit references, the line access at 8 fraction bits.  Its region in
// steps of 16 pixels over both frame-buffer banks and both shading buffers is
// rows of its record.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "CarriedPair.h"
#include "LindenTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/TableParts.h"
#include "params/ParameterIds.h"
#include "params/ShadingAccess.h"
#include "pictio.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
const AppletDefinition& thisApplet();
}

namespace {

using namespace qx;
using boardsim::Op;

using Writes = std::vector<std::pair<std::string, uint64_t>>;

std::string camera(const std::string& rest) { return "Device1_Process0_" + rest; }

const char* const kBuffer0Load = "Device1_Process0_Shading_ShadingBuffer_0_LoadCoefficients";
const char* const kBuffer1Load = "Device1_Process0_Shading_ShadingBuffer_1_LoadCoefficients";

class Linden : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_LINDEN_PLUGIN; }

  static Writes writes() { return applettest::designWrites(); }

  // Runs the shading apply with the given references (empty: none).
  int apply(void** cell, const std::string& black, const std::string& gray) {
    if (setText(cell, FG_SHADING_BLACK_FILENAME, black, 0) != 0) return -1;
    if (setText(cell, FG_SHADING_GRAY_FILENAME, gray, 0) != 0) return -1;
    return setInt(cell, FG_SHADING_APPLY_SETTINGS, 1, 0);
  }
};

// Both planes of the last upload: buffer 0 holds the offsets, buffer 1 the
// gains, each one 16-bit plane of 4096 x 4096 written as two bytes per
// coefficient, low byte first.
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
  const size_t i = (size_t(y) * 4096 + x) * 2;
  return img.bytes[i] | (uint32_t(img.bytes[i + 1]) << 8);
}

// A reference image of 16 x 8 pixels of `bits` per sample; sample(x, y, c)
// gives each sample.
std::string reference(const frametest::TempDir& dir, const std::string& name, int bits,
                      int channels, const std::function<uint16_t(int, int, int)>& sample) {
  const std::string path = dir.file(name);
  std::vector<uint8_t> bytes;
  std::vector<uint16_t> words;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      for (int c = 0; c < channels; ++c) {
        if (bits == 8)
          bytes.push_back(static_cast<uint8_t>(sample(x, y, c)));
        else
          words.push_back(sample(x, y, c));
      }
  const void* px = bits == 8 ? static_cast<const void*>(bytes.data()) : words.data();
  return writeImageFile(path.c_str(), px, 16, 8, bits, channels) == 0 ? path : "";
}
// Every sample alike.
std::string uniform(const frametest::TempDir& dir, const std::string& name, int bits,
                    uint16_t value) {
  return reference(dir, name, bits, 1, [value](int, int, int) { return value; });
}

TEST(LindenTables, AreLarchsCarriedTablesAsTheyStand) {
  const AppletProfile& profile = linden::profile();
  const std::vector<ParameterDef> parameters = larch::parameters(profile);
  const std::vector<HelpTextDef> helpTexts = area::standardHelpTable<larch::parameters>(profile);
  const std::vector<EventNameDef> events = area::areaCameraEvents(profile);
  const std::vector<ConfigKey> configKeys = area::areaConfigKeys(profile);
  const std::vector<ParameterStateStep> parameterStates = area::areaParameterStates(profile);
  AppletTables larch;
  larch.parameters = tableOf(parameters);
  larch.helpTexts = tableOf(helpTexts);
  larch.events = tableOf(events);
  larch.configKeys = tableOf(configKeys);
  larch.parameterStates = tableOf(parameterStates);
  EXPECT_EQ("", applettest::carriedPairFaults(larch, *thisApplet().tables, nullptr, 0));
  EXPECT_EQ("", thisApplet().tables->faults);
}

// The Full camera's mode and DVAL switches; the output format and the
// alignment are only stored (the design has no output-format stage).
TEST_F(Linden, CameraModeAndDvalAreWrittenFormatAndAlignmentOnlyStored) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Case {
    int id;
    int32_t value;
    Writes expected;
  };
  const Case cases[] = {
      {FG_CAMERA_LINK_CAMTYPE, 310, {{camera("Camera_FullMode"), 1}}},
      {FG_CAMERA_LINK_CAMTYPE, 308, {{camera("Camera_FullMode"), 0}}},
      {FG_USEDVAL, 0, {{camera("Camera_DvalMode"), 0}}},
      {FG_USEDVAL, 1, {{camera("Camera_DvalMode"), 1}}},
      {FG_FORMAT, 2, {}},
      {FG_BITALIGNMENT, 0, {}},
      {FG_BITALIGNMENT, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    EXPECT_EQ(c.expected, writes());
    int32_t back = -1;
    ASSERT_EQ(0, getInt(cell, c.id, &back, 0));
    EXPECT_EQ(c.value, back);
  }
  for (const auto& bad : {std::pair<int, int32_t>{FG_CAMERA_LINK_CAMTYPE, 208},
                          {FG_CAMERA_LINK_CAMTYPE, 311}, {FG_FORMAT, 6}, {FG_FORMAT, 3},
                          {FG_BITALIGNMENT, 2}}) {
    boardsim::clearLog();
    EXPECT_EQ(-6000, setInt(cell, bad.first, bad.second, 0));
    EXPECT_TRUE(writes().empty());
  }
  int32_t type = 0;
  ASSERT_EQ(0, getInt(cell, FG_CAMERA_LINK_CAMTYPE, &type, 0));
  EXPECT_EQ(308, type);
}

// FG_FILLLEVEL is the fuller of the two banks linden binds (DRAM_A_0 and
// DRAM_A_1), or 100 after an overflow.
TEST_F(Linden, FillLevelIsTheFullerOfTheTwoBanks) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const struct {
    uint32_t overflow, bank0, bank1, level;
  } cases[] = {{0, 30, 70, 70}, {0, 70, 30, 70}, {0, 0, 0, 0}, {1, 30, 70, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bank0) + " " + std::to_string(c.bank1));
    boardsim::scriptValue(camera("Overflow_OverflowOccurred"), boardsim::Value::u(c.overflow));
    boardsim::scriptValue(camera("Buffer_0_DRAM_A_0_FillLevel"), boardsim::Value::u(c.bank0));
    boardsim::scriptValue(camera("Buffer_0_DRAM_A_1_FillLevel"), boardsim::Value::u(c.bank1));
    int32_t level = -1;
    ASSERT_EQ(0, getInt(cell, FG_FILLLEVEL, &level, 0));
    EXPECT_EQ(static_cast<int32_t>(c.level), level);
  }
}

// The generator counts eight pixels per clock: (2 x width) / 16.
TEST_F(Linden, GeneratorWidthCountsEightPixels) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_GEN_LINE_GAP, 4, 0));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, 1024, 0));
  const auto regs = boardsim::log(Op::RegisterWrite);
  ASSERT_EQ(2u, regs.size());
  EXPECT_EQ(128u, regs[0].registerValue);  // AAGenWidth
  EXPECT_EQ(128u, regs[1].registerValue);  // AAGenLineWidth: 2056 / 16
  EXPECT_EQ(-6000, setInt(cell, FG_GEN_WIDTH, 65536, 0));
}

// larch's shading at linden's levels, in every gain correction mode from 8-
// and 16-bit references: offsets are 8-bit levels with 8 fraction bits
// (8-bit 10 gives 2560, a 16-bit sample is taken as it stands), gains are
// 1.0 = 4096, and the normalisation value is a level of 0..255 (a target t
// of the references' full scale is t * 255; a custom value v is the target
// v / 255).
TEST_F(Linden, ShadingNormalisesWithinEightBitLevelsInEveryGainMode) {
  frametest::TempDir dir;
  const std::string black8 = uniform(dir, "b8.tif", 8, 10);
  const std::string black16 = uniform(dir, "b16.tif", 16, 2570);  // 10 of 255 at 16 bits
  const std::string gray8 = uniform(dir, "g8.tif", 8, 128);
  const std::string gray16 = uniform(dir, "g16.tif", 16, 32896);  // 128 of 255 at 16 bits
  const std::string white8 = uniform(dir, "w8.tif", 8, 255);
  const std::string white16 = uniform(dir, "w16.tif", 16, 65535);
  // Left half 100, right half 200 (of 255): the maximum and the mean differ.
  const std::string halves8 =
      reference(dir, "h8.tif", 8, 1, [](int x, int, int) { return uint16_t(x < 8 ? 100 : 200); });
  const std::string halves16 = reference(
      dir, "h16.tif", 16, 1, [](int x, int, int) { return uint16_t(x < 8 ? 25700 : 51400); });
  struct Case {
    const char* what;
    int32_t mode;
    double custom;  // the normalisation value set first in the custom mode
    std::string black, gray;
    uint32_t offset, gain;  // at pixel (3, 2), in the left half
    double normalisation;   // after the apply
  };
  const Case cases[] = {
      {"maximum, 8-bit", 0, 0, black8, gray8, 2560, 4096, 118.0},
      {"maximum, 16-bit", 0, 0, black16, gray16, 2570, 4096, 118.0},
      {"maximum, two levels, 8-bit", 0, 0, "", halves8, 0, 8192, 200.0},
      {"maximum, two levels, 16-bit", 0, 0, "", halves16, 0, 8192, 200.0},
      {"mean, 8-bit", 1, 0, "", halves8, 0, 6144, 150.0},
      {"mean, 16-bit", 1, 0, "", halves16, 0, 6144, 150.0},
      {"mean with black, 8-bit", 1, 0, black8, gray8, 2560, 4096, 118.0},
      {"maximum range, 8-bit", 2, 0, "", gray8, 0, 8160, 255.0},
      {"maximum range, 16-bit", 2, 0, "", gray16, 0, 8160, 255.0},
      {"custom half, 8-bit", 3, 127.5, "", white8, 0, 2048, 127.5},
      {"custom half, 16-bit", 3, 127.5, black16, white16, 2570, 2132, 127.5},
      {"custom full, 8-bit", 3, 255.0, "", gray8, 0, 8160, 255.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, c.mode, 0));
    if (c.mode == 3) {
      ASSERT_EQ(0, setDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, c.custom, 0));
    }
    ASSERT_EQ(0, apply(cell, c.black, c.gray));
    Planes p = lastPlanes();
    ASSERT_NE(nullptr, p.offsets);
    EXPECT_EQ(c.offset, at(*p.offsets, 3, 2));
    EXPECT_EQ(c.gain, at(*p.gains, 3, 2));
    double norm = -1;
    ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 0));
    EXPECT_NEAR(c.normalisation, norm, 1e-9);
    EXPECT_LE(norm, 255.0);
  }
}

// Three-channel references (blue, green, red samples) give each pixel the
// sample of its Bayer colour, from 8-bit references times 256 and from
// 16-bit ones as they stand.
TEST_F(Linden, ColourReferencesFillOnePlaneWithEachPixelsColour) {
  frametest::TempDir dir;
  const std::string rgb8 = reference(dir, "rgb8.tif", 8, 3, [](int, int, int c) {
    return uint16_t(10 * (c + 1));  // blue 10, green 20, red 30
  });
  const std::string rgb16 = reference(dir, "rgb16.tif", 16, 3, [](int, int, int c) {
    return uint16_t(1000 * (c + 1));  // blue 1000, green 2000, red 3000
  });
  const struct {
    std::string black;
    int32_t pattern;
    uint32_t topLeft, topRight, bottomLeft, bottomRight;  // of a 2 x 2 block
  } cases[] = {
      {rgb8, 2, 7680, 5120, 5120, 2560},     // RedFollowedByGreen
      {rgb8, 1, 2560, 5120, 5120, 7680},     // BlueFollowedByGreen
      {rgb16, 3, 2000, 3000, 1000, 2000},    // GreenFollowedByRed
      {rgb16, 0, 2000, 1000, 3000, 2000},    // GreenFollowedByBlue
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_EQ(0, setInt(cell, FG_BAYERINIT, c.pattern, 0));
    ASSERT_EQ(0, apply(cell, c.black, ""));
    Planes p = lastPlanes();
    ASSERT_NE(nullptr, p.offsets);
    for (uint32_t y : {0u, 4u})
      for (uint32_t x : {0u, 6u, 14u}) {
        EXPECT_EQ(c.topLeft, at(*p.offsets, x, y));
        EXPECT_EQ(c.topRight, at(*p.offsets, x + 1, y));
        EXPECT_EQ(c.bottomLeft, at(*p.offsets, x, y + 1));
        EXPECT_EQ(c.bottomRight, at(*p.offsets, x + 1, y + 1));
      }
  }
}

// The access object describes the 4096 x 4096 plane of 16-bit offsets with
// eight fraction bits (8-bit levels) and gains with twelve; a written line
// reaches the planes and the upload of both buffers.
TEST_F(Linden, TheLineAccessTakesEightBitLevels) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(nullptr, x().Fg_AllocShading(cell, 0, 1));
  void* handle = x().Fg_AllocShading(cell, 0, 0);
  ASSERT_NE(nullptr, handle);
  const ShadingAccess* access = static_cast<const ShadingAccess*>(handle);
  EXPECT_EQ(4096, access->width);
  EXPECT_EQ(4096, access->height);
  EXPECT_EQ(1, access->channels);
  EXPECT_EQ(16, access->subBits);
  EXPECT_EQ(8, access->subFractionBits);
  EXPECT_EQ(16, access->multBits);
  EXPECT_EQ(12, access->multFractionBits);
  ASSERT_EQ(0, x().Shad_GetAccess(cell, handle));
  EXPECT_EQ(0, x().Shad_SetSubValueLine(cell, handle, 5, 0, 10.5f));
  EXPECT_EQ(0, x().Shad_SetMultValueLine(cell, handle, 5, 0, 1.5f));
  EXPECT_EQ(0, x().Shad_SetSubValueLine(cell, handle, 4095, 0, 255.0f));
  EXPECT_EQ(0, x().Shad_SetSubValueLine(cell, handle, 4094, 0, 256.0f));  // beyond 65535
  ASSERT_EQ(0, x().Shad_WriteActLine(cell, handle, 3));
  ASSERT_EQ(0, x().Shad_FreeAccess(cell, handle));
  Planes p = lastPlanes();
  ASSERT_NE(nullptr, p.offsets);
  EXPECT_EQ(2688u, at(*p.offsets, 5, 3));   // 10.5 x 256
  EXPECT_EQ(6144u, at(*p.gains, 5, 3));     // 1.5 x 4096
  EXPECT_EQ(65280u, at(*p.offsets, 4095, 3));
  EXPECT_EQ(65535u, at(*p.offsets, 4094, 3));
  EXPECT_EQ(0u, at(*p.offsets, 5, 4));
  EXPECT_EQ(4096u, at(*p.gains, 5, 4));
  EXPECT_EQ(0, x().Fg_FreeShading(cell, handle));
}

}  // namespace
