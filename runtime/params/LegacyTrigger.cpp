// The legacy trigger interface of a port: trigger mode, exsync and flash
// pulses, exposure, camera-control line choice, prescaler and digital output.
// It has no hardware of its own; every value is mapped onto the new trigger
// setters.  The legacy mode chooses which interface is in force.
//
// Exsync is pulse-form generator 0 and trigger output 1; flash is pulse-form
// generator 1 and trigger output 0; the exposure is the width of all four
// generators.
#include <functional>
#include <vector>

#include "describe/ParameterInfoNode.h"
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

// The legacy values whose sets PortValues::legacySetSinceSwitch notes: the
// exposure, each signal (its switch and polarity, which the trigger mode
// sets again), each camera-control line choice and the trigger mode.
constexpr uint8_t kSetExposure = 1, kSetExsync = 2, kSetFlash = 4, kSetTriggerMode = 128;
constexpr uint8_t setCcSelBit(int line) { return static_cast<uint8_t>(8u << line); }

// `noted`: the bit of PortValues::legacySetSinceSwitch a set taken sets (0:
// none).
template <typename T, typename Map>
void legacySet(PortValues& pv, T& field, T value, int validation, bool throwOnError, uint8_t noted,
               Map&& map) {
  if (setField(field, value, gated(pv, validation), throwOnError, [&] {
        LegacyMapping mapping(pv);
        map();
      }))
    pv.legacySetSinceSwitch |= noted;
}

// ---- the legacy-mode switch as data

using Setter = void (*)(HandlerContext&, int, ParamValue, bool);

struct ResetStep {
  Setter setter;
  bool isDouble;
  double value;
  int32_t PortValues::*intField;  // the port's value (isDouble: doubleField)
  double PortValues::*doubleField;
};

// The new trigger parameters after a switch of the legacy mode, in the order
// they are applied.  Each downscale phase goes to 0 before its downscale goes
// to 1: a downscale must stay above its phase, so the other order would keep
// a stored phase of 1 or more from letting the downscale reset.
constexpr double kLegacyRateReset = 8.0;
const ResetStep kCommonResets[] = {
    {setAreaTriggerMode, false, ATM_GENERATOR, &PortValues::areaTriggerMode, nullptr},
    {setTriggerState, false, TS_SYNC_STOP, &PortValues::triggerState, nullptr},
    {setTriggerFramesPerSecond, true, kLegacyRateReset, nullptr, &PortValues::triggerFramesPerSecond},
    {setTriggerInDebounce, true, 1.0, nullptr, &PortValues::triggerInDebounce},
    {setTriggerInSrc, false, 0, &PortValues::triggerInSrc, nullptr},
    {setTriggerInPolarity, false, 0, &PortValues::triggerInPolarity, nullptr},
    {setTriggerInDownscalePhase, false, 0, &PortValues::triggerInDownscalePhase, nullptr},
    {setTriggerInDownscale, false, 1, &PortValues::triggerInDownscale, nullptr},
    {setTriggerInBypassSrc, false, 0, &PortValues::triggerInBypassSrc, nullptr},
    {setTriggerMultiplyPulses, false, 1, &PortValues::triggerMultiplyPulses, nullptr},
    {setTriggerQueueMode, false, 0, &PortValues::triggerQueueMode, nullptr},
    {setTriggerQueueFillLevelEventOnThreshold, false, 2047,
     &PortValues::triggerQueueFillLevelEventOnThreshold, nullptr},
    {setTriggerQueueFillLevelEventOffThreshold, false, 2,
     &PortValues::triggerQueueFillLevelEventOffThreshold, nullptr},
};
// Pulse-form generator delays and widths: generator 0 drives the exposure,
// the others a short pulse.
const double kDelayResets[kPulseFormGenerators] = {0.0, 0.0, 0.0, 0.0};
const double kWidthResets[kPulseFormGenerators] = {4000.0, 4.0, 4.0, 4.0};
constexpr int32_t kDividerReset = 1;
// Camera-control lines: CC0 the inverted pulse of generator 0, the rest at Vcc.
const int32_t kCcResets[kCameraControlLines] = {6, 5, 5, 5};
// Trigger outputs: flash and exsync inverted on outputs 0 and 1, the rest at Vcc.
const int32_t kOutputResets[kMaxTriggerOutputs] = {6, 7, 5, 5, 5, 5, 5, 5};
const ResetStep kTailResets[] = {
    {setTriggerOutStatsSource, false, 0, &PortValues::triggerOutStatsSource, nullptr},
    {setTriggerOutputEventSelect, false, 0, &PortValues::triggerOutputEventSelect, nullptr},
};

// One step of a port's reset: its setter (raising), the value it resets to
// and the port's field that holds the value.  The area trigger mode and the
// state are transitions: their setters run the change from the value the
// field holds.
struct ResetAction {
  std::function<void(ParamValue)> set;
  ParamValue reset;
  int32_t* intField;  // the field (null: doubleField)
  double* doubleField;
  bool transition;

  ParamValue held() const {
    return intField != nullptr ? ParamValue::ofInt(*intField) : ParamValue::ofDouble(*doubleField);
  }
  void store(ParamValue v) const {
    if (intField != nullptr)
      *intField = v.i;
    else
      *doubleField = v.d;
  }
};

using IndexedSetter = void (*)(HandlerContext&, int, int, ParamValue, bool);

// The steps of resetNewTriggerParameters, in its order.
std::vector<ResetAction> resetActions(HandlerContext& applet, int port) {
  PortValues& pv = applet.portValues(port);
  std::vector<ResetAction> actions;
  auto plain = [&](const ResetStep& step) {
    const Setter setter = step.setter;
    actions.push_back({[&applet, port, setter](ParamValue v) { setter(applet, port, v, true); },
                       step.isDouble ? ParamValue::ofDouble(step.value)
                                     : ParamValue::ofInt(static_cast<int32_t>(step.value)),
                       step.intField != nullptr ? &(pv.*step.intField) : nullptr,
                       step.doubleField != nullptr ? &(pv.*step.doubleField) : nullptr,
                       setter == setAreaTriggerMode || setter == setTriggerState});
  };
  for (const ResetStep& step : kCommonResets) plain(step);
  auto indexed = [&](IndexedSetter setter, int index, ParamValue reset, int32_t* i, double* d) {
    actions.push_back({[&applet, port, setter, index](ParamValue v) { setter(applet, port, index, v, true); },
                       reset, i, d, false});
  };
  for (int g = 0; g < kPulseFormGenerators; ++g) {
    PulseFormGenValues& gen = pv.pulseFormGen[g];
    indexed(setTriggerPulseFormGenDownscalePhase, g, ParamValue::ofInt(0), &gen.downscalePhase, nullptr);
    indexed(setTriggerPulseFormGenDownscale, g, ParamValue::ofInt(kDividerReset), &gen.downscale, nullptr);
    indexed(setTriggerPulseFormGenDelay, g, ParamValue::ofDouble(kDelayResets[g]), nullptr, &gen.delay);
    indexed(setTriggerPulseFormGenWidth, g, ParamValue::ofDouble(kWidthResets[g]), nullptr, &gen.width);
  }
  const int lines = cameraControlLineCount(applet);
  for (int line = 0; line < lines; ++line)
    indexed(setTriggerCcSelect, line, ParamValue::ofInt(kCcResets[line]), &pv.triggerCcSelect[line], nullptr);
  const int outputs = triggerOutputCount(applet);
  for (int line = 0; line < outputs; ++line)
    indexed(setTriggerOutSelect, line, ParamValue::ofInt(kOutputResets[line]), &pv.triggerOutSelect[line],
            nullptr);
  for (const ResetStep& step : kTailResets) plain(step);
  return actions;
}

// Each step of the reset runs whatever an earlier one met.  A setter may
// refuse its reset value beside values the reset has not reached yet (a
// divider of 1 beside a delay that only a larger one lets run), which
// leaves that value as it was; any other code is the host's, a board call
// that failed, and the first of those is the answer (0: none).
struct ResetRun {
  int code = kOk;
  template <typename Step>
  void operator()(Step&& step) {
    try {
      step();
    } catch (int c) {
      if (!isRefusal(c) && code == kOk) code = c;
    }
  }
};

int resetNewTriggerParameters(HandlerContext& applet, int port) {
  ResetRun run;
  for (const ResetAction& a : resetActions(applet, port)) run([&] { a.set(a.reset); });
  return run.code;
}

// The new trigger values back where a failing board call cut the reset
// short, best effort.  Every field goes back first, so that each setter
// checks its value against what the port held (the mode and state, whose
// setters change from the value held, to the reset's); then the setters run,
// last step first, so that the transitions start the port with every value
// back, and those refused run again while a round takes more.
void putNewTriggerValuesBack(const std::vector<ResetAction>& actions, const std::vector<ParamValue>& held) {
  for (size_t n = 0; n < actions.size(); ++n)
    actions[n].store(actions[n].transition ? actions[n].reset : held[n]);
  std::vector<size_t> pending;
  for (size_t n = actions.size(); n-- > 0;) pending.push_back(n);
  for (bool first = true; !pending.empty(); first = false) {
    std::vector<size_t> refused;
    for (size_t n : pending) {
      try {
        actions[n].set(held[n]);
      } catch (int c) {
        if (isRefusal(c)) refused.push_back(n);
      }
    }
    if (!first && refused.size() == pending.size()) break;
    pending.swap(refused);
  }
}

// The legacy values after a switch: free run, exsync and flash off and
// active low, the switch's exposure, camera-control line 0 on exsync, the
// others at Vcc.
struct LegacyValues {
  int32_t triggerMode, exsyncOn, flashOn, exposure;
  double exsyncDelay;
  int32_t exsyncPolarity;
  double strobePulseDelay;
  int32_t flashPolarity;
  double prescaler;
  int32_t ccSel[kCameraControlLines];
  int32_t digIoOutput;
};
constexpr LegacyValues kLegacyResets = {
    FREE_RUN, 0,      0,    4000, 0.0, FG_LOW, 0.0, FG_LOW, 10.0, {CC_EXSYNC, CC_VCC, CC_VCC, CC_VCC},
    3};

LegacyValues legacyValuesOf(const PortValues& pv) {
  LegacyValues v{pv.triggerMode, pv.exsyncOn, pv.flashOn, pv.exposure, pv.exsyncDelay, pv.exsyncPolarity,
                 pv.strobePulseDelay, pv.flashPolarity, pv.prescaler, {}, pv.digIoOutput};
  for (int line = 0; line < kCameraControlLines; ++line) v.ccSel[line] = pv.ccSel[line];
  return v;
}

void storeLegacyValues(PortValues& pv, const LegacyValues& r) {
  pv.triggerMode = r.triggerMode;
  pv.exsyncOn = r.exsyncOn;
  pv.flashOn = r.flashOn;
  pv.exposure = r.exposure;
  pv.exsyncDelay = r.exsyncDelay;
  pv.exsyncPolarity = r.exsyncPolarity;
  pv.strobePulseDelay = r.strobePulseDelay;
  pv.flashPolarity = r.flashPolarity;
  pv.prescaler = r.prescaler;
  for (int line = 0; line < kCameraControlLines; ++line) pv.ccSel[line] = r.ccSel[line];
  pv.digIoOutput = r.digIoOutput;
}

void resetLegacyValues(PortValues& pv) { storeLegacyValues(pv, kLegacyResets); }

// The value the switch's reset gives the parameter of a common reset step's
// setter.
int32_t switchResetOf(Setter setter) {
  for (const ResetStep& step : kCommonResets)
    if (step.setter == setter) return static_cast<int32_t>(step.value);
  return -1;
}

// ---- the legacy mapping: what each legacy value gives the new trigger
// parameters.  The setters write what these give; a configuration load asks
// whether a port's values hold it (legacyMappingHeld, below; step 7 of
// ConfigList.h).

bool sameTicks(double a, double b) { return triggerTicksOfMicros(a) == triggerTicksOfMicros(b); }

// A trigger mode: free run stops the port (Async Stop) and leaves its area
// trigger mode and queue as they are; each other mode runs the port
// (Active) in its area trigger mode with the queue off.
struct TriggerModeMapping {
  bool known;  // a mode of the table
  bool runs;   // not free run: the area trigger mode and the queue follow
  int32_t areaTriggerMode, queueMode, state;
};

TriggerModeMapping triggerModeMapping(int32_t mode) {
  switch (mode) {
    case FREE_RUN: return {true, false, 0, 0, TS_ASYNC_STOP};
    case GRABBER_CONTROLLED: return {true, true, ATM_GENERATOR, 0, TS_ACTIVE};
    case ASYNC_TRIGGER: return {true, true, ATM_EXTERNAL, 0, TS_ACTIVE};
    case ASYNC_SOFTWARE_TRIGGER: return {true, true, ATM_SOFTWARE, 0, TS_ACTIVE};
    default: return {false, false, 0, 0, 0};
  }
}

// The trigger mode and state are still what the switch leaves: Sync Stop,
// which no trigger mode maps to (free run maps the state alone, so the area
// trigger mode may be the file's).
bool triggerModeAsSwitched(const PortValues& pv) {
  return pv.triggerMode == kLegacyResets.triggerMode &&
         pv.triggerState == switchResetOf(setTriggerState);
}

// A pulse signal: its pulse-form generator, the trigger output it drives,
// the camera-control choices that name it and its inverse, and its switch
// and polarity (in the port's values and in the switch's reset).
struct Signal {
  int32_t generator;
  int output;
  int32_t choice, inverseChoice;
  int32_t PortValues::*on;
  int32_t PortValues::*polarity;
  int32_t LegacyValues::*resetOn;
  int32_t LegacyValues::*resetPolarity;
  uint8_t setBit;  // in PortValues::legacySetSinceSwitch
};
constexpr Signal kExsync = {0, 1, CC_EXSYNC, CC_NOT_EXSYNC,
                            &PortValues::exsyncOn, &PortValues::exsyncPolarity,
                            &LegacyValues::exsyncOn, &LegacyValues::exsyncPolarity, kSetExsync};
constexpr Signal kFlash = {1, 0, CC_STROBEPULSE, CC_NOT_STROBEPULSE,
                           &PortValues::flashOn, &PortValues::flashPolarity,
                           &LegacyValues::flashOn, &LegacyValues::flashPolarity, kSetFlash};

bool namesSignal(const Signal& s, int32_t choice) { return choice == s.choice || choice == s.inverseChoice; }

// The signal a camera-control line choice names (or its inverse); null:
// none.
const Signal* signalNamedBy(int32_t choice) {
  for (const Signal* s : {&kExsync, &kFlash})
    if (namesSignal(*s, choice)) return s;
  return nullptr;
}

// Select code of a pulse signal: its generator when switched on, inverted
// for an active-low pulse; a switched-off signal rests at its inactive level.
int32_t signalCode(const PortValues& pv, const Signal& s) {
  if (pv.*s.on == 1) return pv.*s.polarity == FG_HIGH ? s.generator : s.generator + 6;
  return pv.*s.polarity == FG_HIGH ? CC_GND : CC_VCC;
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

// Camera-control code of a legacy line choice.
int32_t ccCode(const PortValues& pv, int32_t legacySelect) {
  for (const Signal* s : {&kExsync, &kFlash}) {
    if (legacySelect == s->choice) return signalCode(pv, *s);
    if (legacySelect == s->inverseChoice) return inverseCode(signalCode(pv, *s));
  }
  if (legacySelect == CC_GND || legacySelect == CC_VCC) return legacySelect;
  raise(kErrNotSupported);
}

// The signal's switch and polarity and the trigger mode (which maps them
// again) are still what the switch leaves.
bool signalAsSwitched(const PortValues& pv, const Signal& s) {
  return pv.*s.on == kLegacyResets.*s.resetOn && pv.*s.polarity == kLegacyResets.*s.resetPolarity &&
         triggerModeAsSwitched(pv);
}

// A signal onto its trigger output and onto every camera-control line whose
// legacy choice names it or its inverse.
void mapSignal(HandlerContext& applet, int port, const Signal& s) {
  PortValues& pv = applet.portValues(port);
  setTriggerOutSelect(applet, port, s.output, ParamValue::ofInt(signalCode(pv, s)), true);
  const int lines = cameraControlLineCount(applet);
  for (int line = 0; line < lines; ++line) {
    const int32_t choice = pv.ccSel[line];
    if (namesSignal(s, choice))
      setTriggerCcSelect(applet, port, line, ParamValue::ofInt(ccCode(pv, choice)), true);
  }
}

// A legacy time: the pulse-form generators whose widths (the exposure) or
// delays (the exsync and strobe delays) it is, the port's value of it (in
// microseconds) and the switch's, and its bit of
// PortValues::legacySetSinceSwitch (0: the delays, which map as the switch
// leaves them).
struct LegacyTime {
  int firstGenerator, generators;
  bool width;
  double (*micros)(const PortValues&);
  double reset;
  uint8_t setBit;
  TimeForm form;  // how a load's timing check takes it: as it was set
  // Beside a rate that stands as it was set, a time is taken exactly.
  constexpr TimeForm formBeside(RateForm rate) const { return rate == RateForm::InFileDigits ? form : TimeForm::Exact; }
};
constexpr LegacyTime kExposureTime = {
    0, kPulseFormGenerators, true,
    [](const PortValues& pv) { return static_cast<double>(static_cast<uint32_t>(pv.exposure)); },
    kLegacyResets.exposure, kSetExposure, TimeForm::Exact};
constexpr LegacyTime kExsyncDelayTime = {0, 1, false, [](const PortValues& pv) { return pv.exsyncDelay; },
                                         kLegacyResets.exsyncDelay, 0, TimeForm::AsGiven};
constexpr LegacyTime kStrobePulseDelayTime = {
    1, 1, false, [](const PortValues& pv) { return pv.strobePulseDelay; }, kLegacyResets.strobePulseDelay, 0,
    TimeForm::AsGiven};

// In the order of their verdicts in a load's note (LoadTiming::legacyTimeFits).
constexpr const LegacyTime* kLegacyTimes[kLegacyTimeCount] = {&kExposureTime, &kExsyncDelayTime,
                                                              &kStrobePulseDelayTime};

int noteOf(const LegacyTime* t) {
  int n = 0;
  while (n + 1 < kLegacyTimeCount && kLegacyTimes[n] != t) ++n;
  return n;
}

PulseFormField fieldOf(const LegacyTime& t) { return t.width ? PulseFormField::Width : PulseFormField::Delay; }

// The legacy time that maps onto a pulse-form time (null: none).
const LegacyTime* legacyTimeMapping(int generator, PulseFormField field) {
  for (const LegacyTime* t : kLegacyTimes)
    if (fieldOf(*t) == field && generator >= t->firstGenerator &&
        generator < t->firstGenerator + t->generators)
      return t;
  return nullptr;
}

// A legacy time is the value as it was set: a load's timing check takes it
// as a set does, not as a time the design runs.
void mapTime(HandlerContext& applet, int port, const LegacyTime& t, double micros) {
  for (int g = t.firstGenerator; g < t.firstGenerator + t.generators; ++g)
    setTriggerPulseFormGenTime(applet, port, g, fieldOf(t), ParamValue::ofDouble(micros), true, t.form);
}

double mappedTime(const PortValues& pv, const LegacyTime& t, int g) {
  return t.width ? pv.pulseFormGen[g].width : pv.pulseFormGen[g].delay;
}

// Whether a time the legacy time maps onto is owed to the switch
// (PortValues::timesOwedToSwitch).
bool owesTimes(const PortValues& pv, const LegacyTime& t) {
  for (int g = t.firstGenerator; g < t.firstGenerator + t.generators; ++g)
    if (pv.timesOwedToSwitch & pulseTimeBit(g, fieldOf(t))) return true;
  return false;
}

// What the new trigger values hold of a legacy value: its mapping, and what
// the switch left beside the switch's value of it (both, where the two are
// the same).
struct Holding {
  bool mapped, asSwitched;
};

// Every time the legacy time maps onto, in whole ticks.
Holding timeHolding(const PortValues& pv, const LegacyTime& t) {
  const double micros = t.micros(pv);
  Holding h{true, micros == t.reset};
  for (int g = t.firstGenerator; g < t.firstGenerator + t.generators; ++g) {
    h.mapped = h.mapped && sameTicks(mappedTime(pv, t, g), micros);
    h.asSwitched = h.asSwitched && sameTicks(mappedTime(pv, t, g), switchPulseTime(g, fieldOf(t)));
  }
  return h;
}

// A camera-control line's choice and the signal it names are still what the
// switch leaves.
bool ccLineAsSwitched(const PortValues& pv, int line) {
  const int32_t choice = pv.ccSel[line];
  const Signal* named = signalNamedBy(choice);
  return choice == kLegacyResets.ccSel[line] && (named == nullptr || signalAsSwitched(pv, *named));
}

// A camera-control line carries its select in the design: a switch-off of
// the outputs rests it at the constant level until its select is written
// again, which the legacy mapping of a signal it names does.
bool ccLineCarriesSelect(const PortValues& pv, int line) {
  const int32_t select = pv.triggerCcSelect[line];
  const PortValues::TriggerLines::Line& l = pv.triggerLines.cc[line];
  return l.source == selectSourceCode(select) && l.inverted == selectIsInverted(select);
}

// A camera-control line, carrying the code of its legacy choice, or the
// switch's select where its choice and the signal it names are the switch's
// and that signal counts as not set since the switch: a load's step 7 makes
// the record of a signal follow its own output before the lines that name
// it, which follow it then.
Holding ccLineHolding(const PortValues& pv, int line) {
  const int32_t choice = pv.ccSel[line];
  const int32_t select = pv.triggerCcSelect[line];
  const bool carried = ccLineCarriesSelect(pv, line);
  const Signal* named = signalNamedBy(choice);
  const bool signalNotSet = named == nullptr || (pv.legacySetSinceSwitch & named->setBit) == 0;
  return {carried && select == ccCode(pv, choice),
          carried && signalNotSet && ccLineAsSwitched(pv, line) && select == kCcResets[line]};
}

// The legacy value (its bit of PortValues::legacySetSinceSwitch) was not
// set since the port last switched interface, by a set or by what a load
// left (legacyRecordFollowsValues).
bool notSetSinceSwitch(const PortValues& pv, uint8_t bit) { return (pv.legacySetSinceSwitch & bit) == 0; }

// A signal's output and its code, or the switch's select beside a signal
// that is the switch's.  The camera-control lines whose choice names the
// signal are their own rows'.
Holding signalHolding(const PortValues& pv, const Signal& s) {
  const int32_t select = pv.triggerOutSelect[s.output];
  return {select == signalCode(pv, s), signalAsSwitched(pv, s) && select == kOutputResets[s.output]};
}

// The trigger mode's area trigger mode, queue and state (free run: the
// state alone), and the generator's pacing, which follows the mode.
Holding triggerModeHolding(const PortValues& pv) {
  const TriggerModeMapping m = triggerModeMapping(pv.triggerMode);
  const bool paced = minimumPeriodHeld(pv);
  if (!m.runs) return {paced && pv.triggerState == m.state, paced && triggerModeAsSwitched(pv)};
  return {paced && pv.areaTriggerMode == m.areaTriggerMode && pv.triggerQueueMode == m.queueMode &&
              pv.triggerState == m.state,
          false};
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

// The nodes whose access a switch sets (those of the new interface the
// access step of a transition sets among them), each with its access now.
std::vector<AccessStep> switchedAccess(HandlerContext& applet, int port) {
  std::vector<AccessStep> nodes;
  auto note = [&](int id) {
    if (const ParameterInfoNode* node = applet.parameterNode(port, id))
      nodes.push_back({id, node->accessMode});
  };
  for (const AccessStep& s : kLegacyOnHead) note(s.id);
  for (int id = FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE; id <= FG_TRIGGER_PULSEFORMGEN3_WIDTH; ++id) note(id);
  for (int line = 0; line < cameraControlLineCount(applet); ++line) note(ccSelectId(line));
  for (const AccessStep& s : kLegacyOnMiddle) note(s.id);
  for (int line = 0; line < triggerOutputCount(applet); ++line) note(outSelectId(line));
  for (const AccessStep& s : kLegacyOnTail) note(s.id);
  for (int id : kLegacyTriggerGroup) note(id);
  return nodes;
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

// The record of what was set since the switch as the port's values show it,
// every legacy row in table order (below).
void recordFollowsValues(HandlerContext& applet, int port);

// What a switch into interface `v` (1 legacy, 0 new) leaves: both groups at
// their reset values, the description's access swapped.
void enterInterface(HandlerContext& applet, int port, int32_t v) {
  PortValues& pv = applet.portValues(port);
  // The new setters pass their gate while the reset runs.
  pv.triggerLegacyMode = 0;
  const int failed = resetNewTriggerParameters(applet, port);
  resetLegacyValues(pv);
  pv.triggerLegacyMode = v;
  // The reset wrote the rate's period with the new interface in force; the
  // legacy interface starts in free run, which runs at the shortest one.
  applyMinimumPeriod(applet, port);
  swapAccess(applet, port, v == 1);
  // The reset wrote every output's select in Sync Stop, which reaches the
  // line: a switch leaves no output resting, also where the outputs' mark
  // stays from an Async Stop before it (a start switches them on again).
  pv.outputsParkedBySwitch = failed != kOk && pv.triggerOutputsParked;
  // A write of the reset that failed fails the switch, once every step ran.
  if (failed != kOk) raise(failed);
}

// What a switch finds of the port, which it puts back where a failing board
// call cuts its reset short (best effort: a put-back that fails as well
// leaves what it reached): the new trigger values through their setters,
// the legacy values, the record of what was set since the last switch, the
// trigger lines with their marks as they were, the minimum period as last
// written and the description's access.  Only so does the port stay in the
// interface it was in as it was: the reset's writes belong to no value the
// port holds.
struct FoundBySwitch {
  std::vector<ResetAction> actions;
  std::vector<ParamValue> newValues;  // one per action
  LegacyValues legacy;
  uint8_t legacySetSinceSwitch;
  bool outputsParkedBySwitch;
  uint64_t minimumPeriodWritten;
  PortValues::TriggerLinesKept lines;
  // What a caller's set is noted to have written of the lines (a switch put
  // back wrote nothing of them).
  PortValues::TriggerLinesWatch linesWatch;
  std::vector<AccessStep> access;

  FoundBySwitch(HandlerContext& applet, int port)
      : actions(resetActions(applet, port)),
        legacy(legacyValuesOf(applet.portValues(port))),
        legacySetSinceSwitch(applet.portValues(port).legacySetSinceSwitch),
        outputsParkedBySwitch(applet.portValues(port).outputsParkedBySwitch),
        minimumPeriodWritten(applet.portValues(port).minimumPeriodWritten),
        lines(triggerLinesAsTheyStand(applet, port)),
        linesWatch(applet.portValues(port).triggerLinesWatch),
        access(switchedAccess(applet, port)) {
    for (const ResetAction& a : actions) newValues.push_back(a.held());
  }

  void putBack(HandlerContext& applet, int port, int32_t legacyMode) const {
    PortValues& pv = applet.portValues(port);
    // The new setters pass their gate while their values go back, and their
    // timing checks take the times as sets left them.
    pv.triggerLegacyMode = 0;
    {
      const HandlerContext::TimesAsLeft asLeft(applet);
      putNewTriggerValuesBack(actions, newValues);
    }
    storeLegacyValues(pv, legacy);
    pv.legacySetSinceSwitch = legacySetSinceSwitch;
    pv.outputsParkedBySwitch = outputsParkedBySwitch;
    pv.triggerLegacyMode = legacyMode;
    try {
      bringTriggerLinesBack(applet, port, lines);
    } catch (int) {
    }
    pv.triggerLinesWatch = linesWatch;
    if (minimumPeriodWritten != ~uint64_t{0} && pv.minimumPeriodWritten != minimumPeriodWritten) {
      try {
        write64(applet, minimumPeriod(), port, minimumPeriodWritten);
        pv.minimumPeriodWritten = minimumPeriodWritten;
      } catch (int) {
      }
    }
    for (const AccessStep& s : access) setNodeAccess(applet, port, s.id, s.access);
  }
};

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
  if (v == old) return;
  const FoundBySwitch found(applet, port);
  pv.triggerLegacyMode = v;
  // The legacy values count as set anew from the switch on.
  pv.legacySetSinceSwitch = 0;
  try {
    enterInterface(applet, port, v);
  } catch (int) {
    // The switch failed: the port stays in the interface it was in, with
    // what it held there.
    found.putBack(applet, port, old);
    if (throwOnError) throw;
  }
}

void getTriggerLegacyMode(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerLegacyMode, out);
}

void driveNewTriggerParameters(HandlerContext& applet, int port, bool open) {
  applet.portValues(port).legacyMappingActive = open;
}

void switchLegacyInterfaceAgain(HandlerContext& applet, int port) {
  PortValues& pv = applet.portValues(port);
  if (pv.triggerLegacyMode != 1) return;
  // As a switch: nothing set since.  What a value put back takes back of the
  // record (steps 3b, 6) is what the port's values show, as step 7 leaves it
  // after a load: how the object came to hold them decides nothing.
  recordFollowsValues(applet, port);
  if (LoadScope* load = applet.loadScope(port)) load->legacySetBeforeSwitchAgain = pv.legacySetSinceSwitch;
  pv.legacySetSinceSwitch = 0;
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
  legacySet(pv, pv.triggerMode, t, checkEnum(triggerModeTable, t), throwOnError, kSetTriggerMode, [&] {
    const TriggerModeMapping m = triggerModeMapping(t);
    if (!m.known) raise(kErrRange);
    if (m.runs) {
      setAreaTriggerMode(applet, port, ParamValue::ofInt(m.areaTriggerMode), true);
      setTriggerQueueMode(applet, port, ParamValue::ofInt(m.queueMode), true);
    }
    setTriggerState(applet, port, ParamValue::ofInt(m.state), true);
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
  legacySet(pv, pv.exsyncOn, v, checkEnum(onOffTable, v), throwOnError, kExsync.setBit,
            [&] { mapSignal(applet, port, kExsync); });
}

void setExsyncPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  legacySet(pv, pv.exsyncPolarity, v, checkEnum(lowHighTable, v), throwOnError, kExsync.setBit,
            [&] { mapSignal(applet, port, kExsync); });
}

void setFlashOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  legacySet(pv, pv.flashOn, v, checkEnum(onOffTable, v), throwOnError, kFlash.setBit,
            [&] { mapSignal(applet, port, kFlash); });
}

void setFlashPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  legacySet(pv, pv.flashPolarity, v, checkEnum(lowHighTable, v), throwOnError, kFlash.setBit,
            [&] { mapSignal(applet, port, kFlash); });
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

namespace {

// The exposure's and a legacy delay's limits (and the exposure's step), as
// their setters check them.
int checkExposure(uint32_t e) {
  const int validation = checkRange(int64_t{e}, kExposureMin, kExposureMax);
  return validation == kOk ? checkStep(int64_t{e}, kExposureStep) : validation;
}
int checkLegacyDelay(double d) { return checkRange(d, 0.0, kLegacyDelayMax); }

}  // namespace

void setExposure(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const uint32_t e = asUnsigned(value);
  legacySet(pv, pv.exposure, static_cast<int32_t>(e), checkExposure(e), throwOnError, kExposureTime.setBit,
            [&] { mapTime(applet, port, kExposureTime, e); });
}

void setExsyncDelay(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const double d = value.d;
  legacySet(pv, pv.exsyncDelay, d, checkLegacyDelay(d), throwOnError,
            kExsyncDelayTime.setBit, [&] { mapTime(applet, port, kExsyncDelayTime, d); });
}

void setStrobePulseDelay(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const double d = value.d;
  legacySet(pv, pv.strobePulseDelay, d, checkLegacyDelay(d), throwOnError,
            kStrobePulseDelayTime.setBit, [&] { mapTime(applet, port, kStrobePulseDelayTime, d); });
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
            known ? checkEnum(ccSelTable, v) : kErrInvalidParameter, throwOnError,
            known ? setCcSelBit(line) : 0, [&] {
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
            throwOnError, 0, [&] {
              // Each bit holds one output at a constant level (high when set);
              // the caller's port is the DMA index of every write.
              DigitalOutputLine lines[2];
              digitalOutputLines(applet, lines);
              for (int bit = 0; bit < 2; ++bit) {
                const DigitalOutputLine& l = lines[bit];
                PortValues& camera = applet.portValues(l.cameraPort);
                const uint8_t mask = outputBit(l.line);
                writeLineSource(applet, l.cameraPort, TriggerLineKind::Output, l.line, 5, port);
                writeLinePolarity(applet, l.cameraPort, TriggerLineKind::Output, l.line,
                                  (b >> bit) & 1u, port);
                // The line holds this level until its select is written again.
                camera.digitalOutputLines |= mask;
                if (LoadScope* load = applet.loadScope(l.cameraPort))
                  load->linesRestedByLoad &= static_cast<uint8_t>(~mask);
              }
            });
}

// A load gives each port's section completely, port 0 first, and a legacy
// port's digital output last of it.
int trigger::earlierDigitalOutputLevel(HandlerContext& applet, const LoadScope&, int camera, int line) {
  DigitalOutputLine lines[2];
  digitalOutputLines(applet, lines);
  for (int bit = 0; bit < 2; ++bit) {
    if (lines[bit].cameraPort != camera || lines[bit].line != line) continue;
    for (int port = camera - 1; port >= 0; --port) {
      const PortValues& pv = applet.portValues(port);
      if (pv.triggerLegacyMode == 1) return static_cast<int>((static_cast<uint32_t>(pv.digIoOutput) >> bit) & 1u);
    }
  }
  return -1;
}

bool trigger::anyPortInLegacyInterface(HandlerContext& applet) {
  for (int port = 0; port < applet.portCount(); ++port)
    if (applet.portValues(port).triggerLegacyMode == 1) return true;
  return false;
}

void getDigIoOutput(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).digIoOutput, out);
}

// ---------------------------------------------------------------- what a load asks

namespace {

// Which legacy value each configuration row is, one row each, which the
// load's checks below look up once.  The prescaler maps onto nothing and has
// no row.
enum class LegacyKind : uint8_t {
  TriggerMode,  // the trigger mode
  Signal,       // a signal's switch or polarity
  Time,         // the exposure or a delay
  LineChoice,   // a camera-control line's choice
};
struct LegacyRow {
  int32_t id;
  LegacyKind kind;
  const Signal* signal = nullptr;    // Signal
  const LegacyTime* time = nullptr;  // Time
  int line = -1;                     // LineChoice
};
constexpr LegacyRow kLegacyRows[] = {
    {FG_TRIGGERMODE, LegacyKind::TriggerMode},
    {FG_EXSYNCON, LegacyKind::Signal, &kExsync},
    {FG_EXSYNCPOLARITY, LegacyKind::Signal, &kExsync},
    {FG_FLASHON, LegacyKind::Signal, &kFlash},
    {FG_FLASH_POLARITY, LegacyKind::Signal, &kFlash},
    {FG_EXPOSURE, LegacyKind::Time, nullptr, &kExposureTime},
    {FG_EXSYNCDELAY, LegacyKind::Time, nullptr, &kExsyncDelayTime},
    {FG_STROBEPULSEDELAY, LegacyKind::Time, nullptr, &kStrobePulseDelayTime},
    {FG_CCSEL0, LegacyKind::LineChoice, nullptr, nullptr, 0},
    {FG_CCSEL1, LegacyKind::LineChoice, nullptr, nullptr, 1},
    {FG_CCSEL2, LegacyKind::LineChoice, nullptr, nullptr, 2},
    {FG_CCSEL3, LegacyKind::LineChoice, nullptr, nullptr, 3},
};

// The row of a legacy value; null: none (the prescaler, or a camera-control
// line the applet has not).
const LegacyRow* legacyRowOf(const HandlerContext& applet, int32_t id) {
  for (const LegacyRow& r : kLegacyRows)
    if (r.id == id) return r.kind != LegacyKind::LineChoice || r.line < cameraControlLineCount(applet) ? &r : nullptr;
  return nullptr;
}

// Whether the port's value of the row is one its setter takes: a line choice
// or a trigger mode out of its table maps onto nothing.
bool mapsOnto(const PortValues& pv, const LegacyRow& r) {
  switch (r.kind) {
    case LegacyKind::TriggerMode: return triggerModeMapping(pv.triggerMode).known;
    case LegacyKind::LineChoice: return ccSelTable.contains(pv.ccSel[r.line]);
    case LegacyKind::Signal:
    case LegacyKind::Time: break;
  }
  return true;
}

Holding holdingOf(const PortValues& pv, const LegacyRow& r) {
  switch (r.kind) {
    case LegacyKind::TriggerMode: return triggerModeHolding(pv);
    case LegacyKind::Signal: return signalHolding(pv, *r.signal);
    case LegacyKind::Time: return timeHolding(pv, *r.time);
    case LegacyKind::LineChoice: break;
  }
  return ccLineHolding(pv, r.line);
}

// The row's own bit of PortValues::legacySetSinceSwitch (0: none, the
// delays).
uint8_t ownSetBit(const LegacyRow& r) {
  switch (r.kind) {
    case LegacyKind::TriggerMode: return kSetTriggerMode;
    case LegacyKind::Signal: return r.signal->setBit;
    case LegacyKind::Time: return r.time->setBit;
    case LegacyKind::LineChoice: break;
  }
  return setCcSelBit(r.line);
}

// The bits a set of the row marks: a trigger mode maps exsync and flash
// anew beside itself.
uint8_t setterMarks(const LegacyRow& r) {
  if (r.kind != LegacyKind::TriggerMode) return ownSetBit(r);
  return static_cast<uint8_t>(kSetTriggerMode | kExsync.setBit | kFlash.setBit);
}

}  // namespace

bool legacyMappingHeld(HandlerContext& applet, int port, int32_t id) {
  const PortValues& pv = applet.portValues(port);
  const LegacyRow* r = legacyRowOf(applet, id);
  if (r == nullptr || !mapsOnto(pv, *r)) return true;  // it maps onto nothing
  const Holding h = holdingOf(pv, *r);
  return h.mapped || h.asSwitched;
}

bool legacyValueBackToSwitch(HandlerContext& applet, int port, int32_t id) {
  PortValues& pv = applet.portValues(port);
  const LegacyRow* r = legacyRowOf(applet, id);
  if (r == nullptr) return false;
  // The new setters take the switch's values as a legacy setter's mapping
  // takes its own.
  LegacyMapping mapping(pv);
  switch (r->kind) {
    case LegacyKind::TriggerMode:
      // Free run as the switch left it: Sync Stop, the state alone.
      if (!notSetSinceSwitch(pv, kSetTriggerMode) || pv.triggerMode != kLegacyResets.triggerMode) return false;
      setTriggerState(applet, port, ParamValue::ofInt(switchResetOf(setTriggerState)), true);
      if (pv.triggerOutputsParked && !pv.outputsParkedBySwitch) reapplyTriggerOutputs(applet, port);
      return true;
    case LegacyKind::Signal: {
      const int output = r->signal->output;
      if (!notSetSinceSwitch(pv, r->signal->setBit)) return false;
      // Set where the trigger mode the port holds is (step 7, ConfigList.h).
      const Holding mode = triggerModeHolding(pv);
      if (mode.mapped && !mode.asSwitched) return false;
      setTriggerOutSelect(applet, port, output, ParamValue::ofInt(kOutputResets[output]), true);
      return true;
    }
    case LegacyKind::Time: {
      // The delays (no bit) map as the switch leaves them.
      const LegacyTime& t = *r->time;
      if (t.setBit == 0 || !notSetSinceSwitch(pv, t.setBit)) return false;
      const int end = t.firstGenerator + t.generators;
      for (int g = t.firstGenerator; g < end; ++g) {
        const double reset = switchPulseTime(g, fieldOf(t));
        if (sameTicks(mappedTime(pv, t, g), reset)) continue;
        try {
          setTriggerPulseFormGenTime(applet, port, g, fieldOf(t), ParamValue::ofDouble(reset), true, TimeForm::AsRun);
        } catch (int c) {
          // A failing board call leaves this time and those after it owed.
          for (int h = g; h < end && !isRefusal(c); ++h)
            if (!sameTicks(mappedTime(pv, t, h), switchPulseTime(h, fieldOf(t))))
              pv.timesOwedToSwitch |= pulseTimeBit(h, fieldOf(t));
          throw;
        }
      }
      return true;
    }
    case LegacyKind::LineChoice: {
      // The signal the choice names counts as set where the port's values
      // show it so, its output holding its mapping and not what the switch
      // left: step 7 brings a value put back before the others, whose record
      // follows their values only then.
      if (!notSetSinceSwitch(pv, setCcSelBit(r->line))) return false;
      if (const Signal* named = signalNamedBy(pv.ccSel[r->line])) {
        const Holding h = signalHolding(pv, *named);
        if (h.mapped && !h.asSwitched) return false;
      }
      setTriggerCcSelect(applet, port, r->line, ParamValue::ofInt(kCcResets[r->line]), true);
      return true;
    }
  }
  return false;
}

void legacyRecordFollowsValues(HandlerContext& applet, int port, int32_t id) {
  PortValues& pv = applet.portValues(port);
  const LegacyRow* r = legacyRowOf(applet, id);
  if (r == nullptr || !mapsOnto(pv, *r) || ownSetBit(*r) == 0) return;
  if (r->kind == LegacyKind::Time && owesTimes(pv, *r->time)) return;  // what a failing call left, not a set
  const Holding h = holdingOf(pv, *r);
  if (h.mapped == h.asSwitched) return;  // both, or neither: the record stays
  if (h.mapped)
    pv.legacySetSinceSwitch |= setterMarks(*r);
  else
    pv.legacySetSinceSwitch &= static_cast<uint8_t>(~ownSetBit(*r));
}

namespace {
void recordFollowsValues(HandlerContext& applet, int port) {
  for (const LegacyRow& r : kLegacyRows) legacyRecordFollowsValues(applet, port, r.id);
}
}  // namespace

void legacyRecordPutBack(HandlerContext& applet, int port, int32_t id) {
  PortValues& pv = applet.portValues(port);
  const LegacyRow* r = legacyRowOf(applet, id);
  const LoadScope* load = applet.loadScope(port);
  if (r == nullptr || load == nullptr) return;
  // Its own part: a line choice put back takes none of the signal it names,
  // which is its own row.  What the load's own sets marked since stays
  // marked (a trigger mode maps exsync and flash anew).
  pv.legacySetSinceSwitch |= static_cast<uint8_t>(load->legacySetBeforeSwitchAgain & ownSetBit(*r));
}

bool legacyValueFitsTiming(HandlerContext& applet, int, int32_t id, const LoadTiming& kept) {
  const LegacyRow* r = legacyRowOf(applet, id);
  return r == nullptr || r->kind != LegacyKind::Time || kept.legacyTimeFits[noteOf(r->time)];
}

bool legacyTimeMapsOnto(int32_t id) {
  int generator = 0;
  PulseFormField field = PulseFormField::Delay;
  return pulseTimeOf(id, &generator, &field) && legacyTimeMapping(generator, field) != nullptr;
}

bool legacyTimeFitsStored(HandlerContext& applet, int port, int32_t id) {
  const PortValues& pv = applet.portValues(port);
  const LegacyRow* r = legacyRowOf(applet, id);
  if (r == nullptr || r->kind != LegacyKind::Time) return true;
  // The rate and dividers are those the port held (a refused group put
  // back), which stand as they were set: the time is checked as a set checks
  // it, unrounded.
  const LegacyTime& t = *r->time;
  for (int g = t.firstGenerator; g < t.firstGenerator + t.generators; ++g)
    if (!timeFitsPeriod(reportedRate(pv), pv.pulseFormGen[g].downscale, t.micros(pv), TimeForm::Exact))
      return false;
  return true;
}

namespace {

// Whether a legacy time stands in generator `g`'s place as the port's values
// show it: where they show it not set since the switch (it and the times it
// maps onto as the switch left them, not its mapping), a load leaves what the
// switch left there, and the legacy time stands only where that is itself
// (the exposure of 4000 us on generator 0, not the 4 us of generators 1 to 3).
// With `kept` (step 1a, the file's values stored), a time it maps onto that
// the load does not take (outside its limits, or past the file's period at
// the divider the load keeps) shows what the switch left, which the load
// leaves there.
bool standsIn(const PortValues& pv, const LegacyTime& t, int g, const LoadTiming* kept = nullptr) {
  Holding h = timeHolding(pv, t);
  if (kept != nullptr && !h.mapped && !h.asSwitched && t.micros(pv) == t.reset) {
    // Brought there first, the port keeps it as the switch left it.
    if (kept->rewound) return sameTicks(switchPulseTime(g, fieldOf(t)), t.reset);
    h.asSwitched = true;
    for (int n = t.firstGenerator; n < t.firstGenerator + t.generators && h.asSwitched; ++n) {
      const double m = mappedTime(pv, t, n);
      const bool taken = checkPulseFormTime(fieldOf(t), m) == kOk &&
                         timeFitsPeriod(pv.triggerFramesPerSecond, kept->dividers[n], m, TimeForm::AsRun);
      h.asSwitched = !taken || sameTicks(m, switchPulseTime(n, fieldOf(t)));
    }
  }
  return h.mapped || !h.asSwitched || sameTicks(switchPulseTime(g, fieldOf(t)), t.reset);
}

// Whether the legacy time fits `rate` on each generator it stands in (asked
// where it does not fit on every one it maps onto).  A legacy time that fits
// there is taken in every place it maps onto, where the times the switch left
// beside it fit too; one that does not is refused, and the object's comes
// back with its mapping.
bool fitsWhereItStands(const PortValues& pv, const LoadTiming& kept, const LegacyTime& t, double rate,
                       RateForm rateForm) {
  for (int g = t.firstGenerator; g < t.firstGenerator + t.generators; ++g)
    if (standsIn(pv, t, g, &kept) &&
        !timeFitsPeriod(rate, kept.dividers[g], t.micros(pv), t.formBeside(rateForm)))
      return false;
  return true;
}

}  // namespace

// What step 1a judged the rate beside: the legacy time's mapping, the file's
// or the object's as step 3b left the legacy time; but a width where step 1a
// takes the rate before the exposure maps, the width held.
void legacyTimeMapsAgain(HandlerContext& applet, int port, int32_t id) {
  PortValues& pv = applet.portValues(port);
  int g = 0;
  PulseFormField field = PulseFormField::Delay;
  const LegacyTime* t = pulseTimeOf(id, &g, &field) && pv.triggerLegacyMode == 1 ? legacyTimeMapping(g, field) : nullptr;
  if (t == nullptr) return;
  const LoadScope* load = applet.loadScope(port);
  if (t->width && load != nullptr && load->rateBeforeExposure) {
    const LegacyMapping mapping(pv);
    setTriggerPulseFormGenTime(applet, port, g, field, ParamValue::ofDouble(load->widthsBesideRate[g]), false,
                               TimeForm::AsRun);
    return;
  }
  if (!standsIn(pv, *t, g)) return;
  const LegacyMapping mapping(pv);
  setTriggerPulseFormGenTime(applet, port, g, field, ParamValue::ofDouble(t->micros(pv)), false, t->form);
}

// The legacy time as a set takes it, or exactly, against `rate` at the
// dividers the load keeps: each generator it maps onto fits that rate.  The
// file's rate is taken in its 12 digits; the one the port held stands as it
// was set, and a time is checked against it as a set checks it.
void trigger::judgeLegacyTimes(const PortValues& pv, LoadTiming& kept, double rate, RateForm rateForm) {
  for (int n = 0; n < kLegacyTimeCount; ++n) {
    const LegacyTime& t = *kLegacyTimes[n];
    bool fits = true;
    for (int g = t.firstGenerator; g < t.firstGenerator + t.generators && fits; ++g)
      fits = timeFitsPeriod(rate, kept.dividers[g], t.micros(pv), t.formBeside(rateForm));
    kept.legacyTimeFits[n] = fits;
  }
}

// In a legacy port, as judgeLegacyTimes, but a legacy time that does not fit
// on every generator it maps onto is judged on those it stands in.
void trigger::judgeLegacyTimesWhereTheyStand(const PortValues& pv, LoadTiming& kept, double rate,
                                             RateForm rateForm) {
  judgeLegacyTimes(pv, kept, rate, rateForm);
  for (int n = 0; n < kLegacyTimeCount; ++n)
    if (!kept.legacyTimeFits[n]) kept.legacyTimeFits[n] = fitsWhereItStands(pv, kept, *kLegacyTimes[n], rate, rateForm);
}

bool trigger::exposureFits(const PortValues& pv, const LoadTiming& kept, double rate) {
  LoadTiming judged = kept;
  judgeLegacyTimesWhereTheyStand(pv, judged, rate, RateForm::InFileDigits);
  return exposureVerdict(judged);
}

bool& trigger::exposureVerdict(LoadTiming& kept) { return kept.legacyTimeFits[noteOf(&kExposureTime)]; }

bool trigger::legacyTimeOnto(const PortValues& pv, int generator, PulseFormField field, const LoadTiming& kept,
                             bool* taken) {
  const LegacyTime* t = pv.triggerLegacyMode == 1 ? legacyTimeMapping(generator, field) : nullptr;
  if (t == nullptr) return false;
  *taken = (t->width ? checkExposure(static_cast<uint32_t>(pv.exposure)) : checkLegacyDelay(t->micros(pv))) == kOk &&
           kept.legacyTimeFits[noteOf(t)];
  return true;
}

double trigger::switchTriggerRate() { return kLegacyRateReset; }

int32_t trigger::switchPulseFormDivider() { return kDividerReset; }

double trigger::switchPulseTime(int generator, PulseFormField field) {
  return field == PulseFormField::Width ? kWidthResets[generator] : kDelayResets[generator];
}

bool trigger::legacyTimeOf(const PortValues& pv, int generator, PulseFormField field, double micros,
                           double* legacy, TimeForm* form) {
  const LegacyTime* t = pv.triggerLegacyMode == 1 ? legacyTimeMapping(generator, field) : nullptr;
  if (t == nullptr || !sameTicks(t->micros(pv), micros)) return false;
  *legacy = t->micros(pv);
  *form = t->form;
  return true;
}

}  // namespace qx
