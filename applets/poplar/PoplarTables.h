// The data of applet poplar that is its own: its profile, design binding and
// Info.  Its parameters are birch's carried table, built for poplar's profile
// (birch/tables/BirchCarried.h); its help texts and other tables are the
// shared whole tables of the area applets, its defaults those that keep the
// dead-pixel switch at its initial value (area::keptDeadPixelAreaDefaults).
#ifndef QX_APPLETS_POPLAR_POPLAR_TABLES_H
#define QX_APPLETS_POPLAR_POPLAR_TABLES_H

#include "birch/tables/BirchCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace poplar {

QX_APPLET_OWN_FUNCTIONS

}  // namespace poplar
}  // namespace qx

#endif
