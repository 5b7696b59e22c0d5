// The data of applet teak that is its own: its profile, design binding and
// Info.  Its parameters are birch's carried table, built for teak's profile
// (birch/tables/BirchCarried.h); its help texts and other tables are the
// shared whole tables of the area applets.
#ifndef QX_APPLETS_TEAK_TEAK_TABLES_H
#define QX_APPLETS_TEAK_TEAK_TABLES_H

#include "birch/tables/BirchCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace teak {

QX_APPLET_OWN_FUNCTIONS

}  // namespace teak
}  // namespace qx

#endif
