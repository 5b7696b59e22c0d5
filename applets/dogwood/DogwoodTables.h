// The data of applet dogwood, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  Its
// parameter set is alder's with the tap-sorting stage, for dogwood's profile;
// it reports alder's event names (alder/tables/AlderCarried.h); its other
// tables are the shared whole tables of the tap-sorting area applets.
#ifndef QX_APPLETS_DOGWOOD_DOGWOOD_TABLES_H
#define QX_APPLETS_DOGWOOD_DOGWOOD_TABLES_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace dogwood {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace dogwood
}  // namespace qx

#endif
