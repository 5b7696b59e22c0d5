// The design events ginkgo reports under standard event names: the event list
// shared by the dual Base area applets.
#include "GinkgoTables.h"
#include "frame/engine/area/AreaEvents.h"

namespace qx {
namespace ginkgo {

TableRef<EventNameDef> events() { return dualAreaCameraEvents(); }

}  // namespace ginkgo
}  // namespace qx
