// walnut's carryable tables: parameters and help texts; its other tables are
// the shared whole tables of the area applets.  Their rows name only shared
// handlers, fragments and identifiers, so an applet that carries them
// (qx_add_applet(... CARRIES walnut): yew) compiles nothing of walnut's and
// runs them with its own profile, naming its own handlers through withHandlers.
#ifndef QX_APPLETS_WALNUT_TABLES_WALNUT_CARRIED_H
#define QX_APPLETS_WALNUT_TABLES_WALNUT_CARRIED_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace walnut {

QX_CARRIED_TABLE_FUNCTIONS

}  // namespace walnut
}  // namespace qx

#endif
