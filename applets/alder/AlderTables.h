// The data of applet alder, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  The
// carryable tables live in tables/ (AlderCarried.h).
#ifndef QX_APPLETS_ALDER_ALDER_TABLES_H
#define QX_APPLETS_ALDER_ALDER_TABLES_H

#include "alder/tables/AlderCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace alder {

QX_APPLET_OWN_FUNCTIONS

}  // namespace alder
}  // namespace qx

#endif
