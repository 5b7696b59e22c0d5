// The data of applet poplar, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  The
// carryable tables live in tables/ (PoplarCarried.h).
#ifndef QX_APPLETS_POPLAR_POPLAR_TABLES_H
#define QX_APPLETS_POPLAR_POPLAR_TABLES_H

#include "frame/engine/AppletData.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace poplar {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace poplar
}  // namespace qx

#endif
