// The design events juniper reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "JuniperTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace juniper {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace juniper
}  // namespace qx
