// The data of applet maple that is its own: its profile, design binding and
// Info.  Its parameters are larch's carried table, built for maple's profile
// (larch/tables/LarchCarried.h); its help texts and other tables are the
// shared whole tables of the area applets.
#ifndef QX_APPLETS_MAPLE_MAPLE_TABLES_H
#define QX_APPLETS_MAPLE_MAPLE_TABLES_H

#include "frame/engine/AppletData.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace maple {

QX_APPLET_OWN_FUNCTIONS

}  // namespace maple
}  // namespace qx

#endif
