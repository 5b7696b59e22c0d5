// The banks form of the region: every frame-buffer bank of the profile takes
// the window; shading windows and the Bayer phase follow it.
#include <cstdint>

#include "context/HandlerContext.h"
#include "params/AppletProfile.h"
#include "params/Contract.h"
#include "params/PortValues.h"
#include "params/Region.h"

namespace qx {

using region::Axis;

void setWidth(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  uint32_t w = value.u;
  int rc = region::checkSize(w, p.minWidth, region::boundsOf(applet, port).width - pv.xOffset,
                             p.widthStep);
  if (setField(pv.width, w, rc, throwOnError, [&] {
        region::writeBanks(applet, port, Axis::Width, w);
        region::writeShadingWindows(applet, port, Axis::Width, w);
      }))
    region::updateLimitsAfter(applet, port, Axis::Width);
}

void setHeight(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  uint32_t h = value.u;
  int rc = region::checkSize(h, p.minHeight, region::boundsOf(applet, port).height - pv.yOffset,
                             p.heightStep);
  if (setField(pv.height, h, rc, throwOnError, [&] {
        region::writeBanks(applet, port, Axis::Height, h);
        region::writeShadingWindows(applet, port, Axis::Height, h);
      }))
    region::updateLimitsAfter(applet, port, Axis::Height);
}

void setXOffset(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  uint32_t x = value.u;
  int rc = region::checkSize(x, 0, region::boundsOf(applet, port).width - pv.width, p.xOffsetStep);
  if (setField(pv.xOffset, x, rc, throwOnError, [&] {
        region::writeBanks(applet, port, Axis::XOffset, x);
        region::reapplyBayer(applet, port);
        region::writeShadingWindows(applet, port, Axis::XOffset, x);
      }))
    region::updateLimitsAfter(applet, port, Axis::XOffset);
}

void setYOffset(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  uint32_t y = value.u;
  int rc = region::checkSize(y, 0, region::boundsOf(applet, port).height - pv.height, p.yOffsetStep);
  if (setField(pv.yOffset, y, rc, throwOnError, [&] {
        region::writeBanks(applet, port, Axis::YOffset, y);
        region::reapplyBayer(applet, port);
        region::writeShadingWindows(applet, port, Axis::YOffset, y);
      }))
    region::updateLimitsAfter(applet, port, Axis::YOffset);
}

}  // namespace qx
