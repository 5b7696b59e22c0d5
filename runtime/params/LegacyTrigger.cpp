// The legacy trigger interface of a port: trigger mode, exsync and flash
// pulses, exposure, camera-control line choice, prescaler and digital output.
// It has no hardware of its own; every value is mapped onto the new trigger
// setters.  The legacy mode chooses which interface is in force.
//
// Exsync is pulse-form generator 0 and trigger output 1; flash is pulse-form
// generator 1 and trigger output 0; the exposure is the width of all four
// generators.
#include "params/ParameterIds.h"
#include "params/Trigger.h"
#include "params/TriggerInternal.h"
#include "profile/EnumTables.h"

namespace qx {

namespace trigger {
const int kLegacyTriggerGroup[14] = {
    FG_TRIGGERMODE,      FG_EXSYNCON,       FG_FLASHON,   FG_EXPOSURE, FG_EXSYNCDELAY,
    FG_EXSYNCPOLARITY,   FG_STROBEPULSEDELAY, FG_FLASH_POLARITY, FG_PRESCALER, FG_CCSEL0,
    FG_CCSEL1,           FG_CCSEL2,         FG_CCSEL3,    FG_DIGIO_OUTPUT};
}  // namespace trigger

using namespace trigger;

namespace {

constexpr int32_t FREE_RUN = 0, GRABBER_CONTROLLED = 1, ASYNC_TRIGGER = 2,
                  ASYNC_SOFTWARE_TRIGGER = 4;
constexpr int32_t CC_EXSYNC = 0, CC_STROBEPULSE = 2, CC_GND = 4, CC_VCC = 5, CC_NOT_EXSYNC = 6,
                  CC_NOT_STROBEPULSE = 8;
constexpr int32_t FG_LOW = 0, FG_HIGH = 1;

// Marks the port as driven by a legacy setter for the lifetime of the guard;
// the mark before it comes back afterwards, also on failure.
class LegacyMapping {
 public:
  explicit LegacyMapping(PortValues& pv) : pv_(pv), before_(pv.legacyMappingActive) {
    pv_.legacyMappingActive = true;
  }
  ~LegacyMapping() { pv_.legacyMappingActive = before_; }
  LegacyMapping(const LegacyMapping&) = delete;
  LegacyMapping& operator=(const LegacyMapping&) = delete;

 private:
  PortValues& pv_;
  bool before_;
};

// The common shape of a legacy setter: validate, store, gate, then the
// mapping onto the new setters (which raise) with the port marked.
// The gate is judged with the checks, after them, so a refused call (every
// legacy row of a configuration load in the new interface) changes nothing
// and costs no exception when the caller does not want one.
int gated(const PortValues& pv, int validation) {
  if (validation != kOk) return validation;
  return pv.triggerLegacyMode == 0 ? kErrInvalidParameter : kOk;
}

template <typename T, typename Map>
void legacySet(PortValues& pv, T& field, T value, int validation, bool throwOnError, Map&& map) {
  setField(field, value, gated(pv, validation), throwOnError, [&] {
    LegacyMapping mapping(pv);
    map();
  });
}

// Select code of a pulse signal: generator `source` (0 exsync, 1 flash) when
// switched on, inverted for an active-low pulse; a switched-off signal rests
// at its inactive level.
int32_t signalCode(int32_t source, int32_t on, int32_t polarity) {
  if (on == 1) return polarity == FG_HIGH ? source : source + 6;
  return polarity == FG_HIGH ? CC_GND : CC_VCC;
}

int32_t inverseCode(int32_t code) {
  switch (code) {
    case 0: return 6;
    case 6: return 0;
    case 1: return 7;
    case 7: return 1;
    case 4: return 5;
    case 5: return 4;
    default: return code;
  }
}

int32_t exsyncCode(const PortValues& pv) { return signalCode(0, pv.exsyncOn, pv.exsyncPolarity); }
int32_t flashCode(const PortValues& pv) { return signalCode(1, pv.flashOn, pv.flashPolarity); }

// Camera-control code of a legacy line choice.
int32_t ccCode(const PortValues& pv, int32_t legacySelect) {
  switch (legacySelect) {
    case CC_EXSYNC: return exsyncCode(pv);
    case CC_NOT_EXSYNC: return inverseCode(exsyncCode(pv));
    case CC_STROBEPULSE: return flashCode(pv);
    case CC_NOT_STROBEPULSE: return inverseCode(flashCode(pv));
    case CC_GND: return CC_GND;
    case CC_VCC: return CC_VCC;
    default: raise(kErrNotSupported);
  }
}

// Exsync (or flash) onto its trigger output and onto every camera-control
// line whose legacy choice names that signal or its inverse.
void mapExsync(HandlerContext& applet, int port) {
  PortValues& pv = applet.portValues(port);
  setTriggerOutSelect(applet, port, 1, ParamValue::ofInt(exsyncCode(pv)), true);
  const int lines = cameraControlLineCount(applet);
  for (int line = 0; line < lines; ++line) {
    const int32_t choice = pv.ccSel[line];
    if (choice == CC_EXSYNC || choice == CC_NOT_EXSYNC) {
      setTriggerCcSelect(applet, port, line, ParamValue::ofInt(ccCode(pv, choice)), true);
    }
  }
}

void mapFlash(HandlerContext& applet, int port) {
  PortValues& pv = applet.portValues(port);
  setTriggerOutSelect(applet, port, 0, ParamValue::ofInt(flashCode(pv)), true);
  const int lines = cameraControlLineCount(applet);
  for (int line = 0; line < lines; ++line) {
    const int32_t choice = pv.ccSel[line];
    if (choice == CC_STROBEPULSE || choice == CC_NOT_STROBEPULSE) {
      setTriggerCcSelect(applet, port, line, ParamValue::ofInt(ccCode(pv, choice)), true);
    }
  }
}

// ---- the legacy-mode switch as data

using Setter = void (*)(HandlerContext&, int, ParamValue, bool);

struct ResetStep {
  Setter setter;
  bool isDouble;
  double value;
};

// The new trigger parameters after a switch of the legacy mode, in the order
// they are applied.  Each downscale phase goes to 0 before its downscale goes
// to 1: a downscale must stay above its phase, so the other order would keep
// a stored phase of 1 or more from letting the downscale reset.
const ResetStep kCommonResets[] = {
    {setAreaTriggerMode, false, ATM_GENERATOR},
    {setTriggerState, false, TS_SYNC_STOP},
    {setTriggerFramesPerSecond, true, 8.0},
    {setTriggerInDebounce, true, 1.0},
    {setTriggerInSrc, false, 0},
    {setTriggerInPolarity, false, 0},
    {setTriggerInDownscalePhase, false, 0},
    {setTriggerInDownscale, false, 1},
    {setTriggerInBypassSrc, false, 0},
    {setTriggerMultiplyPulses, false, 1},
    {setTriggerQueueMode, false, 0},
    {setTriggerQueueFillLevelEventOnThreshold, false, 2047},
    {setTriggerQueueFillLevelEventOffThreshold, false, 2},
};
// Pulse-form generator widths: generator 0 drives the exposure, the others a
// short pulse.
const double kWidthResets[kPulseFormGenerators] = {4000.0, 4.0, 4.0, 4.0};
// Camera-control lines: CC0 the inverted pulse of generator 0, the rest at Vcc.
const int32_t kCcResets[kCameraControlLines] = {6, 5, 5, 5};
// Trigger outputs: flash and exsync inverted on outputs 0 and 1, the rest at Vcc.
const int32_t kOutputResets[kMaxTriggerOutputs] = {6, 7, 5, 5, 5, 5, 5, 5};
const ResetStep kTailResets[] = {
    {setTriggerOutStatsSource, false, 0},
    {setTriggerOutputEventSelect, false, 0},
};

void apply(HandlerContext& applet, int port, const ResetStep& step) {
  const ParamValue v = step.isDouble ? ParamValue::ofDouble(step.value)
                                     : ParamValue::ofInt(static_cast<int32_t>(step.value));
  step.setter(applet, port, v, false);
}

void resetNewTriggerParameters(HandlerContext& applet, int port) {
  for (const ResetStep& step : kCommonResets) apply(applet, port, step);
  for (int g = 0; g < kPulseFormGenerators; ++g) {
    setTriggerPulseFormGenDownscalePhase(applet, port, g, ParamValue::ofInt(0), false);
    setTriggerPulseFormGenDownscale(applet, port, g, ParamValue::ofInt(1), false);
    setTriggerPulseFormGenDelay(applet, port, g, ParamValue::ofDouble(0.0), false);
    setTriggerPulseFormGenWidth(applet, port, g, ParamValue::ofDouble(kWidthResets[g]), false);
  }
  const int lines = cameraControlLineCount(applet);
  for (int line = 0; line < lines; ++line) {
    setTriggerCcSelect(applet, port, line, ParamValue::ofInt(kCcResets[line]), false);
  }
  const int outputs = triggerOutputCount(applet);
  for (int line = 0; line < outputs; ++line) {
    setTriggerOutSelect(applet, port, line, ParamValue::ofInt(kOutputResets[line]), false);
  }
  for (const ResetStep& step : kTailResets) apply(applet, port, step);
}

// The legacy values after a switch: exsync and flash off and active low,
// camera-control line 0 on exsync, the others at Vcc.
constexpr int32_t kExposureReset = 4000;
const int32_t kCcSelResets[kCameraControlLines] = {CC_EXSYNC, CC_VCC, CC_VCC, CC_VCC};

void resetLegacyValues(PortValues& pv) {
  pv.triggerMode = FREE_RUN;
  pv.exsyncOn = 0;
  pv.flashOn = 0;
  pv.exposure = kExposureReset;
  pv.exsyncDelay = 0.0;
  pv.exsyncPolarity = FG_LOW;
  pv.strobePulseDelay = 0.0;
  pv.flashPolarity = FG_LOW;
  pv.prescaler = 10.0;
  for (int line = 0; line < kCameraControlLines; ++line) pv.ccSel[line] = kCcSelResets[line];
  pv.digIoOutput = 3;
}

// Access of the description nodes for each interface, in the order set.
// Trigger output selects 4 to 7 are described only by applets that have them.
struct AccessStep {
  int id;
  int access;
};
constexpr int RO = kReadOnly, RW = kReadWrite;

const AccessStep kLegacyOnHead[] = {
    {FG_AREATRIGGERMODE, RO}, {FG_TRIGGERSTATE, RO}, {FG_TRIGGER_FRAMESPERSECOND, RW},
    {FG_TRIGGER_OUTPUT_EVENT_SELECT, RO}, {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, RO},
    {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, RO}, {FG_TRIGGERIN_DEBOUNCE, RO},
    {FG_DIGIO_INPUT, RO}, {FG_TRIGGERIN_SRC, RW}, {FG_TRIGGERIN_POLARITY, RW},
    {FG_TRIGGERIN_DOWNSCALE, RO}, {FG_TRIGGERIN_DOWNSCALE_PHASE, RO},
    {FG_TRIGGERIN_BYPASS_SRC, RO}, {FG_SENDSOFTWARETRIGGER, RW},
    {FG_SOFTWARETRIGGER_IS_BUSY, RO}, {FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, RO},
    {FG_TRIGGERIN_STATS_PULSECOUNT, RO}, {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, RO},
    {FG_TRIGGERIN_STATS_FREQUENCY, RO}, {FG_TRIGGERIN_STATS_MINFREQUENCY, RO},
    {FG_TRIGGERIN_STATS_MAXFREQUENCY, RO}, {FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, RO},
};
// then the pulse-form generators and camera-control selects (read-only), then:
const AccessStep kLegacyOnMiddle[] = {
    {FG_TRIGGEROUT_STATS_SOURCE, RO}, {FG_TRIGGEROUT_STATS_PULSECOUNT, RO},
    {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, RO}, {FG_MISSING_CAMERA_FRAME_RESPONSE, RO},
    {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, RO},
};
// then the trigger output selects (read-only), then:
const AccessStep kLegacyOnTail[] = {
    {FG_TRIGGER_MULTIPLY_PULSES, RO}, {FG_TRIGGERQUEUE_MODE, RO}, {FG_TRIGGERQUEUE_FILLLEVEL, RO},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, RO},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, RO},
};

const AccessStep kLegacyOffHead[] = {
    {FG_AREATRIGGERMODE, RW}, {FG_TRIGGERSTATE, RW}, {FG_TRIGGER_FRAMESPERSECOND, RW},
    {FG_TRIGGER_OUTPUT_EVENT_SELECT, RW}, {FG_TRIGGERIN_DEBOUNCE, RW},
    {FG_TRIGGERIN_BYPASS_SRC, RW}, {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, RW},
    {FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, RW},
};
// then the pulse-form generators and camera-control selects (read and write), then:
const AccessStep kLegacyOffMiddle[] = {
    {FG_TRIGGEROUT_STATS_SOURCE, RW}, {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, RW},
    {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, RW},
};
// then the trigger output selects (read and write).

template <size_t N>
void setAccess(HandlerContext& applet, int port, const AccessStep (&steps)[N]) {
  for (const AccessStep& s : steps) setNodeAccess(applet, port, s.id, s.access);
}

void setGeneratorsAndCcAccess(HandlerContext& applet, int port, int access) {
  for (int id = FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE; id <= FG_TRIGGER_PULSEFORMGEN3_WIDTH; ++id) {
    setNodeAccess(applet, port, id, access);
  }
  const int lines = cameraControlLineCount(applet);
  for (int line = 0; line < lines; ++line) setNodeAccess(applet, port, ccSelectId(line), access);
}

void setOutputSelectAccess(HandlerContext& applet, int port, int access) {
  const int outputs = triggerOutputCount(applet);
  for (int line = 0; line < outputs; ++line) setNodeAccess(applet, port, outSelectId(line), access);
}

void swapAccess(HandlerContext& applet, int port, bool legacyOn) {
  if (legacyOn) {
    setAccess(applet, port, kLegacyOnHead);
    setGeneratorsAndCcAccess(applet, port, RO);
    setAccess(applet, port, kLegacyOnMiddle);
    setOutputSelectAccess(applet, port, RO);
    setAccess(applet, port, kLegacyOnTail);
  } else {
    setAccess(applet, port, kLegacyOffHead);
    setGeneratorsAndCcAccess(applet, port, RW);
    setAccess(applet, port, kLegacyOffMiddle);
    setOutputSelectAccess(applet, port, RW);
  }
  for (int id : kLegacyTriggerGroup) setNodeAccess(applet, port, id, legacyOn ? RW : RO);
}

// Trigger outputs that the digital output drives (camera port, line), one per
// bit: output 3 of each camera, or outputs 3 and 7 of a single camera.
struct DigitalOutputLine {
  int cameraPort;
  int line;
};

void digitalOutputLines(const HandlerContext& applet, DigitalOutputLine lines[2]) {
  if (applet.profile().cameraCount >= 2) {
    lines[0] = {0, 3};
    lines[1] = {1, 3};
  } else {
    lines[0] = {0, 3};
    lines[1] = {0, triggerOutputCount(applet) - 1};
  }
}

// What a switch into interface `v` (1 legacy, 0 new) leaves: both groups at
// their reset values, the description's access swapped.
void enterInterface(HandlerContext& applet, int port, int32_t v) {
  PortValues& pv = applet.portValues(port);
  // The new setters pass their gate while the reset runs.
  pv.triggerLegacyMode = 0;
  resetNewTriggerParameters(applet, port);
  resetLegacyValues(pv);
  pv.triggerLegacyMode = v;
  // The reset wrote the rate's period with the new interface in force; the
  // legacy interface starts in free run, which runs at the shortest one.
  applyMinimumPeriod(applet, port);
  swapAccess(applet, port, v == 1);
}

}  // namespace

// ---------------------------------------------------------------- legacy mode

void setTriggerLegacyMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  const int validation = checkEnum(onOffTable, v);
  if (validation != kOk) {
    if (throwOnError) raise(validation);
    return;
  }
  const int32_t old = pv.triggerLegacyMode;
  pv.triggerLegacyMode = v;
  if (v == old) return;
  try {
    enterInterface(applet, port, v);
  } catch (int) {
    pv.triggerLegacyMode = old;
    if (throwOnError) throw;
  }
}

void getTriggerLegacyMode(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerLegacyMode, out);
}

void driveNewTriggerParameters(HandlerContext& applet, int port, bool open) {
  applet.portValues(port).legacyMappingActive = open;
}

void reenterLegacyInterface(HandlerContext& applet, int port) {
  PortValues& pv = applet.portValues(port);
  if (pv.triggerLegacyMode != 1) return;
  try {
    enterInterface(applet, port, 1);
  } catch (int) {
    // The port stays in the legacy interface whatever part of it failed, and
    // is described so.
    pv.triggerLegacyMode = 1;
    swapAccess(applet, port, true);
  }
}

// ---------------------------------------------------------------- trigger mode

void setTriggerMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t t = value.i;
  legacySet(pv, pv.triggerMode, t, checkEnum(triggerModeTable, t), throwOnError, [&] {
    int32_t mode = 0;
    switch (t) {
      case FREE_RUN: mode = 0; break;
      case GRABBER_CONTROLLED: mode = ATM_GENERATOR; break;
      case ASYNC_TRIGGER: mode = ATM_EXTERNAL; break;
      case ASYNC_SOFTWARE_TRIGGER: mode = ATM_SOFTWARE; break;
      default: raise(kErrRange);
    }
    if (t == FREE_RUN) {
      setTriggerState(applet, port, ParamValue::ofInt(TS_ASYNC_STOP), true);
    } else {
      setAreaTriggerMode(applet, port, ParamValue::ofInt(mode), true);
      setTriggerQueueMode(applet, port, ParamValue::ofInt(0), true);
      setTriggerState(applet, port, ParamValue::ofInt(TS_ACTIVE), true);
    }
    setExsyncOn(applet, port, ParamValue::ofInt(pv.exsyncOn), true);
    setFlashOn(applet, port, ParamValue::ofInt(pv.flashOn), true);
    // The generator's pacing depends on the trigger mode (grabber control
    // runs at the stored rate, the others at the shortest period), also
    // where the change starts nothing.
    applyMinimumPeriod(applet, port);
  });
}

void getTriggerMode(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerMode, out);
}

// ---------------------------------------------------------------- exsync and flash

void setExsyncOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  legacySet(pv, pv.exsyncOn, v, checkEnum(onOffTable, v), throwOnError,
            [&] { mapExsync(applet, port); });
}

void setExsyncPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  legacySet(pv, pv.exsyncPolarity, v, checkEnum(lowHighTable, v), throwOnError,
            [&] { mapExsync(applet, port); });
}

void setFlashOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  legacySet(pv, pv.flashOn, v, checkEnum(onOffTable, v), throwOnError,
            [&] { mapFlash(applet, port); });
}

void setFlashPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  legacySet(pv, pv.flashPolarity, v, checkEnum(lowHighTable, v), throwOnError,
            [&] { mapFlash(applet, port); });
}

void getExsyncOn(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).exsyncOn, out);
}
void getExsyncPolarity(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).exsyncPolarity, out);
}
void getFlashOn(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).flashOn, out);
}
void getFlashPolarity(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).flashPolarity, out);
}

// ---------------------------------------------------------------- values

void setExposure(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const uint32_t e = asUnsigned(value);
  int validation = checkRange(int64_t{e}, kExposureMin, kExposureMax);
  if (validation == kOk) validation = checkStep(int64_t{e}, kExposureStep);
  legacySet(pv, pv.exposure, static_cast<int32_t>(e), validation, throwOnError, [&] {
    for (int g = 0; g < kPulseFormGenerators; ++g)
      setTriggerPulseFormGenWidth(applet, port, g, ParamValue::ofDouble(e), true);
  });
}

void setExsyncDelay(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const double d = value.d;
  legacySet(pv, pv.exsyncDelay, d, checkRange(d, 0.0, kLegacyDelayMax), throwOnError, [&] {
    setTriggerPulseFormGenDelay(applet, port, 0, ParamValue::ofDouble(d), true);
  });
}

void setStrobePulseDelay(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const double d = value.d;
  legacySet(pv, pv.strobePulseDelay, d, checkRange(d, 0.0, kLegacyDelayMax), throwOnError, [&] {
    setTriggerPulseFormGenDelay(applet, port, 1, ParamValue::ofDouble(d), true);
  });
}

void setPrescaler(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const double v = value.d;
  // Stored only; nothing is driven.
  storeField(pv.prescaler, v, gated(pv, checkRange(v, kPrescalerMin, kPrescalerMax)),
             throwOnError);
}

void getExposure(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).exposure, out);
}
void getExsyncDelay(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).exsyncDelay, out);
}
void getStrobePulseDelay(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).strobePulseDelay, out);
}
void getPrescaler(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).prescaler, out);
}

// ---------------------------------------------------------------- camera-control lines

void setCcSel(HandlerContext& applet, int port, int line, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  const bool known = line >= 0 && line < kCameraControlLines;
  legacySet(pv, pv.ccSel[known ? line : 0], v,
            known ? checkEnum(ccSelTable, v) : kErrInvalidParameter, throwOnError, [&] {
              setTriggerCcSelect(applet, port, line, ParamValue::ofInt(ccCode(pv, v)), true);
            });
}

void getCcSel(HandlerContext& applet, int port, int line, void* out) {
  if (line < 0 || line >= kCameraControlLines) raise(kErrInvalidParameter);
  getField(applet.portValues(port).ccSel[line], out);
}

// ---------------------------------------------------------------- digital output

void setDigIoOutput(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const uint32_t b = asUnsigned(value);
  legacySet(pv, pv.digIoOutput, static_cast<int32_t>(b), checkRange(int64_t{b}, 0, kDigIoOutputMax),
            throwOnError, [&] {
              // Each bit holds one output at a constant level (high when set);
              // the caller's port is the DMA index of every write.
              DigitalOutputLine lines[2];
              digitalOutputLines(applet, lines);
              for (int bit = 0; bit < 2; ++bit) {
                const DigitalOutputLine& l = lines[bit];
                PortValues& camera = applet.portValues(l.cameraPort);
                const uint8_t mask = outputBit(l.line);
                designWriteU32(applet, outSelectKey(l.line), l.cameraPort, 5, port);
                designWriteU32(applet, outPolarityKey(l.line), l.cameraPort, (b >> bit) & 1u, port);
                // The line holds this level until its select is written again.
                camera.digitalOutputLines |= mask;
                camera.linesRestedByLoad &= static_cast<uint8_t>(~mask);
              }
            });
}

void getDigIoOutput(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).digIoOutput, out);
}

// ---------------------------------------------------------------- what a load asks

namespace {

bool sameTicks(double a, double b) { return triggerTicksOfMicros(a) == triggerTicksOfMicros(b); }

// No trigger mode was set since the interface switch: the switch leaves Sync
// Stop in generator mode, which no trigger mode maps to.
bool triggerModeAsSwitched(const PortValues& pv) {
  return pv.triggerMode == FREE_RUN && pv.triggerState == TS_SYNC_STOP &&
         pv.areaTriggerMode == ATM_GENERATOR;
}

bool exsyncAsSwitched(const PortValues& pv) {
  return pv.exsyncOn == 0 && pv.exsyncPolarity == FG_LOW && triggerModeAsSwitched(pv);
}
bool flashAsSwitched(const PortValues& pv) {
  return pv.flashOn == 0 && pv.flashPolarity == FG_LOW && triggerModeAsSwitched(pv);
}

bool namesExsync(int32_t choice) { return choice == CC_EXSYNC || choice == CC_NOT_EXSYNC; }
bool namesFlash(int32_t choice) { return choice == CC_STROBEPULSE || choice == CC_NOT_STROBEPULSE; }

bool triggerModeHeld(const PortValues& pv) {
  int32_t mode = 0;
  switch (pv.triggerMode) {
    case FREE_RUN: return pv.triggerState == TS_ASYNC_STOP || triggerModeAsSwitched(pv);
    case GRABBER_CONTROLLED: mode = ATM_GENERATOR; break;
    case ASYNC_TRIGGER: mode = ATM_EXTERNAL; break;
    case ASYNC_SOFTWARE_TRIGGER: mode = ATM_SOFTWARE; break;
    default: return true;  // no mode of the table: its setter refuses it
  }
  return pv.areaTriggerMode == mode && pv.triggerQueueMode == 0 && pv.triggerState == TS_ACTIVE;
}

// A camera-control line carries the code of its legacy choice, or still the
// switch's select where neither the choice nor the signal it names was set
// since.
bool ccLineHeld(const PortValues& pv, int line) {
  const int32_t choice = pv.ccSel[line];
  if (!ccSelTable.contains(choice)) return true;  // refused by its setter
  if (pv.triggerCcSelect[line] == ccCode(pv, choice)) return true;
  const bool signalAsSwitched = namesExsync(choice)  ? exsyncAsSwitched(pv)
                                : namesFlash(choice) ? flashAsSwitched(pv)
                                                     : true;
  return choice == kCcSelResets[line] && pv.triggerCcSelect[line] == kCcResets[line] &&
         signalAsSwitched;
}

// Exsync (output 1) or flash (output 0) and the lines whose choice names it.
bool signalHeld(const HandlerContext& applet, const PortValues& pv, bool exsync) {
  const int out = exsync ? 1 : 0;
  const int32_t code = exsync ? exsyncCode(pv) : flashCode(pv);
  const bool asSwitched = exsync ? exsyncAsSwitched(pv) : flashAsSwitched(pv);
  const int32_t select = pv.triggerOutSelect[out];
  if (select != code && !(asSwitched && select == kOutputResets[out])) return false;
  const int lines = cameraControlLineCount(applet);
  for (int line = 0; line < lines; ++line) {
    const int32_t choice = pv.ccSel[line];
    if ((exsync ? namesExsync(choice) : namesFlash(choice)) && !ccLineHeld(pv, line)) return false;
  }
  return true;
}

// Every width at the exposure, or still the switch's widths beside its exposure.
bool exposureHeld(const PortValues& pv) {
  const double e = static_cast<double>(static_cast<uint32_t>(pv.exposure));
  bool mapped = true, asSwitched = pv.exposure == kExposureReset;
  for (int g = 0; g < kPulseFormGenerators; ++g) {
    mapped = mapped && sameTicks(pv.pulseFormGen[g].width, e);
    asSwitched = asSwitched && sameTicks(pv.pulseFormGen[g].width, kWidthResets[g]);
  }
  return mapped || asSwitched;
}

// A time of the file that a set of a legacy value meets in the design: the
// file's value where its own setter takes it, else none in the way.
double otherTime(double micros, double max) {
  return checkRange(micros, 0.0, max) == kOk ? micros : 0.0;
}

}  // namespace

bool legacyMappingHeld(HandlerContext& applet, int port, int32_t id) {
  const PortValues& pv = applet.portValues(port);
  if (id >= FG_CCSEL0 && id < FG_CCSEL0 + cameraControlLineCount(applet))
    return ccLineHeld(pv, id - FG_CCSEL0);
  switch (id) {
    case FG_TRIGGERMODE: return triggerModeHeld(pv);
    case FG_EXSYNCON:
    case FG_EXSYNCPOLARITY: return signalHeld(applet, pv, true);
    case FG_FLASHON:
    case FG_FLASH_POLARITY: return signalHeld(applet, pv, false);
    case FG_EXPOSURE: return exposureHeld(pv);
    case FG_EXSYNCDELAY: return sameTicks(pv.pulseFormGen[0].delay, pv.exsyncDelay);
    case FG_STROBEPULSEDELAY: return sameTicks(pv.pulseFormGen[1].delay, pv.strobePulseDelay);
    default: return true;  // the prescaler maps onto nothing
  }
}

bool legacyValueFitsTiming(HandlerContext& applet, int port, int32_t id) {
  const PortValues& pv = applet.portValues(port);
  if (checkRange(pv.triggerFramesPerSecond, kTriggerRateMin, kTriggerRateMax) != kOk) return true;
  const double rate = reportedRate(pv);
  const PulseFormGenValues* g = pv.pulseFormGen;
  const double exposure = static_cast<double>(static_cast<uint32_t>(pv.exposure));
  switch (id) {
    case FG_EXPOSURE:
      for (int k = 0; k < kPulseFormGenerators; ++k) {
        if (!pulseFitsPeriod(applet, rate, g[k].downscale, exposure,
                             otherTime(g[k].delay, kPulseFormDelayMax)))
          return false;
      }
      return true;
    case FG_EXSYNCDELAY:
      return pulseFitsPeriod(applet, rate, g[0].downscale, otherTime(g[0].width, kPulseFormWidthMax),
                             pv.exsyncDelay);
    case FG_STROBEPULSEDELAY:
      return pulseFitsPeriod(applet, rate, g[1].downscale, otherTime(g[1].width, kPulseFormWidthMax),
                             pv.strobePulseDelay);
    default: return true;
  }
}

}  // namespace qx
