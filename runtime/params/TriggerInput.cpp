// Front of a port's trigger chain: input line and polarity, the debounce
// filter both ports share, input downscaler, bypass path, pulse multiplier,
// input statistics, raw input state and the missing-camera-frame flag.
#include <algorithm>
#include <limits>

#include "params/ParameterIds.h"
#include "params/Trigger.h"
#include "params/TriggerInternal.h"
#include "profile/EnumTables.h"

namespace qx {

using namespace trigger;

namespace {

// Bit of a port in the monitoring status word (three bits per port).
int statusBit(int port, int bit) { return 3 * port + bit; }

// Clamps a wide limit into the 32-bit range of a description node.
uint32_t clampLimit(int64_t v) {
  // Callers build limits in 64 bits, so both ends can leave the 32-bit range. A phase of
  // 4294967295 plus 1 arrives as 4294967296 and is held at 4294967295; a divider of 0 minus 1
  // arrives as -1 and is held at 0 instead of wrapping to the maximum.
  return static_cast<uint32_t>(std::min<int64_t>(std::max<int64_t>(v, 0), UINT32_MAX));
}

}  // namespace

// ---------------------------------------------------------------- setters

void setTriggerInDebounce(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const double t = value.d;
  // The range check works on microseconds, and only the register write converts to filter steps.
  // The field belongs to one port but the filter is shared, so a port's stored value can differ
  // from the active one once another port has written.
  setField(pv.triggerInDebounce, t, checkRange(t, kDebounceMin, kDebounceMax), throwOnError, [&] {
    newTriggerGate(pv);
    // One debounce filter serves every port: the last writer wins.
    write64(applet, debounce(), port, debounceStepsOfMicros(t));
  });
}

void setTriggerInSrc(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  // The enum number goes to the design untranslated, so the values in the table must match the
  // register's encoding.
  setField(pv.triggerInSrc, v, checkEnum(triggerInSrcTable, v), throwOnError,
           [&] { write(applet, inputSelect(), port, static_cast<uint32_t>(v)); });
}

void setTriggerInPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.triggerInPolarity, v, checkEnum(activeLevelTable, v), throwOnError,
           [&] { write(applet, inputPolarity(), port, static_cast<uint32_t>(v)); });
}

void setTriggerInBypassSrc(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  // The bypass path is checked against the same table as the main input, so a source added there
  // becomes selectable for both.
  setField(pv.triggerInBypassSrc, v, checkEnum(triggerInSrcTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    write(applet, bypassSelect(), port, static_cast<uint32_t>(v));
  });
}

// Divider and phase are tied by the rule that the phase stays below the divider, and each setter
// checks against the stored value of the other. Going from divider 8, phase 6 to divider 4, phase
// 2 therefore needs the phase first, while the way back needs the divider first.
void setTriggerInDownscale(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  // The field is a signed 32-bit integer that holds unsigned bits. Every use in a calculation goes
  // back through uint32_t before widening, since a direct widening would turn values above
  // 2147483647 negative.
  const uint32_t d = asUnsigned(value);
  // Wide arithmetic: a stored phase of 4294967295 must not wrap to 0.
  const int64_t lowest = int64_t{static_cast<uint32_t>(pv.triggerInDownscalePhase)} + 1;
  if (setField(pv.triggerInDownscale, static_cast<int32_t>(d),
               checkRange(int64_t{d}, lowest, kTriggerInDownscaleMax), throwOnError, [&] {
                 newTriggerGate(pv);
                 write(applet, inDownscale(), port, d);
               })) {
    // The new divider moves the upper limit of the phase node. The updater reads the stored
    // divider, so it has to run after setField, and only when that reports success.
    updateTriggerinDownscalePhaseLimit(applet, port);
  }
}

void setTriggerInDownscalePhase(HandlerContext& applet, int port, ParamValue value,
                                bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const uint32_t p = asUnsigned(value);
  // A divider of 1 leaves 0 as the only phase. Signed 64-bit arithmetic matters here: a stored
  // divider of 0 gives -1 and an empty range, where unsigned arithmetic would give 4294967295.
  const int64_t highest = int64_t{static_cast<uint32_t>(pv.triggerInDownscale)} - 1;
  // The field keeps the phase counted from 0 and only the register gets the shifted number: phase
  // 3 is stored as 3 and written as 4. The getter returns the field, so it needs no conversion
  // back.
  if (setField(pv.triggerInDownscalePhase, static_cast<int32_t>(p),
               checkRange(int64_t{p}, 0, highest), throwOnError, [&] {
                 newTriggerGate(pv);
                 // The design counts the selected pulse from 1.
                 write64(applet, inSelectedPulse(), port, uint64_t{p} + 1);
               })) {
    // Counterpart of the call in the divider setter: a higher phase raises the lowest divider that
    // the description node offers.
    updateTriggerinDownscaleLimit(applet, port);
  }
}

bool triggerInPhaseFitsStoredDivider(HandlerContext& applet, int port, int32_t) {
  const PortValues& pv = applet.portValues(port);
  // Tests the two stored values against each other; the unnamed last argument plays no part in the
  // result.
  return phaseFitsDivider(pv.triggerInDownscalePhase, pv.triggerInDownscale);
}

void setTriggerMultiplyPulses(HandlerContext& applet, int port, ParamValue value,
                              bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t n = value.i;
  // Taken before setField is handed the field, so the comparison inside the lambda does not depend
  // on when the field is overwritten.
  const int32_t old = pv.triggerMultiplyPulses;
  const int validation = checkRange(int64_t{n}, 1, kMultiplyPulsesMax);
  setField(pv.triggerMultiplyPulses, n, validation, throwOnError, [&] {
    newTriggerGate(pv);
    // The selected pulse never exceeds the downscale, at every moment.
    const uint32_t u = static_cast<uint32_t>(n);
    // Going from 2 to 5, the downscale rises to 5 first and the selected pulse follows; the
    // reverse order would briefly select pulse 5 of 2. Going from 5 to 2, the selected pulse drops
    // first. With equal counts either order is harmless.
    if (old < n) {
      write(applet, sequenceDownscale(), port, u);
      write(applet, sequenceSelectedPulse(), port, u);
    } else {
      write(applet, sequenceSelectedPulse(), port, u);
      write(applet, sequenceDownscale(), port, u);
    }
    // Comes last, so the clear is issued when both registers already hold the new count.
    write(applet, generatorClearDownscale(), port, 2);
  });
}

void setTriggerInStatsPulseCountClear(HandlerContext& applet, int port, ParamValue value,
                                      bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  // The value is validated and stored but does not reach the register: the write is the same
  // constant for every accepted value.
  setField(pv.triggerInStatsPulseCountClear, v, checkEnum(applyTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    write(applet, inStatsClearPulses(), port, 2);
  });
}

void setTriggerInStatsMinMaxFrequencyClear(HandlerContext& applet, int port, ParamValue value,
                                           bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.triggerInStatsMinMaxFrequencyClear, v, checkEnum(applyTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    // Each clear flips the design value.
    const uint64_t current = read64(applet, inStatsClearMinMax(), port);
    // A current value of 0 writes 1 and anything else writes 0. The read just before is needed
    // because a fixed value would change nothing on the second clear.
    write(applet, inStatsClearMinMax(), port, current == 0 ? 1u : 0u);
  });
}

void setMissingCameraFrameResponseClear(HandlerContext& applet, int port, ParamValue value,
                                        bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.missingCameraFrameResponseClear, v, checkEnum(applyTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    write(applet, clearMissingFrame(), port, 2);
  });
}

// ---------------------------------------------------------------- limit updaters

void updateTriggerinDownscaleLimit(HandlerContext& applet, int port) {
  const PortValues& pv = applet.portValues(port);
  // Publishes the same lower bound that the divider setter enforces: a stored phase of 3 gives a
  // minimum of 4.
  setNodeMinU32(applet, port, FG_TRIGGERIN_DOWNSCALE,
                clampLimit(int64_t{static_cast<uint32_t>(pv.triggerInDownscalePhase)} + 1));
}

void updateTriggerinDownscalePhaseLimit(HandlerContext& applet, int port) {
  const PortValues& pv = applet.portValues(port);
  // A stored divider of 8 gives a maximum phase of 7.
  setNodeMaxU32(applet, port, FG_TRIGGERIN_DOWNSCALE_PHASE,
                clampLimit(int64_t{static_cast<uint32_t>(pv.triggerInDownscale)} - 1));
}

// ---------------------------------------------------------------- getters

void getTriggerInDebounce(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  // Read back from the design rather than from the port's field, so each port reports the setting
  // the shared filter really uses.
  putDouble(out, debounceMicrosOfSteps(read32(applet, debounce(), port)));
}

void getTriggerInSrc(HandlerContext& applet, int port, void* out) {
  // Answers from the stored port values without a design access, as do the getters below up to the
  // statistics.
  getField(applet.portValues(port).triggerInSrc, out);
}
void getTriggerInPolarity(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerInPolarity, out);
}
void getTriggerInBypassSrc(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerInBypassSrc, out);
}
void getTriggerInDownscale(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerInDownscale, out);
}
void getTriggerInDownscalePhase(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerInDownscalePhase, out);
}
void getTriggerMultiplyPulses(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerMultiplyPulses, out);
}
void getTriggerInStatsPulseCountClear(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerInStatsPulseCountClear, out);
}
void getTriggerInStatsMinMaxFrequencyClear(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerInStatsMinMaxFrequencyClear, out);
}
void getMissingCameraFrameResponseClear(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).missingCameraFrameResponseClear, out);
}

void getTriggerInStatsPulseCount(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  designRead(applet, inStatsPulses(), port, out, port, kDesignInt, true);
}

void getTriggerInStatsFrequency(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  // The design measures a period in ticks, and the frequency is derived from it on each read.
  putDouble(out, frequencyOfPeriodTicks(read64(applet, inStatsPeriod(), port)));
}

void getTriggerInStatsMinFrequency(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  // The lowest frequency is the longest period.
  putDouble(out, frequencyOfPeriodTicks(read64(applet, inStatsMaxPeriod(), port)));
}

void getTriggerInStatsMaxFrequency(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  // The shortest period is the highest frequency, so minimum and maximum swap between register and
  // result.
  putDouble(out, frequencyOfPeriodTicks(read64(applet, inStatsMinPeriod(), port)));
}

void getDigIoInput(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  designRead(applet, inputStatus(), port, out, port, kDesignInt, true);
}

void getMissingCameraFrameResponse(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  const uint64_t word = read64(applet, queueStatus(), port);
  // Port 0 uses bit 2 of the status word and port 1 uses bit 5. The mask drops the bits of higher
  // ports, so the result is 0 or 1.
  putInt(out, static_cast<int32_t>((word >> statusBit(port, 2)) & 1u));
}

}  // namespace qx
