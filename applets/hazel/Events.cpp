// The design events hazel reports under standard event names: the event list
// shared by the dual Base area applets.
#include "HazelTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace hazel {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace hazel
}  // namespace qx
