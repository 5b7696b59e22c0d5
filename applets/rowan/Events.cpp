// The design events rowan reports under standard event names: spruce's list
// (one camera, the trigger system in process 1).
#include "RowanTables.h"
#include "spruce/tables/SpruceCarried.h"

namespace qx {
namespace rowan {

TableRef<EventNameDef> events() { return spruce::events(); }

}  // namespace rowan
}  // namespace qx
