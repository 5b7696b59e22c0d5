// The handlers of the line-scan applet: the shared ones its tables name, and
// its own (line trigger system, image trigger and I/O, output format table,
// line-scan region and LUT switch).
#ifndef QX_APPLETS_SEQUOIA_SEQUOIA_HANDLERS_H
#define QX_APPLETS_SEQUOIA_SEQUOIA_HANDLERS_H

#include <cstdint>

#include "frame/FgQeWrapperImpl.h"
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
void getLine(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).line.*Field, out);
}
template <int Index>
void getCcSel(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).line.ccSel[Index], out);
}
#define QX_LINE_GET(member) \
  (&::qx::sequoia::getLine<decltype(::qx::LineScanValues::member), &::qx::LineScanValues::member>)

// ---- line trigger system (LineTrigger.cpp)
void setLineTriggerMode(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setLinePeriode(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setLineExposure(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setExsyncOn(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setExsyncPolarity(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setLineTriggerInSrc(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setLineTriggerInPolarity(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setLineTriggerDebouncing(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setLineTriggerDelay(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setLineDownscale(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setLineDownscaleInit(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setShaftEncoderOn(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setShaftEncoderMode(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setShaftEncoderInSrc(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setShaftEncoderLeading(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setSensorReadout(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
// The exposure maximum of the port's description: the period in the
// grabber-controlled modes, else the longest exposure.  Never raises.
void updateLineExposureLimit(FgQeWrapperImpl& applet, int port);

// ---- image trigger, flash, camera control, digital I/O (ImageTrigger.cpp)
void setImgTriggerMode(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerOn(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setFlashOn(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerAsyncHeight(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerInSrc(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerInPolarity(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerGateDelay(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setImgTriggerDebouncing(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setFlashPolarity(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setStrobePulseDelay(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setSendSoftwareTrigger(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setSetSoftwareTrigger(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setCcSel0(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setCcSel1(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setCcSel2(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setCcSel3(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setDigIoOutput(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getImgTriggerIsBusy(FgQeWrapperImpl& applet, int port, void* out);
void getDigIoInput(FgQeWrapperImpl& applet, int port, void* out);
// The three image heights of the design for a Y offset, a height and an
// image trigger mode; throws the host's code.
void writeImageHeight(FgQeWrapperImpl& applet, int port, uint32_t yOffset, uint32_t height,
                      int32_t mode);

// ---- output format (OutputFormat.cpp)
// Reads the port's output-format table from the design; never raises.
void readOutputFormatTable(FgQeWrapperImpl& applet, int port);
void setFormat(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setBitAlignment(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setCustomBitShiftRight(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
// The dynamic right shift for a custom shift, an alignment and a bit depth
// against the port table's largest bit width; -6000 when it leaves
// 0 .. MaxBits - 1, -2031 for an unknown alignment.
int outputShift(int32_t maxBits, int32_t customShift, int32_t alignment, int32_t bitDepth,
                int32_t* shift);

// ---- region of interest and LUT switches (LineScanRegion.cpp)
void setWidth(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setHeight(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setXOffset(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setYOffset(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setLutEnable(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void setLutType(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
// DRAM line length of a width at an X offset for a camera type.
uint32_t dramLineLength(int32_t camType, uint32_t width, uint32_t xOffset);

}  // namespace sequoia
}  // namespace qx

#endif
