// Design events that elm reports under standard event names, in the order
// in which the names are registered: each camera port's list once, with no
// second design-name pass and the trigger input events only in port 0's list
// (elm's image numbers its events in this order).
#include <vector>

#include "ElmTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace elm {

std::vector<EventNameDef> events(const AppletProfile&) {
  return joinRows<EventNameDef>({
      area::frameEvents(0),
      area::triggerInputEvents(),
      area::triggerMonitoringEvents(0),
      area::frameEvents(1),
      area::triggerMonitoringEvents(1),
  });
}

}  // namespace elm
}  // namespace qx
