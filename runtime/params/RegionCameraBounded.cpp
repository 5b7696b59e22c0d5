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
#include "params/AppletProfile.h"
#include "params/Contract.h"
#include "params/PortValues.h"
#include "params/Region.h"

namespace qx {

using region::Axis;

namespace {

const DesignKey& roiKey(Axis axis) {
  static const DesignKey xLength("Buffer_0_ROI_X_Length");
  static const DesignKey yLength("Buffer_0_ROI_Y_Length");
  static const DesignKey xOffset("Buffer_0_ROI_X_Offset");
  static const DesignKey yOffset("Buffer_0_ROI_Y_Offset");
  switch (axis) {
    case Axis::Width: return xLength;
    case Axis::Height: return yLength;
    case Axis::XOffset: return xOffset;
    case Axis::YOffset: return yOffset;
  }
  return xLength;
}

// Validates one region value against the camera size, stores it, writes the
// region stage, the shading windows and (after an offset) the Bayer phase,
// then moves the limits.
void setRegionValue(HandlerContext& applet, int port, uint32_t& field, Axis axis, uint32_t v,
                    int64_t lo, int64_t hi, uint32_t step, bool throwOnError) {
  int rc = region::checkSize(v, lo, hi, step);
  if (setField(field, v, rc, throwOnError, [&] {
        designWriteU32(applet, roiKey(axis), port, v, port);
        region::writeShadingWindows(applet, port, axis, v);
        if (axis == Axis::XOffset || axis == Axis::YOffset) region::reapplyBayer(applet, port);
      }))
    region::updateLimitsAfter(applet, port, axis);
}

}  // namespace

void setWidthCameraBounded(HandlerContext& applet, int port, ParamValue value,
                           bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  setRegionValue(applet, port, pv.width, Axis::Width, value.u, p.minWidth,
                 region::acceptedBoundsOf(applet, port).width - pv.xOffset, p.widthStep, throwOnError);
}

void setHeightCameraBounded(HandlerContext& applet, int port, ParamValue value,
                            bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  setRegionValue(applet, port, pv.height, Axis::Height, value.u, p.minHeight,
                 region::acceptedBoundsOf(applet, port).height - pv.yOffset, p.heightStep, throwOnError);
}

void setXOffsetCameraBounded(HandlerContext& applet, int port, ParamValue value,
                             bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  setRegionValue(applet, port, pv.xOffset, Axis::XOffset, value.u, 0,
                 region::acceptedBoundsOf(applet, port).width - pv.width, p.xOffsetStep, throwOnError);
}

void setYOffsetCameraBounded(HandlerContext& applet, int port, ParamValue value,
                             bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  setRegionValue(applet, port, pv.yOffset, Axis::YOffset, value.u, 0,
                 region::acceptedBoundsOf(applet, port).height - pv.height, p.yOffsetStep, throwOnError);
}

}  // namespace qx
