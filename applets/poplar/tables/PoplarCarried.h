// poplar's carryable tables: its parameter set, help texts, event names,
// configuration keys and parameter states.  They name runtime handlers and
// identifiers only, so they are compiled once (poplar_tables) and linked by
// poplar and by the applets that carry them, each of which brings its own
// profile and names its own handlers (frame/engine/CarriedTables.h).
#ifndef QX_APPLETS_POPLAR_TABLES_POPLAR_CARRIED_H
#define QX_APPLETS_POPLAR_TABLES_POPLAR_CARRIED_H

#include <vector>

#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/Defaults.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"
#include "params/AppletProfile.h"

namespace qx {
namespace poplar {

std::vector<ParameterDef> parameters(const AppletProfile& profile);            // Parameters.cpp
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile);              // HelpTexts.cpp
std::vector<EventNameDef> events(const AppletProfile& profile);                // Events.cpp
std::vector<ConfigKey> configKeys(const AppletProfile& profile);               // ConfigList.cpp
std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile); // ParameterStates.cpp
std::vector<DefaultStep> defaults(const AppletProfile& profile);             // Defaults.cpp
std::vector<DescriptionRow> description(const AppletProfile& profile);        // Description.cpp

}  // namespace poplar
}  // namespace qx

#endif
