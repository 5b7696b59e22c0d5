// The design events tupelo reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "TupeloTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace tupelo {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace tupelo
}  // namespace qx
