// The design events willow reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "WillowTables.h"
#include "frame/engine/area/AreaEvents.h"

namespace qx {
namespace willow {

TableRef<EventNameDef> events() { return singleAreaCameraEvents(); }

}  // namespace willow
}  // namespace qx
