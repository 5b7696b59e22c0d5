// The data of applet teak, one function per table, gathered into the
// applet's definition by Applet.cpp.  The parameter set, help texts, events,
// configuration keys and parameter states are spruce's carried tables
// (Carried.cpp); the rest is teak's own, each in the file of its name.
#ifndef QX_APPLETS_TEAK_TEAK_TABLES_H
#define QX_APPLETS_TEAK_TEAK_TABLES_H

#include "frame/engine/AppletData.h"
#include "spruce/tables/SpruceCarried.h"

namespace qx {
namespace teak {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace teak
}  // namespace qx

#endif
