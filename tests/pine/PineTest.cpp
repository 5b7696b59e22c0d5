// What only pine has, through its exports against the simulated board: its
// tables are poplar's with one handler of its own (FG_PIXELDEPTH answers
// poplar's 8); the Medium camera types; the generator width in units of four
// pixels; the 16-bit planes computed from 8- and 16-bit references with
// dead-pixel marking and uploaded one buffer per plane; and the line access.
// Its region in two frame-buffer banks and two shading buffers (x in units of
// four pixels, each value followed by its buffer's UpdateROI) is rows of its
// record.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "CarriedPair.h"
#include "PineTables.h"
#include "TwoBufferShading.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "params/ParameterIds.h"
#include "params/ShadingAccess.h"
#include "pictio.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
const AppletDefinition& thisApplet();
}

namespace {

using namespace qx;

TEST(PineTables, ArePoplarsWithItsOwnPixelDepth) {
  // poplar's tables (birch's parameter set and the shared whole tables, the
  // defaults with the dead-pixel switch kept) beside pine's own design paths,
  // Info and profile.
  const AppletTables relative = collectAppletTables(
      {birch::parameters, area::standardHelpTable<birch::parameters>, pine::designPaths,
       area::keptDeadPixelAreaDefaults, pine::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      pine::profile());
  // The one difference: FG_PIXELDEPTH's getter.
  const ParameterDef* depth = findParameter(*thisApplet().tables, FG_PIXELDEPTH);
  ASSERT_NE(nullptr, depth);
  const HandlerOverride own[] = {{FG_PIXELDEPTH, nullptr, depth->get}};
  EXPECT_EQ("", applettest::carriedPairFaults(relative, *thisApplet().tables, own));
  EXPECT_EQ("", thisApplet().tables->faults);
}

}  // namespace

namespace {

using boardsim::Op;
using Writes = std::vector<std::pair<std::string, uint64_t>>;

std::string camera(const std::string& rest) { return "Device1_Process0_" + rest; }

using applettest::at;
using applettest::kBuffer0File;
using applettest::kBuffer0Load;
using applettest::kBuffer1File;
using applettest::kBuffer1Load;
using applettest::lastPlanes;
using applettest::Planes;
using applettest::reference;

constexpr uint32_t kGenWidthRegister = 0x2008;      // AAGenWidth in pine.hapsrc
constexpr uint32_t kGenLineWidthRegister = 0x200c;  // AAGenLineWidth

class Pine : public applettest::TwoBufferShadingTest {
 protected:
  const char* pluginPath() const override { return QX_PINE_PLUGIN; }

  static Writes writes() { return applettest::designWrites(); }
};

// The Medium camera types write their position as the camera format; the
// gray formats write the selector only (the design has no virtual trash).
TEST_F(Pine, MediumCameraTypesAndGrayFormats) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Case {
    int id;
    int32_t value;
    int rc;
    Writes expected;
  };
  const Case cases[] = {
      {FG_CAMERA_LINK_CAMTYPE, 212, 0, {{camera("Camera_Format"), 2}}},
      {FG_CAMERA_LINK_CAMTYPE, 210, 0, {{camera("Camera_Format"), 1}}},
      {FG_CAMERA_LINK_CAMTYPE, 208, 0, {{camera("Camera_Format"), 0}}},
      {FG_CAMERA_LINK_CAMTYPE, 308, -6000, {}},  // poplar's Full types are not pine's
      {FG_CAMERA_LINK_CAMTYPE, 311, -6000, {}},
      {FG_FORMAT, 1, 0, {{camera("OutputFormat_FG_FORMAT_SelectSource"), 0}}},
      {FG_FORMAT, 3, 0, {{camera("OutputFormat_FG_FORMAT_SelectSource"), 1}}},
      {FG_FORMAT, 2, -6000, {}},
      {FG_USEDVAL, 0, 0, {{camera("Camera_UseDval"), 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value));
    boardsim::clearLog();
    EXPECT_EQ(c.rc, setInt(cell, c.id, c.value, 0));
    EXPECT_EQ(c.expected, writes());
  }
}

// Generator widths count four pixels; a line width the board refuses puts
// the width register back.
TEST_F(Pine, GeneratorWidthsCountFourPixels) {
  constexpr int kCode = -3131;
  struct Case {
    std::vector<std::pair<int, int32_t>> pre;
    int id;
    int32_t value;
    uint32_t failing;  // register that refuses (0: none)
    int rc;
    std::vector<uint64_t> expected;  // register values written, in order
  };
  // Start-up: width 1024, line gap 4.
  const Case cases[] = {
      {{{FG_GEN_LINE_GAP, 32}}, FG_GEN_WIDTH, 1024, 0, 0, {256, 264}},
      {{}, FG_GEN_LINE_GAP, 32, 0, 0, {256, 264}},
      {{}, FG_GEN_WIDTH, 642, 0, 0, {160, 161}},
      {{}, FG_GEN_WIDTH, 640, kGenLineWidthRegister, kCode, {160, 161, 256}},
      {{}, FG_GEN_LINE_GAP, 65536, 0, -6000, {}},
      {{}, FG_GEN_WIDTH, -4, 0, -6000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (const auto& p : c.pre) ASSERT_EQ(0, setInt(cell, p.first, p.second, 0));
    boardsim::clearLog();
    if (c.failing != 0) boardsim::failRegister(c.failing, kCode, 1);
    EXPECT_EQ(c.rc, setInt(cell, c.id, c.value, 0));
    boardsim::clearFailures();
    std::vector<uint64_t> values;
    for (const boardsim::LogEntry& e : boardsim::log(Op::RegisterWrite)) values.push_back(e.registerValue);
    EXPECT_EQ(c.expected, values);
  }
  (void)kGenWidthRegister;
}

// Each plane goes to its own buffer: the offsets' file and load, then the
// gains' file and load; each image is 8192 bytes wide (two per coefficient,
// low byte first), 4096 rows, one 8-bit channel.  A failure of any of the
// four writes answers its code, makes no later write and leaves no file.
TEST_F(Pine, TheUploadGivesEachPlaneItsOwnBuffer) {
  constexpr int kCode = -3132;
  frametest::TempDir dir;
  const std::string black = reference(dir, "black.tif", 16, {300});
  ASSERT_FALSE(black.empty());
  const std::vector<std::string> steps = {kBuffer0File, kBuffer0Load, kBuffer1File, kBuffer1Load};
  for (size_t failing = 0; failing <= steps.size(); ++failing) {
    SCOPED_TRACE(failing < steps.size() ? steps[failing] : "no failure");
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    const uint64_t loads = boardsim::counters().coefficientLoads;
    boardsim::clearLog();
    if (failing < steps.size()) boardsim::failPath(steps[failing], kCode, 1);
    EXPECT_EQ(failing < steps.size() ? kCode : 0, apply(cell, black, ""));
    boardsim::clearFailures();
    std::vector<std::string> order;
    for (const boardsim::LogEntry& e : boardsim::log(Op::DesignSet)) {
      order.push_back(e.path);
      if (e.value.kind == boardsim::Value::Kind::String) {
        EXPECT_EQ(nullptr, std::fopen(e.value.text.c_str(), "rb")) << e.value.text;
      }
    }
    const size_t made = failing < steps.size() ? failing + 1 : steps.size();
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + made), order);
    EXPECT_EQ(loads + (failing > 1 ? 1 : 0) + (failing == steps.size() ? 1 : 0),
              boardsim::counters().coefficientLoads);
    if (failing < steps.size()) continue;
    Planes p = lastPlanes();
    ASSERT_NE(nullptr, p.offsets);
    for (const boardsim::CoefficientImage* img : {p.offsets, p.gains}) {
      EXPECT_EQ(8192, img->width);
      EXPECT_EQ(4096, img->height);
      EXPECT_EQ(8, img->bitsPerSample);
      EXPECT_EQ(1, img->channels);
    }
    EXPECT_EQ(300u, at(*p.offsets, 15, 7));
    EXPECT_EQ(0u, at(*p.offsets, 16, 7));  // beyond the reference
    EXPECT_EQ(4096u, at(*p.gains, 3, 3));  // no gray reference: gains 1.0
  }
}

// Offsets are 12-bit levels with four fraction bits (8-bit samples x 256,
// 16-bit samples as they are), 65535 marks a dead pixel; gains 1.0 = 4096;
// the normalisation value a 12-bit level.  Dead pixels: black above the
// threshold, or gray below the gray image's full scale minus the threshold.
TEST_F(Pine, PlanesFromEightAndSixteenBitReferences) {
  frametest::TempDir dir;
  const std::string b8_10 = reference(dir, "b8_10.tif", 8, {10});
  const std::string b8_150 = reference(dir, "b8_150.tif", 8, {150});
  const std::string b16_50 = reference(dir, "b16_50.tif", 16, {50});
  const std::string b16_300 = reference(dir, "b16_300.tif", 16, {300});
  const std::string b16_full = reference(dir, "b16_full.tif", 16, {65535});
  const std::string g8_250 = reference(dir, "g8_250.tif", 8, {250});
  const std::string g8_255 = reference(dir, "g8_255.tif", 8, {255});
  const std::string g16_1000 = reference(dir, "g16_1000.tif", 16, {1000});
  const std::string g16_65500 = reference(dir, "g16_65500.tif", 16, {65500});
  const std::string g16_half = reference(dir, "g16_half.tif", 16, {32768});
  const std::string rgb = reference(dir, "rgb.tif", 8, {10, 20, 30});
  constexpr int kOn = 1;
  const std::vector<std::pair<int, double>> deadPixels = {
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, kOn},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 100}};
  runPlaneCases({
      {"16-bit black", {}, b16_300, "", 0, 300, 4096, 4095.0},
      {"8-bit black", {}, b8_10, "", 0, 2560, 4096, 4095.0},
      {"16-bit black at full scale stays below the mark", {}, b16_full, "", 0, 65534, 4096, 4095.0},
      {"8-bit black above the threshold", deadPixels, b8_150, g8_250, 0, 65535, 4096,
       100.0 / 255.0 * 4095.0},
      {"16-bit gray below the threshold", deadPixels, b16_50, g16_1000, 0, 65535, 4096,
       950.0 / 65535.0 * 4095.0},
      {"16-bit pair inside the threshold", deadPixels, b16_50, g16_65500, 0, 50, 4096,
       65450.0 / 65535.0 * 4095.0},
      {"switch off: nothing marked", {{FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 100}}, b8_150,
       g8_250, 0, 38400, 4096, 100.0 / 255.0 * 4095.0},
      {"gray only, maximum value", {}, "", g16_half, 0, 0, 4096, 32768.0 / 65535.0 * 4095.0},
      {"maximum range", {{FG_SHADING_GAIN_CORRECTION_MODE, 2}}, "", g16_half, 0, 0, 8192, 4095.0},
      {"custom value half", {{FG_SHADING_GAIN_CORRECTION_MODE, 3}, {FG_SHADING_GAIN_NORMALIZATION_VALUE, 2047.5}},
       "", g8_255, 0, 0, 2048, 2047.5},
      {"mean value of mixed depths", {{FG_SHADING_GAIN_CORRECTION_MODE, 1}}, b8_10, g16_half, 0, 2560,
       4096, (32768.0 / 65535.0 - 10.0 / 255.0) * 4095.0},
      {"three-channel reference", {}, rgb, "", -2076, 0, 0, 4095.0},
  });
}

// The access object describes one 4096 x 4096 plane of 16-bit offsets with
// four fraction bits and gains with twelve; an offset that reaches the mark
// stays just below it, a fixed-pattern-noise pixel gets it.
TEST_F(Pine, TheLineAccessPacksSixteenBitCoefficients) {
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
  EXPECT_EQ(4, access->subFractionBits);
  EXPECT_EQ(16, access->multBits);
  EXPECT_EQ(12, access->multFractionBits);
  ASSERT_EQ(0, x().Shad_GetAccess(cell, handle));
  EXPECT_EQ(0, x().Shad_SetSubValueLine(cell, handle, 5, 0, 10.5f));
  EXPECT_EQ(0, x().Shad_SetMultValueLine(cell, handle, 5, 0, 1.5f));
  EXPECT_EQ(0, x().Shad_SetSubValueLine(cell, handle, 6, 0, 4095.9375f));
  EXPECT_EQ(0, x().Shad_SetSubValueLine(cell, handle, 7, 0, 1.0f));
  EXPECT_EQ(0, x().Shad_SetFixedPatternNoiseLine(cell, handle, 7, 0, 1));
  EXPECT_EQ(0, x().Shad_SetMultValueLine(cell, handle, 4095, 0, 20.0f));  // beyond 65535
  EXPECT_NE(0, x().Shad_SetSubValueLine(cell, handle, 4096, 0, 1.0f));
  ASSERT_EQ(0, x().Shad_WriteActLine(cell, handle, 3));
  ASSERT_EQ(0, x().Shad_FreeAccess(cell, handle));
  Planes p = lastPlanes();
  ASSERT_NE(nullptr, p.offsets);
  EXPECT_EQ(168u, at(*p.offsets, 5, 3));    // 10.5 x 16
  EXPECT_EQ(6144u, at(*p.gains, 5, 3));     // 1.5 x 4096
  EXPECT_EQ(65534u, at(*p.offsets, 6, 3));  // below the mark
  EXPECT_EQ(65535u, at(*p.offsets, 7, 3));  // fixed-pattern noise: dead
  EXPECT_EQ(65535u, at(*p.gains, 4095, 3));
  EXPECT_EQ(0u, at(*p.offsets, 5, 4));
  EXPECT_EQ(4096u, at(*p.gains, 5, 4));
  EXPECT_EQ(0, x().Fg_FreeShading(cell, handle));
}

}  // namespace
