// The design events poplar reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "frame/engine/area/AreaEvents.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace poplar {

TableRef<EventNameDef> events() { return singleAreaCameraEvents(); }

}  // namespace poplar
}  // namespace qx
