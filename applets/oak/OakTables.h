// The data of applet oak, one function per table (each defined in the file of
// its name), gathered into the applet's definition by Applet.cpp.
#ifndef QX_APPLETS_OAK_OAK_TABLES_H
#define QX_APPLETS_OAK_OAK_TABLES_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace oak {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace oak
}  // namespace qx

#endif
