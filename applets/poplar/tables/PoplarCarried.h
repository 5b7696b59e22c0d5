// poplar's carryable tables: its parameter set, help texts, event names,
// configuration keys, parameter states, defaults and description.  They name
// runtime handlers and identifiers only, so they are compiled once
// (poplar_tables) and linked by poplar and by the applets that carry them,
// each of which brings its own profile and names its own handlers
// (frame/engine/CarriedTables.h).
#ifndef QX_APPLETS_POPLAR_TABLES_POPLAR_CARRIED_H
#define QX_APPLETS_POPLAR_TABLES_POPLAR_CARRIED_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace poplar {

QX_CARRIED_TABLE_FUNCTIONS

}  // namespace poplar
}  // namespace qx

#endif
