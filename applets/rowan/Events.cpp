// The design events rowan reports under standard event names: spruce's list
// (one camera, the trigger system in process 1).
#include "RowanTables.h"
#include "spruce/tables/SpruceCarried.h"

namespace qx {
namespace rowan {

std::vector<EventNameDef> events(const AppletProfile& profile) { return spruce::events(profile); }

}  // namespace rowan
}  // namespace qx
