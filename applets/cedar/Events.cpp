// The design events cedar reports under standard event names: the event list
// shared by the dual Base area applets.
#include "CedarTables.h"
#include "frame/engine/area/AreaEvents.h"

namespace qx {
namespace cedar {

TableRef<EventNameDef> events() { return dualAreaCameraEvents(); }

}  // namespace cedar
}  // namespace qx
