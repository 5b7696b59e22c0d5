// The data of applet linden that is its own: its profile, design binding and
// Info.  Its parameters are larch's carried table, built for linden's profile
// (larch/tables/LarchCarried.h); its help texts and other tables are the
// shared whole tables of the area applets.
#ifndef QX_APPLETS_LINDEN_LINDEN_TABLES_H
#define QX_APPLETS_LINDEN_LINDEN_TABLES_H

#include "frame/engine/AppletData.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace linden {

QX_APPLET_OWN_FUNCTIONS

}  // namespace linden
}  // namespace qx

#endif
