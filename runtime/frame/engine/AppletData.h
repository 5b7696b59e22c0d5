// What an applet's folder declares: the functions that return its tables,
// each defined in the applet's file of that name and gathered into the
// applet's definition by its Applet.cpp.  An applet's own header includes
// this and writes, inside its namespace, QX_APPLET_TABLE_FUNCTIONS when the
// applet has its parameter set in its folder, or QX_APPLET_OWN_FUNCTIONS when
// the parameter set is declared elsewhere: in the applet's tables/ header
// (QX_CARRIED_TABLE_FUNCTIONS) or, for a carrier, in the relative's.
#ifndef QX_FRAME_ENGINE_APPLET_DATA_H
#define QX_FRAME_ENGINE_APPLET_DATA_H

#include "design/Design.h"
#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/Defaults.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/Info.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"
#include "profile/AppletProfile.h"
#include "profile/EnumTables.h"

#include <vector>

// The table an applet can carry for a relative (its tables/ folder; see
// CarriedTables.h), built for the profile it is given: its parameter set.
#define QX_CARRIED_TABLE_FUNCTIONS                                                              \
  std::vector<::qx::ParameterDef> parameters(const ::qx::AppletProfile&);   /* Parameters.cpp */

// The tables every applet states of its own, whether it carries a relative's
// parameter set or not: its design paths, Info and profile.
#define QX_APPLET_OWN_FUNCTIONS                                                                 \
  std::vector<::qx::DesignPath> designPaths(const ::qx::AppletProfile&);    /* DesignPaths.cpp */     \
  ::qx::InfoRows info(const ::qx::AppletProfile&);                          /* Info.cpp */            \
  const ::qx::AppletProfile& profile();                                      /* Profile.cpp */

// The tables of an applet with its parameter set in its own folder: that set
// and the applet's own tables.  The help texts, defaults, description,
// configuration keys, events and parameter states of an area applet are as a
// rule the shared whole tables (area::standardHelpTable<...>,
// area::areaDefaults, ... in frame/engine/area/AreaTables.h); an applet with
// rows of its own there declares that table beside either macro (in its
// tables/ folder where its carriers take it too):
//   std::vector<::qx::HelpTextDef> helpTexts(const ::qx::AppletProfile&);           // HelpTexts.cpp
//   std::vector<::qx::DefaultStep> defaults(const ::qx::AppletProfile&);            // Defaults.cpp
//   std::vector<::qx::DescriptionRow> description(const ::qx::AppletProfile&);      // Description.cpp
//   std::vector<::qx::ConfigKey> configKeys(const ::qx::AppletProfile&);            // ConfigList.cpp
//   std::vector<::qx::EventNameDef> events(const ::qx::AppletProfile&);             // Events.cpp
//   std::vector<::qx::ParameterStateStep> parameterStates(const ::qx::AppletProfile&);  // ParameterStates.cpp
#define QX_APPLET_TABLE_FUNCTIONS                                                               \
  QX_CARRIED_TABLE_FUNCTIONS                                                                    \
  QX_APPLET_OWN_FUNCTIONS

#endif
