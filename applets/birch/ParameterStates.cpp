// birch's initial parameter states, per camera port: the normalisation value
// described read-only, the start-up default gain of the three colours, trigger
// outputs brought into a defined state from the stored selects, and the legacy
// trigger parameters described read-only (they become writable with the
// legacy mode).  The steps that write the hardware are left out for an object
// started as a slave: the hardware then belongs to the master, whose settings
// stay.
#include <vector>

#include "BirchTables.h"
#include "describe/AccessMode.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace birch {

namespace {

// Gain 1.0 of each colour: three bytes of 64 (6 fraction bits).
constexpr int32_t kUnityGainRgb = 0x404040;

const ParameterStateStep kOwnStates[] = {
    stateAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly),
    stateDesignU64("Shading_EnableGain_Default_Value", kUnityGainRgb),
};

}  // namespace

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return joinRows<ParameterStateStep>({rowsOf(kOwnStates), area::areaTriggerStates()});
}

}  // namespace birch
}  // namespace qx
