// The data of applet rowan, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  The
// carryable table lives in tables/ (RowanCarried.h).
#ifndef QX_APPLETS_ROWAN_ROWAN_TABLES_H
#define QX_APPLETS_ROWAN_ROWAN_TABLES_H

#include "frame/engine/AppletData.h"
#include "rowan/tables/RowanCarried.h"

namespace qx {
namespace rowan {

QX_APPLET_OWN_FUNCTIONS

}  // namespace rowan
}  // namespace qx

#endif
