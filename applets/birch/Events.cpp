// The design events birch reports under standard event names: the event list
// shared by the dual Base area applets.
#include "BirchTables.h"
#include "frame/engine/area/AreaEvents.h"

namespace qx {
namespace birch {

TableRef<EventNameDef> events() { return dualAreaCameraEvents(); }

}  // namespace birch
}  // namespace qx
