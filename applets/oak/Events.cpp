// The design events oak reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "OakTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace oak {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace oak
}  // namespace qx
