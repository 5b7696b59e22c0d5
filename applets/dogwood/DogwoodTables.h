// The data of applet dogwood, one function per table (each defined in the
// file of its name), gathered into the applet's definition by Applet.cpp.
// Its parameter set and configuration keys are built on alder's carryable
// tables (alder/tables/AlderCarried.h) for dogwood's profile, and it reports
// alder's event names; its parameter states are the shared whole table of
// the area applets.
#ifndef QX_APPLETS_DOGWOOD_DOGWOOD_TABLES_H
#define QX_APPLETS_DOGWOOD_DOGWOOD_TABLES_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace dogwood {

QX_APPLET_TABLE_FUNCTIONS
std::vector<DefaultStep> defaults(const AppletProfile& profile);              // Defaults.cpp
std::vector<DescriptionRow> description(const AppletProfile& profile);        // Description.cpp

}  // namespace dogwood
}  // namespace qx

#endif
