// The design events aspen reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "AspenTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace aspen {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace aspen
}  // namespace qx
