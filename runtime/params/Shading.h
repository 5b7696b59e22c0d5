// Shading correction of a camera port: the parameters (ShadingSetters.cpp),
// the two coefficient planes, offset and gain, and their computation from
// black and gray reference images (ShadingPlanes.cpp), and their upload
// through temporary coefficient images (ShadingUpload.cpp).  Plane size,
// channels, coefficient format and upload layout come from the applet
// profile.
#ifndef QX_PARAMS_SHADING_H
#define QX_PARAMS_SHADING_H

#include <cstddef>
#include <cstdint>

#include "params/Handler.h"

namespace qx {

// Longest reference path accepted (the path and its terminator fit 1024 bytes).
constexpr size_t kMaxShadingPathLength = 1023;

void setShadingOffsetEnable(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getShadingOffsetEnable(HandlerContext& applet, int port, void* out);
void setShadingGainEnable(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getShadingGainEnable(HandlerContext& applet, int port, void* out);
void setShadingBlackFilename(HandlerContext& applet, int port, ParamValue value,
                             bool throwOnError);
void getShadingBlackFilename(HandlerContext& applet, int port, void* out);
void setShadingGrayFilename(HandlerContext& applet, int port, ParamValue value,
                            bool throwOnError);
void getShadingGrayFilename(HandlerContext& applet, int port, void* out);
void setShadingGainCorrectionMode(HandlerContext& applet, int port, ParamValue value,
                                  bool throwOnError);
void getShadingGainCorrectionMode(HandlerContext& applet, int port, void* out);
void setShadingGainNormalizationValue(HandlerContext& applet, int port, ParamValue value,
                                      bool throwOnError);
void getShadingGainNormalizationValue(HandlerContext& applet, int port, void* out);
void setShadingApplySettings(HandlerContext& applet, int port, ParamValue value,
                             bool throwOnError);
void getShadingApplySettings(HandlerContext& applet, int port, void* out);

// Loads the reference images, computes both planes and uploads them.  Both
// paths empty: nothing happens.  -2076 unreadable or empty reference (nothing
// changed), -2020 no memory for a plane, -6000 computed normalisation out of
// range, and the upload's codes.
void applyShadingSettings(HandlerContext& applet, int port);
// Writes both planes to temporary coefficient images and hands them to the
// design in the order of the applet's upload layout; the files are removed
// afterwards on every path.  -2070 no temporary name, -1 image not written,
// design codes.
void uploadShadingCoefficients(HandlerContext& applet, int port);
// Create the plane on first use (-2020 when it cannot be allocated) and fill
// it: offsets with 0, gains with 1.0 (2^gainFractionBits).
void resetShadingOffsetPlane(HandlerContext& applet, int port);
void resetShadingGainPlane(HandlerContext& applet, int port);

// Geometry and coefficient format of a port's planes, from the profile.
struct ShadingPlaneFormat {
  uint32_t width, height;
  int channels;          // 1 or 3, interleaved per pixel
  int bits;              // coefficient width, 1 .. 16
  int gainFractionBits;  // gain 1.0 = 2^this
  uint32_t maxValue;     // 2^bits - 1
  int elementBytes() const { return bits > 8 ? 2 : 1; }
  size_t rowElements() const { return static_cast<size_t>(width) * static_cast<size_t>(channels); }
  size_t elements() const { return rowElements() * height; }
};
ShadingPlaneFormat shadingPlaneFormat(const HandlerContext& applet);
// Elements of one plane (width x height x channels of the profile).
size_t shadingPlaneElements(const HandlerContext& applet);

// Sample (0 blue, 1 green, 2 red) of a three-channel reference pixel that
// belongs to the Bayer colour site (x, y) of a pattern; 0 for other patterns.
inline int bayerColorIndex(uint32_t x, uint32_t y, int32_t pattern) {
  static const int8_t kIndex[4][4] = {{1, 0, 2, 1}, {0, 1, 1, 2}, {2, 1, 1, 0}, {1, 2, 0, 1}};
  if (pattern < 0 || pattern > 3) return 0;
  return kIndex[pattern][(x & 1u) | ((y & 1u) << 1)];
}

// Gain coefficient for a target t and a pixel's normalised difference d:
// t / d * 2^fractionBits + 0.5, truncated, limited to maxValue; a result that
// is not finite or at or below -1 gives maxValue, one between -1 and 0 gives 0.
inline uint32_t shadingGainCoefficient(double target, double difference, int fractionBits,
                                       uint32_t maxValue) {
  double q = target / difference * static_cast<double>(uint64_t{1} << fractionBits) + 0.5;
  if (!(q > -1.0) || !(q < static_cast<double>(maxValue) + 1.0)) return maxValue;
  if (q < 0.0) return 0;
  return static_cast<uint32_t>(q);
}

// Offset coefficient of a reference sample of `sampleBits` as a level of
// `levelBits` (the pixel depth plus the offset's fraction bits: 8-bit 10 at 16
// level bits gives 2560).  Fewer level bits take the sample rounded to the
// nearest step (16-bit 128 at 8 bits gives 1, 65535 gives 256, which the
// caller limits to the plane's largest offset).
inline uint32_t shadingOffsetCoefficient(uint32_t sample, int sampleBits, int levelBits) {
  if (levelBits >= sampleBits) return sample << (levelBits - sampleBits);
  const int shift = sampleBits - levelBits;
  return (sample + (uint32_t{1} << (shift - 1))) >> shift;
}

}  // namespace qx

#endif
