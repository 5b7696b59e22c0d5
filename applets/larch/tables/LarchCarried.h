// larch's carryable table: its parameter set; its other tables are the shared
// whole tables of the area applets.  It names runtime handlers, shared
// fragments and identifiers only, so it is compiled once (larch_tables) and
// linked by larch and by the applets that carry it (linden, maple), each of
// which brings its own profile and names its own handlers
// (frame/engine/CarriedTables.h).
#ifndef QX_APPLETS_LARCH_TABLES_LARCH_CARRIED_H
#define QX_APPLETS_LARCH_TABLES_LARCH_CARRIED_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace larch {

QX_CARRIED_TABLE_FUNCTIONS

}  // namespace larch
}  // namespace qx

#endif
