// The design events tupelo reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "TupeloTables.h"
#include "frame/engine/area/AreaEvents.h"

namespace qx {
namespace tupelo {

TableRef<EventNameDef> events() { return singleAreaCameraEvents(); }

}  // namespace tupelo
}  // namespace qx
