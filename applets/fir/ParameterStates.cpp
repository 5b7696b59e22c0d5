// fir's initial parameter states, per camera port: trigger outputs brought
// into a defined state from the stored selects, and the legacy trigger
// parameters described read-only (they become writable with the legacy mode).
#include <vector>

#include "FirTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace fir {

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return area::areaTriggerStates();
}

}  // namespace fir
}  // namespace qx
