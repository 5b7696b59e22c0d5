// The data of applet juniper that is its own: its profile, design binding and
// Info.  Its parameters are rowan's carried table, built for juniper's profile
// (rowan/tables/RowanCarried.h); its help texts and other tables are the
// shared whole tables of the tap-sorting area applets.
#ifndef QX_APPLETS_JUNIPER_JUNIPER_TABLES_H
#define QX_APPLETS_JUNIPER_JUNIPER_TABLES_H

#include "frame/engine/AppletData.h"
#include "rowan/tables/RowanCarried.h"

namespace qx {
namespace juniper {

QX_APPLET_OWN_FUNCTIONS

}  // namespace juniper
}  // namespace qx

#endif
