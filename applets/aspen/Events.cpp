// The design events aspen reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "AspenTables.h"
#include "frame/engine/area/AreaEvents.h"

namespace qx {
namespace aspen {

TableRef<EventNameDef> events() { return singleAreaCameraEvents(); }

}  // namespace aspen
}  // namespace qx
