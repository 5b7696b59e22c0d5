// Design events that alder reports under standard event names, in the order
// in which the names are registered: each camera port's list once, with no
// second design-name pass and the trigger input events only in port 0's list
// (alder's image numbers its events in this order).
#include <vector>

#include "alder/tables/AlderCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace alder {

std::vector<EventNameDef> events(const AppletProfile& profile) {
  const area::AreaLayout layout = area::areaLayoutOf(profile);
  return joinRows<EventNameDef>({
      area::frameEvents(layout, 0),
      area::triggerInputEvents(layout),
      area::triggerMonitoringEvents(layout, 0),
      area::frameEvents(layout, 1),
      area::triggerMonitoringEvents(layout, 1),
  });
}

}  // namespace alder
}  // namespace qx
