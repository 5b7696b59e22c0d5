// spruce's carryable tables: parameters, help texts, events, configuration
// keys and parameter states.  Their rows name only shared handlers and
// identifiers, so an applet that carries them (qx_add_applet(... CARRIES
// spruce)) compiles nothing of spruce's and runs them with its own profile,
// naming its own handlers through carryParameters.
#ifndef QX_APPLETS_SPRUCE_TABLES_SPRUCE_CARRIED_H
#define QX_APPLETS_SPRUCE_TABLES_SPRUCE_CARRIED_H

#include <vector>

#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/Defaults.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"
#include "params/AppletProfile.h"

namespace qx {
namespace spruce {

std::vector<ParameterDef> parameters(const AppletProfile& profile);            // Parameters.cpp
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile);              // HelpTexts.cpp
std::vector<EventNameDef> events(const AppletProfile& profile);                // Events.cpp
std::vector<ConfigKey> configKeys(const AppletProfile& profile);               // ConfigList.cpp
std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile); // ParameterStates.cpp
std::vector<DefaultStep> defaults(const AppletProfile& profile);             // Defaults.cpp
std::vector<DescriptionRow> description(const AppletProfile& profile);        // Description.cpp

}  // namespace spruce
}  // namespace qx

#endif
