// The data of applet spruce that is its own: its profile, design binding and
// Info.  Its parameters are birch's carried table, built for spruce's profile
// (birch/tables/BirchCarried.h); its help texts and other tables are the
// shared whole tables of the area applets.
#ifndef QX_APPLETS_SPRUCE_SPRUCE_TABLES_H
#define QX_APPLETS_SPRUCE_SPRUCE_TABLES_H

#include "birch/tables/BirchCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace spruce {

QX_APPLET_OWN_FUNCTIONS

}  // namespace spruce
}  // namespace qx

#endif
