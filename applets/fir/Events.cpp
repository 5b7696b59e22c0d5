// Design events that fir reports under standard event names, in the order
// in which the names are registered: each camera port's list once, with no
// second design-name pass and the trigger input events only in port 0's list
// (fir's image numbers its events in this order).
#include <vector>

#include "FirTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace fir {

std::vector<EventNameDef> events(const AppletProfile&) {
  return joinRows<EventNameDef>({
      area::frameEvents(0),
      area::triggerInputEvents(),
      area::triggerMonitoringEvents(0),
      area::frameEvents(1),
      area::triggerMonitoringEvents(1),
  });
}

}  // namespace fir
}  // namespace qx
