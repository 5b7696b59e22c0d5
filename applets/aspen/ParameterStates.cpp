// aspen's initial parameter states: trigger outputs brought into a defined
// state from the stored selects, and the legacy trigger parameters described
// read-only (they become writable with the legacy mode).  No shading, so no
// default gain and no normalisation node.
#include <vector>

#include "AspenTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace aspen {

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return area::areaTriggerStates();
}

}  // namespace aspen
}  // namespace qx
