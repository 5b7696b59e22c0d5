// Dead-pixel interpolation and the median noise filter of a gray camera port.
//
// The offset plane of such a port carries the dead-pixel marks: its largest
// value (0xFFFF on a 16-bit plane, 255 on an 8-bit one) marks a pixel the
// design replaces by interpolation, so ordinary offsets stop one below it.  The shading apply
// marks pixels from the reference images (deadPixelInReference), the line
// access from the fixed-pattern-noise flags; the design's replacement stage
// is switched by FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE.
#ifndef QX_PARAMS_DEAD_PIXEL_H
#define QX_PARAMS_DEAD_PIXEL_H

#include <cstdint>

#include "params/Handler.h"

namespace qx {

void setNoiseFilter(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getNoiseFilter(HandlerContext& applet, int port, void* out);
void setShadingDeadPixelInterpolationEnable(HandlerContext& applet, int port, ParamValue value,
                                            bool throwOnError);
void getShadingDeadPixelInterpolationEnable(HandlerContext& applet, int port, void* out);
// Threshold in raw reference-image units (0 .. 2^pixelDepth - 1); stored
// only, used by the next shading apply.
void setShadingDeadPixelInterpolationThreshold(HandlerContext& applet, int port,
                                               ParamValue value, bool throwOnError);
void getShadingDeadPixelInterpolationThreshold(HandlerContext& applet, int port, void* out);

// Judges one pixel of the reference images, each sample in its own image's
// raw units: the pixel is dead when its black sample lies above the
// threshold, or, with a gray sample of `grayBits`, when that sample lies below
// 2^grayBits - 1 - threshold.  When that limit is negative there is no gray
// condition (a large threshold never marks every pixel).
inline bool deadPixelInReference(uint32_t black, bool haveGray, uint32_t gray, int grayBits,
                                 uint32_t threshold) {
  if (black > threshold) return true;
  if (!haveGray) return false;
  const int64_t limit = (int64_t{1} << grayBits) - 1 - int64_t{threshold};
  return int64_t{gray} < limit;
}

}  // namespace qx

#endif
