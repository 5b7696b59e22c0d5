// hazel's initial parameter states, per camera port: trigger outputs brought
// into a defined state from the stored selects, and the legacy trigger
// parameters described read-only (they become writable with the legacy mode).
#include "HazelTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace hazel {

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return area::areaTriggerStates();
}

}  // namespace hazel
}  // namespace qx
