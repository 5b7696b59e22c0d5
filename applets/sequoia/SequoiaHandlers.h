// The handlers of the line-scan applet: the shared ones its tables name, and
// its own (line trigger system, image trigger and I/O, output format table,
// the region in lines and LUT switch).
#ifndef QX_APPLETS_SEQUOIA_SEQUOIA_HANDLERS_H
#define QX_APPLETS_SEQUOIA_SEQUOIA_HANDLERS_H

#include <cstdint>

#include "LineScanValues.h"
#include "context/AppletValues.h"
#include "context/HandlerContext.h"
#include "params/Camera.h"
#include "params/Contract.h"
#include "params/Generator.h"
#include "params/Handler.h"
#include "params/Lut.h"
#include "params/PortValues.h"
#include "params/Region.h"

namespace qx {
namespace sequoia {

// Getter of a stored value of the port's line-scan block.
template <typename T, T LineScanValues::*Field>
void getLine(HandlerContext& applet, int port, void* out) {
  getField(appletValuesOf<LineScanValues>(applet, port).*Field, out);
}
#define QX_LINE_GET(member)                                                  \
  (&::qx::sequoia::getLine<decltype(::qx::sequoia::LineScanValues::member), \
                           &::qx::sequoia::LineScanValues::member>)

// ---- line trigger system (LineTrigger.cpp)
// Its fixed limits, which the description publishes too.  Times in
// microseconds, whole multiples of the 16 ns design clock.
constexpr double kTick = 0.016;            // one design clock
constexpr double kMinTime = 1.024;         // 64 ticks: shortest period and exposure
constexpr double kMaxExposure = 2097.136;  // 2^17 - 1 ticks, also the longest delay
constexpr double kMaxPeriod = 4194.288;    // 2^18 - 1 ticks
// Debouncing of a trigger input: one tick to 30 microseconds.
constexpr double kDebouncingMin = kTick;
constexpr double kDebouncingMax = 30.0;
// Line downscale and its phase: 1 to 255 pulses.
constexpr int64_t kLineDownscaleMax = 255;
void setLineTriggerMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setLinePeriode(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setLineExposure(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setExsyncOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setExsyncPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setLineTriggerInSrc(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setLineTriggerInPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setLineTriggerDebouncing(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setLineTriggerDelay(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setLineDownscale(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setLineDownscaleInit(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setShaftEncoderOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setShaftEncoderMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setShaftEncoderInSrc(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setShaftEncoderLeading(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setSensorReadout(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
// The exposure maximum of the port's description: the period in the
// grabber-controlled modes, else the longest exposure.  Never raises.
void updateLineExposureLimit(HandlerContext& applet, int port);

// ---- image trigger, flash, camera control, digital I/O (ImageTrigger.cpp)
// Gate delay and flash delay, in lines.
constexpr int64_t kMaxDelayLines = 4095;
// Lines of one image of the asynchronous multi-buffer trigger.
constexpr int64_t kAsyncHeightMin = 8;
constexpr int64_t kAsyncHeightMax = 16777216;
void setImgTriggerMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setFlashOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerAsyncHeight(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerInSrc(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerInPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerGateDelay(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerDebouncing(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setFlashPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setStrobePulseDelay(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setSendSoftwareTrigger(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setSetSoftwareTrigger(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
// Camera-control line 0..3 (one handler pair for the FG_CCSEL<n> rows).
void setCcSelect(HandlerContext& applet, int port, int line, ParamValue value,
                 bool throwOnError);
void getCcSelect(HandlerContext& applet, int port, int line, void* out);
void setDigIoOutput(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getImgTriggerIsBusy(HandlerContext& applet, int port, void* out);
void getDigIoInput(HandlerContext& applet, int port, void* out);
// The three image heights of the design for a Y offset, a height and an
// image trigger mode; throws the host's code.
void writeImageHeight(HandlerContext& applet, int port, uint32_t yOffset, uint32_t height,
                      int32_t mode);

// ---- output format (OutputFormat.cpp)
// The custom right shift of the pixel, in bits.
constexpr int64_t kMaxBitShiftRight = 15;
// Reads the port's output-format table from the design; never raises.
void readOutputFormatTable(HandlerContext& applet, int port);
void setFormat(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setBitAlignment(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setCustomBitShiftRight(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
// The dynamic right shift for a custom shift, an alignment and a bit depth
// against the port table's largest bit width; -6000 when it leaves
// 0 .. MaxBits - 1, -2031 for an unknown alignment.
int outputShift(int32_t maxBits, int32_t customShift, int32_t alignment, int32_t bitDepth,
                int32_t* shift);

// ---- region in lines and LUT switches (LineScanRegion.cpp); width and X
// offset take the shared ROI-operator form
void setHeight(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setYOffset(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setLutEnable(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setLutType(HandlerContext& applet, int port, ParamValue value, bool throwOnError);

}  // namespace sequoia
}  // namespace qx

#endif
