// The design events poplar reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "frame/engine/area/AreaTables.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace poplar {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace poplar
}  // namespace qx
