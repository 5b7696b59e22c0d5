// birch's initial parameter states, per camera port: the normalisation value
// described read-only, the start-up default gain of the three colours, trigger
// outputs brought into a defined state from the stored selects, and the legacy
// trigger parameters described read-only (they become writable with the
// legacy mode).  The steps that write the hardware are left out for an object
// started as a slave: the hardware then belongs to the master, whose settings
// stay.
#include <iterator>

#include "BirchTables.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace qx {
namespace birch {

namespace {

constexpr int32_t kReadOnly = 1;

// Gain 1.0 of each colour: three bytes of 64 (6 fraction bits).
constexpr int32_t kUnityGainRgb = 0x404040;

const ParameterStateStep kStates[] = {
    stateAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly),
    stateDesignU64("Shading_EnableGain_Default_Value", kUnityGainRgb),
    stateHardwareCall(resetTriggerOutputs),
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

}  // namespace

TableRef<ParameterStateStep> parameterStates() { return {kStates, std::size(kStates)}; }

}  // namespace birch
}  // namespace qx
