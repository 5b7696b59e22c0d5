// dogwood's initial parameter states, per camera port: the Bayer pattern the
// offset setters re-apply, trigger outputs brought into a defined state from
// the stored selects, and the legacy trigger parameters described read-only
// (they become writable with the legacy mode).
#include <vector>

#include "DogwoodTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace dogwood {

std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile) {
  return joinRows<ParameterStateStep>(
      {area::bayerStates(profile), area::shadingStates(profile), area::areaTriggerStates()});
}

}  // namespace dogwood
}  // namespace qx
