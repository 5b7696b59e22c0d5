// The design events walnut reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "walnut/tables/WalnutCarried.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace walnut {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace walnut
}  // namespace qx
