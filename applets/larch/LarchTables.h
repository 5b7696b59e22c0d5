// The data of applet larch, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  The
// carryable tables live in tables/ (LarchCarried.h).
#ifndef QX_APPLETS_LARCH_LARCH_TABLES_H
#define QX_APPLETS_LARCH_LARCH_TABLES_H

#include "frame/engine/AppletData.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace larch {

QX_APPLET_OWN_FUNCTIONS

}  // namespace larch
}  // namespace qx

#endif
