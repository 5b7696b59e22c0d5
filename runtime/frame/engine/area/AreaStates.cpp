// The initial parameter states the area applets share.
#include <cstdint>

#include "context/AccessMode.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/Bayer.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"
#include "profile/AppletProfile.h"

namespace qx {
namespace area {

namespace {

std::vector<ParameterStateStep> bayerStates(const AppletProfile& profile) {
  if (!profile.hasBayer) return {};
  return {stateCall(resetAppliedBayerPattern)};
}

std::vector<ParameterStateStep> shadingStates(const AppletProfile& profile) {
  if (!profile.hasShading) return {};
  static const char kDefaultGain[] = "Shading_EnableGain_Default_Value";
  // Gain 1.0 in the coefficients' fixed point.  One plane takes it as a
  // 32-bit value; three interleaved planes as one 64-bit value with a field
  // of the sample width per colour (the bits above the third field clear).
  const uint64_t one = uint64_t{1} << profile.shadingGainFractionBits;
  uint64_t gain = 0;
  for (int channel = 0; channel < profile.shadingChannels; ++channel)
    gain |= one << (channel * profile.shadingSampleBits);
  return {
      stateAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly),
      profile.shadingChannels == 1 ? stateDesignU32(kDefaultGain, static_cast<uint32_t>(gain))
                                   : stateDesignU64(kDefaultGain, gain),
  };
}

std::vector<ParameterStateStep> areaTriggerStates() {
  return {
      // Three steps: a failing write in one does not keep the others from
      // running (the generator is stopped even when an output cannot be
      // parked, the outputs are applied even when the generator write fails).
      stateHardwareCall(parkTriggerOutputs),
      stateHardwareCall(stopTriggerGenerator),
      stateHardwareCall(reapplyTriggerOutputs),
      stateAccess(FG_TRIGGERMODE, kReadOnly),
      stateAccess(FG_EXSYNCON, kReadOnly),
      stateAccess(FG_FLASHON, kReadOnly),
      stateAccess(FG_EXPOSURE, kReadOnly),
      stateAccess(FG_EXSYNCDELAY, kReadOnly),
      stateAccess(FG_EXSYNCPOLARITY, kReadOnly),
      stateAccess(FG_STROBEPULSEDELAY, kReadOnly),
      stateAccess(FG_FLASH_POLARITY, kReadOnly),
      stateAccess(FG_PRESCALER, kReadOnly),
      stateAccess(FG_CCSEL0, kReadOnly),
      stateAccess(FG_CCSEL1, kReadOnly),
      stateAccess(FG_CCSEL2, kReadOnly),
      stateAccess(FG_CCSEL3, kReadOnly),
      stateAccess(FG_DIGIO_OUTPUT, kReadOnly),
  };
}

}  // namespace

std::vector<ParameterStateStep> areaParameterStates(const AppletProfile& profile) {
  return joinRows<ParameterStateStep>({bayerStates(profile), shadingStates(profile), areaTriggerStates()});
}

}  // namespace area
}  // namespace qx
