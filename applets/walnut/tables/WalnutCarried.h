// walnut's carryable tables: parameters, help texts, events, configuration
// keys and parameter states.  Their rows name only shared handlers and
// identifiers, so an applet that carries them (qx_add_applet(... CARRIES
// walnut poplar)) compiles nothing of walnut's and runs them with its own
// profile, naming its own handlers through carryParameters.
#ifndef QX_APPLETS_WALNUT_TABLES_WALNUT_CARRIED_H
#define QX_APPLETS_WALNUT_TABLES_WALNUT_CARRIED_H

#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"

namespace qx {
namespace walnut {

TableRef<ParameterDef> parameters();            // Parameters.cpp
TableRef<HelpTextDef> helpTexts();              // HelpTexts.cpp
TableRef<EventNameDef> events();                // Events.cpp
TableRef<ConfigKey> configKeys();               // ConfigList.cpp
TableRef<ParameterStateStep> parameterStates(); // ParameterStates.cpp

}  // namespace walnut
}  // namespace qx

#endif
