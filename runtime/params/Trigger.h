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
#include "params/LoadTiming.h"
#include "params/PortValues.h"

namespace qx {

// ---- limits and constants
// The fixed limits below are both the setters' checks and the limits the
// description publishes.  Times are in microseconds.
constexpr double kTriggerRateMin = 0.01455191522836685;  // Hz, a period of 2^32 ticks
constexpr double kTriggerRateMax = 6250000.0;            // Hz, a period of 10 ticks
constexpr int kTriggerQueueDepth = 2040;
// Queue fill levels that raise and end the fill-level event.
constexpr int64_t kFillLevelThresholdMin = 2;
constexpr int64_t kFillLevelThresholdMax = 2047;
// Input: debounce time (2 to 63 steps of 48 ns), downscale, pulse multiplier.
constexpr double kDebounceMin = 0.096;
constexpr double kDebounceMax = 3.024;
constexpr int64_t kTriggerInDownscaleMax = UINT32_MAX;
constexpr int64_t kMultiplyPulsesMax = 65535;
// Pulse-form generators: downscale, delay and width.
constexpr int64_t kPulseFormDownscaleMax = 7;
constexpr double kPulseFormDelayMax = 3.4e7;
constexpr double kPulseFormWidthMin = 1.0;
constexpr double kPulseFormWidthMax = 6.8e7;
// Legacy parameters: exposure (in steps of 10), exsync and strobe delays,
// prescaler, and the two bits of the digital output.
constexpr int64_t kExposureMin = 10;
constexpr int64_t kExposureMax = 124990;
constexpr int64_t kExposureStep = 10;
constexpr double kLegacyDelayMax = 10230.0;
constexpr double kPrescalerMin = 0.032;
constexpr double kPrescalerMax = 1048.56;
constexpr int64_t kDigIoOutputMax = 3;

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
// Delay or width in 16 ns ticks of a time in microseconds, rounded (a time
// below zero wraps as the 64-bit register would hold it; one past the
// register's range, or no number, gives its largest value).
inline uint64_t triggerTicksOfMicros(double micros) {
  const double ticks = micros * 1000.0 * 0.0625 + 0.5;
  if (ticks > -9.2e18 && ticks < 9.2e18) return static_cast<uint64_t>(static_cast<int64_t>(ticks));
  if (ticks >= 0.0 && ticks < 18446744073709551616.0) return static_cast<uint64_t>(ticks);
  return UINT64_MAX;
}
inline double triggerMicrosOfTicks(uint64_t ticks) { return static_cast<double>(ticks) * 16.0 / 1000.0; }
// Debounce steps of 48 ns of a time in microseconds, rounded; and back.
uint64_t debounceStepsOfMicros(double micros);
double debounceMicrosOfSteps(uint32_t steps);
// Frequency in Hz of a period in 16 ns ticks (0 ticks: infinity).
double frequencyOfPeriodTicks(uint64_t ticks);
// Design source code and polarity of an output select value (0..11).
int32_t selectSourceCode(int32_t select);
int32_t selectIsInverted(int32_t select);

// ---- timing checks of one port; true when the timing fits the trigger period
// How a configuration load's timing check takes a new time: as the design
// runs it (a pulse-form time of the file, which holds the design's
// read-back), as given (a legacy delay, which the file holds as it was set
// in 12 digits, and which a set checks unrounded), or exactly (the legacy
// exposure, whole microseconds, which the file holds as it stands; in a
// legacy port every width is the exposure's mapping, which the width's own
// check takes so as the rate's does).  Outside the applet object's mode for
// the times a set can leave (HandlerContext::timesAsLeft) every time is
// checked as given.
enum class TimeForm : uint8_t { AsRun, AsGiven, Exact };
bool checkTriggerPeriod(HandlerContext& applet, int port, double newRate);
bool checkPulseFormGenDownscale(HandlerContext& applet, int port, int generator,
                                uint32_t newDownscale);
bool checkPulseFormGenDelay(HandlerContext& applet, int port, int generator, double newDelay,
                            TimeForm form = TimeForm::AsRun);
bool checkPulseFormGenWidth(HandlerContext& applet, int port, int generator, double newWidth,
                            TimeForm form = TimeForm::AsRun);
// Step 1a of a configuration load (ConfigList.h), once per port in the state
// the file gives it: notes in `kept` the dividers the load keeps (the stored
// one where its setter's range takes it, else the one held), whether it
// keeps the stored rate (the file's: where it runs beside the time the load
// leaves in each pulse-form time's place), the rate it keeps (else the one
// the port held as the load began, the switch's where the file switches the
// interface) and each time's verdict.  False where the design cannot be
// read: the load then judges none of the port's times and rate, and keeps
// those it held.
bool keepLoadTiming(HandlerContext& applet, int port, LoadTiming& kept);
// What the load asks there of a pulse-form delay or width (parameter `id`),
// as `kept` notes it: whether it fits the period of the rate the port stores
// at the divider the load keeps, as a load's timing check takes it.  A time
// that does not is refused where the load keeps the stored rate; elsewhere
// it meets its setter.
bool pulseTimeFitsFile(HandlerContext& applet, int port, int32_t id, const LoadTiming& kept);
// Whether the delay or width the port stores fits the period of the rate the
// port stores at its generator's downscale, as a load's timing check takes
// it (a refused trigger group's put-back asks it).
bool pulseTimeFitsStored(HandlerContext& applet, int port, int32_t id);
// Whether the phase of a pulse-form generator's divider (parameter `id`), or
// of the trigger input's, that the port stores lies below the divider the
// port stores (phase 0 beside any: a set gives no divider below 1).  A load
// asks it with the file's values stored, where the legacy interface drives
// those rows one by one.
bool pulseFormPhaseFitsStoredDivider(HandlerContext& applet, int port, int32_t id);
bool triggerInPhaseFitsStoredDivider(HandlerContext& applet, int port, int32_t id);
// And of the rate: in the legacy interface, whose sets reach no pulse-form
// time, whether the load keeps the stored rate; in the new interface the
// rate meets its setter.
bool rateFitsFile(HandlerContext& applet, int port, int32_t id, const LoadTiming& kept);

// ---- trigger actions of one port (every failing design write is thrown)
void applyTriggerModeTransition(HandlerContext& applet, int port, int32_t oldMode,
                                int32_t oldState, int32_t newMode, int32_t newState);
void enableTriggerOutputs(HandlerContext& applet, int port, bool on);
void enableTriggerGenerator(HandlerContext& applet, int port, bool on);
// The start-up state of a port's trigger outputs, in three steps that the
// parameter states run each on its own (a failing write ends only its own
// step): park the outputs at a constant level, stop the trigger generator,
// then write the outputs again from the selects stored in the value block.
void parkTriggerOutputs(HandlerContext& applet, int port);
void stopTriggerGenerator(HandlerContext& applet, int port);
void reapplyTriggerOutputs(HandlerContext& applet, int port);
void restartTriggerGenerator(HandlerContext& applet, int port);
void resetTriggerPulseCounters(HandlerContext& applet, int port);
void clearTriggerInDownscale(HandlerContext& applet, int port);
void clearGeneratorDownscale(HandlerContext& applet, int port);
void writeTriggerSelectExternal(HandlerContext& applet, int port, bool on);
void writeSynchronizeSlaveMode(HandlerContext& applet, int port, bool on);
void writePulseFormGeneratorsEnable(HandlerContext& applet, int port, bool on);
void enableTriggerParameterAccess(HandlerContext& applet, int port);
void enableExternalTriggerParameterAccess(HandlerContext& applet, int port);

// Start-up state of a port's trigger system, run once after the description
// tree exists: outputs parked, generator held, outputs applied from the stored
// selects, legacy parameters read-only.  Throws the first failing write's
// code; the caller decides whether to go on.
void initTriggerStates(HandlerContext& applet, int port);

// ---- indexed families: one handler pair serves every row of a family, told
// the row's index (a generator or line the applet does not have is -2070)
// Pulse-form generator g (0..3): downscale, downscale phase, delay, width.
void setTriggerPulseFormGenDownscale(HandlerContext& applet, int port, int generator,
                                     ParamValue value, bool throwOnError);
void getTriggerPulseFormGenDownscale(HandlerContext& applet, int port, int generator, void* out);
void setTriggerPulseFormGenDownscalePhase(HandlerContext& applet, int port, int generator,
                                          ParamValue value, bool throwOnError);
void getTriggerPulseFormGenDownscalePhase(HandlerContext& applet, int port, int generator,
                                          void* out);
void setTriggerPulseFormGenDelay(HandlerContext& applet, int port, int generator,
                                 ParamValue value, bool throwOnError);
void getTriggerPulseFormGenDelay(HandlerContext& applet, int port, int generator, void* out);
void setTriggerPulseFormGenWidth(HandlerContext& applet, int port, int generator,
                                 ParamValue value, bool throwOnError);
void getTriggerPulseFormGenWidth(HandlerContext& applet, int port, int generator, void* out);
void updatePulseFormGenDownscaleLimit(HandlerContext& applet, int port, int generator);
void updatePulseFormGenDownscalePhaseLimit(HandlerContext& applet, int port, int generator);
// Camera-control line (0..3) and trigger output (0..3 or 0..7) selects.
void setTriggerCcSelect(HandlerContext& applet, int port, int line, ParamValue value,
                        bool throwOnError);
void getTriggerCcSelect(HandlerContext& applet, int port, int line, void* out);
void setTriggerOutSelect(HandlerContext& applet, int port, int line, ParamValue value,
                         bool throwOnError);
void getTriggerOutSelect(HandlerContext& applet, int port, int line, void* out);
// Legacy camera-control line select (0..3).
void setCcSel(HandlerContext& applet, int port, int line, ParamValue value, bool throwOnError);
void getCcSel(HandlerContext& applet, int port, int line, void* out);

// Identifiers of the families' rows.
int pulseFormGenDownscaleId(int generator);       // FG_TRIGGER_PULSEFORMGEN<g>_DOWNSCALE
int pulseFormGenDownscalePhaseId(int generator);  // FG_TRIGGER_PULSEFORMGEN<g>_DOWNSCALE_PHASE
int pulseFormGenDelayId(int generator);           // FG_TRIGGER_PULSEFORMGEN<g>_DELAY
int pulseFormGenWidthId(int generator);           // FG_TRIGGER_PULSEFORMGEN<g>_WIDTH
int triggerCcSelectId(int line);                  // FG_TRIGGERCC_SELECT<n>
int triggerOutSelectId(int line);                 // FG_TRIGGEROUT_SELECT<n>
int ccSelId(int line);                            // FG_CCSEL<n>

// Trigger input and statistics.
void setTriggerInDebounce(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInDebounce(HandlerContext& applet, int port, void* out);
void setTriggerInSrc(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInSrc(HandlerContext& applet, int port, void* out);
void setTriggerInPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInPolarity(HandlerContext& applet, int port, void* out);
void setTriggerInBypassSrc(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInBypassSrc(HandlerContext& applet, int port, void* out);
void setTriggerInDownscale(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInDownscale(HandlerContext& applet, int port, void* out);
void setTriggerInDownscalePhase(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInDownscalePhase(HandlerContext& applet, int port, void* out);
void setTriggerMultiplyPulses(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerMultiplyPulses(HandlerContext& applet, int port, void* out);
void setTriggerInStatsPulseCountClear(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInStatsPulseCountClear(HandlerContext& applet, int port, void* out);
void setTriggerInStatsMinMaxFrequencyClear(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerInStatsMinMaxFrequencyClear(HandlerContext& applet, int port, void* out);
void setMissingCameraFrameResponseClear(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getMissingCameraFrameResponseClear(HandlerContext& applet, int port, void* out);
void getTriggerInStatsPulseCount(HandlerContext& applet, int port, void* out);
void getTriggerInStatsFrequency(HandlerContext& applet, int port, void* out);
void getTriggerInStatsMinFrequency(HandlerContext& applet, int port, void* out);
void getTriggerInStatsMaxFrequency(HandlerContext& applet, int port, void* out);
void getDigIoInput(HandlerContext& applet, int port, void* out);
void getMissingCameraFrameResponse(HandlerContext& applet, int port, void* out);
void updateTriggerinDownscaleLimit(HandlerContext& applet, int port);
void updateTriggerinDownscalePhaseLimit(HandlerContext& applet, int port);

// Trigger generator and queue.
void setTriggerFramesPerSecond(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerFramesPerSecond(HandlerContext& applet, int port, void* out);
void setTriggerQueueMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerQueueMode(HandlerContext& applet, int port, void* out);
void setTriggerQueueFillLevelEventOnThreshold(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerQueueFillLevelEventOnThreshold(HandlerContext& applet, int port, void* out);
void setTriggerQueueFillLevelEventOffThreshold(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerQueueFillLevelEventOffThreshold(HandlerContext& applet, int port, void* out);
void setTriggerExceededPeriodLimitsClear(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerExceededPeriodLimitsClear(HandlerContext& applet, int port, void* out);
void getTriggerQueueFillLevel(HandlerContext& applet, int port, void* out);
void getTriggerExceededPeriodLimits(HandlerContext& applet, int port, void* out);
void updateSendsoftwaretriggerLimit(HandlerContext& applet, int port);

// Trigger output statistics and the output event.
void setTriggerOutStatsSource(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutStatsSource(HandlerContext& applet, int port, void* out);
void setTriggerOutStatsPulseCountClear(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutStatsPulseCountClear(HandlerContext& applet, int port, void* out);
void setTriggerOutputEventSelect(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerOutputEventSelect(HandlerContext& applet, int port, void* out);
void getTriggerOutStatsPulseCount(HandlerContext& applet, int port, void* out);

// Area trigger mode and trigger state.
// A configuration load notes what each trigger line of a port carries as its
// load begins (source and polarity, and whether the outputs rest, which lines
// the digital output holds and which the load rested), and where it puts the
// trigger group back, brings every line back to that (the setters put back
// leave them as their transitions do: off after an Async Stop the load
// reached, on with the selects a start from the file's state wrote).  Throw
// the first failing write's code; the marks are back before any write.
void keepTriggerLines(HandlerContext& applet, int port);
void restoreTriggerLines(HandlerContext& applet, int port);
// Around a caller's set while such a restore is still owed (a failing board
// call cut it short; the next load runs it again): what the set writes of a
// line, and the marks it changes, are what the restore then brings back, so
// the restore brings back only what no set wrote since.
void watchTriggerLines(HandlerContext& applet, int port);
void followTriggerLines(HandlerContext& applet, int port);
void setAreaTriggerMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getAreaTriggerMode(HandlerContext& applet, int port, void* out);
void setTriggerState(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerState(HandlerContext& applet, int port, void* out);

// Software trigger.
void setSendSoftwareTrigger(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getSendSoftwareTrigger(HandlerContext& applet, int port, void* out);
void getSoftwareTriggerIsBusy(HandlerContext& applet, int port, void* out);
void getSoftwareTriggerQueueFillLevel(HandlerContext& applet, int port, void* out);

// Legacy trigger parameters.
void setTriggerLegacyMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerLegacyMode(HandlerContext& applet, int port, void* out);
// Opens (or closes again) the new trigger setters of a port in the legacy
// interface, as a legacy setter does while it maps its value onto them (the
// port's legacy mapping mark): a configuration load gives them the values
// of the state the mapping left.  While open, a trigger-output select
// leaves a line the digital output holds at its level, as the mapping does.
void driveNewTriggerParameters(HandlerContext& applet, int port, bool open);
// The switch-again step of the legacy mode's configuration row (step 1b of
// ConfigList.h).  A port in the new interface is left as it is: a load sets
// each of its values whole.
void switchLegacyInterfaceAgain(HandlerContext& applet, int port);
// The hooks of a legacy row in a configuration load, for the legacy value
// `id`: the four of its mapping (ConfigList.h's RowMapping, whose step 7
// tells what the load does with them) and its timing check of step 1a.
bool legacyMappingHeld(HandlerContext& applet, int port, int32_t id);
bool legacyValueBackToSwitch(HandlerContext& applet, int port, int32_t id);
void legacyRecordFollowsValues(HandlerContext& applet, int port, int32_t id);
void legacyRecordPutBack(HandlerContext& applet, int port, int32_t id);
// Whether a set of the value the port stores passes the timing checks of the
// pulse-form generators it maps onto, at the rate and dividers the load
// keeps, as `kept` notes it (keepLoadTiming).
bool legacyValueFitsTiming(HandlerContext& applet, int port, int32_t id, const LoadTiming& kept);
// Whether the legacy time the port stores fits, on each generator it maps
// onto, the rate and downscale the port stores (those it held), as a set
// checks it.
bool legacyTimeFitsStored(HandlerContext& applet, int port, int32_t id);
// Whether a legacy time maps onto the pulse-form time of parameter `id`
// (every width, the delays of generators 0 and 1).
bool legacyTimeMapsOnto(int32_t id);
// A load's step 3b: the pulse-form time of parameter `id`, refused by the
// file's timing, takes the mapping of the legacy time that maps onto it as
// the port's values hold it, where that time stands in its place (else it
// keeps what the switch left); a width where step 1a takes the rate before
// the exposure maps takes the width held there (LoadScope), beside which the
// rate's setter then takes the rate.
void legacyTimeMapsAgain(HandlerContext& applet, int port, int32_t id);
void setTriggerMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTriggerMode(HandlerContext& applet, int port, void* out);
void setExsyncOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getExsyncOn(HandlerContext& applet, int port, void* out);
void setFlashOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getFlashOn(HandlerContext& applet, int port, void* out);
void setExposure(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getExposure(HandlerContext& applet, int port, void* out);
void setExsyncDelay(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getExsyncDelay(HandlerContext& applet, int port, void* out);
void setExsyncPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getExsyncPolarity(HandlerContext& applet, int port, void* out);
void setStrobePulseDelay(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getStrobePulseDelay(HandlerContext& applet, int port, void* out);
void setFlashPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getFlashPolarity(HandlerContext& applet, int port, void* out);
void setPrescaler(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getPrescaler(HandlerContext& applet, int port, void* out);
void setDigIoOutput(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getDigIoOutput(HandlerContext& applet, int port, void* out);

}  // namespace qx

#endif
