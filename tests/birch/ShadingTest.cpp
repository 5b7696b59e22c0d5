// birch's RGB shading: the three-channel coefficient planes that the board
// reads after an apply, per colour and per gain correction mode, and the line
// path of the shading access object.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BirchTestSupport.h"
#include "params/ParameterIds.h"
#include "pictio.h"

namespace birchtest {
namespace {

using namespace qx;

// One coefficient plane is 4096 rows of 12288 bytes, three bytes to a pixel, which makes 50331648
// bytes for each file of a load.
constexpr int kPlane = 4096;
constexpr size_t kStride = 4096u * 3u;

// Reads single coefficients out of one recorded load. files[0] holds the offsets and files[1] the
// gains. The shared pointer keeps the load's bytes alive while a test compares them. The accessors
// check neither the pointer nor the coordinates, so a test must make sure load is set first.
struct Planes {
  std::shared_ptr<const boardsim::CoefficientLoad> load;
  uint8_t offset(int x, int y, int c) const { return at(0, x, y, c); }
  uint8_t gain(int x, int y, int c) const { return at(1, x, y, c); }
  uint8_t at(int file, int x, int y, int c) const {
    // The channels are interleaved within a pixel, so pixel (11, 4095) channel 2 is byte 4095 *
    // 12288 + 11 * 3 + 2 = 50319395. The casts to size_t come before the multiplications, so the
    // index is computed at full width.
    return load->files[file].bytes[static_cast<size_t>(y) * kStride + static_cast<size_t>(x) * 3u +
                                   static_cast<size_t>(c)];
  }
};

// The gain byte for a target level and a normalised difference.
uint8_t expectedGain(double target, double d) {
  // A gain of 1.0 is byte 64, and the added 0.5 makes the later truncation round to the nearest
  // step. Target 100/255 over a difference of 60/255 gives 64 * 100 / 60 + 0.5 = 107.17, so byte
  // 107.
  const double t = 64.0 * target / d + 0.5;
  // This must run before the cast, because converting a NaN, an infinity or an out-of-range double
  // to int is undefined. A zero difference therefore ends at 255. Values between -1 and 0 pass,
  // since truncation takes them to 0.
  if (!std::isfinite(t) || t >= 256.0 || t <= -1.0) return 255;
  return static_cast<uint8_t>(static_cast<int>(t));
}

// Black samples stay within 0 to 39 and gray samples within 60 to 249, so gray minus black is at
// least 21 and the formula is never fed a zero or negative difference by these images. The
// different factors for x, y and c make swapped axes or channels show up as wrong bytes.
uint32_t blackSample(int x, int y, int c) { return static_cast<uint32_t>((x + 2 * y + 5 * c) % 40); }
uint32_t graySample(int x, int y, int c) { return static_cast<uint32_t>(60 + (3 * x + y + 40 * c) % 190); }

// Fixture for both ways to fill the planes: reference images followed by an apply, and single
// lines written through a shading access object. In both cases the tests compare what the
// simulated board recorded as its newest load.
class Shading : public BirchTest {
 protected:
  void SetUp() override {
    BirchTest::SetUp();
    // The tests look only at the newest load through back(), and one load carries two planes of
    // about 50 million bytes each, so a short history is enough.
    boardsim::setCoefficientHistoryLimit(2);
  }
  // Applies the port's shading and answers the planes the board read.
  int apply(void** cell, int port, Planes* planes) {
    // A successful apply does not have to load anything, as with two empty file names. Comparing
    // the counter before and after tells the cases apart. Without a new load the caller's Planes
    // stays as it was, so a fresh one still holds null and the caller's ASSERT_NE stops the test
    // before a plane is read.
    const size_t before = boardsim::counters().coefficientLoads;
    const int rc = setInt(cell, FG_SHADING_APPLY_SETTINGS, 1, port);
    if (rc == 0 && boardsim::counters().coefficientLoads > before && planes != nullptr)
      planes->load = boardsim::coefficientLoads().back();
    return rc;
  }
  frametest::TempDir dir_;
};

TEST_F(Shading, PlanesFollowTheFormulaForEveryColourAndMode) {
  const std::string black = dir_.file("black.tif");
  const std::string gray = dir_.file("gray.tif");
  // The two images differ in size on purpose. Some pixels have both references, x 20 to 23 in the
  // upper rows have only black, rows 10 and 11 have only gray for x below 20, and the rest of the
  // plane has neither.
  ASSERT_TRUE(writeRgbImage(black, 24, 10, 8, blackSample));
  ASSERT_TRUE(writeRgbImage(gray, 20, 12, 8, graySample));
  // The differences the target levels come from (black covers 24 x 10).
  auto diff = [](int x, int y, int c) {
    double d = graySample(x, y, c) / 255.0;
    if (x < 24 && y < 10) d -= blackSample(x, y, c) / 255.0;
    return d;
  };
  // Maximum and mean run over the gray image's 20 x 12 x 3 = 720 samples; pixels covered only by
  // black do not count.
  double maxD = 0, sum = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x)
      for (int c = 0; c < 3; ++c) {
        maxD = std::max(maxD, diff(x, y, c));
        sum += diff(x, y, c);
      }
  // One gain correction mode with the target level it should lead to, on the scale where 1.0 is a
  // full sample of 255.
  struct ModeCase {
    int mode;
    double custom;  // FG_CUSTOM_VALUE only
    double target;
  };
  // Mode 0 aims at the largest difference, mode 1 at the mean, mode 2 at full scale and mode 3 at
  // the custom value divided by 255.
  const ModeCase modes[] = {{0, 0, maxD}, {1, 0, sum / (20.0 * 12.0 * 3.0)}, {2, 0, 1.0},
                            {3, 100.0, 100.0 / 255.0}};
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const ModeCase& m : modes) {
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("mode " + std::to_string(m.mode) + " port " + std::to_string(port));
      ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, black, port));
      ASSERT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, gray, port));
      ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, m.mode, port));
      if (m.mode == 3) {
        ASSERT_EQ(0, setDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, m.custom, port));
      }
      // The maximum range keeps the value the mode found (birch's mode setter
      // only switches its access).
      double kept = -1;
      // Read after the mode is set but before the apply, so that the final check can tell whether
      // the apply itself changed the value.
      ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &kept, port));
      Planes p;
      ASSERT_EQ(0, apply(cell, port, &p));
      ASSERT_NE(nullptr, p.load);
      EXPECT_EQ(port, p.load->dma);
      EXPECT_EQ(pn(port, "Shading_ShadingBuffer_LoadCoefficients"), p.load->triggerPath);
      for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(kPlane, p.load->files[f].width);
        EXPECT_EQ(kPlane, p.load->files[f].height);
        EXPECT_EQ(8, p.load->files[f].bitsPerSample);
        EXPECT_EQ(3, p.load->files[f].channels);
        ASSERT_EQ(kStride * kPlane, p.load->files[f].bytes.size());
      }
      // The coordinates sit on both sides of each image edge: 9 and 10 for the black height, 11
      // and 12 for the gray height, 19 and 20 for the gray width, 23 and 24 for the black width.
      // 4095 is the last row and column of the plane.
      for (int y : {0, 5, 9, 10, 11, 12, 4095})
        for (int x : {0, 7, 19, 20, 23, 24, 4095})
          for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE("x " + std::to_string(x) + " y " + std::to_string(y) + " c " + std::to_string(c));
            const uint32_t off = (x < 24 && y < 10) ? blackSample(x, y, c) : 0u;
            ASSERT_EQ(off, p.offset(x, y, c));
            // Without a gray sample the gain is 64, even where black supplies an offset: pixel
            // (23, 0) channel 0 has offset 23 and gain 64. In mode 2 pixel (0, 0) channel 0
            // saturates, as 64 * 255 / 60 + 0.5 = 272.5 becomes 255.
            const uint8_t g = (x < 20 && y < 12) ? expectedGain(m.target, diff(x, y, c)) : 64;
            ASSERT_EQ(g, p.gain(x, y, c));
          }
      double norm = -1;
      ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, port));
      // The value is reported in pixel units, so mode 3 gives back 100. Mode 2 works with full
      // scale but must leave the stored value alone.
      EXPECT_NEAR(m.mode == 2 ? kept : m.target * 255.0, norm, 1e-9);
    }
  }
}

TEST_F(Shading, SixteenBitBlackSamplesAreRoundedToPixelUnits) {
  const std::string black = dir_.file("black16.tif");
  ASSERT_TRUE(writeRgbImage(black, 4, 1, 16, [](int x, int, int c) -> uint32_t {
    // The expected bytes fit rounding in steps of 256: 128 is just half a step and becomes 1, 127
    // becomes 0, and 300 (1.17 steps) becomes 1. 65535 would round to 256 and has to stop at 255.
    const uint32_t v[4] = {65535, 128, 127, 300};
    return c == 0 ? v[x] : 0;
  }));
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, black, 0));
  Planes p;
  ASSERT_EQ(0, apply(cell, 0, &p));
  ASSERT_NE(nullptr, p.load);
  EXPECT_EQ(255, p.offset(0, 0, 0));
  EXPECT_EQ(1, p.offset(1, 0, 0));
  EXPECT_EQ(0, p.offset(2, 0, 0));
  EXPECT_EQ(1, p.offset(3, 0, 0));
  EXPECT_EQ(64, p.gain(0, 0, 0));  // no gray image: gains stay 1.0
  double norm = 0;
  ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 0));
  EXPECT_EQ(255.0, norm);
}

TEST_F(Shading, GrayOnlyMaximumModeNormalisesToTheBrightestSample) {
  const std::string gray = dir_.file("gray.tif");
  ASSERT_TRUE(writeRgbImage(gray, 2, 1, 8, [](int x, int, int) -> uint32_t { return x == 0 ? 128 : 64; }));
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // The gain correction mode is not set here, so the test also relies on maximum being the mode
  // that port 1 starts with.
  ASSERT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, gray, 1));
  Planes p;
  ASSERT_EQ(0, apply(cell, 1, &p));
  ASSERT_NE(nullptr, p.load);
  double norm = 0;
  ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 1));
  EXPECT_NEAR(128.0, norm, 1e-9);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(64, p.gain(0, 0, c));
    // The half-bright sample needs twice the gain: 64 * 128 / 64 = 128, which stands for 2.0.
    EXPECT_EQ(128, p.gain(1, 0, c));
    EXPECT_EQ(0, p.offset(0, 0, c));
  }
}

TEST_F(Shading, ReferencesOtherThanRgbAreRefusedAndChangeNothing) {
  const std::string mono = dir_.file("mono.tif");
  std::vector<uint8_t> samples(16, 100);
  ASSERT_EQ(0, writeImageFile(mono.c_str(), samples.data(), 4, 4, 8, 1));
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int32_t before = 0;
  ASSERT_EQ(0, getInt(cell, FG_SHADING_APPLY_SETTINGS, &before, 0));
  for (int id : {FG_SHADING_GRAY_FILENAME, FG_SHADING_BLACK_FILENAME}) {
    // Both names are cleared on each pass so that the mono image is the only reference, and the
    // refusal must come from the role under test.
    ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, "", 0));
    ASSERT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, "", 0));
    ASSERT_EQ(0, setText(cell, id, mono, 0));
    EXPECT_EQ(-2076, apply(cell, 0, nullptr)) << id;
  }
  // The loop ended with the mono image as black and an empty gray name, so the missing file
  // replaces it and is the only reference left.
  ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, dir_.file("missing.tif"), 0));
  EXPECT_EQ(-2076, apply(cell, 0, nullptr));
  EXPECT_TRUE(boardsim::coefficientLoads().empty());
  // Both names empty: nothing is loaded, and the apply succeeds.
  ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, "", 0));
  ASSERT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, "", 0));
  EXPECT_EQ(0, apply(cell, 0, nullptr));
  EXPECT_TRUE(boardsim::coefficientLoads().empty());
}

// Line channel k of pixel x lands on plane byte x * 3 + k, the sample that
// channel k of a reference image fills.
TEST_F(Shading, LineChannelsFillTheirOwnPlaneChannel) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    SCOPED_TRACE(port);
    void* access = x().Fg_AllocShading(cell, 0, port);
    ASSERT_NE(nullptr, access);
    EXPECT_EQ(-2070, x().Shad_WriteActLine(cell, access, 0));  // not active yet
    ASSERT_EQ(0, x().Shad_GetAccess(cell, access));
    EXPECT_EQ(4096, x().Shad_GetMaxLine(cell, access));
    // Pixels run from 0 to 4095 and channels from 0 to 2; the first value past either end is
    // refused.
    EXPECT_EQ(-2070, x().Shad_SetSubValueLine(cell, access, 4096, 0, 1.0f));
    EXPECT_EQ(-2070, x().Shad_SetSubValueLine(cell, access, 0, 3, 1.0f));
    // Offsets: component 0 of pixel 10, 2 of pixel 11; gains: 1 of pixel 12.
    ASSERT_EQ(0, x().Shad_SetSubValueLine(cell, access, 10, 0, 12.5f));
    ASSERT_EQ(0, x().Shad_SetSubValueLine(cell, access, 11, 2, 255.6f));
    ASSERT_EQ(0, x().Shad_SetSubValueLine(cell, access, 12, 0, -0.4f));
    ASSERT_EQ(0, x().Shad_SetMultValueLine(cell, access, 12, 1, 1.5f));
    ASSERT_EQ(0, x().Shad_SetMultValueLine(cell, access, 13, 0, 2.0f));
    EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, access, 4096));
    EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, access, -1));
    ASSERT_EQ(0, x().Shad_WriteActLine(cell, access, 4095));
    ASSERT_EQ(0, x().Shad_WriteActLine(cell, access, 7));  // records were cleared
    // Counted after the line writes, so the one additional load must come from Shad_FreeAccess.
    const size_t before = boardsim::counters().coefficientLoads;
    ASSERT_EQ(0, x().Shad_FreeAccess(cell, access));
    ASSERT_EQ(before + 1, boardsim::counters().coefficientLoads);
    Planes p{boardsim::coefficientLoads().back()};
    EXPECT_EQ(port, p.load->dma);
    EXPECT_EQ(13, p.offset(10, 4095, 0));
    // The other channels of a touched pixel keep offset 0 and gain 64, which shows that a value
    // does not spill into its neighbours.
    EXPECT_EQ(0, p.offset(10, 4095, 2));
    EXPECT_EQ(255, p.offset(11, 4095, 2));
    EXPECT_EQ(0, p.offset(11, 4095, 0));
    EXPECT_EQ(0, p.offset(12, 4095, 0));
    EXPECT_EQ(96, p.gain(12, 4095, 1));
    EXPECT_EQ(128, p.gain(13, 4095, 0));
    EXPECT_EQ(64, p.gain(13, 4095, 2));
    EXPECT_EQ(0, p.offset(10, 7, 0));
    EXPECT_EQ(64, p.gain(12, 7, 1));
    EXPECT_EQ(0, x().Fg_FreeShading(cell, access));
  }
  // Ports are 0 and 1; the first number past them gets no access object.
  EXPECT_EQ(nullptr, x().Fg_AllocShading(cell, 0, 2));
}

}  // namespace
}  // namespace birchtest
