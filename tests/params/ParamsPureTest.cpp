// The computations behind the handlers, without an applet object.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "../support/TestProfile.h"
#include "FrameTestSupport.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"
#include "profile/AppletProfile.h"
#include "params/Bayer.h"
#include "params/CoefficientFiles.h"
#include "params/Generator.h"
#include "params/Lut.h"
#include "params/ProfileValidation.h"
#include "params/Shading.h"
#include "params/DeadPixel.h"
#include "params/ShadingAccess.h"

namespace qx {
namespace {

// Runs computeLutCurve on a table of 2^in entries and hands the table back. The defaults make an
// 8-bit to 8-bit curve, so 256 entries from 0 to 255.
std::vector<uint32_t> curve(double gain, double gamma, double offset, int invert, int in = 8,
                            int out = 8) {
  // The prefill 0xDEAD lies above 255, so with 8-bit output an entry the computation skips shows
  // up as a wrong value.
  std::vector<uint32_t> t(size_t{1} << in, 0xDEADu);
  computeLutCurve(t.data(), in, out, gain, gamma, offset, invert);
  return t;
}

TEST(LutCurve, IdentityAndInvert) {
  auto id = curve(1, 1, 0, 0);
  auto inv = curve(1, 1, 0, 1);
  for (uint32_t i = 0; i < 256; ++i) {
    EXPECT_EQ(id[i], i);
    EXPECT_EQ(inv[i], 255 - i);
  }
}

TEST(LutCurve, GainOffsetGamma) {
  auto doubled = curve(2, 1, 0, 0);
  // Gain 2 takes entry 127 to 254 and entry 128 to 256, which has to stop at 255.
  for (uint32_t i = 0; i < 256; ++i) EXPECT_EQ(doubled[i], std::min(2 * i, 255u));
  // The offset counts in parts of full scale: -0.5 takes 127.5 steps away. Entry 127 falls below 0
  // and clamps there, while entry 255 is left with 127.5, which rounds up to 128. Entry 128 would
  // land on 0.5, right on the rounding edge, and the loop stops before it.
  auto shifted = curve(1, 1, -0.5, 0);
  for (uint32_t i = 0; i <= 127; ++i) EXPECT_EQ(shifted[i], 0u) << i;
  EXPECT_EQ(shifted[255], 128u);
  // The exponent is 1 / gamma. For entry 64, the square root of 64 / 255 is about 0.501, times 255
  // gives 127.75, which rounds to 128.
  EXPECT_EQ(curve(1, 2, 0, 0)[64], 128u);
}

TEST(LutCurve, GammaZeroAndInfiniteIntermediatesClamp) {
  // Gamma 0 makes the exponent infinite: an input below 1 goes to 0, and the full-scale input
  // stays 1 because 1 to any power is 1.
  auto g0 = curve(1, 0, 0, 0);
  for (int i = 0; i < 255; ++i) EXPECT_EQ(g0[i], 0u) << i;
  EXPECT_EQ(g0[255], 255u);
  // Negative zero gamma: an infinite negative exponent, huge entries clamp to M
  // (and to 0 when inverted) instead of wrapping.
  auto neg = curve(1, -0.0, 0, 0);
  EXPECT_EQ(neg[0], 255u);
  EXPECT_EQ(curve(1, -0.0, 0, 1)[0], 0u);
  // Gamma 0.001 means an exponent of 1000. Entry 0 reaches full scale through the offset of 1
  // alone, so no entry may come out below 255.
  auto big = curve(256, 0.001, 1, 0);
  for (uint32_t v : big) EXPECT_EQ(v, 255u);
}

TEST(LutCurve, OtherGeometries) {
  // Pairs of input and output bits. With 10 to 8 bits, 1024 entries share 256 values, so
  // neighbours may be equal and the order check below allows that. With 8 to 16 bits each entry
  // rises by 65535 / 255 = 257.
  struct Case { int in, out; } cases[] = {{10, 8}, {12, 12}, {12, 8}, {8, 16}};
  for (auto c : cases) {
    auto t = curve(1, 1, 0, 0, c.in, c.out);
    const uint32_t m = (1u << c.out) - 1;
    EXPECT_EQ(t.front(), 0u);
    EXPECT_EQ(t.back(), m);
    for (size_t i = 1; i < t.size(); ++i) EXPECT_LE(t[i - 1], t[i]);
  }
}

// Knee curves of 1024 segments over 16-bit pixels: base point i stands for
// the input 64 * i.
TEST(KneeCurve, StartValuesInvertOffsetGainAndGammaZero) {
  const double m = 65535.0;
  // The last base point is x(1024) = 65536 / 65535, a little more than 1. Several expected values
  // below treat point 1024 apart for this reason: with offset -1 it is the one point left above 0,
  // at 1 / 65535.
  auto x = [&](int i) { return 64.0 * i / m; };
  const struct {
    const char* what;
    double gain, gamma, offset;
    int invert;
    // With gain 2, point 512 already gives 65536 / 65535 and is expected at exactly 1.0. The
    // tolerance of 1e-12 is far smaller than that excess of 1 / 65535, so a missing clamp would be
    // noticed.
    std::function<double(int)> expected;
  } cases[] = {
      {"identity", 1.0, 1.0, 0.0, 0, [&](int i) { return x(i); }},
      {"inverted identity", 1.0, 1.0, 0.0, 1, [&](int i) { return 1.0 - x(i); }},
      {"offset -1", 1.0, 1.0, -1.0, 0, [&](int i) { return i < 1024 ? 0.0 : 1.0 / m; }},
      {"offset -1 inverted", 1.0, 1.0, -1.0, 1,
       [&](int i) { return i < 1024 ? 1.0 : 1.0 - 1.0 / m; }},
      {"gain 2", 2.0, 1.0, 0.0, 0, [&](int i) { return i < 512 ? 128.0 * i / m : 1.0; }},
      // The infinite power of the last point is brought back to x.
      {"gamma 0", 1.0, 0.0, 0.0, 0, [&](int i) { return i < 1024 ? 0.0 : 65536.0 / m; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // 1024 segments need 1025 points. The value -7 is far from each expected one, so a point left
    // unwritten fails the comparison.
    std::vector<double> out(1025, -7.0);
    qx::computeKneeCurve(out.data(), 10, 16, c.gain, c.gamma, c.offset, c.invert);
    for (int i = 0; i <= 1024; ++i) ASSERT_NEAR(c.expected(i), out[i], 1e-12) << i;
  }
  // The identity's last point lies just above full scale, its inverse just below 0.
  std::vector<double> out(1025);
  // The inverted last point is 1 - 65536 / 65535 = -1 / 65535. It must stay negative: the
  // computation does not clamp it to 0.
  qx::computeKneeCurve(out.data(), 10, 16, 1.0, 1.0, 0.0, 1);
  EXPECT_LT(out[1024], 0.0);
  EXPECT_DOUBLE_EQ(1.0, out[0]);
}

// The two low bits of the code hold the column parity (bit 0) and the row parity (bit 1), each
// flipped by the pattern. Pattern 1 at x = 8, y = 3 gives 1 ^ 0 ^ 2 = 3.
TEST(BayerMath, CodeIsPatternXorParities) {
  for (int32_t pattern = 0; pattern < 4; ++pattern)
    for (uint32_t x = 0; x < 4; ++x)
      for (uint32_t y = 0; y < 4; ++y)
        EXPECT_EQ(bayerCode(pattern, x, y), pattern ^ int32_t(x & 1) ^ int32_t(2 * (y & 1)));
  EXPECT_EQ(bayerCode(3, 0, 0), 3);
  EXPECT_EQ(bayerCode(1, 8, 3), 3);
  // The parity formula would give 7 ^ 1 ^ 2 = 4 here, but pattern 7 is outside 0 to 3 and comes
  // back unchanged.
  EXPECT_EQ(bayerCode(7, 1, 1), 7);
}

TEST(BayerMath, ColorIndexTable) {
  // Rows are patterns, columns are x + 2 * y within the 2 by 2 cell. Each row is row 0 read
  // through the same xor as bayerCode: expected[p][i] equals expected[0][i ^ p], for instance
  // expected[2][0] = expected[0][2] = 2. The added 10 and 6 are even, so they must not change the
  // answer.
  const int expected[4][4] = {{1, 0, 2, 1}, {0, 1, 1, 2}, {2, 1, 1, 0}, {1, 2, 0, 1}};
  for (int p = 0; p < 4; ++p)
    for (uint32_t y = 0; y < 2; ++y)
      for (uint32_t x = 0; x < 2; ++x)
        EXPECT_EQ(bayerColorIndex(x + 10, y + 6, p), expected[p][x + 2 * y]);
  // Pattern 9 is out of range and gives 0. Reducing it to its low two bits would select pattern 1,
  // whose entry for this cell is 2.
  EXPECT_EQ(bayerColorIndex(1, 1, 9), 0);
}

TEST(ShadingMath, GainCoefficient) {
  // The coefficient is t / d in fixed point with 12 fraction bits, rounded by adding 0.5: 255 /
  // 127 * 4096 = 8224.25 gives 8224. Infinite and undefined quotients take the maximum, and so
  // does 4096 / 0.0625 + 0.5 = 65536.5, whereas 4096 / 0.06251 + 0.5 is about 65526.02 and still
  // fits.
  struct Case { double t, d; uint32_t expected; } cases[] = {
      {1.0, 127.0 / 255.0, 8224},  // maximum range, gray 127
      {1.0, 1.0, 4096},
      {0.5, 0.0, 65535},           // gray equal to black
      {0.0, 0.0, 65535},           // not a number
      {1.0, -1.0, 65535},          // at or below -1
      {-0.0001, 1.0, 0},           // between -1 and 0
      {1.0, 0.0625, 65535},        // exactly 65536.5
      {1.0, 0.06251, 65526},
  };
  for (auto c : cases)
    EXPECT_EQ(shadingGainCoefficient(c.t, c.d, 12, 65535), c.expected) << c.t << " / " << c.d;
}

TEST(ShadingMath, OffsetCoefficient) {
  // The second and third arguments are the bit widths before and after: 8 to 16 bits shifts left
  // by 8, so 10 becomes 2560, equal widths change nothing, and 16 to 8 bits keeps the high byte.
  EXPECT_EQ(shadingOffsetCoefficient(10, 8, 16), 2560u);
  EXPECT_EQ(shadingOffsetCoefficient(1000, 16, 16), 1000u);
  EXPECT_EQ(shadingOffsetCoefficient(0x1234, 16, 8), 0x12u);
}

TEST(ShadingMath, LineCoefficient) {
  // The value is scaled by 2^frac and held within 16 bits: 1.5 * 256 = 384, while 16 * 4096 =
  // 65536 no longer fits and becomes 65535. A large negative input goes to 0 here, unlike in
  // shadingGainCoefficient, where -1 gives the maximum.
  struct Case { float v; int frac; uint32_t expected; } cases[] = {
      {1.5f, 8, 384}, {1.0f, 12, 4096}, {16.0f, 12, 65535}, {-0.5f, 12, 0},
      {15.9998f, 12, 65535}, {1e30f, 12, 65535}, {-1e30f, 8, 0},
      // not a number packs to 0, never to the largest value (the dead-pixel mark)
      {std::nanf(""), 8, 0}, {-std::nanf(""), 12, 0},
  };
  for (auto c : cases) EXPECT_EQ(shadingLineCoefficient(c.v, c.frac, 16), c.expected) << c.v;
  EXPECT_EQ(shadingLineCoefficient(std::nanf(""), 0, 8), 0u);
  EXPECT_EQ(shadingLineCoefficient(254.6f, 0, 8), 255u);  // the caller stops it at 254
}

TEST(ShadingMath, DeadPixelsInRawUnits) {
  // A pixel is dead when black is more than the threshold above 0, or gray more than the threshold
  // below full scale. Both comparisons are strict: with threshold 100, gray 155 is exactly 100
  // below 255 and passes, gray 154 is 101 below and fails. In 16 bits, 65535 - 65234 = 301 exceeds
  // 300.
  struct Case { uint32_t black, gray; int grayBits; uint32_t threshold; bool dead; } cases[] = {
      {0, 155, 8, 100, false}, {0, 154, 8, 100, true}, {100, 255, 8, 100, false},
      {101, 255, 8, 100, true}, {0, 0, 8, 255, false}, {0, 0, 8, 4095, false},
      {0, 65234, 16, 300, true}, {0, 65235, 16, 300, false},
  };
  for (auto c : cases)
    EXPECT_EQ(deadPixelInReference(c.black, true, c.gray, c.grayBits, c.threshold), c.dead)
        << c.black << " " << c.gray << " " << c.threshold;
  // Gray 0 would be 255 below full scale and far over the threshold of 10. With false as the
  // second argument gray does not count, and black 5 is within bounds.
  EXPECT_FALSE(deadPixelInReference(5, false, 0, 8, 10));
}

TEST(GeneratorMath, TickArithmetic) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Active ticks are accuracy * f / 125 + 0.5 cut to a whole number, passive ticks the rest of the
  // accuracy: 25 * 40 / 125 = 8 active and 17 passive. A result of no active tick, far more than
  // the accuracy, or not finite gives -2075.
  struct Case { uint32_t accuracy; double f; int code; int64_t active, passive; } cases[] = {
      {25, 40.0, 0, 8, 17},
      {25, 125.0, 0, 25, 0},      // every tick active
      {25, 122.5, 0, 25, 0},      // 24.5 + 0.5 rounds to 25 as well
      {25, 122.4, 0, 24, 1},
      {25, 120.0, 0, 24, 1},
      {2, 40.0, 0, 1, 1},
      {2, 100.0, 0, 2, 0},        // 2.1 rounds to two active ticks
      {2, 125.0, 0, 2, 0},
      {3, 125.0, 0, 3, 0},
      {1, 125.0, 0, 1, 0},        // one tick, active
      {1, 62.5, 0, 1, 0},         // 0.5 + 0.5 rounds up to one tick
      {1, 40.0, -2075, 0, 0},     // no active tick
      {65535, 125.0, 0, 65535, 0},
      {65535, 124.999, 0, 65534, 1},
      {25, 2.5, 0, 1, 24},      // 0.5 + 0.5 rounds up to one tick
      {25, 2.4, -2075, 0, 0},   // no active tick
      {25, nan, -2075, 0, 0},
      {25, std::numeric_limits<double>::infinity(), -2075, 0, 0},
      {65535, 1e9, -2075, 0, 0},
      {0, 40.0, -2075, 0, 0},
  };
  for (auto c : cases) {
    GenTicks t = computeGenTicks(c.accuracy, c.f);
    EXPECT_EQ(t.code, c.code) << c.accuracy << " " << c.f;
    // The tick counts are compared for successes alone; after an error the code is all that
    // matters here.
    if (c.code == 0) {
      EXPECT_EQ(t.active, c.active);
      EXPECT_EQ(t.passive, c.passive);
    }
  }
  // Half a tick is the least that rounds up to an active one, so accuracy * f must reach 62.5. The
  // minimum is then raised to a whole number: 62.5 / 25 = 2.5 gives 3, although computeGenTicks
  // itself accepts 2.5. An accuracy of 0 makes the minimum infinite.
  EXPECT_EQ(genFreqMinimum(25), 3.0);
  EXPECT_EQ(genFreqMinimum(63), 1.0);
  EXPECT_EQ(genAccuracyMinimum(40.0), 2.0);
  EXPECT_EQ(genAccuracyMinimum(1.0), 63.0);
  // 62.5 is the turning point: at or above it one tick is enough, and 62.5 / 62.4 is just over 1
  // and needs 2.
  EXPECT_EQ(genAccuracyMinimum(62.6), 1.0);
  EXPECT_EQ(genAccuracyMinimum(62.5), 1.0);
  EXPECT_EQ(genAccuracyMinimum(62.4), 2.0);
  EXPECT_EQ(genAccuracyMinimum(125.0), 1.0);
  EXPECT_TRUE(std::isinf(genFreqMinimum(0)));
}

// TMPDIR names a fresh folder while a test runs; the one the process was
// given is back afterwards.
class TempFiles : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no file is created when there is
  // no folder.
  void SetUp() override { ASSERT_FALSE(dir_.empty()); }
  // The order of these members matters. The folder comes first, dir_ copies its path, and tmpEnv_
  // uses that copy; destruction runs backwards, so TMPDIR is restored before the folder object
  // goes.
  frametest::TempDir temp_;
  const std::string dir_ = temp_.path();
  frametest::ScopedEnv tmpEnv_{"TMPDIR", dir_.c_str()};
};

TEST_F(TempFiles, UniqueNamesRemovedByOwner) {
  std::set<std::string> names;
  {
    // The inner block ends the life of the twenty owners, so the stat calls after it see what
    // their destructors left behind.
    std::vector<TempCoefficientFile> files;
    for (int i = 0; i < 20; ++i) {
      files.push_back(createCoefficientTempFile());
      ASSERT_TRUE(files.back());
      const std::string& p = files.back().path();
      // Searching backwards from position 0 can match at the very start alone, which makes this a
      // test for the prefix.
      EXPECT_EQ(p.rfind(dir_ + "/coef-", 0), 0u) << p;
      EXPECT_EQ(p.substr(p.size() - 5), ".tiff");
      struct stat st {};
      EXPECT_EQ(stat(p.c_str(), &st), 0);
      // The set keeps its own copy of the name, which outlives both the growth of the vector and
      // the owners. A repeated name would leave fewer than 20 entries.
      names.insert(p);
    }
  }
  EXPECT_EQ(names.size(), 20u);
  for (const std::string& p : names) {
    struct stat st {};
    EXPECT_NE(stat(p.c_str(), &st), 0) << p << " left behind";
  }
}

TEST_F(TempFiles, TemplateRulesAndLongDirectory) {
  // The six characters before the five-character suffix are "XXXXX_", not six X, so the template
  // must be refused.
  std::string bad = dir_ + "/coef-XXXXX_.tiff";
  EXPECT_EQ(createUniqueFile(&bad[0], 5), -1);
  // The path is shorter than the suffix length passed with it; it has to be refused without
  // looking in front of the buffer.
  char shortPath[] = "XXXX";
  EXPECT_EQ(createUniqueFile(shortPath, 5), -1);
  // This folder is never created, so no file can be opened in it and the returned object must test
  // false. tmpEnv_ still undoes the plain setenv at the end.
  std::string longDir = dir_ + "/" + std::string(240, 'd');
  setenv("TMPDIR", longDir.c_str(), 1);
  EXPECT_FALSE(createCoefficientTempFile());
}


// ---- applet profiles

TEST(AppletProfile, ACompleteProfileHasNoFaults) {
  // An empty answer means no fault. The cases below each change a copy of this base profile, so
  // they depend on the base itself having none.
  EXPECT_EQ("", validateProfile(testprofile::baseTestProfile()));
}

// Every fault is named, and a field the applet has no use for (shading
// without shading, the knee without a knee LUT) need not be given.
TEST(AppletProfile, UnsetFieldsAndValuesTheHandlersCannotServeAreFaults) {
  struct Case {
    const char* what;
    std::function<void(AppletProfile&)> change;
    const char* fault;  // a part of the answer; null: no fault
  };
  const Case cases[] = {
      {"camera count left out", [](AppletProfile& p) { p = AppletProfile(); }, "cameraCount is not given"},
      {"three cameras", [](AppletProfile& p) { p.cameraCount = 3; }, "cameraCount is not 1 or 2"},
      {"no camera types", [](AppletProfile& p) { p.camTypes = CameraTypes(); }, "camTypes has no rows"},
      {"a default type not in the rows",
       [](AppletProfile& p) { p.camTypes = mediumCameraTypes(108); }, "default type is not one of its rows"},
      {"no formats", [](AppletProfile& p) { p.formats = OutputFormats(); }, "formats has no rows"},
      {"five frame-buffer banks", [](AppletProfile& p) { p.frameBufferBanks = 5; }, "frameBufferBanks"},
      {"three shading buffers", [](AppletProfile& p) { p.shadingBuffers = 3; }, "shadingBuffers"},
      {"no upload layout", [](AppletProfile& p) { p.shadingUpload = nullptr; }, "shadingUpload"},
      {"minimum above the maximum", [](AppletProfile& p) { p.minWidth = 8192; }, "minimum size exceeds"},
      {"a step of 0", [](AppletProfile& p) { p.xOffsetStep = 0; }, "region step is 0"},
      {"nine trigger outputs", [](AppletProfile& p) { p.triggerOutputs = 9; }, "triggerOutputs"},
      {"five pulse-form generators", [](AppletProfile& p) { p.pulseFormGenerators = 5; },
       "pulseFormGenerators"},
      {"a negative count of camera-control lines", [](AppletProfile& p) { p.cameraControlLines = -1; },
       "cameraControlLines"},
      {"no pulse-form generators nor camera-control lines",
       [](AppletProfile& p) {
         // Zero is a valid count for both fields, in contrast to the 5 and -1 above.
         p.pulseFormGenerators = 0;
         p.cameraControlLines = 0;
       },
       nullptr},
      {"a gain maximum that is not a number",
       [](AppletProfile& p) { p.processingGainMax = std::nan(""); }, "processingGainMax"},
      {"a camera-size bound without tap sorting",
       [](AppletProfile& p) { p.regionBound = RegionBound::CameraSize; }, "tap-sorting"},
      {"shading fields of an applet without shading",
       [](AppletProfile& p) {
         // The copy is taken before p is reset. Afterwards p holds the fields named here and
         // nothing else, so the shading buffers and the upload layout stay unset.
         AppletProfile q = p;
         p = AppletProfile();
         p.cameraCount = q.cameraCount;
         p.camTypes = q.camTypes;
         p.formats = q.formats;
         p.maxWidth = q.maxWidth;
         p.maxHeight = q.maxHeight;
         p.minWidth = q.minWidth;
         p.minHeight = q.minHeight;
         p.widthStep = q.widthStep;
         p.xOffsetStep = q.xOffsetStep;
         p.heightStep = q.heightStep;
         p.yOffsetStep = q.yOffsetStep;
         p.frameBufferBanks = q.frameBufferBanks;
         p.pixelDepth = q.pixelDepth;
         p.cameraBits = q.cameraBits;
         p.lutChannels = q.lutChannels;
         p.lutEntries = q.lutEntries;
         p.lutOutputBits = q.lutOutputBits;
         p.kneeLut = false;
         p.processingGainMax = q.processingGainMax;
         // Absence has to be stated: leaving a flag such as hasWhiteBalance unset is a fault of
         // its own, as the last cases show.
         p.hasGenerator = false;
         p.hasBayer = false;
         p.hasWhiteBalance = false;
         p.hasShading = false;
         p.hasNoiseFilter = false;
         p.triggerOutputs = q.triggerOutputs;
         p.triggerProcess = q.triggerProcess;
       },
       nullptr},
      {"white balance without saying which stage has it",
       [](AppletProfile& p) { p.whiteBalanceInBayer = Required<bool>(); },
       "whiteBalanceInBayer is not given"},
      {"no word on white balance",
       [](AppletProfile& p) { p.hasWhiteBalance = Required<bool>(); }, "hasWhiteBalance is not given"},
      {"no word on the noise filter",
       [](AppletProfile& p) { p.hasNoiseFilter = Required<bool>(); }, "hasNoiseFilter is not given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppletProfile p = testprofile::baseTestProfile();
    c.change(p);
    const std::string faults = validateProfile(p);
    if (c.fault == nullptr) {
      EXPECT_EQ("", faults);
    } else {
      // One answer can name several faults, as with the empty profile, so a part of the text is
      // searched for.
      EXPECT_NE(std::string::npos, faults.find(c.fault)) << faults;
    }
  }
}

// A feature's rows stand in every kind of table exactly where the profile has
// the feature: the whole parameter set, defaults, description and
// configuration keys.
TEST(AppletProfile, FeatureFlagsChooseTheRowsOfEveryTableKind) {
  struct Case {
    const char* what;
    std::function<void(AppletProfile&, bool)> flag;
    int32_t id;  // a parameter of the feature
  };
  const Case cases[] = {
      {"median noise filter", [](AppletProfile& p, bool on) { p.hasNoiseFilter = on; }, FG_NOISEFILTER},
      {"shading", [](AppletProfile& p, bool on) { p.hasShading = on; }, FG_SHADING_GAIN_ENABLE},
      {"white balance", [](AppletProfile& p, bool on) { p.hasWhiteBalance = on; }, FG_SCALINGFACTOR_RED},
      {"Bayer stage", [](AppletProfile& p, bool on) { p.hasBayer = on; }, FG_BAYERINIT},
      {"image generator", [](AppletProfile& p, bool on) { p.hasGenerator = on; }, FG_GEN_WIDTH},
  };
  // The row types differ between the tables; this works with any of them that has an id.
  auto has = [](const auto& rows, int32_t id) {
    for (const auto& row : rows)
      if (row.id == id) return true;
    return false;
  };
  for (const Case& c : cases) {
    for (const bool on : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (on ? " on" : " off"));
      AppletProfile p = testprofile::baseTestProfile();
      c.flag(p, on);
      // The profile must be valid in both states, since a faulty one would say nothing about the
      // flag.
      ASSERT_EQ("", validateProfile(p));
      EXPECT_EQ(on, has(area::areaParameters(p, ValueForm::Pointer, ValueForm::Double), c.id));
      EXPECT_EQ(on, has(area::areaDefaults(p), c.id));
      EXPECT_EQ(on, has(area::areaDescription(p), c.id));
      EXPECT_EQ(on, has(area::areaConfigKeys(p), c.id));
    }
  }
}

// A profile with faults gives tables that name them and build nothing, so the
// applet refuses to start instead of running on a profile it cannot serve.
TEST(AppletProfile, FaultsLeaveTheTablesEmptyAndNamed) {
  AppletProfile p = testprofile::baseTestProfile();
  p.frameBufferBanks = 7;
  int calls = 0;
  // A lambda without captures can turn into a plain function pointer, and a static local can be
  // used without capturing it. The pointer is set anew on each run because calls is a local.
  static int* counter = nullptr;
  counter = &calls;
  auto rows = [](const AppletProfile&) {
    ++*counter;
    return std::vector<ParameterDef>{};
  };
  AppletTableAccessors accessors{};
  accessors.parameters = rows;
  const AppletTables tables = collectAppletTables(accessors, p);
  EXPECT_NE(std::string::npos, tables.faults.find("frameBufferBanks")) << tables.faults;
  // The accessor returns an empty list, so a count of 0 would also follow if it had run. This
  // check is the one that proves it was never called.
  EXPECT_EQ(0, calls);
  EXPECT_EQ(0u, tables.parameters.count);
  EXPECT_EQ(nullptr, tables.info);
}

}  // namespace
}  // namespace qx
