// cedar's initial parameter states, per camera port: the normalisation value
// described read-only, the start-up default gain, trigger outputs brought
// into a defined state from the stored selects, and the legacy trigger
// parameters described read-only (they become writable with the legacy mode).
// The steps that write the hardware are left out for an object started as a
// slave: the hardware then belongs to the master, whose settings stay.
#include <iterator>

#include "CedarTables.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace qx {
namespace cedar {

namespace {

constexpr int32_t kReadOnly = 1;

const ParameterStateStep kStates[] = {
    stateAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly),
    stateDesignU32("Shading_EnableGain_Default_Value", 4096),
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

}  // namespace cedar
}  // namespace qx
