// Trigger generator (minimum period), trigger queue, period-limit monitoring
// and the four pulse-form generators of a port, with the timing checks that
// keep every generator's delay and width inside the trigger period.
#include <algorithm>
#include <cmath>
#include <limits>

#include "params/ParameterIds.h"
#include "params/Trigger.h"
#include "params/TriggerInternal.h"
#include "profile/EnumTables.h"

namespace qx {

using namespace trigger;

namespace {

constexpr uint64_t kQueueOffMinimumPeriod = 10;

int statusBit(int port, int bit) { return 3 * port + bit; }

uint32_t clampLimit(int64_t v) {
  return static_cast<uint32_t>(std::min<int64_t>(std::max<int64_t>(v, 0), UINT32_MAX));
}

// Downscale of a stored generator record as the checks divide by it.  A
// value block can hold 0 only after a refused load; the smallest real
// downscale keeps the check meaningful instead of dividing by zero.
double divisor(int32_t stored) {
  const uint32_t d = static_cast<uint32_t>(stored);
  return d == 0 ? 1.0 : static_cast<double>(d);
}

// Trigger period in microseconds of a rate; 0 for a rate that is not a
// positive number, which makes every check fail instead of computing with it.
double periodMicros(double rate) {
  if (!std::isfinite(rate) || rate <= 0.0) return 0.0;
  return 1e6 / rate;
}

// A time in microseconds as the design runs it: rounded to whole ticks.
double asRun(double micros) { return triggerMicrosOfTicks(triggerTicksOfMicros(micros)); }

// A pulse-form time as a timing check takes it in the mode for the times a
// set can leave (HandlerContext::timesAsLeft): the legacy time a legacy port
// maps onto it as it was set, else the time as the design runs it.  In the
// legacy interface every width is an exposure's mapping, which a
// set takes exactly: also a width that the exposure the port stores does
// not hold (the object's own exposure, where the file's is refused) is
// judged so, in the whole ticks the design runs it in, so that a width the
// file gives and its read-back from the design get one verdict.
struct CheckedTime {
  double micros;
  TimeForm form;
};
CheckedTime checkedTime(const HandlerContext& applet, const PortValues& pv, int generator,
                        PulseFormField field, double micros) {
  CheckedTime t{micros, TimeForm::AsRun};
  if (!applet.timesAsLeft() || pv.triggerLegacyMode != 1) return t;
  if (!legacyTimeOf(pv, generator, field, micros, &t.micros, &t.form) && field == PulseFormField::Width)
    t = {asRun(micros), TimeForm::Exact};
  return t;
}

double readDelay(HandlerContext& applet, int port, int generator) {
  return triggerMicrosOfTicks(read64(applet, pulseFormKey(generator, PulseFormField::Delay), port));
}

double readWidth(HandlerContext& applet, int port, int generator) {
  return triggerMicrosOfTicks(read64(applet, pulseFormKey(generator, PulseFormField::Width), port));
}

}  // namespace

// ---------------------------------------------------------------- timing checks

namespace {

// A set checks a new width or delay as given, while the design runs it in
// whole ticks and a file holds that read-back: a state the setters took can
// hold a time up to half a tick past the period (times the downscale), and
// the rate in the file's 12 digits.  A load takes exactly those: each time as
// the design runs it, within half a tick of the period.  A time the file
// holds as it was set (a legacy time) is taken as a set takes it, at the
// file's 12 digits of the rate; one it holds exactly (the legacy exposure)
// against the period as it stands.  A rate the port held (a refused trigger
// group's, put back) stands as it was set, not in 12 digits: a time is taken
// there only as a set at exactly that rate can leave it.
bool fitsAsLeft(double period, double d, double micros, TimeForm form, RateForm rate = RateForm::InFileDigits) {
  if (!(period > 0.0) || form == TimeForm::Exact) return micros / d < period;
  const double limit = period * d * (rate == RateForm::InFileDigits ? 1.0 + 1e-11 : 1.0);
  if (form == TimeForm::AsGiven) return micros < limit;
  return asRun(micros) < limit + triggerMicrosOfTicks(1) / 2.0;
}

// Below the period (times the downscale) as the design runs the time.
bool runsBelow(double limit, double micros, TimeForm form) {
  return (form == TimeForm::AsRun ? asRun(micros) : micros) < limit;
}

}  // namespace

bool trigger::timeFitsPeriod(double rate, int32_t downscale, double micros, TimeForm form) {
  return fitsAsLeft(periodMicros(rate), divisor(downscale), micros, form);
}

bool trigger::pulseFitsPeriod(const HandlerContext& applet, double rate, int32_t downscale, double width,
                              double delay, TimeForm widthForm, TimeForm delayForm) {
  const double d = divisor(downscale);
  const double period = periodMicros(rate);
  if (!applet.timesAsLeft()) return width / d < period && delay / d < period;
  // Each set checks the generator's other time as the design runs it, so a
  // state the setters took holds at most one of its two times past the
  // period as the design runs them (the one set last): a load takes no more.
  return fitsAsLeft(period, d, width, widthForm) && fitsAsLeft(period, d, delay, delayForm) &&
         (runsBelow(period * d, width, widthForm) || runsBelow(period * d, delay, delayForm));
}

// Each check reads the design's widths and delays it needs, every one of
// them, width before delay.
bool checkTriggerPeriod(HandlerContext& applet, int port, double newRate) {
  const PortValues& pv = applet.portValues(port);
  bool fits = true;
  for (int k = 0; k < kPulseFormGenerators; ++k) {
    const CheckedTime width = checkedTime(applet, pv, k, PulseFormField::Width, readWidth(applet, port, k));
    const CheckedTime delay = checkedTime(applet, pv, k, PulseFormField::Delay, readDelay(applet, port, k));
    fits = pulseFitsPeriod(applet, newRate, pv.pulseFormGen[k].downscale, width.micros, delay.micros, width.form,
                           delay.form) &&
           fits;
  }
  return fits;
}

bool checkPulseFormGenDownscale(HandlerContext& applet, int port, int generator,
                                uint32_t newDownscale) {
  const PortValues& pv = applet.portValues(port);
  const double width = readWidth(applet, port, generator);
  const double delay = readDelay(applet, port, generator);
  return pulseFitsPeriod(applet, reportedRate(pv), static_cast<int32_t>(newDownscale), width, delay);
}

bool checkPulseFormGenDelay(HandlerContext& applet, int port, int generator, double newDelay,
                            TimeForm form) {
  const PortValues& pv = applet.portValues(port);
  return pulseFitsPeriod(applet, reportedRate(pv), pv.pulseFormGen[generator].downscale,
                         readWidth(applet, port, generator), newDelay, TimeForm::AsRun, form);
}

// A load takes a legacy port's width as the rate's check takes it
// (checkedTime), so a width put back that the rate's check would refuse
// beside the rate is refused here too.
bool checkPulseFormGenWidth(HandlerContext& applet, int port, int generator, double newWidth,
                            TimeForm form) {
  const PortValues& pv = applet.portValues(port);
  const CheckedTime width = form == TimeForm::AsRun
                                ? checkedTime(applet, pv, generator, PulseFormField::Width, newWidth)
                                : CheckedTime{newWidth, form};
  return pulseFitsPeriod(applet, reportedRate(pv), pv.pulseFormGen[generator].downscale,
                         width.micros, readDelay(applet, port, generator), width.form);
}

// ---------------------------------------------------------------- rate and queue

void setTriggerFramesPerSecond(HandlerContext& applet, int port, ParamValue value,
                               bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const double f = value.d;
  setField(pv.triggerFramesPerSecond, f, checkTriggerRate(f),
           throwOnError, [&] {
             if (!checkTriggerPeriod(applet, port, f)) raise(kErrTriggerTiming);
             applyMinimumPeriod(applet, port);
           });
}

uint64_t trigger::minimumPeriodOf(const PortValues& pv) {
  // Outside grabber control the legacy interface lets the queue pace the
  // generator at its shortest period.  A generator fed by the events of a
  // switched-off queue runs at that period too, as the queue's off state
  // wrote it: the register follows the stored mode and queue, not the order
  // in which they were set.
  const bool legacyUnpaced = pv.triggerLegacyMode == 1 && pv.triggerMode != 1;
  const bool queueOff = triggerEventsFromQueue(pv.areaTriggerMode) && pv.triggerQueueMode == 0;
  return legacyUnpaced || queueOff ? kQueueOffMinimumPeriod
                                   : triggerMinimumPeriod(pv.triggerFramesPerSecond);
}

void trigger::applyMinimumPeriod(HandlerContext& applet, int port) {
  PortValues& pv = applet.portValues(port);
  const uint64_t ticks = minimumPeriodOf(pv);
  write64(applet, minimumPeriod(), port, ticks);
  pv.minimumPeriodWritten = ticks;
}

bool trigger::minimumPeriodHeld(const PortValues& pv) { return pv.minimumPeriodWritten == minimumPeriodOf(pv); }

void getTriggerFramesPerSecond(HandlerContext& applet, int port, void* out) {
  putDouble(out, reportedRate(applet.portValues(port)));
}

void setTriggerQueueMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  if (setField(pv.triggerQueueMode, v, checkEnum(onOffTable, v), throwOnError, [&] {
        newTriggerGate(pv);
        if (pv.areaTriggerMode == ATM_GENERATOR) return;
        applyTriggerQueue(applet, port);
      })) {
    updateSendsoftwaretriggerLimit(applet, port);
  }
}

bool trigger::triggerEventsFromQueue(int32_t mode) {
  return mode == ATM_EXTERNAL || mode == ATM_SOFTWARE || mode == ATM_SYNCHRONIZED;
}

void trigger::applyTriggerQueue(HandlerContext& applet, int port) {
  PortValues& pv = applet.portValues(port);
  if (pv.triggerQueueMode == 0) {
    applyMinimumPeriod(applet, port);
    write(applet, queueFullValue(), port, 1);
    write(applet, queueEnabled(), port, 0);
  } else {
    setTriggerFramesPerSecond(applet, port, ParamValue::ofDouble(reportedRate(pv)), true);
    write(applet, queueFullValue(), port, kTriggerQueueDepth);
    write(applet, queueEnabled(), port, 1);
  }
}

void getTriggerQueueMode(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerQueueMode, out);
}

void getTriggerQueueFillLevel(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  const PortValues& pv = applet.portValues(port);
  if (pv.areaTriggerMode == ATM_GENERATOR || pv.areaTriggerMode == ATM_SYNCHRONIZED ||
      pv.triggerState == TS_ASYNC_STOP) {
    putInt(out, 0);
    return;
  }
  const uint64_t word = read64(applet, queueStatus(), port);
  if ((word >> statusBit(port, 1)) & 1u) {
    putInt(out, kTriggerQueueDepth);
    return;
  }
  const uint64_t waiting = read64(applet, queueValue(), port);
  if (waiting != 0) {
    putInt(out, static_cast<int32_t>(waiting));
    return;
  }
  putInt(out, read32(applet, maximumReached(), port) == 0 ? 1 : 0);
}

void setTriggerQueueFillLevelEventOnThreshold(HandlerContext& applet, int port, ParamValue value,
                                              bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.triggerQueueFillLevelEventOnThreshold, v, checkRange(int64_t{v}, kFillLevelThresholdMin, kFillLevelThresholdMax),
           throwOnError, [&] {
             newTriggerGate(pv);
             write(applet, hysteresisOn(), port, static_cast<uint32_t>(v));
           });
}

void getTriggerQueueFillLevelEventOnThreshold(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerQueueFillLevelEventOnThreshold, out);
}

void setTriggerQueueFillLevelEventOffThreshold(HandlerContext& applet, int port, ParamValue value,
                                               bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.triggerQueueFillLevelEventOffThreshold, v, checkRange(int64_t{v}, kFillLevelThresholdMin, kFillLevelThresholdMax),
           throwOnError, [&] {
             newTriggerGate(pv);
             write(applet, hysteresisOff(), port, static_cast<uint32_t>(v));
           });
}

void getTriggerQueueFillLevelEventOffThreshold(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerQueueFillLevelEventOffThreshold, out);
}

void getTriggerExceededPeriodLimits(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  const PortValues& pv = applet.portValues(port);
  if (pv.areaTriggerMode == ATM_GENERATOR || pv.areaTriggerMode == ATM_SYNCHRONIZED) {
    putInt(out, 0);
    return;
  }
  const uint64_t word = read64(applet, queueStatus(), port);
  putInt(out, static_cast<int32_t>((word >> statusBit(port, 0)) & 1u));
}

void setTriggerExceededPeriodLimitsClear(HandlerContext& applet, int port, ParamValue value,
                                         bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.triggerExceededPeriodLimitsClear, v, checkEnum(applyTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    write(applet, clearOverride(), port, 2);
  });
}

void getTriggerExceededPeriodLimitsClear(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerExceededPeriodLimitsClear, out);
}

void updateSendsoftwaretriggerLimit(HandlerContext& applet, int port) {
  const PortValues& pv = applet.portValues(port);
  setNodeMaxU32(applet, port, FG_SENDSOFTWARETRIGGER, pv.triggerQueueMode == 1 ? kTriggerQueueDepth : 1);
}

// ---------------------------------------------------------------- pulse-form generators

namespace {

// A generator the applet does not have is an invalid parameter.
void checkGenerator(int generator) {
  if (generator < 0 || generator >= kPulseFormGenerators) raise(kErrInvalidParameter);
}

PulseFormGenValues& generatorValues(HandlerContext& applet, int port, int generator) {
  checkGenerator(generator);
  return applet.portValues(port).pulseFormGen[generator];
}

}  // namespace

void setTriggerPulseFormGenDownscale(HandlerContext& applet, int port, int generator,
                                     ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  PulseFormGenValues& g = generatorValues(applet, port, generator);
  const uint32_t d = asUnsigned(value);
  if (setField(g.downscale, static_cast<int32_t>(d),
               checkPulseFormDivider(d, g.downscalePhase), throwOnError, [&] {
                 newTriggerGate(pv);
                 if (!checkPulseFormGenDownscale(applet, port, generator, d)) {
                   raise(kErrTriggerDownscale);
                 }
                 write(applet, pulseFormKey(generator, PulseFormField::Downscale), port, d);
               })) {
    updatePulseFormGenDownscalePhaseLimit(applet, port, generator);
  }
}

void setTriggerPulseFormGenDownscalePhase(HandlerContext& applet, int port, int generator,
                                          ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  PulseFormGenValues& g = generatorValues(applet, port, generator);
  const uint32_t p = asUnsigned(value);
  const int64_t highest = int64_t{static_cast<uint32_t>(g.downscale)} - 1;
  if (setField(g.downscalePhase, static_cast<int32_t>(p), checkRange(int64_t{p}, 0, highest),
               throwOnError, [&] {
                 newTriggerGate(pv);
                 write64(applet, pulseFormKey(generator, PulseFormField::SelectedPulse), port,
                         uint64_t{p} + 1);
               })) {
    updatePulseFormGenDownscaleLimit(applet, port, generator);
  }
}

void trigger::setTriggerPulseFormGenTime(HandlerContext& applet, int port, int generator,
                                         PulseFormField field, ParamValue value,
                                         bool throwOnError, TimeForm form) {
  PortValues& pv = applet.portValues(port);
  PulseFormGenValues& g = generatorValues(applet, port, generator);
  const bool width = field == PulseFormField::Width;
  const double t = value.d;
  const int validation = checkPulseFormTime(field, t);
  setField(width ? g.width : g.delay, t, validation, throwOnError, [&] {
    newTriggerGate(pv);
    const bool fits = width ? checkPulseFormGenWidth(applet, port, generator, t, form)
                            : checkPulseFormGenDelay(applet, port, generator, t, form);
    if (!fits) raise(kErrTriggerTiming);
    write64(applet, pulseFormKey(generator, field), port, triggerTicksOfMicros(t));
    pv.timesOwedToSwitch &= static_cast<uint8_t>(~pulseTimeBit(generator, field));
  });
}

void setTriggerPulseFormGenDelay(HandlerContext& applet, int port, int generator,
                                 ParamValue value, bool throwOnError) {
  setTriggerPulseFormGenTime(applet, port, generator, PulseFormField::Delay, value, throwOnError,
                             TimeForm::AsRun);
}

void setTriggerPulseFormGenWidth(HandlerContext& applet, int port, int generator,
                                 ParamValue value, bool throwOnError) {
  setTriggerPulseFormGenTime(applet, port, generator, PulseFormField::Width, value, throwOnError,
                             TimeForm::AsRun);
}

namespace {

// A pulse-form time of a port's values, and whether its setter's range
// takes it.
struct StoredTime {
  double micros;
  bool inRange;
};
StoredTime storedTime(const PulseFormGenValues& gen, PulseFormField field) {
  if (field == PulseFormField::Width) return {gen.width, checkPulseFormTime(field, gen.width) == kOk};
  return {gen.delay, checkPulseFormTime(field, gen.delay) == kOk};
}

// Whether the running load's file switches the port's interface (step 1a
// stores the file's switch value for a moment).
bool fileSwitchesInterface(HandlerContext& applet, int port) {
  const LoadScope* load = applet.loadScope(port);
  return load != nullptr && load->legacyModeAtLoadStart != applet.portValues(port).triggerLegacyMode;
}

}  // namespace

double trigger::heldPulseTime(HandlerContext& applet, int port, int generator, PulseFormField field) {
  const PortValues& pv = applet.portValues(port);
  if (fileSwitchesInterface(applet, port) || (pv.timesOwedToSwitch & pulseTimeBit(generator, field)))
    return switchPulseTime(generator, field);
  return field == PulseFormField::Width ? readWidth(applet, port, generator) : readDelay(applet, port, generator);
}

int32_t trigger::keptDivider(HandlerContext& applet, int port, int generator) {
  const PortValues& pv = applet.portValues(port);
  const PulseFormGenValues& gen = pv.pulseFormGen[generator];
  if (checkPulseFormDivider(static_cast<uint32_t>(gen.downscale), gen.downscalePhase) == kOk) return gen.downscale;
  if (fileSwitchesInterface(applet, port)) return switchPulseFormDivider();
  return static_cast<int32_t>(read32(applet, pulseFormKey(generator, PulseFormField::Downscale), port));
}

namespace {

// Whether `rate` runs beside the width the port holds on each generator (in
// a legacy port, the exposure's places before it maps), as the rate's check
// takes it; `widths` takes them.
bool heldWidthsLetRun(HandlerContext& applet, int port, const LoadTiming& kept, double rate, double* widths) {
  const PortValues& pv = applet.portValues(port);
  for (int g = 0; g < kPulseFormGenerators; ++g) {
    widths[g] = heldPulseTime(applet, port, g, PulseFormField::Width);
    const CheckedTime held = checkedTime(applet, pv, g, PulseFormField::Width, widths[g]);
    if (!timeFitsPeriod(rate, kept.dividers[g], held.micros, held.form)) return false;
  }
  return true;
}

}  // namespace

// The stored rate is kept where it runs beside the time the load leaves in
// each pulse-form time's place: in the legacy interface the legacy time that
// maps onto it, where a set of it takes it at that rate (the load maps it
// over the file's value); elsewhere the stored one, where its setter's range
// takes it and it fits the rate; a time that does not gives way, back to the
// one held.  Each stored time's own verdict is noted on the way, and in a
// legacy port each legacy time's against the rate the load keeps once it is
// decided: the one found at the stored rate where the load keeps it.  The
// stored rate is taken as the rate's setter takes it, not through its
// getter's round trip, which can move its period by a last bit: a time
// exactly at the period (an exposure of 10 us at 100000 Hz) is refused
// beside it, as a set refuses it.  But where the rate the load keeps runs
// beside the widths held too, the times the load leaves before the exposure
// maps, it is taken first, and the exposure's setter checks it against the
// period of the rate's round trip: the exposure is judged so there (20 us at
// 50000 Hz, whose round trip lies a last bit below, is taken; an exposure
// past the round trip's period is refused), and step 3b leaves those widths
// while the rate's setter runs (LoadScope::rateBeforeExposure).
bool keepLoadTiming(HandlerContext& applet, int port, LoadTiming& kept) {
  LoadScope* load = applet.loadScope(port);
  if (load == nullptr) return false;  // no load runs
  load->rateBeforeExposure = false;
  PortValues& pv = applet.portValues(port);
  const double rate = pv.triggerFramesPerSecond;
  const bool legacy = pv.triggerLegacyMode == 1;
  kept.rateKept = checkTriggerRate(pv.triggerFramesPerSecond) == kOk;
  try {
    for (int g = 0; g < kPulseFormGenerators; ++g) kept.dividers[g] = keptDivider(applet, port, g);
    if (legacy && kept.rateKept) judgeLegacyTimesWhereTheyStand(pv, kept, rate, RateForm::InFileDigits);
    for (int g = 0; g < kPulseFormGenerators && kept.rateKept; ++g)
      for (const PulseFormField f : {PulseFormField::Delay, PulseFormField::Width}) {
        const StoredTime t = storedTime(pv.pulseFormGen[g], f);
        const CheckedTime c =
            legacy ? checkedTime(applet, pv, g, f, t.micros) : CheckedTime{t.micros, TimeForm::AsRun};
        const bool fits = timeFitsPeriod(rate, kept.dividers[g], c.micros, c.form);
        kept.timeFits[g][f == PulseFormField::Width] = !t.inRange || fits;
        bool taken = t.inRange && fits;
        if (legacy) (void)legacyTimeOnto(pv, g, f, kept, &taken);
        if (taken || !kept.rateKept) continue;
        const CheckedTime held = checkedTime(applet, pv, g, f, heldPulseTime(applet, port, g, f));
        kept.rateKept = timeFitsPeriod(rate, kept.dividers[g], held.micros, held.form);
      }
    if (legacy && kept.rateKept) {
      const bool fits = exposureFits(pv, kept, reportedRate(pv));  // the period its setter checks against
      if (fits != exposureVerdict(kept) && heldWidthsLetRun(applet, port, kept, rate, load->widthsBesideRate)) {
        exposureVerdict(kept) = fits;
        load->rateBeforeExposure = true;
      }
    }
  } catch (int) {
    return false;
  }
  kept.rate = kept.rateKept ? rate
                            : effectiveTriggerRate(fileSwitchesInterface(applet, port) ? switchTriggerRate()
                                                                                       : load->rateAtLoadStart);
  if (legacy && !kept.rateKept) judgeLegacyTimesWhereTheyStand(pv, kept, kept.rate, RateForm::AsSet);
  return true;
}

bool pulseTimeFitsFile(HandlerContext&, int, int32_t id, const LoadTiming& kept) {
  // The time gives way only where the rate then loads.  Otherwise it meets
  // its setter, as a set of it does.
  int g = 0;
  PulseFormField field = PulseFormField::Delay;
  return !pulseTimeOf(id, &g, &field) || !kept.rateKept || kept.timeFits[g][field == PulseFormField::Width];
}

bool pulseTimeFitsStored(HandlerContext& applet, int port, int32_t id) {
  const PortValues& pv = applet.portValues(port);
  int g = 0;
  PulseFormField field = PulseFormField::Delay;
  if (!pulseTimeOf(id, &g, &field)) return true;
  const PulseFormField other = field == PulseFormField::Width ? PulseFormField::Delay : PulseFormField::Width;
  const CheckedTime c = checkedTime(applet, pv, g, field, storedTime(pv.pulseFormGen[g], field).micros);
  const CheckedTime o = checkedTime(applet, pv, g, other, storedTime(pv.pulseFormGen[g], other).micros);
  // The rate and divider are those the port held, put back; beside them a
  // set checks the generator's other time as the design runs it, so at most
  // one of the two stands past the period.
  const double period = periodMicros(reportedRate(pv));
  const double d = divisor(pv.pulseFormGen[g].downscale);
  return fitsAsLeft(period, d, c.micros, c.form, RateForm::AsSet) &&
         (runsBelow(period * d, c.micros, c.form) || runsBelow(period * d, o.micros, o.form));
}

bool pulseFormPhaseFitsStoredDivider(HandlerContext& applet, int port, int32_t id) {
  for (int g = 0; g < kPulseFormGenerators; ++g)
    if (id == pulseFormId(g, PulseFormField::SelectedPulse)) {
      const PulseFormGenValues& gen = applet.portValues(port).pulseFormGen[g];
      return phaseFitsDivider(gen.downscalePhase, gen.downscale);
    }
  return true;
}

bool rateFitsFile(HandlerContext& applet, int port, int32_t, const LoadTiming& kept) {
  // In the new interface the rate meets its setter, its group with it.
  return applet.portValues(port).triggerLegacyMode != 1 || kept.rateKept;
}

void updatePulseFormGenDownscaleLimit(HandlerContext& applet, int port, int generator) {
  const PulseFormGenValues& g = generatorValues(applet, port, generator);
  setNodeMinU32(applet, port, pulseFormId(generator, PulseFormField::Downscale),
                clampLimit(int64_t{static_cast<uint32_t>(g.downscalePhase)} + 1));
}

void updatePulseFormGenDownscalePhaseLimit(HandlerContext& applet, int port, int generator) {
  const PulseFormGenValues& g = generatorValues(applet, port, generator);
  setNodeMaxU32(applet, port, pulseFormId(generator, PulseFormField::SelectedPulse),
                clampLimit(int64_t{static_cast<uint32_t>(g.downscale)} - 1));
}

void getTriggerPulseFormGenDownscale(HandlerContext& applet, int port, int generator, void* out) {
  getField(generatorValues(applet, port, generator).downscale, out);
}
void getTriggerPulseFormGenDownscalePhase(HandlerContext& applet, int port, int generator,
                                          void* out) {
  getField(generatorValues(applet, port, generator).downscalePhase, out);
}
void getTriggerPulseFormGenDelay(HandlerContext& applet, int port, int generator, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  checkGenerator(generator);
  putDouble(out, readDelay(applet, port, generator));
}
void getTriggerPulseFormGenWidth(HandlerContext& applet, int port, int generator, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  checkGenerator(generator);
  putDouble(out, readWidth(applet, port, generator));
}

}  // namespace qx
