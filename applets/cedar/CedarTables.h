// The data of applet cedar, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.
#ifndef QX_APPLETS_CEDAR_CEDAR_TABLES_H
#define QX_APPLETS_CEDAR_CEDAR_TABLES_H

#include "design/Design.h"
#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/Defaults.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/Info.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"
#include "params/AppletProfile.h"
#include "params/EnumTables.h"

namespace qx {
namespace cedar {

TableRef<ParameterDef> parameters();              // Parameters.cpp
TableRef<HelpTextDef> helpTexts();                // HelpTexts.cpp
TableRef<DesignPath> designPaths();               // DesignPaths.cpp
TableRef<DefaultStep> defaults();                 // Defaults.cpp
TableRef<EventNameDef> events();                  // Events.cpp
TableRef<ParameterStateStep> parameterStates();   // ParameterStates.cpp
TableRef<DescriptionRow> description();           // Description.cpp
TableRef<ConfigKey> configKeys();                 // ConfigList.cpp
const InfoTable& info();                          // Info.cpp
const AppletProfile& profile();                   // Profile.cpp

// Value tables of cedar's own (Values.cpp).
extern const EnumTable camTypes;   // the nine Camera Link modes, up to triple tap
extern const EnumTable formats;    // gray 8 and gray 16 bit output
extern const int32_t kCamTypeFormatCodes[];  // Camera_Format code per camera type
extern const int32_t kFormatSelectCodes[];   // output-format selector code per format

}  // namespace cedar
}  // namespace qx

#endif
