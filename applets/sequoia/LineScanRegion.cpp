// The region of interest of a line-scan camera port in lines (height and Y
// offset: the memory window and the image heights of the trigger stage), and
// the switches of its 12-to-16-bit lookup table.  Width and X offset within a
// line take the shared ROI-operator form (params/Region.h); height and Y
// offset take its shared check, store and limit steps with writes of their
// own.
#include <cstdint>

#include "LineScanInternal.h"
#include "SequoiaHandlers.h"
#include "params/ParameterIds.h"

namespace qx {
namespace sequoia {

namespace {

QX_DESIGN_KEY(lutEnableKey, "LookupTable_EnableLUT_Value")

constexpr int32_t kLutTypeCustom = 0;
constexpr int32_t kLutTypeProcessing = 3;

void setProcessingAccess(HandlerContext& applet, int port) {
  const PortValues& pv = applet.portValues(port);
  const bool processing =
      lineValues(applet, port).lutEnable == 1 && pv.lutType == kLutTypeProcessing;
  const int access = processing ? kReadWrite : kReadOnly;
  for (int id : {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET,
                 FG_PROCESSING_INVERT})
    setNodeAccess(applet, port, id, access);
}

}  // namespace

void setHeight(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const uint32_t h = value.u;
  region::setRegionValue(applet, port, region::Axis::Height, h, throwOnError, [&] {
    region::writeBanks(applet, port, region::Axis::Height, h);
    writeImageHeight(applet, port, applet.portValues(port).yOffset, h,
                     lineValues(applet, port).imgTriggerMode);
  });
}

void setYOffset(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const uint32_t y = value.u;
  region::setRegionValue(applet, port, region::Axis::YOffset, y, throwOnError, [&] {
    writeImageHeight(applet, port, y, applet.portValues(port).height,
                     lineValues(applet, port).imgTriggerMode);
  });
}

void setLutEnable(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const int32_t v = value.i;
  const bool taken =
      setField(lineValues(applet, port).lutEnable, v, checkOneOf(v, {1, 0}), throwOnError,
               [&] { writeU32(applet, lutEnableKey(), port, static_cast<uint32_t>(v)); });
  // Access follows the switch only once the design took it.
  if (taken) setProcessingAccess(applet, port);
}

void setLutType(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t t = value.i;
  const bool taken = setField(pv.lutType, t, checkOneOf(t, {kLutTypeProcessing, kLutTypeCustom}),
                              throwOnError, [&] {
                                if (t == kLutTypeCustom)
                                  loadLutFileToHardware(applet, port, pv.lutCustomFile);
                                else
                                  applyProcessedLut(applet, port);
                              });
  if (!taken) return;
  setNodeAccess(applet, port, FG_LUT_CUSTOM_FILE, t == kLutTypeCustom ? kReadWrite : kReadOnly);
  setProcessingAccess(applet, port);
}

}  // namespace sequoia
}  // namespace qx
