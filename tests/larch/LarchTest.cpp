// What only larch has, through its exports against the simulated board: the
// Medium camera formats, the colour formats with their trash switch, the
// generator width in units of four pixels, the upload of the two 16-bit
// planes (one buffer each), the planes computed from Bayer references into
// one plane, the line access, and a failure of each of these writes.  Its
// region (both frame-buffer banks and both shading buffers, x in units of
// four pixels, each buffer followed by its UpdateROI, no shading height from
// the y offset), each write failing in turn, is rows of its record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "TwoBufferShading.h"
#include "params/ParameterIds.h"
#include "params/ShadingAccess.h"
#include "pictio.h"

namespace {

using namespace qx;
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

class Larch : public applettest::TwoBufferShadingTest {
 protected:
  const char* pluginPath() const override { return QX_LARCH_PLUGIN; }

  static Writes writes() { return applettest::designWrites(); }
};

TEST_F(Larch, CameraTypeAndColourFormatWithItsTrashSwitch) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Case {
    int id;
    int32_t value;
    Writes expected;
  };
  const Case cases[] = {
      {FG_CAMERA_LINK_CAMTYPE, 212, {{camera("Camera_Format"), 2}}},
      {FG_CAMERA_LINK_CAMTYPE, 210, {{camera("Camera_Format"), 1}}},
      {FG_CAMERA_LINK_CAMTYPE, 208, {{camera("Camera_Format"), 0}}},
      {FG_FORMAT, 6,
       {{camera("OutputFormat_FG_FORMAT_SelectSource"), 0},
        {camera("OutputFormat_VirtualTrash_EnableTrash_Value"), 0}}},
      {FG_FORMAT, 2,
       {{camera("OutputFormat_FG_FORMAT_SelectSource"), 1},
        {camera("OutputFormat_VirtualTrash_EnableTrash_Value"), 1}}},
      {FG_USEDVAL, 0, {{camera("Camera_UseDval"), 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    EXPECT_EQ(c.expected, writes());
  }
  for (const auto& bad : {std::pair<int, int32_t>{FG_CAMERA_LINK_CAMTYPE, 12},
                          {FG_CAMERA_LINK_CAMTYPE, 308}, {FG_FORMAT, 3}, {FG_FORMAT, 1}}) {
    boardsim::clearLog();
    EXPECT_EQ(-6000, setInt(cell, bad.first, bad.second, 0));
    EXPECT_TRUE(writes().empty());
  }
}

TEST_F(Larch, AFailedFormatWriteRestoresTheFormat) {
  constexpr int kCode = -3112;
  for (const char* path : {"OutputFormat_FG_FORMAT_SelectSource",
                           "OutputFormat_VirtualTrash_EnableTrash_Value"}) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    SCOPED_TRACE(path);
    boardsim::failPath(camera(path), kCode, 1);
    EXPECT_EQ(kCode, setInt(cell, FG_FORMAT, 6, 0));
    boardsim::clearFailures();
    int32_t format = -1;
    ASSERT_EQ(0, getInt(cell, FG_FORMAT, &format, 0));
    EXPECT_EQ(2, format);
  }
}

TEST_F(Larch, GeneratorWidthCountsFourPixels) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_GEN_LINE_GAP, 64, 0));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, 1024, 0));
  const auto regs = boardsim::log(Op::RegisterWrite);
  ASSERT_EQ(2u, regs.size());
  EXPECT_EQ(256u, regs[0].registerValue);  // AAGenWidth
  EXPECT_EQ(272u, regs[1].registerValue);  // AAGenLineWidth
  EXPECT_EQ(-6000, setInt(cell, FG_GEN_WIDTH, 65536, 0));
}

// Each plane goes to its own buffer: the offsets' file and load, then the
// gains' file and load; each image is 8192 bytes wide (two per coefficient,
// low byte first), 4096 rows, one 8-bit channel.
TEST_F(Larch, TheUploadGivesEachPlaneItsOwnBuffer) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string black = reference(dir, "black.tif", 16, {300});
  ASSERT_FALSE(black.empty());
  boardsim::clearLog();
  ASSERT_EQ(0, apply(cell, black, ""));
  std::vector<std::string> order;
  for (const boardsim::LogEntry& e : boardsim::log(Op::DesignSet)) order.push_back(e.path);
  EXPECT_EQ((std::vector<std::string>{kBuffer0File, kBuffer0Load, kBuffer1File, kBuffer1Load}), order);
  Planes p = lastPlanes();
  ASSERT_NE(nullptr, p.offsets);
  for (const boardsim::CoefficientImage* img : {p.offsets, p.gains}) {
    EXPECT_EQ(8192, img->width);
    EXPECT_EQ(4096, img->height);
    EXPECT_EQ(8, img->bitsPerSample);
    EXPECT_EQ(1, img->channels);
  }
  EXPECT_EQ(300u, at(*p.offsets, 0, 0));
  EXPECT_EQ(300u, at(*p.offsets, 15, 7));
  EXPECT_EQ(0u, at(*p.offsets, 16, 7));  // beyond the reference
  EXPECT_EQ(4096u, at(*p.gains, 3, 3));  // no gray reference: gains 1.0
  // The temporary images are gone.
  for (const boardsim::LogEntry& e : boardsim::log(Op::DesignSet))
    if (e.value.kind == boardsim::Value::Kind::String) {
      EXPECT_EQ(nullptr, std::fopen(e.value.text.c_str(), "rb")) << e.value.text;
    }
}

TEST_F(Larch, AFailedUploadWriteAnswersItsCodeAndLeavesNoFile) {
  constexpr int kCode = -3113;
  frametest::TempDir dir;
  const std::string black = reference(dir, "black.tif", 8, {10});
  ASSERT_FALSE(black.empty());
  const std::vector<std::string> steps = {kBuffer0File, kBuffer0Load, kBuffer1File, kBuffer1Load};
  for (size_t failing = 0; failing < steps.size(); ++failing) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    SCOPED_TRACE(steps[failing]);
    const uint64_t loads = boardsim::counters().coefficientLoads;
    boardsim::clearLog();
    boardsim::failPath(steps[failing], kCode, 1);
    EXPECT_EQ(kCode, apply(cell, black, ""));
    boardsim::clearFailures();
    std::vector<std::string> order;
    for (const boardsim::LogEntry& e : boardsim::log(Op::DesignSet)) {
      order.push_back(e.path);
      if (e.value.kind == boardsim::Value::Kind::String) {
        EXPECT_EQ(nullptr, std::fopen(e.value.text.c_str(), "rb")) << e.value.text;
      }
    }
    // The writes before the failing one stay; none follows it.
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + failing + 1), order);
    EXPECT_EQ(loads + (failing > 1 ? 1 : 0), boardsim::counters().coefficientLoads);
  }
}

// Three-channel references give each pixel the sample of its Bayer colour:
// blue 10, green 20, red 30 (8-bit, so offsets of 256 per level), the
// pattern naming the colour of the top left pixel and its neighbours.
TEST_F(Larch, BayerReferencesFillOnePlaneWithEachPixelsColour) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string black = reference(dir, "rgb.tif", 8, {10, 20, 30});  // blue, green, red
  ASSERT_FALSE(black.empty());
  ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, black, 0));
  struct Case {
    int32_t pattern;
    uint32_t topLeft, topRight, bottomLeft, bottomRight;  // samples of the 2 x 2 block
  };
  const Case cases[] = {
      {2, 30, 20, 20, 10},  // RedFollowedByGreen
      {3, 20, 30, 10, 20},  // GreenFollowedByRed
      {0, 20, 10, 30, 20},  // GreenFollowedByBlue
      {1, 10, 20, 20, 30},  // BlueFollowedByGreen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    // A new pattern computes the planes again.
    ASSERT_EQ(0, setInt(cell, FG_BAYERINIT, c.pattern == 2 ? 3 : 2, 0));
    ASSERT_EQ(0, setInt(cell, FG_BAYERINIT, c.pattern, 0));
    Planes p = lastPlanes();
    ASSERT_NE(nullptr, p.offsets);
    for (uint32_t y : {0u, 2u, 6u})
      for (uint32_t x : {0u, 4u, 14u}) {
        EXPECT_EQ(c.topLeft * 256, at(*p.offsets, x, y));
        EXPECT_EQ(c.topRight * 256, at(*p.offsets, x + 1, y));
        EXPECT_EQ(c.bottomLeft * 256, at(*p.offsets, x, y + 1));
        EXPECT_EQ(c.bottomRight * 256, at(*p.offsets, x + 1, y + 1));
      }
  }
}

// Offsets are 12-bit levels with four fraction bits, gains 1.0 = 4096, the
// normalisation value a 12-bit level (0 to 4095).
TEST_F(Larch, PlanesFromReferencesAreTwelveBitLevels) {
  frametest::TempDir dir;
  const std::string black16 = reference(dir, "b16.tif", 16, {300});
  const std::string black8 = reference(dir, "b8.tif", 8, {10});
  const std::string gray128 = reference(dir, "g128.tif", 8, {128});
  const std::string gray10 = reference(dir, "g10.tif", 8, {10});
  const std::string gray255 = reference(dir, "g255.tif", 8, {255});
  const std::string gray16 = reference(dir, "g16.tif", 16, {65535});
  const std::string black200 = reference(dir, "b200.tif", 8, {200});
  runPlaneCases({
      {"16-bit black", {}, black16, "", 0, 300, 4096, 4095.0},
      {"8-bit black", {}, black8, "", 0, 2560, 4096, 4095.0},
      {"gray only, maximum value", {}, "", gray128, 0, 0, 4096, 128.0 / 255.0 * 4095.0},
      {"gray equal to black", {}, black8, gray10, 0, 2560, 65535, 0.0},
      {"custom value half", {{FG_SHADING_GAIN_CORRECTION_MODE, 3}, {FG_SHADING_GAIN_NORMALIZATION_VALUE, 2047.5}},
       "", gray255, 0, 0, 2048, 2047.5},
      {"maximum range", {{FG_SHADING_GAIN_CORRECTION_MODE, 2}}, "", gray16, 0, 0, 4096, 4095.0},
      {"mean value", {{FG_SHADING_GAIN_CORRECTION_MODE, 1}}, black8, gray128, 0, 2560, 4096,
       (128.0 / 255.0 - 10.0 / 255.0) * 4095.0},
      // A black brighter than the gray gives a negative mean: no 12-bit level.
      {"negative mean", {{FG_SHADING_GAIN_CORRECTION_MODE, 1}}, black200, gray10, -6000, 0, 0, 0.0},
      {"unreadable reference", {}, dir.file("missing.tif"), "", -2076, 0, 0, 4095.0},
  });
}

// The access object describes one 4096 x 4096 plane of 16-bit offsets with
// four fraction bits and gains with twelve; a written line reaches the
// planes and the upload of both buffers.
TEST_F(Larch, TheLineAccessWritesBothPlanesOfOneChannel) {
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
  EXPECT_EQ(4096, x().Shad_GetMaxLine(cell, handle));
  EXPECT_EQ(0, x().Shad_SetSubValueLine(cell, handle, 5, 0, 10.5f));
  EXPECT_EQ(0, x().Shad_SetMultValueLine(cell, handle, 5, 0, 1.5f));
  EXPECT_EQ(0, x().Shad_SetSubValueLine(cell, handle, 4095, 0, 4095.0f));
  EXPECT_EQ(0, x().Shad_SetMultValueLine(cell, handle, 4095, 0, 20.0f));  // beyond 65535
  EXPECT_NE(0, x().Shad_SetSubValueLine(cell, handle, 4096, 0, 1.0f));
  EXPECT_NE(0, x().Shad_SetSubValueLine(cell, handle, 5, 1, 1.0f));
  ASSERT_EQ(0, x().Shad_WriteActLine(cell, handle, 3));
  boardsim::clearLog();
  ASSERT_EQ(0, x().Shad_FreeAccess(cell, handle));
  Planes p = lastPlanes();
  ASSERT_NE(nullptr, p.offsets);
  EXPECT_EQ(168u, at(*p.offsets, 5, 3));    // 10.5 x 16
  EXPECT_EQ(6144u, at(*p.gains, 5, 3));     // 1.5 x 4096
  EXPECT_EQ(65520u, at(*p.offsets, 4095, 3));
  EXPECT_EQ(65535u, at(*p.gains, 4095, 3));
  EXPECT_EQ(0u, at(*p.offsets, 5, 4));
  EXPECT_EQ(4096u, at(*p.gains, 5, 4));
  EXPECT_EQ(0, x().Fg_FreeShading(cell, handle));
}

}  // namespace
