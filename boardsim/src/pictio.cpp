// Image files on TIFF: 8 or 16 bits per sample, 1 or 3 interleaved channels,
// written uncompressed in strips, read from strip-organised contiguous files
// (compressed ones too, through libtiff's codecs).
#include "pictio.h"
#include "pictio_internal.h"

#include <sys/mman.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr uint64_t kMaxImageBytes = uint64_t(1) << 30;
// Written strips hold up to this many bytes: few writes per image, and
// strips that any reader can hold in memory.
constexpr uint64_t kStripBytes = uint64_t(4) << 20;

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

extern "C" int loadImageFileInto(const char* path, PictioAllocate allocate, void* context,
                                 int* width, int* height, int* bitsPerSample, int* channels) {
  if (!path || !allocate || !width || !height || !bitsPerSample || !channels) return 0;
  silenceTiff();
  // Read with plain reads rather than a mapping, and keep a single
  // uncompressed strip whole: such strips are read straight into the output.
  TIFF* tif = TIFFOpen(path, "rmc");
  if (!tif) return 0;
  int ok = 0;
  do {
    uint32_t w = 0, h = 0;
    uint16_t bps = 0, spp = 1, planar = PLANARCONFIG_CONTIG, sampleFormat = SAMPLEFORMAT_UINT;
    uint16_t compression = COMPRESSION_NONE;
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h)) break;
    if (!TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bps)) break;
    if (!TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &spp)) break;
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    if (TIFFIsTiled(tif) || planar != PLANARCONFIG_CONTIG) break;
    if (sampleFormat != SAMPLEFORMAT_UINT) break;
    if (w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) break;
    uint64_t bytes = 0;
    if (!validShape(int(w), int(h), bps, spp, &bytes)) break;
    const uint64_t rowBytes = uint64_t(w) * spp * (bps / 8);
    if (uint64_t(TIFFScanlineSize64(tif)) != rowBytes) break;
    uint32_t rowsPerStrip = h;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    if (rowsPerStrip == 0 || rowsPerStrip > h) rowsPerStrip = h;
    const uint32_t strips = TIFFNumberOfStrips(tif);
    // Uncompressed strips that tile the image exactly are read one strip at
    // a time into place; anything else goes row by row through the codec.
    const bool wholeStrips = compression == COMPRESSION_NONE &&
                             uint64_t(strips) == (uint64_t(h) + rowsPerStrip - 1) / rowsPerStrip;
    uint8_t* data = static_cast<uint8_t*>(allocate(context, size_t(bytes)));
    if (!data) break;
    bool rowsOk = true;
    if (wholeStrips) {
      for (uint32_t s = 0; rowsOk && s < strips; ++s) {
        const uint64_t firstRow = uint64_t(s) * rowsPerStrip;
        const uint64_t rows = std::min<uint64_t>(rowsPerStrip, h - firstRow);
        const tmsize_t want = tmsize_t(rows * rowBytes);
        rowsOk = TIFFReadEncodedStrip(tif, s, data + firstRow * rowBytes, want) == want;
      }
    } else {
      for (uint32_t y = 0; rowsOk && y < h; ++y)
        rowsOk = TIFFReadScanline(tif, data + uint64_t(y) * rowBytes, y, 0) >= 0;
    }
    if (!rowsOk) break;
    *width = int(w);
    *height = int(h);
    *bitsPerSample = bps;
    *channels = spp;
    ok = 1;
  } while (false);
  TIFFClose(tif);
  return ok;
}

extern "C" void* pictioAllocateBlock(size_t bytes) {
  constexpr size_t kLargePage = size_t(2) << 20;
  if (bytes < kLargePage) return std::malloc(bytes == 0 ? 1 : bytes);
  if (bytes > SIZE_MAX - kLargePage) return nullptr;
  const size_t rounded = (bytes + kLargePage - 1) & ~(kLargePage - 1);
  void* block = std::aligned_alloc(kLargePage, rounded);
  // Only a hint: without large pages the block works the same.
  if (block) (void)madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

extern "C" void pictioFreeBlock(void* block) { std::free(block); }

namespace {

// Large sample buffers handed out by loadImageFile and, once freed, kept for
// the next loads: images of tens of MiB are loaded again and again (shading
// references, coefficient images), and fresh memory of that size costs more
// than reading the file.  Sanitizer builds free at once so that a use after
// freeImageData is still caught.
constexpr size_t kPooledBytes = size_t(1) << 20;
constexpr size_t kPoolSlots = 2;

struct BufferPool {
  std::mutex mu;
  std::vector<std::pair<void*, size_t>> live;  // large buffers handed out
  std::pair<void*, size_t> idle[kPoolSlots] = {};
};

BufferPool& pool() {
  static BufferPool* p = new BufferPool;  // outlives every user at exit
  return *p;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFreed = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepFreed = false;
#else
constexpr bool kKeepFreed = true;
#endif
#else
constexpr bool kKeepFreed = true;
#endif

void* allocateSamples(void*, size_t bytes) {
  if (bytes < kPooledBytes) return std::malloc(bytes);
  BufferPool& p = pool();
  std::lock_guard<std::mutex> lock(p.mu);
  void* data = nullptr;
  size_t capacity = bytes;
  // The smallest idle buffer that is large enough.
  std::pair<void*, size_t>* best = nullptr;
  for (auto& slot : p.idle)
    if (slot.first && slot.second >= bytes && (!best || slot.second < best->second)) best = &slot;
  if (best) {
    data = best->first;
    capacity = best->second;
    *best = {nullptr, 0};
  } else {
    data = pictioAllocateBlock(bytes);
    if (!data) return nullptr;
  }
  try {
    p.live.emplace_back(data, capacity);
  } catch (...) {
    std::free(data);
    return nullptr;
  }
  return data;
}

void releaseSamples(void* samples) {
  if (!samples) return;
  BufferPool& p = pool();
  std::lock_guard<std::mutex> lock(p.mu);
  auto it = std::find_if(p.live.begin(), p.live.end(),
                         [samples](const std::pair<void*, size_t>& b) { return b.first == samples; });
  if (it == p.live.end()) {
    std::free(samples);
    return;
  }
  std::pair<void*, size_t> freed = *it;
  p.live.erase(it);
  if (kKeepFreed) {
    // Keep it in an empty slot, else in place of the smallest idle buffer.
    std::pair<void*, size_t>* slot = &p.idle[0];
    for (auto& s : p.idle)
      if (!s.first || (slot->first && s.second < slot->second)) slot = &s;
    if (!slot->first || slot->second < freed.second) std::swap(*slot, freed);
  }
  std::free(freed.first);
}

}  // namespace

extern "C" int loadImageFile(const char* path, void** samples, int* width, int* height,
                             int* bitsPerSample, int* channels) {
  if (!samples) return 0;
  struct Target {
    void* data = nullptr;
  } target;
  const auto allocate = [](void* context, size_t bytes) -> void* {
    return static_cast<Target*>(context)->data = allocateSamples(nullptr, bytes);
  };
  if (!loadImageFileInto(path, allocate, &target, width, height, bitsPerSample, channels)) {
    releaseSamples(target.data);
    return 0;
  }
  *samples = target.data;
  return 1;
}

extern "C" int writeImageFile(const char* path, const void* samples, int width, int height,
                              int bitsPerSample, int channels) {
  uint64_t bytes = 0;
  if (!path || !samples || !validShape(width, height, bitsPerSample, channels, &bytes)) return 1;
  silenceTiff();
  TIFF* tif = TIFFOpen(path, "w");
  if (!tif) return 1;
  const uint64_t rowBytes = uint64_t(width) * channels * (bitsPerSample / 8);
  // Strips of up to kStripBytes (at least one row each).
  const uint32_t rowsPerStrip =
      uint32_t(std::clamp<uint64_t>(kStripBytes / rowBytes, 1, uint64_t(height)));
  const uint32_t strips = uint32_t((uint64_t(height) + rowsPerStrip - 1) / rowsPerStrip);
  bool ok = TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width)) &&
            TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height)) &&
            TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(bitsPerSample)) &&
            TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(channels)) &&
            TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, uint16_t(SAMPLEFORMAT_UINT)) &&
            TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG)) &&
            TIFFSetField(tif, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_NONE)) &&
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC,
                         uint16_t(channels == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK)) &&
            TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
  // Uncompressed samples in host order are the strips' bytes as they stand:
  // each strip goes to the file straight from the caller's memory, which
  // libtiff only reads on this path.
  uint8_t* source = static_cast<uint8_t*>(const_cast<void*>(samples));
  for (uint32_t s = 0; ok && s < strips; ++s) {
    const uint64_t firstRow = uint64_t(s) * rowsPerStrip;
    const uint64_t rows = std::min<uint64_t>(rowsPerStrip, uint64_t(height) - firstRow);
    const tmsize_t n = tmsize_t(rows * rowBytes);
    if (TIFFWriteRawStrip(tif, s, source + firstRow * rowBytes, n) != n) ok = false;
  }
  if (ok && !TIFFFlush(tif)) ok = false;
  TIFFClose(tif);
  return ok ? 0 : 1;
}

extern "C" void freeImageData(void* samples) { releaseSamples(samples); }
