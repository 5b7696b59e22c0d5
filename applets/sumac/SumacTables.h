// The data of applet sumac that is its own: its profile, design binding and
// Info.  Its parameters are birch's carried table, built for sumac's profile
// (birch/tables/BirchCarried.h); its help texts and other tables are the
// shared whole tables of the area applets.
#ifndef QX_APPLETS_SUMAC_SUMAC_TABLES_H
#define QX_APPLETS_SUMAC_SUMAC_TABLES_H

#include "birch/tables/BirchCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace sumac {

QX_APPLET_OWN_FUNCTIONS

}  // namespace sumac
}  // namespace qx

#endif
