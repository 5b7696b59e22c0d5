// Design events that dogwood reports under standard event names: alder's
// table unchanged (the same design events in the same registration order).
#include "DogwoodTables.h"
#include "alder/tables/AlderCarried.h"

namespace qx {
namespace dogwood {

std::vector<EventNameDef> events(const AppletProfile& profile) { return alder::events(profile); }

}  // namespace dogwood
}  // namespace qx
