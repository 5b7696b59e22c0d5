// The definition of an applet that runs entirely on the shared engine: its
// identity, its profile and its tables, with every start-up and dispatch
// operation taken from the engine's table-driven implementations.
//
//   const AppletDefinition& thisApplet() {
//     static const AppletTables tables =
//         collectAppletTables({parameters, helpTexts, ...}, profile());
//     static const AppletDefinition definition =
//         makeAppletDefinition({"alder", ...}, profile(), tables);
//     return definition;
//   }
//
// Every table is a function of the profile: an accessor builds its rows for
// the profile it is given, so a relative's accessors serve a carrier with the
// carrier's own profile.
#ifndef QX_FRAME_ENGINE_ENGINE_DEFINITION_H
#define QX_FRAME_ENGINE_ENGINE_DEFINITION_H

#include <cstddef>
#include <vector>

#include "design/Design.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/Defaults.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/Info.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"

namespace qx {

struct AppletIdentity {
  const char* name;           // "alder"
  const char* vendorName;
  const char* appletVersion;
  int loadAppletId;
  const char* hapFileName;    // "alder.hap"
  int boardCode;
  const unsigned char* hapImage;
  size_t hapImageSize;
};

// The accessors of an applet's tables (each defined in the file of its name,
// in the applet's folder or in a relative's tables/ folder), each building
// its rows for the profile it is given.
struct AppletTableAccessors {
  std::vector<ParameterDef> (*parameters)(const AppletProfile&);
  std::vector<HelpTextDef> (*helpTexts)(const AppletProfile&);
  std::vector<DesignPath> (*designPaths)(const AppletProfile&);
  std::vector<DefaultStep> (*defaults)(const AppletProfile&);
  InfoRows (*info)(const AppletProfile&);
  std::vector<DescriptionRow> (*description)(const AppletProfile&);
  std::vector<ConfigKey> (*configKeys)(const AppletProfile&);
  std::vector<EventNameDef> (*events)(const AppletProfile&);
  std::vector<ParameterStateStep> (*parameterStates)(const AppletProfile&);
};

// The tables of the accessors for `profile`, kept by the returned tables and
// resolved (resolveAppletTables).  A profile with faults (validateProfile)
// gives empty tables whose faults name them.
AppletTables collectAppletTables(const AppletTableAccessors& accessors, const AppletProfile& profile);

// Resolves the identifiers that configuration keys and default steps name
// against the parameter table: fills configParameters, defaultParameters and
// faults (a row naming a parameter the table lacks, or one whose setter,
// getter or value field the row needs but the parameter has not).
AppletTables resolveAppletTables(AppletTables tables);

// `profile` and `tables` must outlive the definition.  A profile of one camera
// starts with the single-camera entry (a slave start is refused).
AppletDefinition makeAppletDefinition(const AppletIdentity& identity, const AppletProfile& profile,
                                      const AppletTables& tables);

}  // namespace qx

#endif
