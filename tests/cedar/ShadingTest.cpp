// cedar's gray shading: 16-bit offsets (12-bit black level x 16) and gains
// (1.0 = 4096) from reference images, dead pixels marked 0xFFFF in the offset
// plane while ordinary offsets stop at 0xFFFE, and the line-by-line access.
#include <memory>
#include <string>
#include <vector>

#include "CedarTestSupport.h"
#include "params/ParameterIds.h"

namespace cedartest {
namespace {

using namespace qx;

// The references are smaller than the planes the board loads, so a coordinate such as x = kW reads
// a coefficient outside the image.
constexpr int kW = 16;
constexpr int kH = 4;

// Fixture for shading through reference images. apply sets the file names, triggers the load and
// keeps the result in load_; offset and gain read from load_, so they may be called only after an
// apply that returned true.
class Shading : public CedarTest {
 protected:
  // Applies the references of a port and answers the planes the board loaded.
  bool apply(void** cell, int port, const std::string& black, const std::string& gray,
             int* rc = nullptr) {
    EXPECT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, black, port));
    EXPECT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, gray, port));
    // Holding the earlier loads keeps their addresses taken, so comparing pointers tells a new
    // load from an old one.
    const auto earlier = boardsim::coefficientLoads();
    const boardsim::CoefficientLoad* before = earlier.empty() ? nullptr : earlier.back().get();
    const int r = setInt(cell, FG_SHADING_APPLY_SETTINGS, 1, port);
    if (rc != nullptr) *rc = r;
    const auto loads = boardsim::coefficientLoads();
    // A call that returns 0 but loads nothing new also counts as failed. load_ then still holds
    // the planes of the previous successful apply, so a test must check the result before it reads
    // them.
    if (r != 0 || loads.empty() || loads.back().get() == before) return false;
    load_ = loads.back();
    return true;
  }
  // The first file of a load is the offset plane and the second the gain plane.
  uint16_t offset(int x, int y) const { return coefficient(load_->files[0].bytes, x, y); }
  uint16_t gain(int x, int y) const { return coefficient(load_->files[1].bytes, x, y); }

  frametest::TempDir dir_;
  // Shared ownership keeps the planes readable after the board has taken further loads.
  std::shared_ptr<const boardsim::CoefficientLoad> load_;
};

TEST_F(Shading, OffsetsAreTwelveBitLevelsTimesSixteenAndStopBelowTheMarker) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string black8 = dir_.file("black8.tif");
  const std::string black16 = dir_.file("black16.tif");
  ASSERT_TRUE(writeGrayImage(black8, kW, kH, 8, [](int x, int) { return x == 0 ? 10 : 255; }));
  ASSERT_TRUE(writeGrayImage(black16, kW, kH, 16, [](int x, int) { return x == 0 ? 65535 : 4096; }));
  ASSERT_TRUE(apply(cell, 0, black8, ""));
  // An 8-bit level is first scaled to twelve bits: 10 * 16 = 160, and 160 * 16 = 2560. Likewise
  // 255 gives 65280.
  EXPECT_EQ(2560, offset(0, 0));
  EXPECT_EQ(65280, offset(1, 0));
  EXPECT_EQ(0, offset(kW, 0));  // outside the image
  // Without a gray reference the gain stays at 1.0, stored as 4096.
  EXPECT_EQ(4096, gain(0, 0));
  ASSERT_TRUE(apply(cell, 0, black16, ""));
  // Full scale in 16 bits would be 0xFFFF, the dead pixel marker, so it stops one below. The 4096
  // in the next column passes unchanged.
  EXPECT_EQ(0xFFFE, offset(0, 3));
  EXPECT_EQ(4096, offset(1, 3));
}

// One case: the depths of both images, the threshold, the raw values of the pixel under test and
// whether it must be marked dead.
struct DeadCase {
  int blackBits, grayBits;
  uint32_t threshold;
  uint32_t black, gray;
  bool dead;
};

TEST_F(Shading, DeadPixelsAreJudgedInEachImagesRawUnits) {
  // Black: dead above T.  Gray: dead below 2^G - 1 - T, G the gray image's
  // own depth; no gray condition when that limit is negative.
  const DeadCase cases[] = {
      // threshold 0: good only at black 0 and full-scale gray
      {8, 8, 0, 0, 255, false},
      {8, 8, 0, 1, 255, true},
      {8, 8, 0, 0, 254, true},
      // 8-bit references, T = 100: gray 155 good, 154 dead; black 100 good, 101 dead
      {8, 8, 100, 0, 155, false},
      {8, 8, 100, 0, 154, true},
      {8, 8, 100, 100, 255, false},
      {8, 8, 100, 101, 255, true},
      // T above the gray scale: no gray condition, black judged alone
      {8, 8, 300, 255, 0, false},
      {8, 8, 4095, 255, 0, false},
      // each sample in its own image's units
      {8, 16, 300, 10, 65235, false},  // limit 65535 - 300
      {8, 16, 300, 10, 65234, true},
      {16, 8, 300, 300, 240, false},   // gray limit negative
      {16, 8, 300, 301, 240, true},
      {16, 16, 0, 0, 65535, false},
      {16, 16, 0, 0, 65534, true},
  };
  for (const DeadCase& c : cases) {
    SCOPED_TRACE("bits " + std::to_string(c.blackBits) + "/" + std::to_string(c.grayBits) +
                 " threshold " + std::to_string(c.threshold) + " black " +
                 std::to_string(c.black) + " gray " + std::to_string(c.gray));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    const std::string black = dir_.file("b.tif"), gray = dir_.file("g.tif");
    // Only column 3 carries the values of the case. The other pixels are black 0 and full-scale
    // gray, which is good at every threshold, so column 2 can serve as the unmarked neighbour.
    ASSERT_TRUE(writeGrayImage(black, kW, kH, c.blackBits, [&](int x, int) { return x == 3 ? c.black : 0u; }));
    ASSERT_TRUE(writeGrayImage(gray, kW, kH, c.grayBits, [&](int x, int) {
      return x == 3 ? c.gray : (1u << c.grayBits) - 1u;
    }));
    ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD,
                        static_cast<int32_t>(c.threshold), 1));
    // Threshold and switch must be in place before apply, since the marks are made when the planes
    // are computed.
    ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 1));
    ASSERT_TRUE(apply(cell, 1, black, gray));
    EXPECT_EQ(1, load_->dma);
    // The comparison works both ways: a dead pixel must carry the marker and a good one must not.
    EXPECT_EQ(c.dead, offset(3, 1) == 0xFFFF);
    EXPECT_NE(0xFFFF, offset(2, 1));
    x().Fg_FreeGrabber(cell);
  }
}

TEST_F(Shading, NoPixelIsMarkedWhileTheReplacementIsOffOrWithoutAGrayImage) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string black = dir_.file("b.tif"), gray = dir_.file("g.tif");
  ASSERT_TRUE(writeGrayImage(black, kW, kH, 8, [](int, int) { return 200; }));
  ASSERT_TRUE(writeGrayImage(gray, kW, kH, 8, [](int, int) { return 201; }));
  ASSERT_TRUE(apply(cell, 0, black, gray));
  // 200 * 256 = 51200 is the plain offset of the black level, so no pixel was marked while the
  // switch was off.
  for (int x = 0; x < kW; ++x) EXPECT_EQ(200 * 256, offset(x, 0));
  ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 0));
  ASSERT_TRUE(apply(cell, 0, black, ""));
  for (int x = 0; x < kW; ++x) EXPECT_EQ(200 * 256, offset(x, 0));
  // The same two images now mark every pixel. This gives the two checks above their meaning: it
  // was the switch, and then the lacking gray image, that held the marks back.
  ASSERT_TRUE(apply(cell, 0, black, gray));
  for (int x = 0; x < kW; ++x) EXPECT_EQ(0xFFFF, offset(x, 0));
}

TEST_F(Shading, GainsFollowTheCorrectionMode) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string gray = dir_.file("g.tif");
  ASSERT_TRUE(writeGrayImage(gray, kW, kH, 8, [](int x, int) { return x == 0 ? 85 : 255; }));
  ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, 2, 0));
  ASSERT_TRUE(apply(cell, 0, "", gray));
  // In mode 2 the brightest pixel sets the target: 255 / 85 = 3.0, stored as 3 * 4096 = 12288. A
  // pixel already at 255 gets 1.0, or 4096.
  EXPECT_EQ(12288, gain(0, 0));
  EXPECT_EQ(4096, gain(1, 0));
  EXPECT_EQ(0, offset(0, 0));
  ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, 0, 0));
  ASSERT_TRUE(apply(cell, 0, "", gray));
  EXPECT_EQ(4096, gain(5, 2));
  double norm = 0;
  ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 0));
  EXPECT_DOUBLE_EQ(4095.0, norm);
  // A gray pixel equal to its black pixel has no gain: the largest one.
  const std::string black = dir_.file("b.tif");
  ASSERT_TRUE(writeGrayImage(black, kW, kH, 8, [](int x, int) { return x == 0 ? 85 : 0; }));
  ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, 2, 0));
  ASSERT_TRUE(apply(cell, 0, black, gray));
  // 85 - 85 leaves zero to divide by. The result is the top of the 16-bit range, just under a gain
  // of 16.0.
  EXPECT_EQ(65535, gain(0, 0));
}

TEST_F(Shading, UnreadableReferencesAreRefusedAndChangeNothing) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int rc = 0;
  EXPECT_FALSE(apply(cell, 0, dir_.file("missing.tif"), "", &rc));
  EXPECT_EQ(-2076, rc);
  const std::string rgb = dir_.file("rgb.tif");
  std::vector<uint8_t> data(static_cast<size_t>(kW) * kH * 3, 9);
  // This file is written correctly but has three channels, and shading takes gray images only. It
  // is refused with the same code as a missing file.
  ASSERT_EQ(0, writeImageFile(rgb.c_str(), data.data(), kW, kH, 8, 3));
  // This apply also replaces the missing black name from the first try, so the failure comes from
  // the colour image alone.
  EXPECT_FALSE(apply(cell, 0, "", rgb, &rc));
  EXPECT_EQ(-2076, rc);
}

TEST_F(Shading, LineAccessMarksFixedPatternNoiseAndKeepsOrdinaryOffsetsBelowIt) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // The last argument is the port: 2 is out of range and gives null, while 1 leads to a load with
  // dma 1 further down.
  EXPECT_EQ(nullptr, x().Fg_AllocShading(cell, 0, 2));
  void* access = x().Fg_AllocShading(cell, 0, 1);
  ASSERT_NE(nullptr, access);
  EXPECT_EQ(-2070, x().Shad_WriteActLine(cell, access, 0));  // not active yet
  ASSERT_EQ(0, x().Shad_GetAccess(cell, access));
  EXPECT_EQ(4096, x().Shad_GetMaxLine(cell, access));
  // The setters fill a line buffer by column, and Shad_WriteActLine then copies it to the given
  // line. The offsets are twelve-bit levels, the gains plain factors.
  ASSERT_EQ(0, x().Shad_SetSubValueLine(cell, access, 0, 0, 10.0f));
  ASSERT_EQ(0, x().Shad_SetSubValueLine(cell, access, 1, 0, 5000.0f));
  ASSERT_EQ(0, x().Shad_SetSubValueLine(cell, access, 2, 0, 7.0f));
  ASSERT_EQ(0, x().Shad_SetFixedPatternNoiseLine(cell, access, 2, 0, 1));
  ASSERT_EQ(0, x().Shad_SetMultValueLine(cell, access, 0, 0, 2.0f));
  // Columns and lines both end at 4095, but a bad column gives -2070 and a bad line -6000.
  EXPECT_EQ(-2070, x().Shad_SetSubValueLine(cell, access, 4096, 0, 1.0f));
  EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, access, 4096));
  EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, access, -1));
  ASSERT_EQ(0, x().Shad_WriteActLine(cell, access, 3));
  // The snapshot is taken after the line was written, because it is Shad_FreeAccess that sends the
  // planes to the board.
  const auto earlier = boardsim::coefficientLoads();
  const boardsim::CoefficientLoad* before = earlier.empty() ? nullptr : earlier.back().get();
  ASSERT_EQ(0, x().Shad_FreeAccess(cell, access));
  const auto loads = boardsim::coefficientLoads();
  ASSERT_FALSE(loads.empty());
  ASSERT_NE(before, loads.back().get());
  const auto& load = *loads.back();
  EXPECT_EQ(1, load.dma);
  EXPECT_EQ(160, coefficient(load.files[0].bytes, 0, 3));
  // 5000 * 16 = 80000 does not fit in 16 bits and stops at 0xFFFE, so an ordinary offset cannot
  // pass for a noise mark.
  EXPECT_EQ(0xFFFE, coefficient(load.files[0].bytes, 1, 3));
  // The mark wins over the offset set for the same column, which would have been 7 * 16 = 112.
  EXPECT_EQ(0xFFFF, coefficient(load.files[0].bytes, 2, 3));
  EXPECT_EQ(0, coefficient(load.files[0].bytes, 2, 2));
  // A factor of 2.0 is stored as 2 * 4096 = 8192. Column 1 had no factor set and keeps 1.0.
  EXPECT_EQ(8192, coefficient(load.files[1].bytes, 0, 3));
  EXPECT_EQ(4096, coefficient(load.files[1].bytes, 1, 3));
  // Ending the access does not release the handle; this separate call does, and it comes last.
  EXPECT_EQ(0, x().Fg_FreeShading(cell, access));
}

}  // namespace
}  // namespace cedartest
