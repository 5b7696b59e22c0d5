// oak's three-channel shading: 16-bit planes of 4096 x 4096 pixels with three
// interleaved samples, offsets with 4 fraction bits, gains with 12, uploaded
// as one 16-bit three-channel image per shading buffer.  Reference images are
// small: the planes keep their size whatever the references cover.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <string>
#include <vector>

#include "OakTestSupport.h"
#include "params/ParameterIds.h"
#include "pictio.h"

namespace oaktest {
namespace {

using namespace qx;

constexpr int kPlane = 4096;

// The two coefficient images of one upload: offsets (shading buffer 0) and
// gains (shading buffer 1).
struct Planes {
  std::shared_ptr<const boardsim::CoefficientLoad> offsets, gains;
  uint16_t offset(int x, int y, int c) const { return at(*offsets, x, y, c); }
  uint16_t gain(int x, int y, int c) const { return at(*gains, x, y, c); }
  static uint16_t at(const boardsim::CoefficientLoad& load, int x, int y, int c) {
    uint16_t v = 0;
    const size_t i = (static_cast<size_t>(y) * kPlane + static_cast<size_t>(x)) * 3u + static_cast<size_t>(c);
    std::memcpy(&v, load.files[0].bytes.data() + 2 * i, 2);
    return v;
  }
};

// Writes an RGB reference image of 8 or 16 bits; sample(x, y, c) gives the
// samples.
template <typename Fn>
bool writeRgbImage(const std::string& path, int width, int height, int bits, Fn sample,
                   int channels = 3) {
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height) * channels;
  std::vector<uint8_t> narrow(bits == 8 ? n : 0);
  std::vector<uint16_t> wide(bits == 16 ? n : 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c) {
        const size_t at = (static_cast<size_t>(y) * width + x) * channels + c;
        if (bits == 8)
          narrow[at] = static_cast<uint8_t>(sample(x, y, c));
        else
          wide[at] = static_cast<uint16_t>(sample(x, y, c));
      }
  const void* data = bits == 8 ? static_cast<const void*>(narrow.data()) : wide.data();
  return writeImageFile(path.c_str(), data, width, height, bits, channels) == 0;
}

// The gain coefficient of a target and a normalised difference.
uint16_t expectedGain(double target, double d) {
  const double q = target / d * 4096.0 + 0.5;
  if (!std::isfinite(q) || q >= 65536.0 || q <= -1.0) return 65535;
  return static_cast<uint16_t>(static_cast<int>(q));
}

class OakShading : public OakTest {
 protected:
  void SetUp() override {
    OakTest::SetUp();
    boardsim::setCoefficientHistoryLimit(2);
  }
  // The two images of the last upload, checked for their form.
  static Planes lastUpload() {
    const auto loads = boardsim::coefficientLoads();
    Planes p;
    if (loads.size() < 2) return p;
    p.offsets = loads[loads.size() - 2];
    p.gains = loads.back();
    for (const auto& load : {p.offsets, p.gains}) {
      EXPECT_EQ(1, load->fileCount);
      EXPECT_EQ(kPlane, load->files[0].width);
      EXPECT_EQ(kPlane, load->files[0].height);
      EXPECT_EQ(16, load->files[0].bitsPerSample);
      EXPECT_EQ(3, load->files[0].channels);
      EXPECT_EQ(size_t{kPlane} * kPlane * 3u * 2u, load->files[0].bytes.size());
    }
    EXPECT_EQ(camera("Shading_ShadingBuffer_0_LoadCoefficients"), p.offsets->triggerPath);
    EXPECT_EQ(camera("Shading_ShadingBuffer_1_LoadCoefficients"), p.gains->triggerPath);
    return p;
  }
  int apply(void** cell) { return setInt(cell, FG_SHADING_APPLY_SETTINGS, 1, 0); }
  frametest::TempDir dir_;
};

uint32_t blackSample(int x, int y, int c) { return static_cast<uint32_t>((3 * x + y + 7 * c) % 50); }
uint32_t graySample(int x, int y, int c) {
  return static_cast<uint32_t>(20000 + 997 * ((x + 2 * y + 5 * c) % 40));
}

// Per gain correction mode: offsets of an 8-bit black image (levels times 16
// at 12 bits: sample x 256), gains of a 16-bit gray image against it, each
// image channel in its own plane channel, the normalisation value at 4095
// for a level of 1.0.
TEST_F(OakShading, PlanesFollowTheFormulaForEveryChannelAndMode) {
  const std::string black = dir_.file("black.tif");
  const std::string gray = dir_.file("gray.tif");
  ASSERT_TRUE(writeRgbImage(black, 6, 3, 8, blackSample));
  ASSERT_TRUE(writeRgbImage(gray, 5, 4, 16, graySample));
  auto diff = [](int x, int y, int c) {
    double d = graySample(x, y, c) / 65535.0;
    if (x < 6 && y < 3) d -= blackSample(x, y, c) / 255.0;
    return d;
  };
  double maxD = 0, sum = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x)
      for (int c = 0; c < 3; ++c) {
        maxD = std::max(maxD, diff(x, y, c));
        sum += diff(x, y, c);
      }
  struct ModeCase {
    int mode;
    double target;
    double normalisation;  // afterwards
  };
  const ModeCase modes[] = {{0, maxD, maxD * 4095.0},
                            {1, sum / 60.0, sum / 60.0 * 4095.0},
                            {2, 1.0, 4095.0},
                            {3, 1000.0 / 4095.0, 1000.0}};
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, black, 0));
  ASSERT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, gray, 0));
  for (const ModeCase& m : modes) {
    SCOPED_TRACE("mode " + std::to_string(m.mode));
    ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, m.mode, 0));
    if (m.mode == 3) {
      ASSERT_EQ(0, setDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, 1000.0, 0));
    }
    ASSERT_EQ(0, apply(cell));
    const Planes p = lastUpload();
    ASSERT_NE(nullptr, p.gains);
    for (int y : {0, 2, 3, 4, 4095})
      for (int x : {0, 4, 5, 6, 4095})
        for (int c = 0; c < 3; ++c) {
          SCOPED_TRACE("x " + std::to_string(x) + " y " + std::to_string(y) + " c " + std::to_string(c));
          const uint32_t off = (x < 6 && y < 3) ? blackSample(x, y, c) * 256u : 0u;
          ASSERT_EQ(off, p.offset(x, y, c));
          const uint16_t g = (x < 5 && y < 4) ? expectedGain(m.target, diff(x, y, c)) : 4096;
          ASSERT_EQ(g, p.gain(x, y, c));
        }
    double norm = -1;
    ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 0));
    EXPECT_NEAR(m.normalisation, norm, 1e-9);
  }
}

// A gray image of 200, 100 and 50 in its three channels normalises each
// channel to the brightest: gains 1, 2 and 4 (4096, 8192, 16384); a 16-bit
// black image gives its samples as offsets, the largest one 65535.
TEST_F(OakShading, ChannelsAreNormalisedTogetherAndSixteenBitOffsetsKeepTheirValue) {
  const std::string black = dir_.file("black16.tif");
  const std::string gray = dir_.file("gray8.tif");
  ASSERT_TRUE(writeRgbImage(black, 2, 1, 16, [](int x, int, int c) -> uint32_t {
    return x == 0 ? (c == 0 ? 65535u : c == 1 ? 1234u : 0u) : 0u;
  }));
  ASSERT_TRUE(writeRgbImage(gray, 3, 2, 8, [](int, int, int c) -> uint32_t {
    return c == 0 ? 200u : c == 1 ? 100u : 50u;
  }));
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, gray, 0));
  ASSERT_EQ(0, apply(cell));  // mode FG_MAX_VALUE
  Planes p = lastUpload();
  ASSERT_NE(nullptr, p.gains);
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(4096, p.gain(x, 1, 0));
    EXPECT_EQ(8192, p.gain(x, 1, 1));
    EXPECT_EQ(16384, p.gain(x, 1, 2));
  }
  double norm = 0;
  ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 0));
  EXPECT_NEAR(200.0 / 255.0 * 4095.0, norm, 1e-9);

  ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, black, 0));
  ASSERT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, "", 0));
  ASSERT_EQ(0, apply(cell));
  p = lastUpload();
  ASSERT_NE(nullptr, p.offsets);
  EXPECT_EQ(65535, p.offset(0, 0, 0));
  EXPECT_EQ(1234, p.offset(0, 0, 1));
  EXPECT_EQ(0, p.offset(0, 0, 2));
  EXPECT_EQ(4096, p.gain(0, 0, 0));  // no gray image: gains stay 1.0
}

// Only three-channel references are taken: a gray image, or a file that is
// no image, fails the apply before anything reaches the board.
TEST_F(OakShading, ReferencesWithoutThreeChannelsAreRefused) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string gray8 = dir_.file("gray8.tif");
  const std::string gray16 = dir_.file("gray16.tif");
  const std::string text = dir_.file("notes.tif");
  auto nine = [](int, int, int) -> uint32_t { return 9; };
  ASSERT_TRUE(writeRgbImage(gray8, 4, 2, 8, nine, 1));
  ASSERT_TRUE(writeRgbImage(gray16, 4, 2, 16, nine, 1));
  ASSERT_EQ(0, system(("echo not an image > '" + text + "'").c_str()));
  for (const std::string& path : {gray8, gray16, text}) {
    for (int id : {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME}) {
      SCOPED_TRACE(path + " as " + std::to_string(id));
      ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, "", 0));
      ASSERT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, "", 0));
      ASSERT_EQ(0, setText(cell, id, path, 0));
      const uint64_t before = boardsim::counters().coefficientLoads;
      EXPECT_EQ(-2076, apply(cell));
      EXPECT_EQ(before, boardsim::counters().coefficientLoads);
    }
  }
}

// Line values of channel k land on plane channel k, the channel that channel
// k of a reference image fills; offsets are scaled by 16, gains by 4096, each
// limited to 16 bits.
TEST_F(OakShading, LineChannelsFillTheChannelTheirReferenceChannelFills) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // Reference: black samples 1, 2, 3 at pixel (0, 0) give offsets 256, 512, 768.
  const std::string black = dir_.file("black.tif");
  ASSERT_TRUE(writeRgbImage(black, 1, 1, 8, [](int, int, int c) -> uint32_t { return c + 1u; }));
  ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, black, 0));
  ASSERT_EQ(0, apply(cell));
  const Planes fromReference = lastUpload();
  ASSERT_NE(nullptr, fromReference.offsets);

  void* access = x().Fg_AllocShading(cell, 0, 0);
  ASSERT_NE(nullptr, access);
  EXPECT_EQ(-2070, x().Shad_SetSubValueLine(cell, access, 0, 0, 1.0f));  // not active yet
  ASSERT_EQ(0, x().Shad_GetAccess(cell, access));
  EXPECT_EQ(4096, x().Shad_GetMaxLine(cell, access));
  EXPECT_EQ(-2070, x().Shad_SetSubValueLine(cell, access, 0, 3, 1.0f));
  EXPECT_EQ(-2070, x().Shad_SetMultValueLine(cell, access, 4096, 0, 1.0f));
  EXPECT_EQ(-2070, x().Shad_SetSubValueLine(cell, access, -1, 0, 1.0f));
  // Pixel 0: the reference's levels through the line calls, channel by channel.
  for (int k = 0; k < 3; ++k)
    ASSERT_EQ(0, x().Shad_SetSubValueLine(cell, access, 0, k, 16.0f * static_cast<float>(k + 1)));
  ASSERT_EQ(0, x().Shad_WriteActLine(cell, access, 0));
  struct LineValue {
    int x, channel;
    bool gain;
    float value;
  };
  const LineValue values[] = {
      {10, 0, false, 2.5f},     // 40
      {11, 2, false, 4096.0f},  // 65536: the largest, 65535
      {12, 1, false, -1.0f},    // 0
      {13, 2, true, 1.5f},      // 6144
      {14, 0, true, 16.0f},     // 65536: 65535
      {15, 1, true, 0.25f},     // 1024
  };
  for (const LineValue& v : values) {
    ASSERT_EQ(0, v.gain ? x().Shad_SetMultValueLine(cell, access, v.x, v.channel, v.value)
                        : x().Shad_SetSubValueLine(cell, access, v.x, v.channel, v.value));
  }
  ASSERT_EQ(0, x().Shad_SetFixedPatternNoiseLine(cell, access, 10, 1, 1));  // no dead pixels here
  EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, access, 4096));
  ASSERT_EQ(0, x().Shad_WriteActLine(cell, access, 7));
  ASSERT_EQ(0, x().Shad_WriteActLine(cell, access, 8));  // the records were cleared
  ASSERT_EQ(0, x().Shad_FreeAccess(cell, access));
  const Planes p = lastUpload();
  ASSERT_NE(nullptr, p.offsets);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(256 * (k + 1), fromReference.offset(0, 0, k)) << k;
    EXPECT_EQ(fromReference.offset(0, 0, k), p.offset(0, 0, k)) << k;
  }
  struct Expected {
    int x, channel;
    bool gain;
    uint16_t value;
  };
  const Expected expected[] = {
      {10, 0, false, 40},    {10, 2, false, 0},  {10, 1, false, 0},
      {11, 2, false, 65535}, {11, 0, false, 0},  {12, 1, false, 0},
      {13, 2, true, 6144},   {13, 0, true, 4096}, {14, 0, true, 65535},
      {14, 2, true, 4096},   {15, 1, true, 1024},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE("x " + std::to_string(e.x) + " channel " + std::to_string(e.channel));
    EXPECT_EQ(e.value, e.gain ? p.gain(e.x, 7, e.channel) : p.offset(e.x, 7, e.channel));
    EXPECT_EQ(e.gain ? 4096 : 0, e.gain ? p.gain(e.x, 8, e.channel) : p.offset(e.x, 8, e.channel));
  }
  EXPECT_EQ(0, x().Fg_FreeShading(cell, access));
  EXPECT_EQ(nullptr, x().Fg_AllocShading(cell, 0, 1));
}

// Every write of an upload can fail: the apply and the access object's upload
// answer the board's code, the files made so far are removed, and a later
// upload works.
TEST_F(OakShading, EveryUploadWriteCanFail) {
  const std::string tmp = dir_.file("tmp");
  ASSERT_EQ(0, system(("mkdir -p '" + tmp + "'").c_str()));
  const frametest::ScopedEnv tmpEnv("TMPDIR", tmp.c_str());
  auto filesLeft = [&] {
    int n = 0;
    if (DIR* d = opendir(tmp.c_str())) {
      while (dirent* e = readdir(d)) n += std::strncmp(e->d_name, "coef-", 5) == 0 ? 1 : 0;
      closedir(d);
    }
    return n;
  };
  constexpr int kInjected = -4242;
  const std::string black = dir_.file("black.tif");
  ASSERT_TRUE(writeRgbImage(black, 2, 2, 8, [](int, int, int) -> uint32_t { return 3; }));
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, black, 0));
  const char* const steps[] = {"Shading_ShadingBuffer_0_CoefficientFile 0",
                               "Shading_ShadingBuffer_0_LoadCoefficients",
                               "Shading_ShadingBuffer_1_CoefficientFile 0",
                               "Shading_ShadingBuffer_1_LoadCoefficients"};
  for (bool lineAccess : {false, true}) {
    for (const char* step : steps) {
      SCOPED_TRACE(std::string(lineAccess ? "access object, " : "apply, ") + step);
      boardsim::failPath(camera(step), kInjected, 1, boardsim::Access::Write);
      if (lineAccess) {
        void* access = x().Fg_AllocShading(cell, 0, 0);
        ASSERT_NE(nullptr, access);
        ASSERT_EQ(0, x().Shad_GetAccess(cell, access));
        EXPECT_EQ(kInjected, x().Shad_FreeAccess(cell, access));
        EXPECT_EQ(0, x().Fg_FreeShading(cell, access));
      } else {
        EXPECT_EQ(kInjected, apply(cell));
        EXPECT_EQ(kInjected, x().Fg_getLastErrorNumber(cell));
      }
      boardsim::clearFailures();
      EXPECT_EQ(0, filesLeft());
    }
  }
  const uint64_t before = boardsim::counters().coefficientLoads;
  EXPECT_EQ(0, apply(cell));
  EXPECT_EQ(before + 2, boardsim::counters().coefficientLoads);
  EXPECT_EQ(0, filesLeft());
}

}  // namespace
}  // namespace oaktest
