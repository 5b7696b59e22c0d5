// Shading correction and the shading access object through the exported
// calls: the coefficients the simulated host read at LoadCoefficients.
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

#include "ParamsTestSupport.h"
#include "params/ParameterIds.h"
#include "ParamsTestApplet.h"
#include "params/HandlerKeys.h"
#include "params/Shading.h"
#include "params/ShadingUpload.h"
#include "pictio.h"

namespace paramstest {
namespace {

using namespace qx;

// Row length, in coefficients, that coefficient() uses to find an element. It fits planes of the
// standard profile; the layout tests use 64 x 32 planes and read the image bytes directly.
constexpr int kPlane = 4096;

// The tests write reference images into the private directory, name them through the filename
// parameters and apply the settings. They then compare the bytes that the simulated host recorded
// at the load, because the coefficient files themselves are gone by then.
class Shading : public AppletTest {
 protected:
  // Gives every sample of every channel the same value, so expected coefficients follow from one
  // number. A bit count other than 8 writes 16-bit samples.
  std::string writeImage(const std::string& name, int w, int h, int bits, int channels,
                         uint32_t value) {
    std::string path = tempDir_ + "/" + name;
    size_t n = size_t(w) * h * channels;
    if (bits == 8) {
      std::vector<uint8_t> px(n, uint8_t(value));
      EXPECT_EQ(writeImageFile(path.c_str(), px.data(), w, h, 8, channels), 0);
    } else {
      std::vector<uint16_t> px(n, uint16_t(value));
      EXPECT_EQ(writeImageFile(path.c_str(), px.data(), w, h, 16, channels), 0);
    }
    return path;
  }
  // Coefficient (x, y) of file 0 (offsets) or 1 (gains) of the last load.
  static uint32_t coefficient(int file, int x, int y) {
    auto loads = boardsim::coefficientLoads();
    if (loads.empty()) return ~0u;
    const auto& img = loads.back()->files[file];
    // Two bytes per coefficient, low byte first. For (63, 31) the index is (31 * 4096 + 63) * 2 =
    // 254078. A missing load or a short image gives ~0u, which no 16-bit coefficient can equal.
    size_t i = (size_t(y) * kPlane + x) * 2;
    if (img.bytes.size() < i + 2) return ~0u;
    return img.bytes[i] | (uint32_t(img.bytes[i + 1]) << 8);
  }
  // Looks at names that start with "coef-", because the reference images lie in the same directory
  // and have to stay.
  std::vector<std::string> coefficientFilesLeft() {
    std::vector<std::string> out;
    for (const std::string& f : filesIn(tempDir_))
      if (f.rfind("coef-", 0) == 0) out.push_back(f);
    return out;
  }
  int apply(int port = 0) { return setInt(FG_SHADING_APPLY_SETTINGS, 1, port); }
};

TEST_F(Shading, ReferencesGiveFormulaForEachMode) {
  // Black 10 and gray 127 (8 bits, one channel, 64 x 32).
  std::string black = writeImage("black.tif", 64, 32, 8, 1, 10);
  std::string gray = writeImage("gray.tif", 64, 32, 8, 1, 127);
  ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, black.c_str()), 0);
  ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, gray.c_str()), 0);
  // Gray minus black on a scale of 0 to 1: 117 / 255. The gain is target / d in units of 4096,
  // rounded. Modes 0 and 1 give 4096, since maximum and mean agree in an image of one value; mode
  // 2 gives 8927 (255 / 117) and mode 3 gives 7002 (200 / 117).
  const double d = 127.0 / 255.0 - 10.0 / 255.0;
  struct Case { int mode; double custom; double target; } cases[] = {
      {0, 0, d}, {1, 0, d}, {2, 0, 1.0}, {3, 200.0, 200.0 / 255.0}};
  for (const Case& c : cases) {
    ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, c.mode), 0);
    if (c.mode == 3) {
      ASSERT_EQ(setDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE, c.custom), 0);
    }
    // Loads add up over the cases, so each apply is checked as exactly one more.
    size_t loadsBefore = boardsim::coefficientLoads().size();
    ASSERT_EQ(apply(), 0) << c.mode;
    ASSERT_EQ(boardsim::coefficientLoads().size(), loadsBefore + 1);
    uint32_t expectedGain = uint32_t(c.target / d * 4096 + 0.5);
    // An 8-bit sample becomes an offset by a factor of 256: 10 * 256 = 2560. (63, 31) is the last
    // pixel of the 64 x 32 reference.
    EXPECT_EQ(coefficient(0, 0, 0), 2560u);
    EXPECT_EQ(coefficient(0, 63, 31), 2560u);
    EXPECT_EQ(coefficient(0, 64, 0), 0u);  // outside the black image
    EXPECT_EQ(coefficient(1, 5, 7), expectedGain) << c.mode;
    EXPECT_EQ(coefficient(1, 0, 32), 4096u);  // outside the gray image
    if (c.mode != 2) {
      // The value reads back on the 8-bit scale, for example 117 for modes 0 and 1.
      EXPECT_NEAR(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), c.target * 255, 1e-9);
    }
    EXPECT_TRUE(coefficientFilesLeft().empty());
  }
  auto loads = boardsim::coefficientLoads();
  // Consecutive loads must use different file names. The four cases above guarantee that there are
  // two loads to compare.
  EXPECT_NE(loads.back()->files[0].path, loads[loads.size() - 2]->files[0].path);
}

// Without a black image the offset is 0 and the gain is 255 / 127 * 4096, rounded to 8224. With
// black equal to gray the difference is 0, and the gain must end at the 16-bit maximum.
TEST_F(Shading, GrayOnlyAndGrayEqualBlack) {
  std::string gray = writeImage("gray.tif", 16, 16, 8, 1, 127);
  ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, gray.c_str()), 0);
  ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 2), 0);
  ASSERT_EQ(apply(), 0);
  EXPECT_EQ(coefficient(0, 3, 3), 0u);
  EXPECT_EQ(coefficient(1, 3, 3), 8224u);
  std::string black = writeImage("black.tif", 16, 16, 8, 1, 127);
  ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, black.c_str()), 0);
  ASSERT_EQ(apply(), 0);
  EXPECT_EQ(coefficient(1, 3, 3), 65535u);
  EXPECT_EQ(coefficient(0, 3, 3), 127u * 256u);
}

// 16-bit samples become offsets unchanged, so 1000 stays 1000, while 8-bit samples are multiplied
// by 256. Without a gray image the gains stay at 4096, which is 1.0.
TEST_F(Shading, SixteenBitAndThreeChannelReferences) {
  std::string black = writeImage("black16.tif", 8, 8, 16, 1, 1000);
  ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, black.c_str()), 0);
  ASSERT_EQ(apply(), 0);
  EXPECT_EQ(coefficient(0, 1, 1), 1000u);
  EXPECT_EQ(coefficient(1, 1, 1), 4096u);
  // Three channels, samples 10 (blue), 20 (green), 30 (red): Bayer pattern 2
  // takes the red sample at (0, 0) and blue at (1, 1).
  std::string path = tempDir_ + "/rgb.tif";
  std::vector<uint8_t> px(4 * 4 * 3);
  for (size_t i = 0; i < px.size(); i += 3) { px[i] = 10; px[i + 1] = 20; px[i + 2] = 30; }
  ASSERT_EQ(writeImageFile(path.c_str(), px.data(), 4, 4, 8, 3), 0);
  ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, path.c_str()), 0);
  ASSERT_EQ(setInt(FG_BAYERINIT, 2), 0);  // re-applies the shading settings
  EXPECT_EQ(coefficient(0, 0, 0), 30u * 256u);
  EXPECT_EQ(coefficient(0, 1, 0), 20u * 256u);
  EXPECT_EQ(coefficient(0, 1, 1), 10u * 256u);
}

// A reference that can't be read must fail before anything changes: no load, no design write, and
// the plane in memory keeps the earlier 10 * 256 = 2560.
TEST_F(Shading, BadReferenceKeepsPreviousCoefficients) {
  std::string black = writeImage("black.tif", 8, 8, 8, 1, 10);
  ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, black.c_str()), 0);
  ASSERT_EQ(apply(), 0);
  size_t loads = boardsim::coefficientLoads().size();
  std::string notTiff = tempDir_ + "/not.tif";
  FILE* f = std::fopen(notTiff.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("not an image\n", f);
  std::fclose(f);
  for (const std::string& bad : {tempDir_ + "/missing.tif", notTiff}) {
    // Setting the name succeeds for both bad files; the error appears when the settings are
    // applied and the file is read.
    ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, bad.c_str()), 0);
    boardsim::clearLog();
    EXPECT_EQ(apply(), -2076);
    EXPECT_EQ(boardsim::coefficientLoads().size(), loads);
    EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty());
    EXPECT_EQ(values(0).shadingOffsetPlane.as<uint16_t>()[0], 2560u);
  }
  EXPECT_TRUE(coefficientFilesLeft().empty());
}

TEST_F(Shading, FailedUploadRemovesFilesAndRestores) {
  std::string black = writeImage("black.tif", 8, 8, 8, 1, 10);
  ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, black.c_str()), 0);
  // The failure hits the second image's file write, after the first image has been handed over. It
  // is set for one write, so the next apply can succeed.
  boardsim::failPath(portPath(0, "Shading_ShadingBuffer_CoefficientFile 1"), -91, 1);
  EXPECT_EQ(apply(), -91);
  EXPECT_TRUE(coefficientFilesLeft().empty());
  ASSERT_EQ(apply(), 0);
  EXPECT_TRUE(coefficientFilesLeft().empty());
}

// Limits of the text and mode parameters. A name of 1023 characters is accepted and one of 1024
// refused, and the file need not exist at this point. A null text gives -2070, a value out of
// range -6000.
TEST_F(Shading, PathsAndModes) {
  EXPECT_EQ(Fg_setParameterWithType(&cell_, FG_SHADING_BLACK_FILENAME, nullptr, 0, 6), -2070);
  std::string tooLong(1024, 'a');
  EXPECT_EQ(setText(FG_SHADING_BLACK_FILENAME, tooLong.c_str()), -6000);
  std::string longest(1023, 'a');
  EXPECT_EQ(setText(FG_SHADING_BLACK_FILENAME, longest.c_str()), 0);
  EXPECT_EQ(values(0).shadingBlackFilename.size(), 1023u);
  EXPECT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 2), 0);
  EXPECT_EQ(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), 255.0);
  // The access mode of the normalisation value follows the gain mode: it is 1 in mode 2, where the
  // value is fixed at 255, and 7 in mode 3, where a test may set its own.
  EXPECT_EQ(applet().parameterNode(0, FG_SHADING_GAIN_NORMALIZATION_VALUE)->accessMode, 1);
  EXPECT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 3), 0);
  EXPECT_EQ(applet().parameterNode(0, FG_SHADING_GAIN_NORMALIZATION_VALUE)->accessMode, 7);
  EXPECT_EQ(setDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE, std::nan("")), -6000);
  EXPECT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 4), -6000);
  EXPECT_EQ(setInt(FG_SHADING_APPLY_SETTINGS, 0), -6000);
  // The setting goes to port 1, so the write must appear under Process1.
  EXPECT_EQ(setInt(FG_SHADING_OFFSET_ENABLE, 1, 1), 0);
  EXPECT_EQ(lastInt(portPath(1, "Shading_EnableOffset_Enable_Value")), 1u);
}

class ShadingAccessTest : public Shading {};

// Walks the whole life of an access object: allocate, get access, set values for a line, commit
// them with a line number, free the access, which uploads, and free the object. Calls out of this
// order give -2070.
TEST_F(ShadingAccessTest, LinePathCommitsAndUploadsOnFreeAccess) {
  void* access = Fg_AllocShading(&cell_, 0, 1);
  ASSERT_NE(access, nullptr);
  EXPECT_EQ(Shad_SetSubValueLine(&cell_, access, 0, 0, 1.5f), -2070);  // not active
  EXPECT_EQ(Shad_FreeAccess(&cell_, access), -2070);
  ASSERT_EQ(Shad_GetAccess(&cell_, access), 0);
  EXPECT_EQ(Shad_GetAccess(&cell_, access), -2070);
  EXPECT_EQ(Shad_GetMaxLine(&cell_, access), 4096);
  // 4096 is one past the last x, and channel 1 does not exist in a one-channel plane. Both are
  // argument errors (-2070), whereas NaN is a value error (-6000).
  EXPECT_EQ(Shad_SetSubValueLine(&cell_, access, 4096, 0, 1.0f), -2070);
  EXPECT_EQ(Shad_SetSubValueLine(&cell_, access, 0, 1, 1.0f), -2070);
  EXPECT_EQ(Shad_SetSubValueLine(&cell_, access, 0, 0, std::nanf("")), -6000);
  EXPECT_EQ(Shad_SetMultValueLine(&cell_, access, 0, 0, std::nanf("")), -6000);
  const float inf = std::numeric_limits<float>::infinity();
  // Offsets count 1/256 and gains 1/4096: 1.5 * 256 = 384. Results are clamped to 16 bits, so a
  // gain of 16.0 (65536) becomes 65535, -0.5 becomes 0, and the infinities land on the two ends.
  struct Case { int x; float sub, mult; uint32_t subCoef, multCoef; } cases[] = {
      {0, 1.5f, 1.0f, 384, 4096}, {1, 0.0f, 16.0f, 0, 65535}, {4095, 2.0f, -0.5f, 512, 0},
      {3, inf, -inf, 65535, 0}, {4, -inf, inf, 0, 65535}};
  for (const Case& c : cases) {
    ASSERT_EQ(Shad_SetSubValueLine(&cell_, access, c.x, 0, c.sub), 0);
    ASSERT_EQ(Shad_SetMultValueLine(&cell_, access, c.x, 0, c.mult), 0);
  }
  ASSERT_EQ(Shad_SetFixedPatternNoiseLine(&cell_, access, 2, 0, 1), 0);
  EXPECT_EQ(Shad_WriteActLine(&cell_, access, 4096), -6000);
  EXPECT_EQ(Shad_WriteActLine(&cell_, access, -1), -6000);
  ASSERT_EQ(Shad_WriteActLine(&cell_, access, 4095), 0);
  ASSERT_EQ(Shad_WriteActLine(&cell_, access, 7), 0);  // marks were cleared: writes nothing
  // Committing a line changes the planes in memory; the upload waits for Shad_FreeAccess.
  EXPECT_TRUE(boardsim::coefficientLoads().empty());
  ASSERT_EQ(Shad_FreeAccess(&cell_, access), 0);
  ASSERT_EQ(boardsim::coefficientLoads().size(), 1u);
  EXPECT_EQ(boardsim::coefficientLoads().back()->dma, 1);
  for (const Case& c : cases) {
    EXPECT_EQ(coefficient(0, c.x, 4095), c.subCoef) << c.x;
    EXPECT_EQ(coefficient(1, c.x, 4095), c.multCoef) << c.x;
    EXPECT_EQ(coefficient(0, c.x, 7), 0u);
    EXPECT_EQ(coefficient(1, c.x, 7), 4096u);
  }
  EXPECT_TRUE(coefficientFilesLeft().empty());
  EXPECT_EQ(Fg_FreeShading(&cell_, access), 0);
  EXPECT_EQ(Fg_FreeShading(&cell_, access), -2070);  // no longer known
}

TEST_F(ShadingAccessTest, UnknownObjectsAndPorts) {
  // Port 2 is refused with a null pointer, so the reason has to be fetched through the last error
  // number.
  EXPECT_EQ(Fg_AllocShading(&cell_, 0, 2), nullptr);
  EXPECT_EQ(Fg_getLastErrorNumber(&cell_), -1);
  // An address that Fg_AllocShading did not hand out must be refused, even though it points to
  // valid memory.
  int notAnAccess = 0;
  EXPECT_EQ(Shad_GetAccess(&cell_, &notAnAccess), -2070);
  EXPECT_EQ(Shad_WriteActLine(&cell_, &notAnAccess, 0), -2070);
  EXPECT_EQ(Fg_FreeShading(&cell_, nullptr), -2070);
  // An object left allocated is freed with the applet (TearDown).
  void* access = Fg_AllocShading(&cell_, 0, 0);
  ASSERT_NE(access, nullptr);
  // Element 12345 is x 57 in row 3. A gain of 4096 there shows that the plane holds 1.0 before any
  // reference was applied.
  EXPECT_EQ(values(0).shadingGainPlane.as<uint16_t>()[12345], 4096u);
}

// Upload layouts: each form of plane and layout gives its images, in its
// order of file and load writes, with the offsets of its level bits.
class UploadLayouts : public Shading {
 protected:
  // Restarts the object with 64 x 32 planes and the profile changed by
  // `change`.
  void restart(const std::function<void(AppletProfile&)>& change) {
    // The plane size is set before `change` runs, so a test could still override it. The small
    // planes keep the comparison of every element quick.
    restartWith([&](AppletProfile& p) {
      p.shadingPlaneWidth = 64;
      p.shadingPlaneHeight = 32;
      change(p);
    });
  }
};

// Both files go to one buffer, so the first step has no load key and the single load follows the
// second file.
const ShadingUploadStep kNativeSteps[] = {
    {ShadingPlaneKind::Offset, keys::shadingCoefficientFile0, nullptr},
    {ShadingPlaneKind::Gain, keys::shadingCoefficientFile1, keys::shadingLoadCoefficients}};
const ShadingUploadLayout kNativeOneBuffer = {CoefficientImageForm::Samples, kNativeSteps, 2};

TEST_F(UploadLayouts, ImagesAndWritesFollowTheLayout) {
  const std::string one = "Shading_ShadingBuffer_";
  // Shape of the image as the host reads it, which can differ from the plane: a 16-bit coefficient
  // stored as a pair of 8-bit samples doubles the width from 64 to 128.
  struct Image { int width, bits, channels; };
  struct Case {
    const char* what;
    const ShadingUploadLayout* layout;
    int bits, channels, pixelDepth, offsetFractionBits;
    bool deadPixels;
    // Depth and value of the black reference. The offset is scaled to the level bits and rounded:
    // 0x8080 in 16 bits becomes 32896 / 256 + 0.5 = 129 in 8 bits. With dead pixels on, 255 is the
    // marker, so 255 becomes 254, and so does 70 * 4 = 280.
    int blackBits;
    uint32_t black;
    uint32_t offset;  // expected coefficient of every element
    uint32_t unity;   // the gain plane's 1.0
    std::vector<std::string> writes;  // design writes of the upload, in order
    // Number of files in each load: {2} is one load that takes both images, {1, 1} is one load per
    // plane.
    std::vector<int> filesPerLoad;
    Image image;
  } cases[] = {
      {"one buffer, 16-bit pairs", nullptr, 16, 1, 8, 8, false, 8, 10, 2560, 4096,
       {one + "CoefficientFile 0", one + "CoefficientFile 1", one + "LoadCoefficients"},
       {2}, {128, 8, 1}},
      {"one buffer, 8-bit colour", &kOneBufferUpload, 8, 3, 8, 0, false, 16, 0x8080, 129, 64,
       {one + "CoefficientFile 0", one + "CoefficientFile 1", one + "LoadCoefficients"},
       {2}, {64, 8, 3}},
      {"one buffer, 16-bit samples", &kNativeOneBuffer, 16, 3, 12, 4, false, 8, 10, 2560, 4096,
       {one + "CoefficientFile 0", one + "CoefficientFile 1", one + "LoadCoefficients"},
       {2}, {64, 16, 3}},
      {"buffer per plane, 8-bit gray", &kBufferPerPlaneUpload, 8, 1, 8, 0, true, 8, 255, 254, 64,
       {one + "0_CoefficientFile 0", one + "0_LoadCoefficients", one + "1_CoefficientFile 0",
        one + "1_LoadCoefficients"},
       {1, 1}, {64, 8, 1}},
      // 10-bit offsets in 8-bit planes: an 8-bit sample of 60 is level 240,
      // 16-bit 4000 is level 63 (4000 / 64 + 0.5)
      {"10-bit offsets, 8-bit", &kBufferPerPlaneUpload, 8, 1, 10, 0, true, 8, 60, 240, 64,
       {one + "0_CoefficientFile 0", one + "0_LoadCoefficients", one + "1_CoefficientFile 0",
        one + "1_LoadCoefficients"},
       {1, 1}, {64, 8, 1}},
      {"10-bit offsets, 16-bit", &kBufferPerPlaneUpload, 8, 1, 10, 0, true, 16, 4000, 63, 64,
       {one + "0_CoefficientFile 0", one + "0_LoadCoefficients", one + "1_CoefficientFile 0",
        one + "1_LoadCoefficients"},
       {1, 1}, {64, 8, 1}},
      {"10-bit offsets stop below the marker", &kBufferPerPlaneUpload, 8, 1, 10, 0, true, 8, 70,
       254, 64,
       {one + "0_CoefficientFile 0", one + "0_LoadCoefficients", one + "1_CoefficientFile 0",
        one + "1_LoadCoefficients"},
       {1, 1}, {64, 8, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart([&](AppletProfile& p) {
      p.shadingUpload = c.layout;
      p.shadingSampleBits = c.bits;
      p.shadingChannels = c.channels;
      p.shadingReferenceChannels = 0;
      p.pixelDepth = c.pixelDepth;
      p.shadingOffsetFractionBits = c.offsetFractionBits;
      // Fixes the unity value of each row: 2^6 = 64 for 8-bit gains and 2^12 = 4096 for 16-bit
      // gains.
      p.shadingGainFractionBits = c.bits == 8 ? 6 : 12;
      p.shadingDeadPixels = c.deadPixels;
    });
    std::string black = writeImage("black.tif", 64, 32, c.blackBits, c.channels, c.black);
    ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, black.c_str()), 0);
    // Drops the start-up writes of the restarted object, so the log holds those of the upload.
    boardsim::clearLog();
    const uint64_t loadsBefore = boardsim::counters().coefficientLoads;
    ASSERT_EQ(apply(), 0);

    std::vector<std::string> writes;
    for (const auto& e : boardsim::log(boardsim::Op::DesignSet))
      if (e.path.find("ShadingBuffer") != std::string::npos) writes.push_back(e.path);
    std::vector<std::string> expected;
    for (const std::string& w : c.writes) expected.push_back(portPath(0, w));
    EXPECT_EQ(writes, expected);

    auto loads = boardsim::coefficientLoads();
    ASSERT_EQ(boardsim::counters().coefficientLoads - loadsBefore, c.filesPerLoad.size());
    // This apply's loads are the last entries of the list.
    const size_t before = loads.size() - c.filesPerLoad.size();
    std::vector<const boardsim::CoefficientImage*> images;
    for (size_t i = 0; i < c.filesPerLoad.size(); ++i) {
      const auto& load = *loads[before + i];
      EXPECT_EQ(load.fileCount, c.filesPerLoad[i]);
      // Flattens the loads into one list. Each layout here sends the offsets first, so images[0]
      // holds the offsets and images[1] the gains, whether they came in one load or two.
      for (int k = 0; k < load.fileCount; ++k) images.push_back(&load.files[k]);
    }
    ASSERT_EQ(images.size(), 2u);
    for (const auto* img : images) {
      EXPECT_EQ(img->width, c.image.width);
      EXPECT_EQ(img->height, 32);
      EXPECT_EQ(img->bitsPerSample, c.image.bits);
      EXPECT_EQ(img->channels, c.image.channels);
    }
    // Every element of the offset image, then of the gain image.
    const size_t elements = size_t(64) * 32 * c.channels;
    for (int k = 0; k < 2; ++k) {
      const auto& bytes = images[size_t(k)]->bytes;
      const uint32_t want = k == 0 ? c.offset : c.unity;
      // Must hold before the loop below indexes the bytes. One 16-bit channel gives 64 * 32 * 2 =
      // 4096 bytes, the same as 128 x 32 samples of 8 bits.
      ASSERT_EQ(bytes.size(), elements * (c.bits > 8 ? 2 : 1));
      // Mismatches are counted, so a wrong plane gives one message instead of thousands.
      size_t wrong = 0;
      for (size_t i = 0; i < elements; ++i) {
        const uint32_t v = c.bits > 8 ? bytes[2 * i] | uint32_t(bytes[2 * i + 1]) << 8 : bytes[i];
        wrong += v != want;
      }
      EXPECT_EQ(wrong, 0u) << (k == 0 ? "offsets" : "gains");
    }
    EXPECT_TRUE(coefficientFilesLeft().empty());
  }
}

}  // namespace
}  // namespace paramstest
