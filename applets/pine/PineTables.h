// The data of applet pine, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  The
// parameter set, help texts, events, configuration keys and parameter states
// are poplar's carryable tables (Applet.cpp names them).
#ifndef QX_APPLETS_PINE_PINE_TABLES_H
#define QX_APPLETS_PINE_PINE_TABLES_H

#include "frame/engine/AppletData.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace pine {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace pine
}  // namespace qx

#endif
