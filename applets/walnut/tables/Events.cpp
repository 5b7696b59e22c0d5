// The design events walnut reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "walnut/tables/WalnutCarried.h"
#include "frame/engine/area/AreaEvents.h"

namespace qx {
namespace walnut {

TableRef<EventNameDef> events() { return singleAreaCameraEvents(); }

}  // namespace walnut
}  // namespace qx
