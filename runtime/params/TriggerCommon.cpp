// Conversions, design keys and identifiers shared by the trigger handlers.
#include <algorithm>
#include <cmath>
#include <limits>

#include "params/ParameterIds.h"
#include "params/Trigger.h"
#include "params/TriggerInternal.h"

namespace qx {

// ---------------------------------------------------------------- conversions

uint64_t triggerMinimumPeriod(double rate) {
  // The rate range keeps the quotient between 10 and 2^32 ticks.
  const double ticks = 1.0 / ((rate * 16.0) * 1e-9);
  // The cast drops the fraction before the 9 is subtracted: a rate of 3000 gives 20833.33 ticks,
  // so 20833 - 9 = 20824. The subtraction is unsigned, so a quotient below 9 would wrap to a huge
  // period.
  return static_cast<uint64_t>(ticks) - 9u;
}

// Converts the rate to a period in 16 ns ticks and back. The period stays fractional here, unlike
// in triggerMinimumPeriod, so the result differs from the input only by floating-point rounding
// and the clamp.
double effectiveTriggerRate(double rate) {
  // Without this early return, a rate of 0 would pass through infinity and be clamped to the
  // minimum, and so look valid.
  if (!std::isfinite(rate) || rate <= 0.0) return rate;
  const double actual = 1.0 / (((1.0 / ((rate * 16.0) * 1e-9)) * 16.0) * 1e-9);
  // The round trip can leave the limits by the last bit; a rate re-applied
  // or saved must be taken again.
  return std::min(std::max(actual, kTriggerRateMin), kTriggerRateMax);
}

uint64_t debounceStepsOfMicros(double micros) {
  // One step is 48 ns, and adding 0.5 rounds to the nearest step: 1 us is 20.83 steps and becomes
  // 21, which debounceMicrosOfSteps turns back into 1.008 us. The input must not be negative, as
  // the result is unsigned.
  return static_cast<uint64_t>(micros * 1000.0 / 48.0 + 0.5);
}

double debounceMicrosOfSteps(uint32_t steps) {
  return static_cast<double>(steps) * 16.0 * 3.0 / 1000.0;
}

double frequencyOfPeriodTicks(uint64_t ticks) {
  // A zero period has no finite rate, so the caller gets infinity and must be able to handle it.
  if (ticks == 0) return std::numeric_limits<double>::infinity();
  return 1.0 / (static_cast<double>(ticks) * 16.0 * 1e-9);
}

// Splits a select value into a source, with selectIsInverted giving its polarity. Values 0 to 3
// and 6 to 9 are the plain and inverted forms of sources 0 to 3, 4 and 5 those of source 5, and 10
// and 11 those of source 4. So 7 means source 1, inverted. A value out of range falls back to
// source 0, not inverted.
int32_t selectSourceCode(int32_t select) {
  static const int32_t kSource[12] = {0, 1, 2, 3, 5, 5, 0, 1, 2, 3, 4, 4};
  if (select < 0 || select > 11) return 0;
  return kSource[select];
}

int32_t selectIsInverted(int32_t select) {
  switch (select) {
    case 5: case 6: case 7: case 8: case 9: case 11: return 1;
    default: return 0;
  }
}

namespace trigger {

// ---------------------------------------------------------------- keys

const DesignKey& pulseFormKey(int generator, PulseFormField field) {
  // The columns are indexed by the numeric value of PulseFormField, so their order must match that
  // enum.
  static const DesignKey keys[kPulseFormGenerators][5] = {
#define QX_PFG(n)                                                                      \
  {DesignKey("Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator" #n "_Downscale_Downscale"), \
   DesignKey("Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator" #n "_Downscale_SelectedPulse"), \
   DesignKey("Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator" #n "_Delay_Delay"), \
   DesignKey("Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator" #n "_Width_Width"), \
   DesignKey("Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator" #n "_ClearDownscale_Mode")}
      QX_PFG(0), QX_PFG(1), QX_PFG(2), QX_PFG(3)
#undef QX_PFG
  };
  // Neither index is checked here; the generator must already lie in 0 to kPulseFormGenerators -
  // 1. The reference stays valid because the table is static.
  return keys[generator][static_cast<int>(field)];
}

const DesignKey& ccSelectKey(int line) {
  static const DesignKey keys[kCameraControlLines] = {
      DesignKey("Trigger_TriggerCam_CameraControl_Select0_Select_Select"),
      DesignKey("Trigger_TriggerCam_CameraControl_Select1_Select_Select"),
      DesignKey("Trigger_TriggerCam_CameraControl_Select2_Select_Select"),
      DesignKey("Trigger_TriggerCam_CameraControl_Select3_Select_Select")};
  return keys[line];
}

const DesignKey& ccPolarityKey(int line) {
  static const DesignKey keys[kCameraControlLines] = {
      DesignKey("Trigger_TriggerCam_CameraControl_Select0_Polarity_Invert"),
      DesignKey("Trigger_TriggerCam_CameraControl_Select1_Polarity_Invert"),
      DesignKey("Trigger_TriggerCam_CameraControl_Select2_Polarity_Invert"),
      DesignKey("Trigger_TriggerCam_CameraControl_Select3_Polarity_Invert")};
  return keys[line];
}

const DesignKey& outSelectKey(int line) {
  static const DesignKey keys[kMaxTriggerOutputs] = {
#define QX_OUT(n) DesignKey("Trigger_TriggerCam_TriggerOutput_Select" #n "_Select_Select")
      QX_OUT(0), QX_OUT(1), QX_OUT(2), QX_OUT(3), QX_OUT(4), QX_OUT(5), QX_OUT(6), QX_OUT(7)
#undef QX_OUT
  };
  // The line is not checked; triggerOutputCount never exceeds the table's size, so a loop bounded
  // by it stays inside.
  return keys[line];
}

const DesignKey& outPolarityKey(int line) {
  static const DesignKey keys[kMaxTriggerOutputs] = {
#define QX_OUT(n) DesignKey("Trigger_TriggerCam_TriggerOutput_Select" #n "_Polarity_Invert")
      QX_OUT(0), QX_OUT(1), QX_OUT(2), QX_OUT(3), QX_OUT(4), QX_OUT(5), QX_OUT(6), QX_OUT(7)
#undef QX_OUT
  };
  return keys[line];
}

// ---------------------------------------------------------------- identifiers

int triggerOutputCount(const HandlerContext& applet) {
  const int n = applet.profile().triggerOutputs;
  // A negative count in the profile becomes 0, and one that is too large is cut to the size of the
  // key tables.
  return std::min(std::max(n, 0), kMaxTriggerOutputs);
}

int cameraControlLineCount(const HandlerContext& applet) {
  const int n = applet.profile().cameraControlLines;
  return std::min(std::max(n, 0), kCameraControlLines);
}

int ccSelectId(int line) { return FG_TRIGGERCC_SELECT0 + line; }

int outSelectId(int line) {
  return line < 4 ? FG_TRIGGEROUT_SELECT0 + line : FG_TRIGGEROUT_SELECT4 + (line - 4);
}

int pulseFormId(int generator, PulseFormField field) {
  int offset = 0;
  switch (field) {
    case PulseFormField::Downscale: offset = 0; break;
    case PulseFormField::SelectedPulse: offset = 1; break;
    case PulseFormField::Delay: offset = 2; break;
    case PulseFormField::Width: offset = 3; break;
    case PulseFormField::ClearDownscale: return 0;  // no parameter of its own
  }
  // Each generator takes four consecutive identifiers, so the width of generator 2 is the base
  // plus 4 * 2 + 3 = 11.
  return FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + 4 * generator + offset;
}

// Inverse of pulseFormId for delays and widths only: offset 11 gives generator 2 and Width. On
// false the two outputs are left untouched.
bool pulseTimeOf(int32_t id, int* generator, PulseFormField* field) {
  const int32_t n = id - FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE;
  if (n < 0 || n >= 4 * kPulseFormGenerators || n % 4 < 2) return false;
  *generator = n / 4;
  *field = n % 4 == 2 ? PulseFormField::Delay : PulseFormField::Width;
  return true;
}

// The unsigned comparison refuses a negative phase, which turns into a huge value. Phase 3 fits
// divider 4 but not 3, while phase 0 fits even a divider of 0.
bool phaseFitsDivider(int32_t phase, int32_t divider) {
  const uint32_t p = static_cast<uint32_t>(phase);
  return p == 0 || p < static_cast<uint32_t>(divider);
}

// The rate's getter and the checks of a new downscale, delay or width all use this value, whereas
// checkTriggerPeriod judges a new rate exactly as it was given.
double reportedRate(const PortValues& pv) {
  return effectiveTriggerRate(pv.triggerFramesPerSecond);
}

}  // namespace trigger

int pulseFormGenDownscaleId(int generator) {
  return trigger::pulseFormId(generator, trigger::PulseFormField::Downscale);
}
int pulseFormGenDownscalePhaseId(int generator) {
  return trigger::pulseFormId(generator, trigger::PulseFormField::SelectedPulse);
}
int pulseFormGenDelayId(int generator) {
  return trigger::pulseFormId(generator, trigger::PulseFormField::Delay);
}
int pulseFormGenWidthId(int generator) {
  return trigger::pulseFormId(generator, trigger::PulseFormField::Width);
}
int triggerCcSelectId(int line) { return trigger::ccSelectId(line); }
int triggerOutSelectId(int line) { return trigger::outSelectId(line); }
// Counts from a different base identifier than triggerCcSelectId, so the two are not
// interchangeable.
int ccSelId(int line) { return FG_CCSEL0 + line; }
}  // namespace qx
