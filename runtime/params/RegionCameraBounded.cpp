// The camera-bounded form of the region: the region is cut out of the image
// that the tap-sorting stage rebuilds, so it must lie inside the port's
// stored camera size (FG_CAMERA_WIDTH x FG_CAMERA_HEIGHT; the profile's
// regionBound says so).  A camera size below the stored region refuses every
// region value that does not fit it; a configuration load checks the region
// against the largest camera instead (region::acceptedBoundsOf).  With
// shading, the shading windows of every buffer follow the region (kept
// inside the plane).
#include <cstdint>

#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/Contract.h"
#include "params/Region.h"

namespace qx {

using region::Axis;

namespace {

const region::WindowKeys& roiKeys() {
  static const region::WindowKeys keys("Buffer_0_ROI_X_Length", "Buffer_0_ROI_Y_Length",
                                       "Buffer_0_ROI_X_Offset", "Buffer_0_ROI_Y_Offset");
  return keys;
}

// The region stage takes the value, the shading windows follow it, and a new
// offset writes the Bayer phase again.
void setCameraBoundedValue(HandlerContext& applet, int port, Axis axis, uint32_t v,
                           bool throwOnError) {
  region::setRegionValue(applet, port, axis, v, throwOnError, [&] {
    designWriteU32(applet, roiKeys().of(axis), port, v, port);
    region::writeShadingWindows(applet, port, axis, v);
    if (axis == Axis::XOffset || axis == Axis::YOffset) region::reapplyBayer(applet, port);
  });
}

}  // namespace

void setWidthCameraBounded(HandlerContext& applet, int port, ParamValue value,
                           bool throwOnError) {
  setCameraBoundedValue(applet, port, Axis::Width, value.u, throwOnError);
}

void setHeightCameraBounded(HandlerContext& applet, int port, ParamValue value,
                            bool throwOnError) {
  setCameraBoundedValue(applet, port, Axis::Height, value.u, throwOnError);
}

void setXOffsetCameraBounded(HandlerContext& applet, int port, ParamValue value,
                             bool throwOnError) {
  setCameraBoundedValue(applet, port, Axis::XOffset, value.u, throwOnError);
}

void setYOffsetCameraBounded(HandlerContext& applet, int port, ParamValue value,
                             bool throwOnError) {
  setCameraBoundedValue(applet, port, Axis::YOffset, value.u, throwOnError);
}

}  // namespace qx
