#include "params/DeadPixel.h"

#include "design/Design.h"
#include "frame/FgQeWrapperImpl.h"
#include "params/Contract.h"

namespace qx {

namespace {

const DesignKey& noiseFilterKey() {
  static const DesignKey key("NoiseFilter_Select_Value");
  return key;
}
const DesignKey& deadPixelReplacementKey() {
  static const DesignKey key("NoiseFilter_EnableDeadPixelReplacement_Value");
  return key;
}

uint64_t fullScale(int bits) {
  if (bits < 1) bits = 1;
  if (bits > 32) bits = 32;
  return (uint64_t{1} << bits) - 1u;
}

}  // namespace

void setNoiseFilter(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError) {
  setField(applet.portValues(port).noiseFilter, value.i, checkEnum(onOffTable, value.i),
           throwOnError,
           [&] { designWriteU32(applet, noiseFilterKey(), port, value.u, port); });
}
void getNoiseFilter(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).noiseFilter, out);
}

void setShadingDeadPixelInterpolationEnable(FgQeWrapperImpl& applet, int port, ParamValue value,
                                            bool throwOnError) {
  setField(applet.portValues(port).shadingDeadPixelInterpolationEnable, value.i,
           checkEnum(onOffTable, value.i), throwOnError,
           [&] { designWriteU32(applet, deadPixelReplacementKey(), port, value.u, port); });
}
void getShadingDeadPixelInterpolationEnable(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).shadingDeadPixelInterpolationEnable, out);
}

void setShadingDeadPixelInterpolationThreshold(FgQeWrapperImpl& applet, int port,
                                               ParamValue value, bool throwOnError) {
  const int64_t top = static_cast<int64_t>(fullScale(applet.profile().pixelDepth));
  storeField(applet.portValues(port).shadingDeadPixelInterpolationThreshold, value.u,
             checkRange(int64_t{value.u}, 0, top), throwOnError);
}
void getShadingDeadPixelInterpolationThreshold(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).shadingDeadPixelInterpolationThreshold, out);
}

}  // namespace qx
