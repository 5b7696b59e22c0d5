// The design events ginkgo reports under standard event names: the event list
// shared by the dual Base area applets.
#include "GinkgoTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace ginkgo {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  return area::areaCameraEvents(area::areaLayoutOf(profile));
}

}  // namespace ginkgo
}  // namespace qx
