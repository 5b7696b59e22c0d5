// The data of applet birch, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.
#ifndef QX_APPLETS_BIRCH_BIRCH_TABLES_H
#define QX_APPLETS_BIRCH_BIRCH_TABLES_H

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
namespace birch {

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

// Value tables of birch's own (Values.cpp).
extern const EnumTable camTypes;             // the one RGB Camera Link mode
extern const EnumTable formats;              // colour 24 and colour 48 bit output
extern const int32_t kFormatSelectCodes[];   // output-format selector code per format

}  // namespace birch
}  // namespace qx

#endif
