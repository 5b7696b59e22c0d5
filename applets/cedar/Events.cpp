// The design events cedar reports under standard event names: the event list
// shared by the dual Base area applets.
#include "CedarTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace cedar {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace cedar
}  // namespace qx
