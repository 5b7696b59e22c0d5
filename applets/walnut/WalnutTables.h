// The data of applet walnut, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  The
// carryable tables are in tables/ (WalnutCarried.h); the design paths, Info and
// profile are walnut's alone.  Its other tables are the shared whole tables of
// the area applets, built for walnut's profile.
#ifndef QX_APPLETS_WALNUT_WALNUT_TABLES_H
#define QX_APPLETS_WALNUT_WALNUT_TABLES_H

#include "frame/engine/AppletData.h"
#include "walnut/tables/WalnutCarried.h"

namespace qx {
namespace walnut {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace walnut
}  // namespace qx

#endif
