// The data of applet dogwood, one function per table (each defined in the
// file of its name), gathered into the applet's definition by Applet.cpp.
// Its parameter set, help texts, events and configuration keys are taken
// from alder's carryable tables (alder/tables/AlderCarried.h).
#ifndef QX_APPLETS_DOGWOOD_DOGWOOD_TABLES_H
#define QX_APPLETS_DOGWOOD_DOGWOOD_TABLES_H

#include <vector>

#include "frame/engine/AppletData.h"

namespace qx {
namespace dogwood {

QX_APPLET_TABLE_FUNCTIONS

// alder's identifiers that dogwood does not have: the shading parameters of
// its camera ports (Parameters.cpp).
const std::vector<int>& alderShadingIds();

}  // namespace dogwood
}  // namespace qx

#endif
