// Bayer pattern and white balance of a camera port.
#ifndef QX_PARAMS_BAYER_H
#define QX_PARAMS_BAYER_H

#include <cstdint>

#include "params/Handler.h"

namespace qx {

// Colour phase written to the design for a sensor pattern (0 GreenFollowedByBlue,
// 1 BlueFollowedByGreen, 2 RedFollowedByGreen, 3 GreenFollowedByRed) seen from
// a region starting at (xOffset, yOffset): an odd column swaps the two colours
// of a line, an odd row swaps the lines.  Other patterns pass unchanged.
inline int32_t bayerCode(int32_t pattern, uint32_t xOffset, uint32_t yOffset) {
  if (pattern < 0 || pattern > 3) return pattern;
  return pattern ^ static_cast<int32_t>(xOffset & 1u) ^ static_cast<int32_t>((yOffset & 1u) << 1);
}

// Records the pattern as the port's applied pattern and writes its code for
// the port's current offsets to both Bayer stages (white balance first).
void applyBayerPattern(HandlerContext& applet, int port, int32_t pattern);
// Parameter-state step: the applied pattern starts as RedFollowedByGreen (2),
// without a design write.
void resetAppliedBayerPattern(HandlerContext& applet, int port);

// White-balance factors: 0 to 4095 / 1024 in steps of 1 / 1024.
constexpr double kMaxScalingFactor = 4095.0 / 1024.0;
constexpr double kScalingFactorStep = 1.0 / 1024.0;

void setBayerInit(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getBayerInit(HandlerContext& applet, int port, void* out);
void setScalingFactorRed(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getScalingFactorRed(HandlerContext& applet, int port, void* out);
void setScalingFactorGreen(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getScalingFactorGreen(HandlerContext& applet, int port, void* out);
void setScalingFactorBlue(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getScalingFactorBlue(HandlerContext& applet, int port, void* out);

}  // namespace qx

#endif
