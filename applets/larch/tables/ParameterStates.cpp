// larch's initial parameter states, in this order: the Bayer pattern the
// offset setters re-apply, the normalisation value described read-only, the
// start-up default gain (1.0 with twelve fraction bits), the trigger outputs
// brought into a defined state from the stored selects, and the legacy
// trigger parameters described read-only (they become writable with the
// legacy mode).
#include <vector>

#include "describe/AccessMode.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "larch/tables/LarchCarried.h"
#include "params/Bayer.h"
#include "params/ParameterIds.h"

namespace qx {
namespace larch {

namespace {

const ParameterStateStep kOwnStates[] = {
    stateCall(resetAppliedBayerPattern),
    stateAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly),
    stateDesignU32("Shading_EnableGain_Default_Value", 4096),
};

}  // namespace

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return joinRows<ParameterStateStep>({rowsOf(kOwnStates), area::areaTriggerStates()});
}

}  // namespace larch
}  // namespace qx
