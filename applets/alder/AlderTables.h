// The data of applet alder, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.
#ifndef QX_APPLETS_ALDER_ALDER_TABLES_H
#define QX_APPLETS_ALDER_ALDER_TABLES_H

#include "design/Design.h"
#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/Defaults.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/Info.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"
#include "params/AppletProfile.h"

namespace qx {
namespace alder {

TableRef<ParameterDef> parameters();              // Parameters.cpp
TableRef<HelpTextDef> helpTexts();                // HelpTexts.cpp
TableRef<DesignPath> designPaths();               // DesignPaths.cpp
TableRef<DefaultStep> defaults();                 // Defaults.cpp
TableRef<EventNameDef> events();                  // Events.cpp
TableRef<ParameterStateStep> parameterStates();   // ParameterStates.cpp
const InfoTable& info();                          // Info.cpp
const AppletProfile& profile();                   // Profile.cpp
TableRef<DescriptionRow> description();           // Description.cpp
TableRef<ConfigKey> configKeys();                 // ConfigList.cpp

}  // namespace alder
}  // namespace qx

#endif
