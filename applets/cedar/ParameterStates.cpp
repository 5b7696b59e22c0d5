// cedar's initial parameter states, per camera port: the normalisation value
// described read-only, the start-up default gain, trigger outputs brought
// into a defined state from the stored selects, and the legacy trigger
// parameters described read-only (they become writable with the legacy mode).
// The steps that write the hardware are left out for an object started as a
// slave: the hardware then belongs to the master, whose settings stay.
#include <vector>

#include "CedarTables.h"
#include "describe/AccessMode.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace cedar {

namespace {

const ParameterStateStep kOwnStates[] = {
    stateAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly),
    stateDesignU32("Shading_EnableGain_Default_Value", 4096),
};

}  // namespace

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return joinRows<ParameterStateStep>({rowsOf(kOwnStates), area::areaTriggerStates()});
}

}  // namespace cedar
}  // namespace qx
