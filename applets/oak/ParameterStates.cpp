// oak's initial parameter states: the normalisation value described
// read-only, the start-up default gain of the three colours (1.0 in each
// colour's 16-bit field), trigger outputs brought into a defined state from
// the stored selects, and the legacy trigger parameters described read-only
// (they become writable with the legacy mode).
#include <vector>

#include "OakTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace oak {

std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile) {
  return joinRows<ParameterStateStep>(
      {area::bayerStates(profile), area::shadingStates(profile), area::areaTriggerStates()});
}

}  // namespace oak
}  // namespace qx
