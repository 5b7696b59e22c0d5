// Image files on TIFF: 8 or 16 bits per sample, 1 or 3 interleaved channels,
// written uncompressed in strips, read from strip-organised contiguous files.
#include "pictio.h"

#include <tiffio.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

constexpr uint64_t kMaxImageBytes = uint64_t(1) << 30;

void quietHandler(const char*, const char*, va_list) {}

// libtiff's default handlers print to stderr; the board library reports
// failures through its results only.
void silenceTiff() {
  static std::once_flag once;
  std::call_once(once, [] {
    TIFFSetWarningHandler(quietHandler);
    TIFFSetErrorHandler(quietHandler);
  });
}

bool validShape(int width, int height, int bits, int channels, uint64_t* bytes) {
  if (width <= 0 || height <= 0) return false;
  if (bits != 8 && bits != 16) return false;
  if (channels != 1 && channels != 3) return false;
  const uint64_t n = uint64_t(width) * uint64_t(height) * uint64_t(channels) * uint64_t(bits / 8);
  if (n > kMaxImageBytes) return false;
  *bytes = n;
  return true;
}

}  // namespace

extern "C" int loadImageFile(const char* path, void** samples, int* width, int* height,
                             int* bitsPerSample, int* channels) {
  if (!path || !samples || !width || !height || !bitsPerSample || !channels) return 0;
  silenceTiff();
  TIFF* tif = TIFFOpen(path, "r");
  if (!tif) return 0;
  int ok = 0;
  void* data = nullptr;
  do {
    uint32_t w = 0, h = 0;
    uint16_t bps = 0, spp = 1, planar = PLANARCONFIG_CONTIG, sampleFormat = SAMPLEFORMAT_UINT;
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h)) break;
    if (!TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bps)) break;
    if (!TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &spp)) break;
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    if (TIFFIsTiled(tif) || planar != PLANARCONFIG_CONTIG) break;
    if (sampleFormat != SAMPLEFORMAT_UINT) break;
    if (w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) break;
    uint64_t bytes = 0;
    if (!validShape(int(w), int(h), bps, spp, &bytes)) break;
    const uint64_t rowBytes = uint64_t(w) * spp * (bps / 8);
    if (uint64_t(TIFFScanlineSize64(tif)) != rowBytes) break;
    data = std::malloc(size_t(bytes));
    if (!data) break;
    bool rowsOk = true;
    for (uint32_t y = 0; y < h; ++y) {
      if (TIFFReadScanline(tif, static_cast<uint8_t*>(data) + uint64_t(y) * rowBytes, y, 0) < 0) {
        rowsOk = false;
        break;
      }
    }
    if (!rowsOk) break;
    *samples = data;
    *width = int(w);
    *height = int(h);
    *bitsPerSample = bps;
    *channels = spp;
    data = nullptr;
    ok = 1;
  } while (false);
  std::free(data);
  TIFFClose(tif);
  return ok;
}

extern "C" int writeImageFile(const char* path, const void* samples, int width, int height,
                              int bitsPerSample, int channels) {
  uint64_t bytes = 0;
  if (!path || !samples || !validShape(width, height, bitsPerSample, channels, &bytes)) return 1;
  silenceTiff();
  TIFF* tif = TIFFOpen(path, "w");
  if (!tif) return 1;
  const uint64_t rowBytes = uint64_t(width) * channels * (bitsPerSample / 8);
  bool ok = TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width)) &&
            TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height)) &&
            TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(bitsPerSample)) &&
            TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(channels)) &&
            TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, uint16_t(SAMPLEFORMAT_UINT)) &&
            TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG)) &&
            TIFFSetField(tif, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_NONE)) &&
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC,
                         uint16_t(channels == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK)) &&
            TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
  // libtiff takes a non-const row buffer; it does not change it for
  // uncompressed data in host byte order, but copy each row to be safe.
  uint8_t* row = ok ? static_cast<uint8_t*>(std::malloc(size_t(rowBytes))) : nullptr;
  if (!row) ok = false;
  for (int y = 0; ok && y < height; ++y) {
    std::memcpy(row, static_cast<const uint8_t*>(samples) + uint64_t(y) * rowBytes, size_t(rowBytes));
    if (TIFFWriteScanline(tif, row, uint32_t(y), 0) < 0) ok = false;
  }
  std::free(row);
  if (ok && !TIFFFlush(tif)) ok = false;
  TIFFClose(tif);
  return ok ? 0 : 1;
}

extern "C" void freeImageData(void* samples) { std::free(samples); }
