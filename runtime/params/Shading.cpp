#include "params/Shading.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "capcore5.h"
#include "frame/FgQeWrapperImpl.h"
#include "params/CoefficientFiles.h"
#include "params/Contract.h"
#include "params/DeadPixel.h"
#include "params/HandlerKeys.h"
#include "params/ParameterIds.h"
#include "pictio.h"

namespace qx {

namespace {

constexpr int32_t kMaxValueMode = 0;
constexpr int32_t kMeanValueMode = 1;
constexpr int32_t kMaxRangeMode = 2;
constexpr int32_t kCustomValueMode = 3;
constexpr int kReadOnly = 1;
constexpr int kReadWrite = 7;

struct PlaneFormat {
  uint32_t width, height;
  int channels;
  int bits;
  int gainFractionBits;
  uint32_t maxValue;
};

PlaneFormat planeFormat(const FgQeWrapperImpl& applet) {
  const AppletProfile& p = applet.profile();
  PlaneFormat f;
  f.width = p.shadingPlaneWidth;
  f.height = p.shadingPlaneHeight;
  f.channels = p.shadingChannels == 3 ? 3 : 1;
  f.bits = std::clamp(p.shadingSampleBits, 1, 16);
  f.gainFractionBits = std::clamp(p.shadingGainFractionBits, 0, f.bits);
  f.maxValue = (1u << f.bits) - 1u;
  return f;
}

// One reference image as pictio delivers it; released with the handle.
class ImageFileHandle {
 public:
  ImageFileHandle() = default;
  ~ImageFileHandle() {
    if (samples_ != nullptr) freeImageData(samples_);
  }
  ImageFileHandle(const ImageFileHandle&) = delete;
  ImageFileHandle& operator=(const ImageFileHandle&) = delete;

  // 0, or -2076 when the file cannot be loaded or its format is not supported.
  // `requiredChannels` 0 takes one or three samples per pixel, else exactly
  // that many.
  int load(const std::string& path, int requiredChannels) {
    if (loadImageFile(path.c_str(), &samples_, &width_, &height_, &bits_, &channels_) == 0) {
      samples_ = nullptr;
      return kErrFileNotFound;
    }
    const bool channelsOk = requiredChannels == 0 ? (channels_ == 1 || channels_ == 3)
                                                  : channels_ == requiredChannels;
    if (!channelsOk || (bits_ != 8 && bits_ != 16) || width_ < 0 ||
        height_ < 0 || (samples_ == nullptr && width_ > 0 && height_ > 0))
      return kErrFileNotFound;
    scale_ = 1.0 / static_cast<double>((1u << bits_) - 1u);
    return kOk;
  }

  bool loaded() const { return samples_ != nullptr || width_ == 0 || height_ == 0; }
  uint32_t width() const { return static_cast<uint32_t>(width_); }
  uint32_t height() const { return static_cast<uint32_t>(height_); }
  int bits() const { return bits_; }
  int channels() const { return channels_; }
  const void* data() const { return samples_; }
  double scale() const { return scale_; }

  // Sample of pixel (x, y): its own sample for a one-channel image, else the
  // sample `channel`.
  uint32_t sample(uint32_t x, uint32_t y, int channel) const {
    size_t index = (static_cast<size_t>(y) * width() + x) * static_cast<size_t>(channels_) +
                   (channels_ == 1 ? 0 : static_cast<size_t>(channel));
    return bits_ == 8 ? static_cast<const uint8_t*>(samples_)[index]
                      : static_cast<const uint16_t*>(samples_)[index];
  }
  double normalised(uint32_t x, uint32_t y, int channel) const {
    return static_cast<double>(sample(x, y, channel)) * scale_;
  }

 private:
  void* samples_ = nullptr;
  int width_ = 0, height_ = 0, bits_ = 0, channels_ = 0;
  double scale_ = 0.0;
};

// Sample a plane element (x, y, c) takes from a reference image: with one
// plane channel, the sample of the pixel's Bayer colour; else channel c.
inline int sampleChannel(const PlaneFormat& f, uint32_t x, uint32_t y, int c, int32_t pattern) {
  return f.channels == 1 ? bayerColorIndex(x, y, pattern) : c;
}

uint16_t* ensurePlane(std::unique_ptr<uint16_t[]>& plane, size_t elements) {
  if (!plane) {
    plane.reset(new (std::nothrow) uint16_t[elements]);
    if (!plane) raise(kErrAllocation);
  }
  return plane.get();
}

void setFilename(FgQeWrapperImpl&, std::string& field, ParamValue value, bool throwOnError) {
  const char* path = static_cast<const char*>(value.p);
  // Paths longer than the reference buffers hold are refused, not cut.
  bool valid = path != nullptr && strnlen(path, kMaxShadingPathLength + 1) <= kMaxShadingPathLength;
  storeField(field, std::string(valid ? path : ""), valid ? kOk : kErrRange, throwOnError);
}

// Normalised samples of row y of an image for the plane elements (x, c),
// x < cols, stored at x * fc + c (subtract: taken off what is there).
// chans[x & 1][c] is the image channel of element (x, c) in this row.
template <typename T>
void normalisedRow(const ImageFileHandle& img, uint32_t y, uint32_t cols, const int (&chans)[2][3],
                   int fc, bool subtract, double* out) {
  const size_t ic = static_cast<size_t>(img.channels());
  const T* src = static_cast<const T*>(img.data()) + static_cast<size_t>(y) * img.width() * ic;
  const double scale = img.scale();
  for (uint32_t x = 0; x < cols; ++x) {
    const T* px = src + x * ic;
    const int* ch = chans[x & 1u];
    double* o = out + static_cast<size_t>(x) * static_cast<size_t>(fc);
    for (int c = 0; c < fc; ++c) {
      const double v = static_cast<double>(px[ic == 1 ? 0 : static_cast<size_t>(ch[c])]) * scale;
      if (subtract)
        o[c] -= v;
      else
        o[c] = v;
    }
  }
}

// Samples of row y of an image for the plane elements (x, c), x < cols,
// stored at x * fc + c; chans as for normalisedRow.
template <typename T>
void sampleRow(const ImageFileHandle& img, uint32_t y, uint32_t cols, const int (&chans)[2][3],
               int fc, uint32_t* out) {
  const size_t ic = static_cast<size_t>(img.channels());
  const T* src = static_cast<const T*>(img.data()) + static_cast<size_t>(y) * img.width() * ic;
  for (uint32_t x = 0; x < cols; ++x) {
    const T* px = src + x * ic;
    const int* ch = chans[x & 1u];
    uint32_t* o = out + static_cast<size_t>(x) * static_cast<size_t>(fc);
    for (int c = 0; c < fc; ++c) o[c] = px[ic == 1 ? 0 : static_cast<size_t>(ch[c])];
  }
}

void samples(const ImageFileHandle& img, uint32_t y, uint32_t cols, const int (&chans)[2][3],
             int fc, uint32_t* out) {
  if (img.bits() == 8)
    sampleRow<uint8_t>(img, y, cols, chans, fc, out);
  else
    sampleRow<uint16_t>(img, y, cols, chans, fc, out);
}

// Image channel of the plane element (x, c) in row y, by the parity of x.
void rowChannels(const PlaneFormat& f, uint32_t y, int32_t pattern, int (&chans)[2][3]) {
  for (uint32_t parity = 0; parity < 2; ++parity)
    for (int c = 0; c < 3; ++c)
      chans[parity][c] = c < f.channels ? sampleChannel(f, parity, y, c, pattern) : 0;
}

// Normalised gray-minus-black differences of the plane elements, a row at a
// time into one buffer made per apply (no allocation per row or pixel).
class DifferenceRows {
 public:
  DifferenceRows(const ImageFileHandle& gray, const ImageFileHandle* black, const PlaneFormat& f,
                 int32_t pattern)
      : gray_(gray), black_(black), format_(f), pattern_(pattern) {
    row_.reset(new (std::nothrow) double[static_cast<size_t>(gray.width()) * f.channels + 1]);
    if (!row_) raise(kErrAllocation);
  }

  // Differences of row y for x < cols (cols at most the gray image's width),
  // element (x, c) at x * channels + c.
  const double* row(uint32_t y, uint32_t cols) {
    int chans[2][3];
    rowChannels(format_, y, pattern_, chans);
    fill(gray_, y, cols, chans, false);
    if (black_ != nullptr && y < black_->height())
      fill(*black_, y, std::min(cols, black_->width()), chans, true);
    return row_.get();
  }

 private:
  void fill(const ImageFileHandle& img, uint32_t y, uint32_t cols, const int (&chans)[2][3],
            bool subtract) {
    if (img.bits() == 8)
      normalisedRow<uint8_t>(img, y, cols, chans, format_.channels, subtract, row_.get());
    else
      normalisedRow<uint16_t>(img, y, cols, chans, format_.channels, subtract, row_.get());
  }

  const ImageFileHandle& gray_;
  const ImageFileHandle* black_;
  const PlaneFormat& format_;
  int32_t pattern_;
  std::unique_ptr<double[]> row_;
};

}  // namespace

size_t shadingPlaneElements(const FgQeWrapperImpl& applet) {
  PlaneFormat f = planeFormat(applet);
  return static_cast<size_t>(f.width) * f.height * static_cast<size_t>(f.channels);
}

void resetShadingSubBuffer(FgQeWrapperImpl& applet, int port) {
  size_t n = shadingPlaneElements(applet);
  uint16_t* plane = ensurePlane(applet.portValues(port).shadingSubBuffer, n);
  std::fill(plane, plane + n, uint16_t{0});
}

void resetShadingMultBuffer(FgQeWrapperImpl& applet, int port) {
  PlaneFormat f = planeFormat(applet);
  size_t n = shadingPlaneElements(applet);
  uint16_t* plane = ensurePlane(applet.portValues(port).shadingMultBuffer, n);
  std::fill(plane, plane + n, static_cast<uint16_t>(std::min<uint32_t>(1u << f.gainFractionBits, f.maxValue)));
}

void uploadShadingCoefficients(FgQeWrapperImpl& applet, int port) {
  PlaneFormat f = planeFormat(applet);
  PortValues& pv = applet.portValues(port);
  size_t n = shadingPlaneElements(applet);
  if (!pv.shadingSubBuffer) resetShadingSubBuffer(applet, port);
  if (!pv.shadingMultBuffer) resetShadingMultBuffer(applet, port);

  // A plane of 8-bit coefficients goes out as an image of the plane's pixels
  // with one 8-bit sample per channel; a plane of wider coefficients as an
  // 8-bit one-channel image, each coefficient as two bytes, low byte first.
  const bool wide = f.bits > 8;
  const int imageWidth = static_cast<int>(wide ? f.width * static_cast<uint32_t>(f.channels) * 2u : f.width);
  const int imageChannels = wide ? 1 : f.channels;
  const int imageHeight = static_cast<int>(f.height);
  std::vector<uint8_t> packed;
  auto writePlane = [&](const TempCoefficientFile& file, const uint16_t* plane) {
    const void* data = plane;
    if (wide) {
      static_assert(sizeof(uint16_t) == 2, "16-bit coefficients");
      uint16_t probe = 1;
      uint8_t low = 0;
      std::memcpy(&low, &probe, 1);
      if (low != 1) {  // big-endian host: put the low byte first
        packed.resize(n * 2);
        for (size_t i = 0; i < n; ++i) {
          packed[2 * i] = static_cast<uint8_t>(plane[i] & 0xFF);
          packed[2 * i + 1] = static_cast<uint8_t>(plane[i] >> 8);
        }
        data = packed.data();
      }
    } else {
      packed.resize(n);
      for (size_t i = 0; i < n; ++i) packed[i] = static_cast<uint8_t>(plane[i]);
      data = packed.data();
    }
    if (writeImageFile(file.path().c_str(), data, imageWidth, imageHeight, 8, imageChannels) != 0)
      raise(kErrCoefficientWrite);
  };

  TempCoefficientFile offsetFile = createCoefficientTempFile();
  if (!offsetFile) raise(kErrInvalidParameter);
  writePlane(offsetFile, pv.shadingSubBuffer.get());
  designWrite(applet, keys::shadingCoefficientFile0(), port, offsetFile.path().c_str(), port,
              FG_VT_STRING, true);

  TempCoefficientFile gainFile = createCoefficientTempFile();
  if (!gainFile) raise(kErrInvalidParameter);
  writePlane(gainFile, pv.shadingMultBuffer.get());
  designWrite(applet, keys::shadingCoefficientFile1(), port, gainFile.path().c_str(), port,
              FG_VT_STRING, true);

  designWriteU32(applet, keys::shadingLoadCoefficients(), port, 1u, port);
  // gainFile, then offsetFile, are removed here (and on every throw above).
}

void applyShadingSettings(FgQeWrapperImpl& applet, int port) {
  PortValues& pv = applet.portValues(port);
  const std::string blackPath = pv.shadingBlackFilename;
  const std::string grayPath = pv.shadingGrayFilename;
  if (blackPath.empty() && grayPath.empty()) return;
  // A mode the setter refuses can reach the value block only through a
  // configuration load; it has no target level, so nothing is computed.
  if (checkEnum(gainCorrectionModeTable, pv.shadingGainCorrectionMode) != kOk) raise(kErrRange);

  ImageFileHandle black, gray;
  if (!blackPath.empty()) {
    int rc = black.load(blackPath, applet.profile().shadingReferenceChannels);
    if (rc != kOk) raise(rc);
  }
  if (!grayPath.empty()) {
    int rc = gray.load(grayPath, applet.profile().shadingReferenceChannels);
    if (rc != kOk) raise(rc);
  }
  const bool haveBlack = !blackPath.empty();
  const bool haveGray = !grayPath.empty();
  const PlaneFormat f = planeFormat(applet);
  const int32_t pattern = pv.bayerInit;
  const size_t rowElements = static_cast<size_t>(f.width) * static_cast<size_t>(f.channels);

  resetShadingSubBuffer(applet, port);
  if (haveBlack) {
    // With dead-pixel marking the plane's largest value is the marker, and
    // only pixels judged dead get it.
    const bool marking = applet.profile().shadingDeadPixels;
    const uint32_t offsetMax = marking ? f.maxValue - 1u : f.maxValue;
    const bool judge = marking && haveGray && pv.shadingDeadPixelInterpolationEnable == 1;
    const uint32_t threshold = pv.shadingDeadPixelInterpolationThreshold;
    const int levelBits = applet.profile().pixelDepth;
    uint16_t* plane = pv.shadingSubBuffer.get();
    const uint32_t rows = std::min(black.height(), f.height);
    const uint32_t cols = std::min(black.width(), f.width);
    // One row of black samples and, when judging, of gray samples: made once
    // per apply, not per row or pixel.
    const size_t fc = static_cast<size_t>(f.channels);
    std::unique_ptr<uint32_t[]> blackRow(new (std::nothrow) uint32_t[cols * fc + 1]);
    std::unique_ptr<uint32_t[]> grayRow(new (std::nothrow) uint32_t[cols * fc + 1]);
    if (!blackRow || !grayRow) raise(kErrAllocation);
    for (uint32_t y = 0; y < rows; ++y) {
      uint16_t* row = plane + y * rowElements;
      int chans[2][3];
      rowChannels(f, y, pattern, chans);
      samples(black, y, cols, chans, f.channels, blackRow.get());
      // Gray samples exist for x < judgedCols.
      const uint32_t judgedCols =
          judge && y < gray.height() ? std::min(cols, gray.width()) : 0u;
      if (judgedCols > 0) samples(gray, y, judgedCols, chans, f.channels, grayRow.get());
      for (size_t i = 0; i < cols * fc; ++i) {
        const uint32_t b = blackRow[i];
        uint32_t v = std::min(shadingOffsetCoefficient(b, black.bits(), f.bits), offsetMax);
        if (i < judgedCols * fc &&
            deadPixelInReference(b, black.bits(), true, grayRow[i], gray.bits(), threshold,
                                 levelBits))
          v = f.maxValue;
        row[i] = static_cast<uint16_t>(v);
      }
    }
  }

  resetShadingMultBuffer(applet, port);
  if (!haveGray) {
    uploadShadingCoefficients(applet, port);
    return;
  }

  DifferenceRows differences(gray, haveBlack ? &black : nullptr, f, pattern);
  const double normMax = applet.profile().shadingNormalizationMax;
  const int32_t mode = pv.shadingGainCorrectionMode;
  double target = 1.0;
  if (mode == kMaxValueMode || mode == kMeanValueMode) {
    // Statistics over the whole gray image, also beyond the plane.
    double maxD = 0.0, sum = 0.0;
    const size_t n = static_cast<size_t>(gray.width()) * static_cast<size_t>(f.channels);
    for (uint32_t y = 0; y < gray.height(); ++y) {
      const double* row = differences.row(y, gray.width());
      for (size_t i = 0; i < n; ++i) {
        const double d = row[i];
        if (d > maxD) maxD = d;
        sum += d;
      }
    }
    double count = static_cast<double>(gray.width()) * gray.height() * f.channels;
    target = mode == kMaxValueMode ? maxD : sum / count;
  } else if (mode == kCustomValueMode) {
    target = pv.shadingGainNormalizationValue / normMax;
  }
  if (mode != kMaxRangeMode)
    setShadingGainNormalizationValue(applet, port, ParamValue::ofDouble(target * normMax), true);

  uint16_t* plane = pv.shadingMultBuffer.get();
  const uint32_t rows = std::min(gray.height(), f.height);
  const uint32_t cols = std::min(gray.width(), f.width);
  const size_t n = static_cast<size_t>(cols) * static_cast<size_t>(f.channels);
  for (uint32_t y = 0; y < rows; ++y) {
    uint16_t* row = plane + y * rowElements;
    const double* d = differences.row(y, cols);
    for (size_t i = 0; i < n; ++i)
      row[i] = static_cast<uint16_t>(
          shadingGainCoefficient(target, d[i], f.gainFractionBits, f.maxValue));
  }

  uploadShadingCoefficients(applet, port);
}

void setShadingOffsetEnable(FgQeWrapperImpl& applet, int port, ParamValue value,
                            bool throwOnError) {
  setField(applet.portValues(port).shadingOffsetEnable, value.i, checkEnum(onOffTable, value.i),
           throwOnError, [&] {
             designWriteU32(applet, keys::shadingEnableOffset(), port, value.u, port);
           });
}
void getShadingOffsetEnable(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).shadingOffsetEnable, out);
}

void setShadingGainEnable(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError) {
  setField(applet.portValues(port).shadingGainEnable, value.i, checkEnum(onOffTable, value.i),
           throwOnError, [&] {
             designWriteU32(applet, keys::shadingEnableGain(), port, value.u, port);
           });
}
void getShadingGainEnable(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).shadingGainEnable, out);
}

void setShadingBlackFilename(FgQeWrapperImpl& applet, int port, ParamValue value,
                             bool throwOnError) {
  setFilename(applet, applet.portValues(port).shadingBlackFilename, value, throwOnError);
}
void getShadingBlackFilename(FgQeWrapperImpl& applet, int port, void* out) {
  getText(applet.portValues(port).shadingBlackFilename, out);
}
void setShadingGrayFilename(FgQeWrapperImpl& applet, int port, ParamValue value,
                            bool throwOnError) {
  setFilename(applet, applet.portValues(port).shadingGrayFilename, value, throwOnError);
}
void getShadingGrayFilename(FgQeWrapperImpl& applet, int port, void* out) {
  getText(applet.portValues(port).shadingGrayFilename, out);
}

void setShadingGainCorrectionMode(FgQeWrapperImpl& applet, int port, ParamValue value,
                                  bool throwOnError) {
  int32_t mode = value.i;
  setField(applet.portValues(port).shadingGainCorrectionMode, mode,
           checkEnum(gainCorrectionModeTable, mode), throwOnError, [&] {
             if (mode == kCustomValueMode) {
               setNodeAccess(applet, port, FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadWrite);
               return;
             }
             setNodeAccess(applet, port, FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly);
             if (!applet.profile().gainModeSetsNormalization) return;
             double fixed = mode == kMaxRangeMode ? applet.profile().shadingNormalizationMax : 0.0;
             setShadingGainNormalizationValue(applet, port, ParamValue::ofDouble(fixed), true);
           });
}
void getShadingGainCorrectionMode(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).shadingGainCorrectionMode, out);
}

void setShadingGainNormalizationValue(FgQeWrapperImpl& applet, int port, ParamValue value,
                                      bool throwOnError) {
  storeField(applet.portValues(port).shadingGainNormalizationValue, value.d,
             checkRange(value.d, 0.0, applet.profile().shadingNormalizationMax), throwOnError);
}
void getShadingGainNormalizationValue(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).shadingGainNormalizationValue, out);
}

void setShadingApplySettings(FgQeWrapperImpl& applet, int port, ParamValue value,
                             bool throwOnError) {
  setField(applet.portValues(port).shadingApplySettings, value.i, checkEnum(applyTable, value.i),
           throwOnError, [&] { applyShadingSettings(applet, port); });
}
void getShadingApplySettings(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).shadingApplySettings, out);
}

}  // namespace qx
