// Dead-pixel interpolation and the median noise filter of a gray camera port.
//
// The offset plane of such a port carries the dead-pixel marks: its largest
// value (0xFFFF on a 16-bit plane) marks a pixel the design replaces by
// interpolation, so ordinary offsets stop one below it.  The shading apply
// marks pixels from the reference images (deadPixelInReference), the line
// access from the fixed-pattern-noise flags; the design's replacement stage
// is switched by FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE.
#ifndef QX_PARAMS_DEAD_PIXEL_H
#define QX_PARAMS_DEAD_PIXEL_H

#include <cstdint>

#include "params/Handler.h"

namespace qx {

void setNoiseFilter(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getNoiseFilter(FgQeWrapperImpl& applet, int port, void* out);
void setShadingDeadPixelInterpolationEnable(FgQeWrapperImpl& applet, int port, ParamValue value,
                                            bool throwOnError);
void getShadingDeadPixelInterpolationEnable(FgQeWrapperImpl& applet, int port, void* out);
// Threshold in pixel levels of the applet's depth (0 .. 2^pixelDepth - 1);
// stored only, used by the next shading apply.
void setShadingDeadPixelInterpolationThreshold(FgQeWrapperImpl& applet, int port,
                                               ParamValue value, bool throwOnError);
void getShadingDeadPixelInterpolationThreshold(FgQeWrapperImpl& applet, int port, void* out);

// Judges one pixel of the reference images.  Both samples are first brought
// to the scale of the threshold (levelBits, the applet's pixel depth) from
// their own image's depth, exactly (a * (2^levelBits - 1) against
// t * (2^sampleBits - 1), no rounding).  The pixel is dead when its black
// level lies above the threshold, or, with a gray sample, when its gray level
// lies more than the threshold below full scale.  A threshold at or above
// full scale marks nothing.
bool deadPixelInReference(uint32_t black, int blackBits, bool haveGray, uint32_t gray,
                          int grayBits, uint32_t threshold, int levelBits);

}  // namespace qx

#endif
