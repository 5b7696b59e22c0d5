// spruce's initial parameter states: the Bayer pattern the offset setters
// re-apply (no design write), trigger outputs brought into a defined state
// from the stored selects, and the legacy trigger parameters described
// read-only (they become writable with the legacy mode).
#include <vector>

#include "spruce/tables/SpruceCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace spruce {

std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile) {
  return joinRows<ParameterStateStep>(
      {area::bayerStates(profile), area::shadingStates(profile), area::areaTriggerStates()});
}

}  // namespace spruce
}  // namespace qx
