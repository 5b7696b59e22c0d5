// The data of applet sequoia, one function per table (each defined in the
// file of its name), gathered into the applet's definition by Applet.cpp.
#ifndef QX_APPLETS_SEQUOIA_SEQUOIA_TABLES_H
#define QX_APPLETS_SEQUOIA_SEQUOIA_TABLES_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace sequoia {

QX_APPLET_TABLE_FUNCTIONS
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile);              // HelpTexts.cpp
std::vector<DefaultStep> defaults(const AppletProfile& profile);                // Defaults.cpp
std::vector<DescriptionRow> description(const AppletProfile& profile);          // Description.cpp
std::vector<ConfigKey> configKeys(const AppletProfile& profile);                // ConfigList.cpp
std::vector<EventNameDef> events(const AppletProfile& profile);                 // Events.cpp
std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile);  // ParameterStates.cpp

}  // namespace sequoia
}  // namespace qx

#endif
