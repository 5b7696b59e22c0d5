// The per-port area trigger system: trigger input and statistics, trigger
// generator with queue and pulse-form generators, trigger outputs and
// camera-control selects, area trigger mode and trigger state with their
// transitions, the software trigger and the legacy trigger parameters that
// drive all of it through the new setters.
//
// One implementation serves every applet: the number of cameras and trigger
// outputs comes from the applet profile (two cameras with four outputs each,
// or one camera with eight outputs).
//
// Every setter and getter has the handler shape of Handler.h and follows the
// rules of Contract.h.  Setters of the new trigger parameters (all but the
// rate, the input source and polarity and the software trigger) refuse with
// -2070 while the port's legacy mode is on, unless a legacy setter drives
// them; legacy setters refuse with -2070 while the legacy mode is off.
#ifndef QX_PARAMS_TRIGGER_H
#define QX_PARAMS_TRIGGER_H

#include <cstdint>

#include "params/Handler.h"

namespace qx {

// ---- limits and constants
constexpr double kTriggerRateMin = 0.01455191522836685;  // Hz, a period of 2^32 ticks
constexpr double kTriggerRateMax = 6250000.0;            // Hz, a period of 10 ticks
constexpr int kTriggerQueueDepth = 2040;
constexpr int kCameraControlLines = 4;

// Trigger mode and state values.
enum : int32_t {
  ATM_GENERATOR = 1,
  ATM_EXTERNAL = 2,
  ATM_SYNCHRONIZED = 3,
  ATM_SOFTWARE = 4,
};
enum : int32_t {
  TS_ACTIVE = 0,
  TS_ASYNC_STOP = 1,
  TS_SYNC_STOP = 2,
};

// ---- pure conversions (16 ns trigger ticks, 48 ns debounce steps)
// Minimum-period register value of a rate: trunc(1 / (f x 16 ns)) - 9.
uint64_t triggerMinimumPeriod(double rate);
// The rate as the hardware runs it: taken through the period and back
// without truncation, kept inside the accepted rate range so that it can be
// applied again (and loaded again from a saved file).
double effectiveTriggerRate(double rate);
// Delay or width in 16 ns ticks of a time in microseconds, rounded.
uint64_t triggerTicksOfMicros(double micros);
double triggerMicrosOfTicks(uint64_t ticks);
// Debounce steps of 48 ns of a time in microseconds, rounded; and back.
uint64_t debounceStepsOfMicros(double micros);
double debounceMicrosOfSteps(uint32_t steps);
// Frequency in Hz of a period in 16 ns ticks (0 ticks: infinity).
double frequencyOfPeriodTicks(uint64_t ticks);
// Design source code and polarity of an output select value (0..11).
int32_t selectSourceCode(int32_t select);
int32_t selectIsInverted(int32_t select);

// ---- timing checks of one port; true when the timing fits the trigger period
bool checkTriggerPeriod(FgQeWrapperImpl& applet, int port, double newRate);
bool checkPulseFormGenDownscale(FgQeWrapperImpl& applet, int port, int generator,
                                uint32_t newDownscale);
bool checkPulseFormGenDelay(FgQeWrapperImpl& applet, int port, int generator, double newDelay);
bool checkPulseFormGenWidth(FgQeWrapperImpl& applet, int port, int generator, double newWidth);

// ---- trigger actions of one port (every failing design write is thrown)
void applyTriggerModeTransition(FgQeWrapperImpl& applet, int port, int32_t oldMode,
                                int32_t oldState, int32_t newMode, int32_t newState);
void enableTriggerOutputs(FgQeWrapperImpl& applet, int port, bool on);
void enableTriggerGenerator(FgQeWrapperImpl& applet, int port, bool on);
// The start-up state of a port's trigger outputs, in three steps that the
// parameter states run each on its own (a failing write ends only its own
// step): park the outputs at a constant level, stop the trigger generator,
// then write the outputs again from the selects stored in the value block.
void parkTriggerOutputs(FgQeWrapperImpl& applet, int port);
void stopTriggerGenerator(FgQeWrapperImpl& applet, int port);
void reapplyTriggerOutputs(FgQeWrapperImpl& applet, int port);
void restartTriggerGenerator(FgQeWrapperImpl& applet, int port);
void resetTriggerPulseCounters(FgQeWrapperImpl& applet, int port);
void clearTriggerInDownscale(FgQeWrapperImpl& applet, int port);
void clearGeneratorDownscale(FgQeWrapperImpl& applet, int port);
void writeTriggerSelectExternal(FgQeWrapperImpl& applet, int port, bool on);
void writeSynchronizeSlaveMode(FgQeWrapperImpl& applet, int port, bool on);
void writePulseFormGeneratorsEnable(FgQeWrapperImpl& applet, int port, bool on);
void enableTriggerParameterAccess(FgQeWrapperImpl& applet, int port);
void enableExternalTriggerParameterAccess(FgQeWrapperImpl& applet, int port);

// Start-up state of a port's trigger system, run once after the description
// tree exists: outputs parked, generator held, outputs applied from the stored
// selects, legacy parameters read-only.  Throws the first failing write's
// code; the caller decides whether to go on.
void initTriggerStates(FgQeWrapperImpl& applet, int port);

// ---- indexed forms behind the named handlers
void setTriggerPulseFormGenDownscale(FgQeWrapperImpl& applet, int port, int generator,
                                     ParamValue value, bool throwOnError);
void setTriggerPulseFormGenDownscalePhase(FgQeWrapperImpl& applet, int port, int generator,
                                          ParamValue value, bool throwOnError);
void setTriggerPulseFormGenDelay(FgQeWrapperImpl& applet, int port, int generator,
                                 ParamValue value, bool throwOnError);
void setTriggerPulseFormGenWidth(FgQeWrapperImpl& applet, int port, int generator,
                                 ParamValue value, bool throwOnError);
void updatePulseFormGenDownscaleLimit(FgQeWrapperImpl& applet, int port, int generator);
void updatePulseFormGenDownscalePhaseLimit(FgQeWrapperImpl& applet, int port, int generator);
void setTriggerCcSelect(FgQeWrapperImpl& applet, int port, int line, ParamValue value,
                        bool throwOnError);
void setTriggerOutSelect(FgQeWrapperImpl& applet, int port, int line, ParamValue value,
                         bool throwOnError);
void setCcSel(FgQeWrapperImpl& applet, int port, int line, ParamValue value, bool throwOnError);

// Trigger input and statistics.
void setTriggerInDebounce(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInDebounce(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerInSrc(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInSrc(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerInPolarity(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInPolarity(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerInBypassSrc(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInBypassSrc(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerInDownscale(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInDownscale(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerInDownscalePhase(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInDownscalePhase(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerMultiplyPulses(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerMultiplyPulses(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerInStatsPulseCountClear(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInStatsPulseCountClear(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerInStatsMinMaxFrequencyClear(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInStatsMinMaxFrequencyClear(FgQeWrapperImpl& applet, int port, void* out);
void setMissingCameraFrameResponseClear(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getMissingCameraFrameResponseClear(FgQeWrapperImpl& applet, int port, void* out);
void getTriggerInStatsPulseCount(FgQeWrapperImpl& applet, int port, void* out);
void getTriggerInStatsFrequency(FgQeWrapperImpl& applet, int port, void* out);
void getTriggerInStatsMinFrequency(FgQeWrapperImpl& applet, int port, void* out);
void getTriggerInStatsMaxFrequency(FgQeWrapperImpl& applet, int port, void* out);
void getDigIoInput(FgQeWrapperImpl& applet, int port, void* out);
void getMissingCameraFrameResponse(FgQeWrapperImpl& applet, int port, void* out);
void updateTriggerinDownscaleLimit(FgQeWrapperImpl& applet, int port);
void updateTriggerinDownscalePhaseLimit(FgQeWrapperImpl& applet, int port);

// Trigger generator, queue and pulse-form generators.
void setTriggerFramesPerSecond(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerFramesPerSecond(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerQueueMode(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerQueueMode(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerQueueFillLevelEventOnThreshold(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerQueueFillLevelEventOnThreshold(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerQueueFillLevelEventOffThreshold(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerQueueFillLevelEventOffThreshold(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerExceededPeriodLimitsClear(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerExceededPeriodLimitsClear(FgQeWrapperImpl& applet, int port, void* out);
void getTriggerQueueFillLevel(FgQeWrapperImpl& applet, int port, void* out);
void getTriggerExceededPeriodLimits(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen0Downscale(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen0Downscale(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen0DownscalePhase(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen0DownscalePhase(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen0Delay(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen0Delay(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen0Width(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen0Width(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen1Downscale(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen1Downscale(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen1DownscalePhase(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen1DownscalePhase(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen1Delay(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen1Delay(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen1Width(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen1Width(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen2Downscale(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen2Downscale(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen2DownscalePhase(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen2DownscalePhase(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen2Delay(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen2Delay(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen2Width(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen2Width(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen3Downscale(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen3Downscale(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen3DownscalePhase(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen3DownscalePhase(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen3Delay(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen3Delay(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerPulseFormGen3Width(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerPulseFormGen3Width(FgQeWrapperImpl& applet, int port, void* out);
void updateSendsoftwaretriggerLimit(FgQeWrapperImpl& applet, int port);
void updatePulseFormGen0DownscaleLimit(FgQeWrapperImpl& applet, int port);
void updatePulseFormGen0DownscalePhaseLimit(FgQeWrapperImpl& applet, int port);
void updatePulseFormGen1DownscaleLimit(FgQeWrapperImpl& applet, int port);
void updatePulseFormGen1DownscalePhaseLimit(FgQeWrapperImpl& applet, int port);
void updatePulseFormGen2DownscaleLimit(FgQeWrapperImpl& applet, int port);
void updatePulseFormGen2DownscalePhaseLimit(FgQeWrapperImpl& applet, int port);
void updatePulseFormGen3DownscaleLimit(FgQeWrapperImpl& applet, int port);
void updatePulseFormGen3DownscalePhaseLimit(FgQeWrapperImpl& applet, int port);

// Trigger outputs and camera-control selects (outputs 4 to 7 exist on applets with eight trigger outputs).
void setTriggerCcSelect0(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerCcSelect0(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerCcSelect1(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerCcSelect1(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerCcSelect2(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerCcSelect2(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerCcSelect3(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerCcSelect3(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerOutSelect0(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutSelect0(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerOutSelect1(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutSelect1(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerOutSelect2(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutSelect2(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerOutSelect3(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutSelect3(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerOutSelect4(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutSelect4(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerOutSelect5(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutSelect5(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerOutSelect6(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutSelect6(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerOutSelect7(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutSelect7(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerOutStatsSource(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutStatsSource(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerOutStatsPulseCountClear(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutStatsPulseCountClear(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerOutputEventSelect(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutputEventSelect(FgQeWrapperImpl& applet, int port, void* out);
void getTriggerOutStatsPulseCount(FgQeWrapperImpl& applet, int port, void* out);

// Area trigger mode and trigger state.
void setAreaTriggerMode(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getAreaTriggerMode(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerState(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerState(FgQeWrapperImpl& applet, int port, void* out);

// Software trigger.
void setSendSoftwareTrigger(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getSendSoftwareTrigger(FgQeWrapperImpl& applet, int port, void* out);
void getSoftwareTriggerIsBusy(FgQeWrapperImpl& applet, int port, void* out);
void getSoftwareTriggerQueueFillLevel(FgQeWrapperImpl& applet, int port, void* out);

// Legacy trigger parameters.
void setTriggerLegacyMode(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerLegacyMode(FgQeWrapperImpl& applet, int port, void* out);
void setTriggerMode(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getTriggerMode(FgQeWrapperImpl& applet, int port, void* out);
void setExsyncOn(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getExsyncOn(FgQeWrapperImpl& applet, int port, void* out);
void setFlashOn(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getFlashOn(FgQeWrapperImpl& applet, int port, void* out);
void setExposure(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getExposure(FgQeWrapperImpl& applet, int port, void* out);
void setExsyncDelay(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getExsyncDelay(FgQeWrapperImpl& applet, int port, void* out);
void setExsyncPolarity(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getExsyncPolarity(FgQeWrapperImpl& applet, int port, void* out);
void setStrobePulseDelay(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getStrobePulseDelay(FgQeWrapperImpl& applet, int port, void* out);
void setFlashPolarity(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getFlashPolarity(FgQeWrapperImpl& applet, int port, void* out);
void setPrescaler(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getPrescaler(FgQeWrapperImpl& applet, int port, void* out);
void setCcSel0(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getCcSel0(FgQeWrapperImpl& applet, int port, void* out);
void setCcSel1(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getCcSel1(FgQeWrapperImpl& applet, int port, void* out);
void setCcSel2(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getCcSel2(FgQeWrapperImpl& applet, int port, void* out);
void setCcSel3(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getCcSel3(FgQeWrapperImpl& applet, int port, void* out);
void setDigIoOutput(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getDigIoOutput(FgQeWrapperImpl& applet, int port, void* out);

}  // namespace qx

#endif
