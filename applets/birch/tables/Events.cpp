// The design events birch reports under standard event names: the event list
// shared by the dual Base area applets.
#include "birch/tables/BirchCarried.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace birch {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace birch
}  // namespace qx
