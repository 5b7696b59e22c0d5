// The standard event names of the area applets.  Two cameras: the list of
// camera port 0 (its frame, overflow and monitoring events and the sixteen
// trigger input events), a pass that enters the design names again, then the
// list of camera port 1 (its own events and the trigger input events again).
// One camera: port 0's list alone, with the trigger system's own process.
#ifndef QX_FRAME_ENGINE_AREA_AREA_EVENTS_H
#define QX_FRAME_ENGINE_AREA_AREA_EVENTS_H

#include "frame/engine/AppletTables.h"

namespace qx {

TableRef<EventNameDef> dualAreaCameraEvents();
TableRef<EventNameDef> singleAreaCameraEvents();

}  // namespace qx

#endif
