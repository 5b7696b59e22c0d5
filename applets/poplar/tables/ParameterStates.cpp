// poplar's initial parameter states: the normalisation value described
// read-only, the start-up default gain (1.0 in the profile's gain format: 64
// with poplar's six fraction bits), trigger outputs brought into a defined
// state from the stored selects, and the legacy trigger parameters described
// read-only (they become writable with the legacy mode).
#include <vector>

#include "poplar/tables/PoplarCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace poplar {

std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile) {
  return joinRows<ParameterStateStep>(
      {area::bayerStates(profile), area::shadingStates(profile), area::areaTriggerStates()});
}

}  // namespace poplar
}  // namespace qx
