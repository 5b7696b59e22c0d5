// Helpers shared by the trigger handlers: design keys, the gates and the
// small read/write forms every trigger access uses (the operation's camera
// port is always the DMA index, value type 2, raising on).
#ifndef QX_PARAMS_TRIGGER_INTERNAL_H
#define QX_PARAMS_TRIGGER_INTERNAL_H

#include <cstdint>
#include <cstring>

#include "context/AccessMode.h"
#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/Contract.h"
#include "params/LoadScope.h"
#include "params/LoadTiming.h"
#include "params/PortValues.h"
#include "params/Trigger.h"
#include "profile/AppletProfile.h"

namespace qx {
namespace trigger {

constexpr int kDesignInt = 2;  // value type of every trigger design access

// input and statistics
QX_DESIGN_KEY(debounce, "Trigger_TriggerInput_Debounce8_Prescale_Period")
QX_DESIGN_KEY(inputStatus, "Trigger_TriggerInput_InputStatus_Status")
QX_DESIGN_KEY(inputSelect, "Trigger_TriggerCam_InputSelect_Select_Select")
QX_DESIGN_KEY(inputPolarity, "Trigger_TriggerCam_InputSelect_Polarity_Invert")
QX_DESIGN_KEY(bypassSelect, "Trigger_TriggerCam_InputSelect_BypassSelect_Select")
QX_DESIGN_KEY(inDownscale, "Trigger_TriggerCam_Downscale_Downscale_Downscale")
QX_DESIGN_KEY(inSelectedPulse, "Trigger_TriggerCam_Downscale_Downscale_SelectedPulse")
QX_DESIGN_KEY(inDownscaleClear, "Trigger_TriggerCam_Downscale_Clear_Mode")
QX_DESIGN_KEY(sequenceDownscale, "Trigger_TriggerCam_Generators_Sequence_Downscale")
QX_DESIGN_KEY(sequenceSelectedPulse, "Trigger_TriggerCam_Generators_Sequence_SelectedPulse")
QX_DESIGN_KEY(generatorClearDownscale, "Trigger_TriggerCam_Generators_ClearDownscale_Mode")
QX_DESIGN_KEY(inStatsClearPulses, "Trigger_TriggerCam_InputStatistics_ClearPulses_Mode")
QX_DESIGN_KEY(inStatsClearMinMax, "Trigger_TriggerCam_InputStatistics_ClearMinMax_Value")
QX_DESIGN_KEY(inStatsPulses, "Trigger_TriggerCam_InputStatistics_ReadPulses_Status")
QX_DESIGN_KEY(inStatsPeriod, "Trigger_TriggerCam_InputStatistics_ReadPeriod_Status")
QX_DESIGN_KEY(inStatsMaxPeriod, "Trigger_TriggerCam_InputStatistics_ReadMax_Status")
QX_DESIGN_KEY(inStatsMinPeriod, "Trigger_TriggerCam_InputStatistics_ReadMin_Status")
QX_DESIGN_KEY(clearMissingFrame, "Trigger_Monitoring_ClearMissingFrame_Cam_Mode")
QX_DESIGN_KEY(queueStatus, "Trigger_Monitoring_ReadQueueStatus_Status")

// generator and queue
QX_DESIGN_KEY(minimumPeriod, "Trigger_TriggerCam_Generators_Generator_MinimumPeriod_Number")
QX_DESIGN_KEY(queueFullValue, "Trigger_TriggerCam_Generators_Queue_QueueFullValue_Number")
QX_DESIGN_KEY(queueEnabled, "Trigger_TriggerCam_Generators_Queue_QueueEnabled_Select")
QX_DESIGN_KEY(hysteresisOn, "Trigger_TriggerCam_Hysteresis_OnLevel_Number")
QX_DESIGN_KEY(hysteresisOff, "Trigger_TriggerCam_Hysteresis_OffLevel_Number")
QX_DESIGN_KEY(clearOverride, "Trigger_Monitoring_ClearOverrideCam_Mode")
QX_DESIGN_KEY(queueValue, "Trigger_TriggerCam_Generators_QueueValue_Status")
QX_DESIGN_KEY(maximumReached, "Trigger_TriggerCam_Generators_Generator_MaximumReached_Status")
QX_DESIGN_KEY(clearQueuePulse, "Trigger_TriggerCam_Generators_ClearQueuePulse_Mode")
QX_DESIGN_KEY(enableQueue, "Trigger_TriggerCam_Generators_EnableQueue_Select")
QX_DESIGN_KEY(pulseFormEnable, "Trigger_TriggerCam_PulseFormGenerators_Enable_Select")
QX_DESIGN_KEY(selectExternal, "Trigger_TriggerCam_TriggerMode_SelectExternal_Select")
QX_DESIGN_KEY(slaveMode, "Trigger_TriggerCam_Synchronize_SlaveMode_Select")
QX_DESIGN_KEY(resetMissing, "Trigger_Monitoring_CheckForMissingFrame_Cam_ResetMissing_Mode")
QX_DESIGN_KEY(softwareTrigger, "Trigger_TriggerCam_TriggerMode_SoftwareTrigger_Mode")

// outputs
QX_DESIGN_KEY(outStatsSelect, "Trigger_TriggerCam_OutputStatistics_Select_Select")
QX_DESIGN_KEY(outStatsClearPulses, "Trigger_TriggerCam_OutputStatistics_ClearPulses_Mode")
QX_DESIGN_KEY(outStatsPulses, "Trigger_TriggerCam_OutputStatistics_ReadPulses_Status")
QX_DESIGN_KEY(outputEventSelect, "Trigger_TriggerCam_OutputEvent_Select_Select")


// Fields of a pulse-form generator.
enum class PulseFormField { Downscale, SelectedPulse, Delay, Width, ClearDownscale };
const DesignKey& pulseFormKey(int generator, PulseFormField field);
// A pulse-form width's or delay's limits, as its setter checks them.
inline int checkPulseFormTime(PulseFormField field, double micros) {
  return field == PulseFormField::Width ? checkRange(micros, kPulseFormWidthMin, kPulseFormWidthMax)
                                        : checkRange(micros, 0.0, kPulseFormDelayMax);
}
// The trigger rate's limits, as its setter checks them.
inline int checkTriggerRate(double rate) { return checkRange(rate, kTriggerRateMin, kTriggerRateMax); }
// A pulse-form divider's limits beside the phase it holds, as its setter checks them.
inline int checkPulseFormDivider(uint32_t divider, int32_t phase) {
  return checkRange(int64_t{divider}, int64_t{static_cast<uint32_t>(phase)} + 1, kPulseFormDownscaleMax);
}
// Source select and polarity of a camera-control line (0..3) or trigger output (0..7).
const DesignKey& ccSelectKey(int line);
const DesignKey& ccPolarityKey(int line);
const DesignKey& outSelectKey(int line);
const DesignKey& outPolarityKey(int line);

// ---- design access of one port (its own camera port as DMA index)
inline void write(HandlerContext& applet, const DesignKey& key, int port, uint32_t value) {
  designWrite(applet, key, port, &value, port, kDesignInt, true);
}
// A value computed as 64 bits, handed over from a 64-bit cell.
inline void write64(HandlerContext& applet, const DesignKey& key, int port, uint64_t value) {
  designWrite(applet, key, port, &value, port, kDesignInt, true);
}
// A read into a zeroed 64-bit cell.
inline uint64_t read64(HandlerContext& applet, const DesignKey& key, int port) {
  uint64_t cell = 0;
  designRead(applet, key, port, &cell, port, kDesignInt, true);
  return cell;
}
// A read into a zeroed 32-bit cell.
inline uint32_t read32(HandlerContext& applet, const DesignKey& key, int port) {
  uint32_t cell = 0;
  designRead(applet, key, port, &cell, port, kDesignInt, true);
  return cell;
}

// ---- gates
// New trigger parameters: refused while the legacy interface is in force,
// unless a legacy setter drives them.
inline void newTriggerGate(const PortValues& pv) {
  if (pv.triggerLegacyMode == 1 && !pv.legacyMappingActive) raise(kErrInvalidParameter);
}

// ---- output helpers
inline void putInt(void* out, int32_t value) {
  if (out == nullptr) raise(kErrInvalidParameter);
  std::memcpy(out, &value, sizeof value);
}
inline void putDouble(void* out, double value) {
  if (out == nullptr) raise(kErrInvalidParameter);
  std::memcpy(out, &value, sizeof value);
}

// A 32-bit parameter value taken as unsigned.
inline uint32_t asUnsigned(ParamValue value) { return static_cast<uint32_t>(value.i); }

// Number of trigger outputs of a camera, from the applet profile (4 or 8).
int triggerOutputCount(const HandlerContext& applet);
// Number of camera-control lines of a camera, from the applet profile (at
// most kCameraControlLines).
int cameraControlLineCount(const HandlerContext& applet);

// The parameter identifier of camera-control select line (0..3) and of
// trigger output select line (0..7).
int ccSelectId(int line);
int outSelectId(int line);
// Identifiers of a pulse-form generator's four parameters; and the
// generator and field of a delay or width parameter (false: another one).
int pulseFormId(int generator, PulseFormField field);
bool pulseTimeOf(int32_t id, int* generator, PulseFormField* field);
// A divider's phase below it, phase 0 beside any (both as unsigned).
bool phaseFitsDivider(int32_t phase, int32_t divider);

// The fourteen legacy trigger parameters, in the order their access changes.
extern const int kLegacyTriggerGroup[14];

// The bit of a trigger output in the per-line masks of PortValues.
inline uint8_t outputBit(int line) { return static_cast<uint8_t>(1u << line); }

// The design writes of a trigger line of camera `camera` (a camera-control
// line or a trigger output), through DMA index `dma`: its source select and
// its polarity flag, each noted in the camera's PortValues::triggerLines
// once written.
enum class TriggerLineKind : uint8_t { CameraControl, Output };
void writeLineSource(HandlerContext& applet, int camera, TriggerLineKind kind, int line,
                     uint32_t source, int dma);
void writeLinePolarity(HandlerContext& applet, int camera, TriggerLineKind kind, int line,
                       uint32_t inverted, int dma);

// During a configuration load, gives a resting trigger output the polarity
// flag of `select`'s idle level and marks it as brought to rest by the load.
// With `anew` false, only an output the load brought to rest already, and
// only where the flag changes.  A line the digital output holds keeps its
// level while a port is in the legacy interface; outside a load nothing
// happens.
void restOutputForLoad(HandlerContext& applet, int port, int line, int32_t select, bool anew);

// Whether a port of the applet is in the legacy interface.  A load switches
// every port's interface before it gives any port its other values, so from
// then on this is what the load leaves.
bool anyPortInLegacyInterface(HandlerContext& applet);

// During a configuration load (`load`: its marks on `camera`), the level (0
// or 1) that the digital output of a legacy port loaded before `camera` gives
// that camera's output `line`, or -1 where no such port drives it.
int earlierDigitalOutputLevel(HandlerContext& applet, const LoadScope& load, int camera, int line);

// The trigger-output select setter; `switchingOn` as the outputs' switch-on
// re-applies the stored select.
void setTriggerOutSelectAs(HandlerContext& applet, int port, int line, ParamValue value,
                           bool throwOnError, bool switchingOn);

// The two forms of a rate a load's timing check judges a time against
// (see TriggerGenerator.cpp): the file's, in its 12 digits, beside which a
// time the file holds as it was set is taken as a set takes it; and one the
// port held, which stands as it was set.
enum class RateForm : uint8_t { InFileDigits, AsSet };
// Whether a pulse-form generator's time (microseconds) fits the period of
// `rate` at its downscale as a load's timing checks judge it: the times a
// set can leave (see TriggerGenerator.cpp).
bool timeFitsPeriod(double rate, int32_t downscale, double micros, TimeForm form);
// The same for a generator's width and delay as a set's check judges them:
// below the period, or the times a set can leave while the applet object's
// mode says so (HandlerContext::timesAsLeft).
bool pulseFitsPeriod(const HandlerContext& applet, double rate, int32_t downscale, double width, double delay,
                     TimeForm widthForm = TimeForm::AsRun, TimeForm delayForm = TimeForm::AsRun);
// A pulse-form time of a port in the legacy interface that a legacy time
// maps onto (the exposure, the exsync or the strobe delay) and holds, in
// whole ticks: the legacy time as it was set and how a load's timing check
// takes it (false: none, the time is the design's).
bool legacyTimeOf(const PortValues& pv, int generator, PulseFormField field, double micros,
                  double* legacy, TimeForm* form);
// During a configuration load, before its interface switch (step 1a of
// frame/engine/ConfigList.h): the pulse-form time a refused one goes back
// to, the switch's where the file switches the interface or an earlier load
// owes it (PortValues::timesOwedToSwitch), else what the design holds (the
// port's: nothing is written yet); throws a code where the design cannot be
// read.
double heldPulseTime(HandlerContext& applet, int port, int generator, PulseFormField field);
// And, there, the divider a generator's timing checks divide by: the stored
// one where its setter's range takes it, else the one held (the switch's
// where the file switches the interface, else the design's).  Throws as
// heldPulseTime.
int32_t keptDivider(HandlerContext& applet, int port, int generator);
// The pulse-form time an interface switch leaves, the rate and a divider.
double switchPulseTime(int generator, PulseFormField field);
// A pulse-form time's bit of PortValues::timesOwedToSwitch.
inline uint8_t pulseTimeBit(int generator, PulseFormField field) {
  return static_cast<uint8_t>(1u << (2 * generator + (field == PulseFormField::Width ? 1 : 0)));
}
double switchTriggerRate();
int32_t switchPulseFormDivider();
// Step 1a: notes in `kept` whether a set of each legacy time fits `rate` on
// every generator it maps onto, at the dividers noted there, the time taken
// as a set takes it beside a rate in the file's digits, exactly beside one
// that stands as it was set.
void judgeLegacyTimes(const PortValues& pv, LoadTiming& kept, double rate, RateForm rateForm);
// In a legacy port: a legacy time that does not fit on every generator it
// maps onto is judged on those it stands in, where the port's values show it
// as the switch left it (the exposure on generator 0 alone).
void judgeLegacyTimesWhereTheyStand(const PortValues& pv, LoadTiming& kept, double rate, RateForm rateForm);
// There: whether a set of the exposure fits `rate`, as
// judgeLegacyTimesWhereTheyStand judges it; and its verdict in `kept`.
bool exposureFits(const PortValues& pv, const LoadTiming& kept, double rate);
bool& exposureVerdict(LoadTiming& kept);
// Whether a legacy time maps onto a pulse-form time of a port in the legacy
// interface; and, where one does, whether a set of it takes it at the rate
// `kept` judged it at (in its range, and fitting there).
bool legacyTimeOnto(const PortValues& pv, int generator, PulseFormField field, const LoadTiming& kept,
                    bool* taken);
// The delay and width setters of a pulse-form generator; `form` is how a
// load's timing check takes the new time (the parameters' own setters: as
// the design runs it).
void setTriggerPulseFormGenTime(HandlerContext& applet, int port, int generator,
                                PulseFormField field, ParamValue value, bool throwOnError,
                                TimeForm form);

// The stored rate as the hardware runs it (the rate getter's answer).
double reportedRate(const PortValues& pv);

// True for the modes whose generator takes its events from the trigger queue
// (external, software and synchronised), not running free.
bool triggerEventsFromQueue(int32_t mode);
// The minimum period (ticks) the generator runs at with the stored values:
// the shortest where nothing but the queue paces it (the legacy interface
// outside grabber control, a queue-fed mode with the queue off), else the
// stored rate's.
uint64_t minimumPeriodOf(const PortValues& pv);
// Writes that period.
void applyMinimumPeriod(HandlerContext& applet, int port);
// Whether the minimum period last written is the one the port's values give.
bool minimumPeriodHeld(const PortValues& pv);
// What each trigger line of the port carries as last written, with the
// marks beside it (whether the outputs rest, which lines the digital output
// holds and which the running load rested, none outside a load), and each
// line back to what `kept` holds where a write since changed it, the marks
// first; throws the first failing write's code.
PortValues::TriggerLinesKept triggerLinesAsTheyStand(HandlerContext& applet, int port);
void bringTriggerLinesBack(HandlerContext& applet, int port, const PortValues::TriggerLinesKept& kept);
// Writes the stored queue mode of a port whose stored mode is fed by the
// queue: off, the shortest minimum period (minimumPeriodOf), a queue of one
// and the queue disabled; on, the minimum period of the stored rate (through
// the rate setter), the full queue and the queue enabled.
void applyTriggerQueue(HandlerContext& applet, int port);

}  // namespace trigger
}  // namespace qx

#endif
