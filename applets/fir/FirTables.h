// The data of applet fir, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.
#ifndef QX_APPLETS_FIR_FIR_TABLES_H
#define QX_APPLETS_FIR_FIR_TABLES_H

#include "alder/tables/AlderCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace fir {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace fir
}  // namespace qx

#endif
