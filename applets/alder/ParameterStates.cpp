// alder's initial parameter states, per camera port: the Bayer pattern the
// offset setters re-apply, the normalisation value described read-only, the
// start-up default gain (1.0 with twelve fraction bits), the trigger outputs
// brought into a defined state from the stored selects, and the legacy
// trigger parameters described read-only (they become writable with the
// legacy mode).
#include <vector>

#include "AlderTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace alder {

std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile) {
  return joinRows<ParameterStateStep>(
      {area::bayerStates(profile), area::shadingStates(profile), area::areaTriggerStates()});
}

}  // namespace alder
}  // namespace qx
