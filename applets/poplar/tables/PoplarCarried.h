// poplar's carryable tables: its parameter set, help texts, configuration keys,
// defaults and description (with the noise filter); its events and parameter
// states are the shared whole tables of the area applets.  They name runtime
// handlers, shared fragments and identifiers only, so they are compiled once
// (poplar_tables) and linked by poplar and by the applets that carry them
// (pine), each of which brings its own profile and names its own handlers
// (frame/engine/CarriedTables.h).
#ifndef QX_APPLETS_POPLAR_TABLES_POPLAR_CARRIED_H
#define QX_APPLETS_POPLAR_TABLES_POPLAR_CARRIED_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace poplar {

QX_CARRIED_TABLE_FUNCTIONS
std::vector<DefaultStep> defaults(const AppletProfile& profile);                // Defaults.cpp
std::vector<DescriptionRow> description(const AppletProfile& profile);          // Description.cpp
std::vector<ConfigKey> configKeys(const AppletProfile& profile);                // ConfigList.cpp

}  // namespace poplar
}  // namespace qx

#endif
