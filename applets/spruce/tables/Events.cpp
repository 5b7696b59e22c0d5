// The design events spruce reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "spruce/tables/SpruceCarried.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace spruce {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace spruce
}  // namespace qx
