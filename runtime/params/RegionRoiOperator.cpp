// The ROI-operator form of the region: a region operator cuts each line
// before the frame buffer.  For a triple-tap camera (the profile's triple-tap
// type) the operator also takes the x offset, and the buffer's line holds 4
// of every 6 pixels of the cut; for other cameras the operator passes the
// whole line (offset 0) and the buffer takes the offset.  The y direction
// has no operator: height and y offset go to the buffer.
#include <cstdint>

#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/Contract.h"
#include "params/PortValues.h"
#include "params/Region.h"
#include "profile/AppletProfile.h"

namespace qx {

using region::Axis;

namespace {

const DesignKey& roiXLength() {
  static const DesignKey key("ROI_X_Length");
  return key;
}
const DesignKey& roiXOffset() {
  static const DesignKey key("ROI_X_Offset");
  return key;
}

bool tripleTapMode(const HandlerContext& applet, const PortValues& pv) {
  const int32_t tripleTap = applet.profile().camTypes.tripleTapType;
  return tripleTap != 0 && pv.cameraLinkCamType == tripleTap;
}

}  // namespace

uint32_t tripleTapLineLength(uint32_t s) {
  const uint64_t four = uint64_t{s} * 4;
  if (four % 6 == 0) return static_cast<uint32_t>(four / 6);
  return static_cast<uint32_t>(4 * (uint64_t{s} / 6) + 4);
}

void setWidthRoiOperator(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const uint32_t w = value.u;
  region::setRegionValue(applet, port, Axis::Width, w, throwOnError, [&] {
    const PortValues& pv = applet.portValues(port);
    const uint32_t line = tripleTapMode(applet, pv) ? tripleTapLineLength(w + pv.xOffset) : w;
    designWriteU32(applet, roiXLength(), port, w, port);
    region::writeBanks(applet, port, Axis::Width, line);
  });
}

void setHeightRoiOperator(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const uint32_t h = value.u;
  region::setRegionValue(applet, port, Axis::Height, h, throwOnError,
                         [&] { region::writeBanks(applet, port, Axis::Height, h); });
}

void setXOffsetRoiOperator(HandlerContext& applet, int port, ParamValue value,
                           bool throwOnError) {
  const uint32_t x = value.u;
  region::setRegionValue(applet, port, Axis::XOffset, x, throwOnError, [&] {
    const PortValues& pv = applet.portValues(port);
    const bool operatorTakesOffset = tripleTapMode(applet, pv);
    designWriteU32(applet, roiXOffset(), port, operatorTakesOffset ? x : 0u, port);
    // The line length depends on the offset in triple-tap mode.
    setWidthRoiOperator(applet, port, ParamValue::ofUInt(pv.width), true);
    region::writeBanks(applet, port, Axis::XOffset, operatorTakesOffset ? 0u : x);
    region::reapplyBayer(applet, port);
  });
}

void setYOffsetRoiOperator(HandlerContext& applet, int port, ParamValue value,
                           bool throwOnError) {
  const uint32_t y = value.u;
  region::setRegionValue(applet, port, Axis::YOffset, y, throwOnError, [&] {
    region::writeBanks(applet, port, Axis::YOffset, y);
    region::reapplyBayer(applet, port);
  });
}

}  // namespace qx
