// The div-16 form of the region: the frame buffer takes where the line ends
// (width + x offset) and the x offset in units of 16 pixels, and each of its
// banks the line length rounded up to a multiple of 12 pixels.  A new x
// offset moves the line end, so it writes the width's values again.  Height
// and y offset go to the banks as in the banks form; shading windows follow
// the region.
#include <cstdint>

#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/Contract.h"
#include "params/HandlerKeys.h"
#include "params/PortValues.h"
#include "params/Region.h"

namespace qx {

using region::Axis;

namespace {

constexpr uint32_t kUnit = 16;         // pixels per frame-buffer x unit
constexpr uint32_t kBankMultiple = 12;  // a bank line holds whole 12-pixel groups

const DesignKey& lineEndKey() {
  static const DesignKey k("Buffer_0_XLengthPlusOffsetDiv16_Number");
  return k;
}
const DesignKey& xOffsetKey() {
  static const DesignKey k("Buffer_0_XOffsetDiv16_Number");
  return k;
}

}  // namespace

uint32_t div16BankLineLength(uint32_t s) {
  const uint64_t rounded = (uint64_t{s} + kBankMultiple - 1) / kBankMultiple * kBankMultiple;
  return static_cast<uint32_t>(rounded);
}

void setWidthDiv16(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const uint32_t w = value.u;
  region::setRegionValue(applet, port, Axis::Width, w, throwOnError, [&] {
    const uint32_t end = w + applet.portValues(port).xOffset;  // both checked against the bound
    designWriteU32(applet, lineEndKey(), port, end / kUnit, port);
    region::writeBanks(applet, port, Axis::Width, div16BankLineLength(end));
    region::writeShadingWindows(applet, port, Axis::Width, w);
  });
}

void setXOffsetDiv16(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const uint32_t x = value.u;
  region::setRegionValue(applet, port, Axis::XOffset, x, throwOnError, [&] {
    designWriteU32(applet, xOffsetKey(), port, x / kUnit, port);
    setWidthDiv16(applet, port, ParamValue::ofUInt(applet.portValues(port).width), true);
    region::writeShadingWindows(applet, port, Axis::XOffset, x);
  });
}

}  // namespace qx
