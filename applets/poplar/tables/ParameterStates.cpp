// poplar's initial parameter states: the normalisation value described
// read-only, the start-up default gain (1.0 in the applet's gain format: 64
// with poplar's six fraction bits), trigger outputs brought into a defined
// state from the stored selects, and the legacy trigger parameters described
// read-only (they become writable with the legacy mode).
#include <vector>

#include "describe/AccessMode.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/Shading.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace poplar {

namespace {

const ParameterStateStep kOwnStates[] = {
    stateAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly),
    stateHardwareCall(writeShadingGainDefault),
};

}  // namespace

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return joinRows<ParameterStateStep>({rowsOf(kOwnStates), area::areaTriggerStates()});
}

}  // namespace poplar
}  // namespace qx
