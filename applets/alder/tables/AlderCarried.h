// alder's carryable tables: its parameter set and event names (in
// alder's own order); its other tables are the shared whole tables of the area
// applets.  They name runtime handlers, shared fragments and identifiers only,
// so they are compiled once (alder_tables) and linked by alder and by the
// applets that take them over: for the event names, dogwood, elm and fir.
// Each brings its own profile.
#ifndef QX_APPLETS_ALDER_TABLES_ALDER_CARRIED_H
#define QX_APPLETS_ALDER_TABLES_ALDER_CARRIED_H

#include <vector>

#include "frame/engine/AppletData.h"

namespace qx {
namespace alder {

QX_CARRIED_TABLE_FUNCTIONS
std::vector<EventNameDef> events(const AppletProfile& profile);  // Events.cpp

}  // namespace alder
}  // namespace qx

#endif
