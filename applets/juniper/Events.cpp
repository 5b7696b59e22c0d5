// The design events juniper reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "JuniperTables.h"
#include "frame/engine/area/AreaEvents.h"

namespace qx {
namespace juniper {

TableRef<EventNameDef> events() { return singleAreaCameraEvents(); }

}  // namespace juniper
}  // namespace qx
