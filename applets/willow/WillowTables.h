// The data of applet willow that is its own: its profile, design binding and
// Info.  Its parameters are aspen's carried table, built for willow's profile
// (aspen/tables/AspenCarried.h); its help texts and other tables are the
// shared whole tables of the area applets.
#ifndef QX_APPLETS_WILLOW_WILLOW_TABLES_H
#define QX_APPLETS_WILLOW_WILLOW_TABLES_H

#include "aspen/tables/AspenCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace willow {

QX_APPLET_OWN_FUNCTIONS

}  // namespace willow
}  // namespace qx

#endif
