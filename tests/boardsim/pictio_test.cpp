// Image files through pictio.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "pictio.h"

namespace {

namespace fs = std::filesystem;

// Each test writes into a fresh folder of its own, removed when it ends.
class PictioTest : public ::testing::Test {
 protected:
  // An empty path means that no folder could be made, and the test then stops before it writes
  // anything.
  void SetUp() override { ASSERT_FALSE(temp.path().empty()); }
  std::string file(const char* name) const { return temp.file(name); }

  // Must stay above dir, which is initialised from it; members are built in the order they are
  // declared.
  frametest::TempDir temp;
  const fs::path dir{temp.path()};
};

// Writes an image, loads it and compares shape and bytes. The two functions report differently:
// writeImageFile gives 0 on success, loadImageFile gives 0 on failure.
TEST_F(PictioTest, RoundTripsEveryDepthAndChannelCount) {
  struct Case {
    int width, height, bits, channels;
  };
  // Odd widths show that rows are packed without padding: 7 x 5 at 8 bits must take exactly 35
  // bytes. The list also has a very wide row and a single pixel.
  const Case cases[] = {{7, 5, 8, 1}, {7, 5, 16, 1}, {9, 3, 8, 3}, {9, 3, 16, 3}, {8192, 4, 8, 1}, {1, 1, 8, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.bits) +
                 " bit, " + std::to_string(c.channels) + " ch");
    const size_t bytes = size_t(c.width) * c.height * c.channels * (c.bits / 8);
    std::vector<uint8_t> px(bytes);
    // 37 is odd, so the pattern runs through all 256 byte values before it repeats, and shifted
    // bytes do not match.
    for (size_t i = 0; i < bytes; ++i) px[i] = uint8_t(i * 37 + 11);
    const std::string path = file("img.tiff");
    ASSERT_EQ(writeImageFile(path.c_str(), px.data(), c.width, c.height, c.bits, c.channels), 0);
    void* samples = nullptr;
    int w = 0, h = 0, b = 0, ch = 0;
    ASSERT_NE(loadImageFile(path.c_str(), &samples, &w, &h, &b, &ch), 0);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    EXPECT_EQ(b, c.bits);
    EXPECT_EQ(ch, c.channels);
    EXPECT_EQ(0, std::memcmp(samples, px.data(), bytes));
    // The loaded samples belong to the caller and are given back through this function.
    freeImageData(samples);
  }
}

TEST_F(PictioTest, SixteenBitSamplesAreHostOrderWords) {
  // 0x0102 and 4096 change when their bytes are swapped, to 0x0201 and 16, so a wrong byte order
  // cannot pass.
  const uint16_t px[4] = {0x0102, 0xFFFF, 0, 4096};
  const std::string path = file("w.tiff");
  ASSERT_EQ(writeImageFile(path.c_str(), px, 2, 2, 16, 1), 0);
  void* samples = nullptr;
  int w, h, b, ch;
  ASSERT_NE(loadImageFile(path.c_str(), &samples, &w, &h, &b, &ch), 0);
  const uint16_t* s = static_cast<const uint16_t*>(samples);
  EXPECT_EQ(s[0], 0x0102);
  EXPECT_EQ(s[1], 0xFFFF);
  EXPECT_EQ(s[3], 4096);
  freeImageData(samples);
}

TEST_F(PictioTest, WriteRefusesBadShapes) {
  // Only 64 bytes stand behind the pointer, so the large shape must be refused before any pixel is
  // read.
  const uint8_t px[64] = {};
  struct Case {
    const char* what;
    int w, h, bits, ch;
  };
  // In the last case width times height is exactly 2 to the power 32, which becomes 0 in 32-bit
  // arithmetic. The size has to be worked out in a wider type for the limit to catch it.
  const Case cases[] = {{"zero width", 0, 1, 8, 1},   {"negative height", 1, -1, 8, 1}, {"12 bits", 2, 2, 12, 1},
                        {"2 channels", 2, 2, 8, 2},   {"4 channels", 2, 2, 8, 4},       {"over 1 GiB", 65536, 65536, 16, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(writeImageFile(file("bad.tiff").c_str(), px, c.w, c.h, c.bits, c.ch), 0);
  }
  EXPECT_NE(writeImageFile(file("bad.tiff").c_str(), nullptr, 2, 2, 8, 1), 0);
  // The folder does not exist, and the writer must report that as a failure.
  EXPECT_NE(writeImageFile((dir / "missing" / "x.tiff").string().c_str(), px, 2, 2, 8, 1), 0);
}

// Files a loader must refuse, written with libtiff directly.
void writeRaw(const std::string& path, bool tiled, bool separate, int bits, int spp) {
  TIFF* t = TIFFOpen(path.c_str(), "w");
  ASSERT_NE(t, nullptr);
  const uint32_t w = 16, h = 16;
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, w);
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, h);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(bits));
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(spp));
  TIFFSetField(t, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_NONE));
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, uint16_t(spp >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK));
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, uint16_t(separate ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG));
  // Rounds up to whole bytes: 1 bit gives 1 byte and 32 bits give 4.
  const size_t sampleBytes = size_t((bits + 7) / 8);
  if (tiled) {
    // The tile has the size of the image, so a single tile completes the file.
    TIFFSetField(t, TIFFTAG_TILEWIDTH, 16u);
    TIFFSetField(t, TIFFTAG_TILELENGTH, 16u);
    std::vector<uint8_t> tile(size_t(TIFFTileSize(t)), 1);
    ASSERT_GE(TIFFWriteTile(t, tile.data(), 0, 0, 0, 0), 0);
  } else if (separate) {
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, h);
    std::vector<uint8_t> row(w * sampleBytes, 2);
    // With separate planes, all rows of one sample are written before the next sample begins.
    for (uint16_t s = 0; s < spp; ++s)
      for (uint32_t y = 0; y < h; ++y) ASSERT_GE(TIFFWriteScanline(t, row.data(), y, s), 0);
  } else {
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, h);
    // libtiff works out the packed row length: 2 bytes for 16 samples of 1 bit, 64 bytes for four
    // 8-bit channels.
    std::vector<uint8_t> row(size_t(TIFFScanlineSize(t)), 3);
    for (uint32_t y = 0; y < h; ++y) ASSERT_GE(TIFFWriteScanline(t, row.data(), y, 0), 0);
  }
  TIFFClose(t);
}

TEST_F(PictioTest, LoadRefusesUnsupportedFiles) {
  // The handlers belong to the whole process. Turning them off keeps the expected refusals from
  // filling the output, and it stays in force for later tests.
  TIFFSetErrorHandler(nullptr);
  TIFFSetWarningHandler(nullptr);
  struct Case {
    const char* what;
    bool tiled, separate;
    int bits, spp;
  };
  const Case cases[] = {{"tiled", true, false, 8, 1},
                        {"planar separate", false, true, 8, 3},
                        {"32-bit samples", false, false, 32, 1},
                        {"1-bit samples", false, false, 1, 1},
                        {"two channels", false, false, 8, 2},
                        {"four channels", false, false, 8, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = file("raw.tiff");
    writeRaw(path, c.tiled, c.separate, c.bits, c.spp);
    // A marker that is never followed. If it is still there after the call, the failed load did
    // not touch its outputs.
    void* samples = reinterpret_cast<void*>(0x1);
    int w = -1, h = -1, b = -1, ch = -1;
    EXPECT_EQ(loadImageFile(path.c_str(), &samples, &w, &h, &b, &ch), 0);
    EXPECT_EQ(samples, reinterpret_cast<void*>(0x1));  // outputs untouched
  }
  // The control: the same writer with a supported shape loads.
  writeRaw(file("ok.tiff"), false, false, 8, 1);
  void* samples = nullptr;
  int w, h, b, ch;
  ASSERT_NE(loadImageFile(file("ok.tiff").c_str(), &samples, &w, &h, &b, &ch), 0);
  freeImageData(samples);
}

// Files of other writers: any strip height, compressed strips, the other
// byte order.  The samples arrive the same in every case.
TEST_F(PictioTest, LoadsEveryStripLayoutCompressionAndByteOrder) {
  struct Case {
    const char* what;
    uint32_t rowsPerStrip;
    uint16_t compression;
    bool otherOrder;
    int bits;
  };
  // A strip height of 0 means the whole image in one strip. With 11 rows, a height of 3 gives
  // strips of 3, 3, 3 and 2 rows, so the short last strip is covered.
  const Case cases[] = {{"one row per strip", 1, COMPRESSION_NONE, false, 8},
                        {"uneven last strip", 3, COMPRESSION_NONE, false, 16},
                        {"one strip", 0, COMPRESSION_NONE, false, 8},
                        {"lzw", 4, COMPRESSION_LZW, false, 8},
                        {"deflate", 5, COMPRESSION_ADOBE_DEFLATE, false, 16},
                        {"packbits", 0, COMPRESSION_PACKBITS, false, 8},
                        {"other byte order", 3, COMPRESSION_NONE, true, 16},
                        {"other byte order, lzw", 2, COMPRESSION_LZW, true, 16}};
  const uint32_t w = 37, h = 11;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t bytesPerSample = size_t(c.bits / 8);
    std::vector<uint8_t> px(w * h * bytesPerSample);
    // The slow term i / 7 keeps the pattern from repeating every 256 bytes, so rows or strips in
    // the wrong place show up.
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 131 + i / 7);
    const std::string path = file("layout.tiff");
    {
      // Copies the first byte in memory of the number 1. It is 1 on a little-endian machine and 0
      // on a big-endian one.
      const bool bigHost = [] {
        const uint16_t probe = 1;
        uint8_t low = 0;
        std::memcpy(&low, &probe, 1);
        return low == 0;
      }();
      // On a little-endian machine a plain case gives wl and an other-order case gives wb; on a
      // big-endian machine it is the reverse.
      const char* mode = (bigHost != c.otherOrder) ? "wb" : "wl";
      TIFF* t = TIFFOpen(path.c_str(), mode);
      ASSERT_NE(t, nullptr);
      TIFFSetField(t, TIFFTAG_IMAGEWIDTH, w);
      TIFFSetField(t, TIFFTAG_IMAGELENGTH, h);
      TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(c.bits));
      TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
      TIFFSetField(t, TIFFTAG_COMPRESSION, c.compression);
      TIFFSetField(t, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_MINISBLACK));
      TIFFSetField(t, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
      TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, c.rowsPerStrip == 0 ? h : c.rowsPerStrip);
      std::vector<uint8_t> row(w * bytesPerSample);
      for (uint32_t y = 0; y < h; ++y) {
        // libtiff may swap the bytes of the row it is given, in place, when the file has the other
        // order. Writing from a copy keeps px intact for the comparison below.
        std::memcpy(row.data(), px.data() + y * row.size(), row.size());
        ASSERT_GE(TIFFWriteScanline(t, row.data(), y, 0), 0);
      }
      // Closing writes the directory, so it has to come before the load.
      TIFFClose(t);
    }
    void* samples = nullptr;
    int gw = 0, gh = 0, b = 0, ch = 0;
    ASSERT_NE(loadImageFile(path.c_str(), &samples, &gw, &gh, &b, &ch), 0);
    EXPECT_EQ(gw, int(w));
    EXPECT_EQ(gh, int(h));
    EXPECT_EQ(b, c.bits);
    EXPECT_EQ(0, std::memcmp(samples, px.data(), px.size()));
    freeImageData(samples);
  }
}

// Large images, loaded and freed in turn and side by side: each load shows
// its own file whatever memory earlier loads left behind.
TEST_F(PictioTest, LargeImagesLoadedInTurnKeepTheirOwnSamples) {
  // Loads 0, 2 and 4 are kept and loads 1 and 3 are freed at once. Load 0 is released after load
  // 2, so freed blocks of several sizes lie between those still in use.
  const int widths[] = {1024, 2048, 1024, 512, 2048};
  const int h = 600;  // over a MiB at 2048 x 600
  std::vector<void*> kept;
  std::vector<std::vector<uint8_t>> wanted;
  for (size_t n = 0; n < std::size(widths); ++n) {
    SCOPED_TRACE(n);
    std::vector<uint8_t> px(size_t(widths[n]) * h);
    // The term n * 29 gives each image its own content, so samples left over from another load do
    // not match.
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 7 + n * 29 + i / 4093);
    const std::string path = file("big.tiff");
    ASSERT_EQ(writeImageFile(path.c_str(), px.data(), widths[n], h, 8, 1), 0);
    void* samples = nullptr;
    int w, hh, b, ch;
    ASSERT_NE(loadImageFile(path.c_str(), &samples, &w, &hh, &b, &ch), 0);
    EXPECT_EQ(0, std::memcmp(samples, px.data(), px.size()));
    if (n % 2 == 0) {
      kept.push_back(samples);
      wanted.push_back(px);
    } else {
      freeImageData(samples);
    }
    if (n == 2) {  // free one that is held, so later loads may take its memory
      // Load 0 is at the front at this point. Its expected pixels are removed too, because both
      // lists are compared by position.
      freeImageData(kept.front());
      kept.erase(kept.begin());
      wanted.erase(wanted.begin());
    }
    // Every held image is checked again after each round, not only the newest one.
    for (size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(0, std::memcmp(kept[k], wanted[k].data(), wanted[k].size()));
  }
  for (void* p : kept) freeImageData(p);
}

TEST_F(PictioTest, LoadRefusesNonTiffAndMissingFiles) {
  {
    std::ofstream(file("text.tiff")) << "this is not an image\n";
  }
  {
    std::ofstream out(file("trunc.tiff"), std::ios::binary);
    // The length is given because the text contains zero bytes. These eight bytes are a
    // little-endian TIFF header whose directory offset, 8, is exactly the end of the file.
    out.write("II*\0\x08\0\0\0", 8);
  }
  const std::string valid = file("valid.tiff");
  std::vector<uint8_t> px(64 * 64, 9);
  ASSERT_EQ(writeImageFile(valid.c_str(), px.data(), 64, 64, 8, 1), 0);
  const auto size = fs::file_size(valid);
  fs::copy_file(valid, file("cut.tiff"));
  // Starts from a file that would load and keeps only half of it, so the header is intact while
  // later content is gone.
  fs::resize_file(file("cut.tiff"), size / 2);
  for (const char* name : {"text.tiff", "trunc.tiff", "absent.tiff", "cut.tiff"}) {
    SCOPED_TRACE(name);
    void* samples = nullptr;
    int w, h, b, ch;
    EXPECT_EQ(loadImageFile(file(name).c_str(), &samples, &w, &h, &b, &ch), 0);
  }
  void* samples = nullptr;
  int w, h, b, ch;
  EXPECT_EQ(loadImageFile(nullptr, &samples, &w, &h, &b, &ch), 0);
  EXPECT_EQ(loadImageFile(valid.c_str(), nullptr, &w, &h, &b, &ch), 0);
  // Freeing null must be accepted and do nothing; the test passes by getting past this line.
  freeImageData(nullptr);
}

}  // namespace
