// The data of applet dogwood, one function per table (each defined in the
// file of its name), gathered into the applet's definition by Applet.cpp.
// Its parameter set, events and configuration keys are taken from alder's
// carryable tables (alder/tables/AlderCarried.h), built for dogwood's profile.
#ifndef QX_APPLETS_DOGWOOD_DOGWOOD_TABLES_H
#define QX_APPLETS_DOGWOOD_DOGWOOD_TABLES_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace dogwood {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace dogwood
}  // namespace qx

#endif
