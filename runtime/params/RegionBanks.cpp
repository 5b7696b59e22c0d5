// The banks form of the region: every frame-buffer bank of the profile takes
// the window; the Bayer phase follows a new offset, then the shading windows
// follow the region.
#include <cstdint>

#include "context/HandlerContext.h"
#include "params/Contract.h"
#include "params/Region.h"

namespace qx {

using region::Axis;

namespace {

void setBanksValue(HandlerContext& applet, int port, Axis axis, uint32_t v, bool throwOnError) {
  region::setRegionValue(applet, port, axis, v, throwOnError, [&] {
    region::writeBanks(applet, port, axis, v);
    if (axis == Axis::XOffset || axis == Axis::YOffset) region::reapplyBayer(applet, port);
    region::writeShadingWindows(applet, port, axis, v);
  });
}

}  // namespace

void setWidth(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setBanksValue(applet, port, Axis::Width, value.u, throwOnError);
}

void setHeight(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setBanksValue(applet, port, Axis::Height, value.u, throwOnError);
}

void setXOffset(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setBanksValue(applet, port, Axis::XOffset, value.u, throwOnError);
}

void setYOffset(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setBanksValue(applet, port, Axis::YOffset, value.u, throwOnError);
}

}  // namespace qx
