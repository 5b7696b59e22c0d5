// The design events spruce reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "spruce/tables/SpruceCarried.h"
#include "frame/engine/area/AreaEvents.h"

namespace qx {
namespace spruce {

TableRef<EventNameDef> events() { return singleAreaCameraEvents(); }

}  // namespace spruce
}  // namespace qx
