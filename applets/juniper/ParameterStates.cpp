// juniper's initial parameter states: the normalisation value described
// read-only, the start-up default gain (1.0 with twelve fraction bits),
// trigger outputs brought into a defined state from the stored selects, and
// the legacy trigger parameters described read-only (they become writable
// with the legacy mode).  Each step is guarded on its own: a failing write
// does not leave the legacy group described as writable.
#include <vector>

#include "JuniperTables.h"
#include "describe/AccessMode.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace juniper {

namespace {

const ParameterStateStep kOwnStates[] = {
    stateAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly),
    stateDesignU32("Shading_EnableGain_Default_Value", 4096),
};

}  // namespace

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return joinRows<ParameterStateStep>({rowsOf(kOwnStates), area::areaTriggerStates()});
}

}  // namespace juniper
}  // namespace qx
