// The data of applet ginkgo that is its own: its profile, design binding and
// Info.  Its parameters are birch's carried table, built for ginkgo's profile
// (birch/tables/BirchCarried.h); its help texts and other tables are the
// shared whole tables of the area applets.
#ifndef QX_APPLETS_GINKGO_GINKGO_TABLES_H
#define QX_APPLETS_GINKGO_GINKGO_TABLES_H

#include "birch/tables/BirchCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace ginkgo {

QX_APPLET_OWN_FUNCTIONS

}  // namespace ginkgo
}  // namespace qx

#endif
