// The design events willow reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "WillowTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace willow {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace willow
}  // namespace qx
