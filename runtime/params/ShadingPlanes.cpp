// The coefficient planes of a port and their computation from the black and
// gray reference images.  Planes are held at their coefficients' width; the
// loops are templates over the plane's element type and the references'
// sample types.
#include <algorithm>
#include <cstring>
#include <new>

#include "context/HandlerContext.h"
#include "params/Contract.h"
#include "params/DeadPixel.h"
#include "params/ParameterIds.h"
#include "params/PortValues.h"
#include "params/Shading.h"
#include "pictio.h"
#include "platform/Platform.h"
#include "profile/AppletProfile.h"
#include "profile/EnumTables.h"

namespace qx {

namespace {

constexpr int32_t kMaxValueMode = 0;
constexpr int32_t kMeanValueMode = 1;
constexpr int32_t kMaxRangeMode = 2;
constexpr int32_t kCustomValueMode = 3;

using PlaneFormat = ShadingPlaneFormat;

// One reference image as pictio delivers it; released with the handle.
class ImageFileHandle {
 public:
  ImageFileHandle() = default;
  ~ImageFileHandle() {
    if (samples_ != nullptr) freeImageData(samples_);
  }
  ImageFileHandle(const ImageFileHandle&) = delete;
  ImageFileHandle& operator=(const ImageFileHandle&) = delete;

  // 0, or -2076 when the file is not a regular file, cannot be loaded, its
  // format is not supported or it has no pixels.  `requiredChannels` 0 takes
  // one or three samples per pixel, else exactly that many.
  int load(const std::string& path, int requiredChannels) {
    // The reference is opened here first, without waiting (a FIFO or device
    // is refused at once), and the image library reads that very file
    // through the open descriptor.
    const int fd = platform::openRegularFile(path.c_str());
    if (fd < 0) return kErrFileNotFound;
    const std::string through = platform::descriptorPath(fd);
    const std::string& readPath = through.empty() ? path : through;
    const int loaded =
        loadImageFile(readPath.c_str(), &samples_, &width_, &height_, &bits_, &channels_);
    platform::closeFile(fd);
    if (loaded == 0) {
      samples_ = nullptr;
      return kErrFileNotFound;
    }
    const bool channelsOk = requiredChannels == 0 ? (channels_ == 1 || channels_ == 3)
                                                  : channels_ == requiredChannels;
    // An image without pixels has no statistics to normalise by.
    if (!channelsOk || (bits_ != 8 && bits_ != 16) || width_ <= 0 || height_ <= 0 ||
        samples_ == nullptr)
      return kErrFileNotFound;
    scale_ = 1.0 / static_cast<double>((1u << bits_) - 1u);
    return kOk;
  }

  uint32_t width() const { return static_cast<uint32_t>(width_); }
  uint32_t height() const { return static_cast<uint32_t>(height_); }
  int bits() const { return bits_; }
  int channels() const { return channels_; }
  const void* data() const { return samples_; }
  double scale() const { return scale_; }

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

void ensurePlane(CoefficientPlane& plane, const PlaneFormat& f) {
  if (!plane.ensure(f.elements(), f.elementBytes())) raise(kErrAllocation);
}

// Calls fn(T{}) with T the element type of the applet's planes.
template <typename Fn>
void withPlaneType(const PlaneFormat& f, Fn&& fn) {
  if (f.elementBytes() == 1)
    fn(uint8_t{});
  else
    fn(uint16_t{});
}

// Array of n elements made per apply; -2020 when there is no memory.
template <typename T>
std::unique_ptr<T[]> allocateArray(size_t n) {
  std::unique_ptr<T[]> p(new (std::nothrow) T[n]);
  if (!p) raise(kErrAllocation);
  return p;
}

// Image channel of the plane element (x, c) in row y, by the parity of x.
void rowChannels(const PlaneFormat& f, uint32_t y, int32_t pattern, int (&chans)[2][3]) {
  for (uint32_t parity = 0; parity < 2; ++parity)
    for (int c = 0; c < 3; ++c)
      chans[parity][c] = c < f.channels ? sampleChannel(f, parity, y, c, pattern) : 0;
}

// Rows of a reference image as samples of the plane elements: element (x, c)
// of a row at x * channels + c.  When the image has as many samples per pixel
// as the plane has channels its rows are already in that order and are used
// in place; otherwise each row is gathered into one buffer made per apply.
class PlaneRows {
 public:
  PlaneRows(const ImageFileHandle& img, const PlaneFormat& f, int32_t pattern)
      : img_(img), format_(f), pattern_(pattern) {
    if (img.channels() == f.channels) return;
    const size_t n = static_cast<size_t>(img.width()) * static_cast<size_t>(f.channels) + 1;
    if (img.bits() == 8)
      bytes_ = allocateArray<uint8_t>(n);
    else
      words_ = allocateArray<uint16_t>(n);
  }

  // Samples of row y (y below the image's height) for x < cols (cols at most
  // the image's width).  T is the image's sample type.
  template <typename T>
  const T* row(uint32_t y, uint32_t cols) {
    const size_t ic = static_cast<size_t>(img_.channels());
    const T* src = static_cast<const T*>(img_.data()) + static_cast<size_t>(y) * img_.width() * ic;
    const size_t fc = static_cast<size_t>(format_.channels);
    if (ic == fc) return src;
    int chans[2][3];
    rowChannels(format_, y, pattern_, chans);
    T* out = buffer(static_cast<T*>(nullptr));
    for (uint32_t x = 0; x < cols; ++x) {
      const T* px = src + x * ic;
      const int* ch = chans[x & 1u];
      T* o = out + static_cast<size_t>(x) * fc;
      for (size_t c = 0; c < fc; ++c) o[c] = px[ic == 1 ? 0 : static_cast<size_t>(ch[c])];
    }
    return out;
  }

 private:
  uint8_t* buffer(uint8_t*) { return bytes_.get(); }
  uint16_t* buffer(uint16_t*) { return words_.get(); }

  const ImageFileHandle& img_;
  const PlaneFormat& format_;
  int32_t pattern_;
  std::unique_ptr<uint8_t[]> bytes_;
  std::unique_ptr<uint16_t[]> words_;
};

// Calls fn(A{}, B{}) with A and B the sample types (uint8_t, uint16_t) of
// images of bitsA and bitsB bits; an image that is not there counts as 8-bit.
template <typename Fn>
void withSampleTypes(int bitsA, int bitsB, Fn&& fn) {
  if (bitsA == 16) {
    if (bitsB == 16)
      fn(uint16_t{}, uint16_t{});
    else
      fn(uint16_t{}, uint8_t{});
  } else {
    if (bitsB == 16)
      fn(uint8_t{}, uint16_t{});
    else
      fn(uint8_t{}, uint8_t{});
  }
}

// Largest of m and the n values at d (m when none is larger).
double largest(const double* d, size_t n, double m) {
  double m0 = m, m1 = m, m2 = m, m3 = m;
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    if (d[i] > m0) m0 = d[i];
    if (d[i + 1] > m1) m1 = d[i + 1];
    if (d[i + 2] > m2) m2 = d[i + 2];
    if (d[i + 3] > m3) m3 = d[i + 3];
  }
  for (; i < n; ++i)
    if (d[i] > m0) m0 = d[i];
  if (m1 > m0) m0 = m1;
  if (m2 > m0) m0 = m2;
  if (m3 > m0) m0 = m3;
  return m0;
}

// shadingGainCoefficient for n differences, written without branches so the
// loop runs on vectors: a q outside (-1, maxValue + 1) gives maxValue, and
// truncating one in (-1, 0) gives 0, as there.
template <typename T>
void gainRow(double target, const double* d, size_t n, int fractionBits, uint32_t maxValue,
             T* out) {
  const double scale = static_cast<double>(uint64_t{1} << fractionBits);
  const double limit = static_cast<double>(maxValue) + 1.0;
  const double top = static_cast<double>(maxValue);
  for (size_t i = 0; i < n; ++i) {
    const double q = target / d[i] * scale + 0.5;
    const double r = q > -1.0 && q < limit ? q : top;
    out[i] = static_cast<T>(static_cast<int32_t>(r));
  }
}

// Gain plane from the normalised gray-minus-black differences of the plane
// elements (Tg, Tb: sample types of the gray and black images).  With 8-bit
// references a difference takes one of 256 x 256 values: they, and the gains
// of a target, are computed once per apply into tables, with the same
// arithmetic as for each element.
template <typename Tg, typename Tb>
class GainPlane {
 public:
  GainPlane(const ImageFileHandle& gray, const ImageFileHandle* black, PlaneRows& grayRows,
            PlaneRows* blackRows, const PlaneFormat& f)
      : gray_(gray), black_(black), grayRows_(grayRows), blackRows_(blackRows), format_(f) {
    if (tables_) {
      grayOnly_ = allocateArray<double>(256);
      for (uint32_t g = 0; g < 256; ++g) grayOnly_[g] = static_cast<double>(g) * gray.scale();
      if (black != nullptr) {
        both_ = allocateArray<double>(256 * 256);
        for (uint32_t g = 0; g < 256; ++g)
          for (uint32_t b = 0; b < 256; ++b) {
            double d = static_cast<double>(g) * gray.scale();
            d -= static_cast<double>(b) * black->scale();
            both_[g << 8 | b] = d;
          }
      }
    } else {
      d_ = allocateArray<double>(static_cast<size_t>(gray.width()) * f.channels + 1);
    }
  }

  // Largest difference (at least 0) or the mean of all differences, over the
  // whole gray image, also beyond the plane; the mean adds them up in pixel
  // order.
  double statistic(bool mean) {
    double maxD = 0.0, sum = 0.0;
    const uint32_t cols = gray_.width();
    const size_t n = static_cast<size_t>(cols) * static_cast<size_t>(format_.channels);
    for (uint32_t y = 0; y < gray_.height(); ++y) {
      const Tg* g = nullptr;
      const Tb* b = nullptr;
      const size_t nb = samples(y, cols, g, b);
      if (tables_) {
        if (mean) {
          for (size_t i = 0; i < nb; ++i) sum += both_[static_cast<uint32_t>(g[i]) << 8 | b[i]];
          for (size_t i = nb; i < n; ++i) sum += grayOnly_[g[i]];
        } else {
          double m0 = maxD, m1 = maxD;
          for (size_t i = 0; i < nb; ++i) {
            const double d = both_[static_cast<uint32_t>(g[i]) << 8 | b[i]];
            if (d > m0) m0 = d;
          }
          for (size_t i = nb; i < n; ++i) {
            const double d = grayOnly_[g[i]];
            if (d > m1) m1 = d;
          }
          maxD = m1 > m0 ? m1 : m0;
        }
      } else {
        const double* d = differences(g, b, n, nb);
        if (mean)
          for (size_t i = 0; i < n; ++i) sum += d[i];
        else
          maxD = largest(d, n, maxD);
      }
    }
    if (!mean) return maxD;
    const double count = static_cast<double>(gray_.width()) * gray_.height() * format_.channels;
    return sum / count;
  }

  // Gains for the target of the elements the gray image covers; plane rows of
  // rowElements elements of type T.
  template <typename T>
  void fill(double target, T* plane, size_t rowElements) {
    const uint32_t rows = std::min(gray_.height(), format_.height);
    const uint32_t cols = std::min(gray_.width(), format_.width);
    const size_t n = static_cast<size_t>(cols) * static_cast<size_t>(format_.channels);
    const int fb = format_.gainFractionBits;
    const uint32_t maxValue = format_.maxValue;
    std::unique_ptr<T[]> gainBoth, gainGray;
    if (tables_) {
      gainGray = allocateArray<T>(256);
      for (uint32_t i = 0; i < 256; ++i)
        gainGray[i] = static_cast<T>(shadingGainCoefficient(target, grayOnly_[i], fb, maxValue));
      if (both_) {
        gainBoth = allocateArray<T>(256 * 256);
        for (uint32_t i = 0; i < 256 * 256; ++i)
          gainBoth[i] = static_cast<T>(shadingGainCoefficient(target, both_[i], fb, maxValue));
      }
    }
    for (uint32_t y = 0; y < rows; ++y) {
      T* row = plane + y * rowElements;
      const Tg* g = nullptr;
      const Tb* b = nullptr;
      const size_t nb = samples(y, cols, g, b);
      if (tables_) {
        for (size_t i = 0; i < nb; ++i) row[i] = gainBoth[static_cast<uint32_t>(g[i]) << 8 | b[i]];
        for (size_t i = nb; i < n; ++i) row[i] = gainGray[g[i]];
      } else {
        gainRow(target, differences(g, b, n, nb), n, fb, maxValue, row);
      }
    }
  }

 private:
  // Gray samples of row y for x < cols, and black samples where the black
  // image has them: returns how many elements (from the first) have one.
  size_t samples(uint32_t y, uint32_t cols, const Tg*& g, const Tb*& b) {
    g = grayRows_.row<Tg>(y, cols);
    if (black_ == nullptr || y >= black_->height()) return 0;
    const uint32_t blackCols = std::min(cols, black_->width());
    b = blackRows_->row<Tb>(y, blackCols);
    return static_cast<size_t>(blackCols) * static_cast<size_t>(format_.channels);
  }

  // Normalised differences of n elements, the first nb with a black sample.
  const double* differences(const Tg* g, const Tb* b, size_t n, size_t nb) {
    double* d = d_.get();
    const double gs = gray_.scale();
    for (size_t i = 0; i < n; ++i) d[i] = static_cast<double>(g[i]) * gs;
    if (nb > 0) {
      const double bs = black_->scale();
      for (size_t i = 0; i < nb; ++i) d[i] -= static_cast<double>(b[i]) * bs;
    }
    return d;
  }

  static constexpr bool tables_ = sizeof(Tg) == 1 && sizeof(Tb) == 1;
  const ImageFileHandle& gray_;
  const ImageFileHandle* black_;
  PlaneRows& grayRows_;
  PlaneRows* blackRows_;
  const PlaneFormat& format_;
  std::unique_ptr<double[]> grayOnly_, both_, d_;
};


// Sets the elements of a plane outside the first `rows` rows' first
// `rowCovered` elements (the part a reference overwrites) to `value`.
template <typename T>
void fillOutside(T* data, const PlaneFormat& f, size_t rows, size_t rowCovered, T value) {
  const size_t rowElements = f.rowElements();
  rows = std::min<size_t>(rows, f.height);
  rowCovered = std::min(rowCovered, rowElements);
  if (rowCovered < rowElements)
    for (size_t y = 0; y < rows; ++y)
      std::fill(data + y * rowElements + rowCovered, data + (y + 1) * rowElements, value);
  std::fill(data + rows * rowElements, data + f.elements(), value);
}

// Offsets of the elements the black image covers, and dead-pixel marks where
// the gray image covers them too, into the port's offset plane (made on first
// use); the rest of the plane is set to 0.  Every table is made before the
// plane is written (T: the plane's element type).
template <typename T>
void fillOffsets(HandlerContext& applet, PortValues& pv, const PlaneFormat& f,
                 const ImageFileHandle& black, const ImageFileHandle& gray, bool haveGray,
                 PlaneRows& blackRows, PlaneRows& grayRows) {
  const AppletProfile& p = applet.profile();
  // With dead-pixel marking the plane's largest value is the marker, and
  // only pixels judged dead get it.
  const bool marking = p.shadingDeadPixels;
  const uint32_t offsetMax = marking ? f.maxValue - 1u : f.maxValue;
  const bool judge = marking && haveGray && pv.shadingDeadPixelInterpolationEnable == 1;
  const uint32_t threshold = pv.shadingDeadPixelInterpolationThreshold;
  // Offsets are levels of the pixel depth with the offset's fraction bits.
  const int levelBits = std::clamp(p.pixelDepth + p.shadingOffsetFractionBits, 1, 24);
  const size_t rowElements = f.rowElements();
  const size_t fc = static_cast<size_t>(f.channels);
  const uint32_t rows = std::min(black.height(), f.height);
  const uint32_t cols = std::min(black.width(), f.width);
  const int blackBits = black.bits(), grayBits = gray.bits();
  // Offset of every black sample value; with two 8-bit references, the
  // judgement of every pair of samples.
  auto offsets = allocateArray<T>(size_t{1} << blackBits);
  for (uint32_t s = 0; s < (uint32_t{1} << blackBits); ++s)
    offsets[s] = static_cast<T>(std::min(shadingOffsetCoefficient(s, blackBits, levelBits), offsetMax));
  std::unique_ptr<bool[]> dead;
  if (judge && blackBits == 8 && grayBits == 8) {
    dead = allocateArray<bool>(256 * 256);
    for (uint32_t b = 0; b < 256; ++b)
      for (uint32_t g = 0; g < 256; ++g)
        dead[b << 8 | g] = deadPixelInReference(b, true, g, 8, threshold);
  }
  const T marker = static_cast<T>(f.maxValue);
  ensurePlane(pv.shadingOffsetPlane, f);
  T* plane = pv.shadingOffsetPlane.as<T>();
  fillOutside(plane, f, rows, static_cast<size_t>(cols) * fc, T{0});
  withSampleTypes(blackBits, grayBits, [&](auto blackType, auto grayType) {
    using Tb = decltype(blackType);
    using Tg = decltype(grayType);
    for (uint32_t y = 0; y < rows; ++y) {
      T* row = plane + y * rowElements;
      const Tb* b = blackRows.row<Tb>(y, cols);
      const size_t n = cols * fc;
      for (size_t i = 0; i < n; ++i) row[i] = offsets[b[i]];
      // Gray samples exist for x < judgedCols.
      const uint32_t judgedCols = judge && y < gray.height() ? std::min(cols, gray.width()) : 0u;
      if (judgedCols == 0) continue;
      const Tg* g = grayRows.row<Tg>(y, judgedCols);
      const size_t nj = judgedCols * fc;
      if (dead) {
        for (size_t i = 0; i < nj; ++i)
          if (dead[static_cast<uint32_t>(b[i]) << 8 | g[i]]) row[i] = marker;
      } else {
        for (size_t i = 0; i < nj; ++i)
          if (deadPixelInReference(b[i], true, g[i], grayBits, threshold)) row[i] = marker;
      }
    }
  });
}

}  // namespace

ShadingPlaneFormat shadingPlaneFormat(const HandlerContext& applet) {
  const AppletProfile& p = applet.profile();
  ShadingPlaneFormat f;
  f.width = p.shadingPlaneWidth;
  f.height = p.shadingPlaneHeight;
  f.channels = p.shadingChannels == 3 ? 3 : 1;
  f.bits = p.shadingSampleBits;                   // 1 .. 16 (the profile is validated)
  f.gainFractionBits = p.shadingGainFractionBits;  // 0 .. bits
  f.maxValue = (1u << f.bits) - 1u;
  return f;
}

size_t shadingPlaneElements(const HandlerContext& applet) {
  return shadingPlaneFormat(applet).elements();
}

void resetShadingOffsetPlane(HandlerContext& applet, int port) {
  const PlaneFormat f = shadingPlaneFormat(applet);
  CoefficientPlane& plane = applet.portValues(port).shadingOffsetPlane;
  ensurePlane(plane, f);
  withPlaneType(f, [&](auto type) {
    using T = decltype(type);
    T* data = plane.as<T>();
    std::fill(data, data + f.elements(), T{0});
  });
}

namespace {

// Sets the gain plane to unity gain outside the first `rows` rows' first
// `rowCovered` elements (the part a gray reference's gains overwrite).
void unityGainsOutside(HandlerContext& applet, int port, size_t rows, size_t rowCovered) {
  const PlaneFormat f = shadingPlaneFormat(applet);
  CoefficientPlane& plane = applet.portValues(port).shadingGainPlane;
  ensurePlane(plane, f);
  const uint32_t unity = std::min<uint32_t>(1u << f.gainFractionBits, f.maxValue);
  withPlaneType(f, [&](auto type) {
    using T = decltype(type);
    fillOutside(plane.as<T>(), f, rows, rowCovered, static_cast<T>(unity));
  });
}

}  // namespace

void resetShadingGainPlane(HandlerContext& applet, int port) {
  unityGainsOutside(applet, port, 0, 0);
}

void applyShadingSettings(HandlerContext& applet, int port) {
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
  const PlaneFormat f = shadingPlaneFormat(applet);
  const int32_t pattern = pv.bayerInit;
  PlaneRows blackRows(black, f, pattern), grayRows(gray, f, pattern);

  // The black reference's offsets overwrite the plane where the reference
  // covers it; only the rest is cleared.  A failure before that leaves the
  // whole plane at 0, as a reset would.
  if (haveBlack) {
    try {
      withPlaneType(f, [&](auto type) {
        fillOffsets<decltype(type)>(applet, pv, f, black, gray, haveGray, blackRows, grayRows);
      });
    } catch (...) {
      resetShadingOffsetPlane(applet, port);
      throw;
    }
  } else {
    resetShadingOffsetPlane(applet, port);
  }

  if (!haveGray) {
    resetShadingGainPlane(applet, port);
    uploadShadingCoefficients(applet, port);
    return;
  }

  // The gray reference's gains overwrite the plane where the reference
  // covers it; only the rest is set to unity, just before they are written.
  // A failure before that leaves the whole plane at unity, as a reset would.
  ensurePlane(pv.shadingGainPlane, f);
  const size_t grayRowsCovered = std::min(gray.height(), f.height);
  const size_t grayRowCovered =
      static_cast<size_t>(std::min(gray.width(), f.width)) * static_cast<size_t>(f.channels);
  const double normMax = applet.profile().shadingNormalizationMax;
  const int32_t mode = pv.shadingGainCorrectionMode;
  try {
    withSampleTypes(gray.bits(), haveBlack ? black.bits() : 8, [&](auto grayType, auto blackType) {
      GainPlane<decltype(grayType), decltype(blackType)> gains(
          gray, haveBlack ? &black : nullptr, grayRows, haveBlack ? &blackRows : nullptr, f);
      double target = 1.0;
      if (mode == kMaxValueMode || mode == kMeanValueMode) {
        // Statistics over the whole gray image, also beyond the plane.
        target = gains.statistic(mode == kMeanValueMode);
      } else if (mode == kCustomValueMode) {
        target = pv.shadingGainNormalizationValue / normMax;
      }
      if (mode != kMaxRangeMode)
        setShadingGainNormalizationValue(applet, port, ParamValue::ofDouble(target * normMax),
                                         true);
      unityGainsOutside(applet, port, grayRowsCovered, grayRowCovered);
      withPlaneType(f, [&](auto type) {
        using T = decltype(type);
        gains.fill(target, pv.shadingGainPlane.as<T>(), f.rowElements());
      });
    });
  } catch (...) {
    resetShadingGainPlane(applet, port);
    throw;
  }

  uploadShadingCoefficients(applet, port);
}

}  // namespace qx
