// The data of applet maple, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  Its
// parameters, help texts, events, configuration keys and parameter states are
// larch's (larch/tables); the design paths, defaults, description, Info and
// profile are maple's own.
#ifndef QX_APPLETS_MAPLE_MAPLE_TABLES_H
#define QX_APPLETS_MAPLE_MAPLE_TABLES_H

#include "frame/engine/AppletData.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace maple {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace maple
}  // namespace qx

#endif
