// The line trigger system of a line-scan camera port: where line triggers
// come from (the grabber's line generator or the line trigger input, each
// optionally gated), the ExSync period, exposure and polarity, the line
// trigger input, the shaft encoder and the sensor readout preset.
#include <cfloat>

#include "LineScanInternal.h"
#include "SequoiaHandlers.h"
#include "params/ParameterIds.h"

namespace qx {
namespace sequoia {

namespace {

QX_DESIGN_KEY(lineTriggerModeKey, "Trigger_LineTriggerMode")
QX_DESIGN_KEY(exsyncPeriodKey, "Trigger_ExsyncPeriod")
QX_DESIGN_KEY(exsyncExposureKey, "Trigger_ExsyncExposure")
QX_DESIGN_KEY(exsyncEnableKey, "Trigger_ExsyncEnable")
QX_DESIGN_KEY(exsyncPolarityKey, "Trigger_ExsyncPolarity")
QX_DESIGN_KEY(exsync2DelayKey, "Trigger_Exsync2Delay")
QX_DESIGN_KEY(sourceAKey, "Trigger_LineTrgInSourceA")
QX_DESIGN_KEY(sourceBKey, "Trigger_LineTrgInSourceB")
QX_DESIGN_KEY(inPolarityKey, "Trigger_LineTrgInPolarity")
QX_DESIGN_KEY(debouncingKey, "Trigger_LineTrgDebouncingTime")
QX_DESIGN_KEY(downscalerKey, "Trigger_LineTrgDownscaler")
QX_DESIGN_KEY(phaseKey, "Trigger_LineTrgPhase")
QX_DESIGN_KEY(encoderModeKey, "Trigger_EncoderABMode")
QX_DESIGN_KEY(encoderLeadKey, "Trigger_EncoderABLead")
QX_DESIGN_KEY(sensorCorrectionKey, "Buffer_0_DRAM_A_0_SensorCorrection")

struct LineMode {
  int32_t value;
  uint32_t code;
  bool grabberControlled;  // the line generator makes the lines
};
constexpr LineMode kLineModes[] = {
    {1, 0, true},   // GRABBER_CONTROLLED
    {2, 1, false},  // ASYNC_TRIGGER
    {6, 2, true},   // GRABBER_CONTROLLED_GATED
    {5, 3, false},  // ASYNC_GATED
};

const LineMode* findLineMode(int32_t value) {
  for (const LineMode& m : kLineModes)
    if (m.value == value) return &m;
  return nullptr;
}

bool grabberControlled(int32_t mode) {
  const LineMode* m = findLineMode(mode);
  return m != nullptr && m->grabberControlled;
}

// The longest exposure the stored mode and period allow.  A period set
// after the exposure may undercut it, and a file keeps that state: a
// configuration load checks the exposure against the longest one any mode
// and period allow.
double exposureLimit(const HandlerContext& applet, const LineScanValues& v) {
  if (!grabberControlled(v.lineTriggerMode) || applet.loadingConfiguration()) return kMaxExposure;
  return v.linePeriode < kMaxExposure ? v.linePeriode : kMaxExposure;
}

}  // namespace

void updateLineExposureLimit(HandlerContext& applet, int port) {
  try {
    const LineScanValues& v = lineValues(applet, port);
    double max = kMaxExposure;
    if (grabberControlled(v.lineTriggerMode)) {
      max = v.linePeriode;
      if (!(max >= DBL_MIN)) max = DBL_MIN;
      if (max > kMaxExposure) max = kMaxExposure;
    }
    setNodeMaxDouble(applet, port, FG_LINEEXPOSURE, max);
  } catch (...) {
  }
}

void setLineTriggerMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const LineMode* mode = findLineMode(value.i);
  const bool taken = setField(lineValues(applet, port).lineTriggerMode, value.i,
                              mode != nullptr ? kOk : kErrRange, throwOnError,
                              [&] { writeU32(applet, lineTriggerModeKey(), port, mode->code); });
  if (!taken) return;
  // Access follows the mode only once the design took it.
  const bool internal = mode->grabberControlled;
  setNodeAccess(applet, port, FG_LINEPERIODE, internal ? kReadWrite : kReadOnly);
  setNodeAccess(applet, port, FG_LINETRIGGERINSRC, internal ? kReadOnly : kReadWrite);
  setNodeAccess(applet, port, FG_LINETRIGGERINPOLARITY, internal ? kReadOnly : kReadWrite);
  updateLineExposureLimit(applet, port);
}

void setLinePeriode(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  double v = value.d;
  const bool taken = setField(lineValues(applet, port).linePeriode, v,
                              checkRange(v, kMinTime, kMaxPeriod), throwOnError,
                              [&] { writeDouble(applet, exsyncPeriodKey(), port, v); });
  if (taken) updateLineExposureLimit(applet, port);
}

void setLineExposure(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  LineScanValues& line = lineValues(applet, port);
  double v = value.d;
  const bool taken =
      setField(line.lineExposure, v, checkRange(v, kMinTime, exposureLimit(applet, line)), throwOnError,
               [&] { writeDouble(applet, exsyncExposureKey(), port, v); });
  if (taken) updateLineExposureLimit(applet, port);
}

void setExsyncOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setTwoValued(applet, port, lineValues(applet, port).exsyncOn, value.i, 1, 0, exsyncEnableKey(),
               throwOnError);
}

void setExsyncPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setInvertedPolarity(applet, port, lineValues(applet, port).exsyncPolarity, value.i,
                      exsyncPolarityKey(), throwOnError);
}

void setLineTriggerInSrc(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const int32_t v = value.i;
  setField(lineValues(applet, port).lineTriggerInSrc, v, checkRange(int64_t{v}, 0, 7), throwOnError,
           [&] { writeU32(applet, sourceAKey(), port, triggerInputCode(v)); });
}

void setLineTriggerInPolarity(HandlerContext& applet, int port, ParamValue value,
                              bool throwOnError) {
  setTwoValued(applet, port, lineValues(applet, port).lineTriggerInPolarity, value.i, 1, 0,
               inPolarityKey(), throwOnError);
}

void setLineTriggerDebouncing(HandlerContext& applet, int port, ParamValue value,
                              bool throwOnError) {
  setTime(applet, port, lineValues(applet, port).lineTriggerDebouncing, value.d, kDebouncingMin,
          kDebouncingMax, debouncingKey(), throwOnError);
}

void setLineTriggerDelay(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setTime(applet, port, lineValues(applet, port).lineTriggerDelay, value.d, 0.0, kMaxExposure,
          exsync2DelayKey(), throwOnError);
}

void setLineDownscale(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const int32_t v = value.i;
  setField(lineValues(applet, port).lineDownscale, v, checkRange(int64_t{v}, 1, kLineDownscaleMax),
           throwOnError,
           [&] { writeU32(applet, downscalerKey(), port, static_cast<uint32_t>(v)); });
}

void setLineDownscaleInit(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const int32_t v = value.i;
  setField(lineValues(applet, port).lineDownscaleInit, v,
           checkRange(int64_t{v}, 1, kLineDownscaleMax), throwOnError,
           [&] { writeU32(applet, phaseKey(), port, static_cast<uint32_t>(v)); });
}

void setShaftEncoderOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  LineScanValues& line = lineValues(applet, port);
  const int32_t v = value.i;
  setField(line.shaftEncoderOn, v, checkOneOf(v, {1, 0}), throwOnError, [&] {
    writeU32(applet, encoderModeKey(), port, v != 0 ? static_cast<uint32_t>(line.shaftEncoderMode) : 0u);
  });
}

void setShaftEncoderMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  LineScanValues& line = lineValues(applet, port);
  const int32_t v = value.i;
  setField(line.shaftEncoderMode, v, checkOneOf(v, {1, 2, 3}), throwOnError, [&] {
    // While the encoder is off the mode is only kept; switching it on writes it.
    if (line.shaftEncoderOn != 0) writeU32(applet, encoderModeKey(), port, static_cast<uint32_t>(v));
  });
}

void setShaftEncoderInSrc(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const int32_t v = value.i;
  setField(lineValues(applet, port).shaftEncoderInSrc, v, checkRange(int64_t{v}, 0, 7),
           throwOnError, [&] { writeU32(applet, sourceBKey(), port, triggerInputCode(v)); });
}

void setShaftEncoderLeading(HandlerContext& applet, int port, ParamValue value,
                            bool throwOnError) {
  setTwoValued(applet, port, lineValues(applet, port).shaftEncoderLeading, value.i, 0, 1,
               encoderLeadKey(), throwOnError);
}

void setSensorReadout(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const int32_t v = value.i;
  setField(lineValues(applet, port).sensorReadout, v, checkOneOf(v, {0, 3, 1, 4, 6}), throwOnError,
           [&] { writeU32(applet, sensorCorrectionKey(), port, static_cast<uint32_t>(v)); });
}

}  // namespace sequoia
}  // namespace qx
