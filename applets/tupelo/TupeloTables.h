// The data of applet tupelo, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.
#ifndef QX_APPLETS_TUPELO_TUPELO_TABLES_H
#define QX_APPLETS_TUPELO_TUPELO_TABLES_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace tupelo {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace tupelo
}  // namespace qx

#endif
