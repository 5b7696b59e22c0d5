// The design events hazel reports under standard event names: the event list
// shared by the dual Base area applets.
#include "HazelTables.h"
#include "frame/engine/area/AreaEvents.h"

namespace qx {
namespace hazel {

TableRef<EventNameDef> events() { return dualAreaCameraEvents(); }

}  // namespace hazel
}  // namespace qx
