// spruce's carryable tables: parameters and help texts; its other tables are
// the shared whole tables of the area applets.  Their rows name only shared
// handlers, fragments and identifiers, so an applet that carries them
// (qx_add_applet(... CARRIES spruce): sumac, teak) compiles nothing of spruce's
// and runs them with its own profile, naming its own handlers through
// withHandlers.
#ifndef QX_APPLETS_SPRUCE_TABLES_SPRUCE_CARRIED_H
#define QX_APPLETS_SPRUCE_TABLES_SPRUCE_CARRIED_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace spruce {

QX_CARRIED_TABLE_FUNCTIONS

}  // namespace spruce
}  // namespace qx

#endif
