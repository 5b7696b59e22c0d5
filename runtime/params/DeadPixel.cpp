/*
 * Keeps two on/off switches and a threshold in each port's value block. The switches are also
 * written to the design, and an int code thrown by that write restores the old value. Getters copy
 * the stored value and do not read the design.
 */
#include "params/DeadPixel.h"

#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/Contract.h"
#include "params/PortValues.h"
#include "profile/AppletProfile.h"

namespace qx {

namespace {

// Built on the first call, then the same key serves every port.
const DesignKey& noiseFilterKey() {
  static const DesignKey key("NoiseFilter_Select_Value");
  return key;
}
const DesignKey& deadPixelReplacementKey() {
  static const DesignKey key("NoiseFilter_EnableDeadPixelReplacement_Value");
  return key;
}

// Largest value of a sample: 12 bits give 4095. Depths outside 1 to 32 are clamped first.
uint64_t fullScale(int bits) {
  if (bits < 1) bits = 1;
  if (bits > 32) bits = 32;
  // The 64-bit one keeps a shift by 32 defined, giving 4294967295.
  return (uint64_t{1} << bits) - 1u;
}

}  // namespace

void setNoiseFilter(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setField(applet.portValues(port).noiseFilter, value.i, checkEnum(onOffTable, value.i),
           throwOnError,
           [&] { designWriteU32(applet, noiseFilterKey(), port, value.u, port); });
}
void getNoiseFilter(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).noiseFilter, out);
}

void setShadingDeadPixelInterpolationEnable(HandlerContext& applet, int port, ParamValue value,
                                            bool throwOnError) {
  setField(applet.portValues(port).shadingDeadPixelInterpolationEnable, value.i,
           checkEnum(onOffTable, value.i), throwOnError,
           [&] { designWriteU32(applet, deadPixelReplacementKey(), port, value.u, port); });
}
void getShadingDeadPixelInterpolationEnable(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).shadingDeadPixelInterpolationEnable, out);
}

void setShadingDeadPixelInterpolationThreshold(HandlerContext& applet, int port,
                                               ParamValue value, bool throwOnError) {
  // The limit follows the applet's pixel depth at each call.
  const int64_t top = static_cast<int64_t>(fullScale(applet.profile().pixelDepth));
  // Widened unsigned, so -1 arrives as 4294967295 and is refused below 32 bits.
  storeField(applet.portValues(port).shadingDeadPixelInterpolationThreshold, value.u,
             checkRange(int64_t{value.u}, 0, top), throwOnError);
}
void getShadingDeadPixelInterpolationThreshold(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).shadingDeadPixelInterpolationThreshold, out);
}

}  // namespace qx
