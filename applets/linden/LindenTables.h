// The data of applet linden, one function per table, gathered into the
// applet's definition by Applet.cpp.  The parameter set, help texts, events,
// configuration keys and parameter states are larch's carried tables
// (Carried.cpp); the rest is linden's own, each in the file of its name.
#ifndef QX_APPLETS_LINDEN_LINDEN_TABLES_H
#define QX_APPLETS_LINDEN_LINDEN_TABLES_H

#include "frame/engine/AppletData.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace linden {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace linden
}  // namespace qx

#endif
