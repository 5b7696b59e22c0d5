// The design events larch reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "frame/engine/area/AreaTables.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace larch {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace larch
}  // namespace qx
