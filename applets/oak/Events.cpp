// The design events oak reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "OakTables.h"
#include "frame/engine/area/AreaEvents.h"

namespace qx {
namespace oak {

TableRef<EventNameDef> events() { return singleAreaCameraEvents(); }

}  // namespace oak
}  // namespace qx
