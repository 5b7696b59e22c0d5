// The design events larch reports under standard event names: the list of
// its one camera, with the trigger system in process 1.
#include "frame/engine/area/AreaEvents.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace larch {

TableRef<EventNameDef> events() { return singleAreaCameraEvents(); }

}  // namespace larch
}  // namespace qx
