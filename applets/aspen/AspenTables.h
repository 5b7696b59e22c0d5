// The data of applet aspen, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  The
// carryable table lives in tables/ (AspenCarried.h).
#ifndef QX_APPLETS_ASPEN_ASPEN_TABLES_H
#define QX_APPLETS_ASPEN_ASPEN_TABLES_H

#include "aspen/tables/AspenCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace aspen {

QX_APPLET_OWN_FUNCTIONS

}  // namespace aspen
}  // namespace qx

#endif
