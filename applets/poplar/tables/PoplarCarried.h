// poplar's carryable tables: its parameter set, help texts, event names,
// configuration keys and parameter states.  They name runtime handlers and
// identifiers only, so they are compiled once (poplar_tables) and linked by
// poplar and by the applets that carry them, each of which brings its own
// profile and names its own handlers (frame/engine/CarriedTables.h).
#ifndef QX_APPLETS_POPLAR_TABLES_POPLAR_CARRIED_H
#define QX_APPLETS_POPLAR_TABLES_POPLAR_CARRIED_H

#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"

namespace qx {
namespace poplar {

TableRef<ParameterDef> parameters();            // Parameters.cpp
TableRef<HelpTextDef> helpTexts();              // HelpTexts.cpp
TableRef<EventNameDef> events();                // Events.cpp
TableRef<ConfigKey> configKeys();               // ConfigList.cpp
TableRef<ParameterStateStep> parameterStates(); // ParameterStates.cpp

}  // namespace poplar
}  // namespace qx

#endif
