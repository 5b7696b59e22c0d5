// walnut's carryable tables: parameters, help texts, events, configuration
// keys, parameter states, defaults and description.  Their rows name only
// shared handlers and identifiers, so an applet that carries them
// (qx_add_applet(... CARRIES walnut)) compiles nothing of walnut's and runs
// them with its own profile, naming its own handlers through withHandlers.
#ifndef QX_APPLETS_WALNUT_TABLES_WALNUT_CARRIED_H
#define QX_APPLETS_WALNUT_TABLES_WALNUT_CARRIED_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace walnut {

QX_CARRIED_TABLE_FUNCTIONS

}  // namespace walnut
}  // namespace qx

#endif
