// spruce's carryable tables: parameters, help texts, events, configuration
// keys and parameter states.  Their rows name only shared handlers and
// identifiers, so an applet that carries them (qx_add_applet(... CARRIES
// spruce)) compiles nothing of spruce's and runs them with its own profile,
// naming its own handlers through carryParameters.
#ifndef QX_APPLETS_SPRUCE_TABLES_SPRUCE_CARRIED_H
#define QX_APPLETS_SPRUCE_TABLES_SPRUCE_CARRIED_H

#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"

namespace qx {
namespace spruce {

TableRef<ParameterDef> parameters();            // Parameters.cpp
TableRef<HelpTextDef> helpTexts();              // HelpTexts.cpp
TableRef<EventNameDef> events();                // Events.cpp
TableRef<ConfigKey> configKeys();               // ConfigList.cpp
TableRef<ParameterStateStep> parameterStates(); // ParameterStates.cpp

}  // namespace spruce
}  // namespace qx

#endif
