// The definition of an applet that runs entirely on the shared engine: its
// identity, its profile and its tables, with every start-up and dispatch
// operation taken from the engine's table-driven implementations.
//
//   const AppletDefinition& thisApplet() {
//     static const AppletTables tables = collectAppletTables({parameters, helpTexts, ...});
//     static const AppletDefinition definition =
//         makeAppletDefinition({"alder", ...}, profile(), tables);
//     return definition;
//   }
#ifndef QX_FRAME_ENGINE_ENGINE_DEFINITION_H
#define QX_FRAME_ENGINE_ENGINE_DEFINITION_H

#include <cstddef>

#include "design/Design.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/AppletTables.h"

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
  bool singleCameraEntry;
};

// The accessors of an applet's tables (each defined in the file of its name).
struct AppletTableAccessors {
  TableRef<ParameterDef> (*parameters)();
  TableRef<HelpTextDef> (*helpTexts)();
  TableRef<DesignPath> (*designPaths)();
  TableRef<DefaultStep> (*defaults)();
  const InfoTable& (*info)();
  TableRef<DescriptionRow> (*description)();
  TableRef<ConfigKey> (*configKeys)();
  TableRef<EventNameDef> (*events)();
  TableRef<ParameterStateStep> (*parameterStates)();
};

// The tables of the accessors, resolved (resolveAppletTables).
AppletTables collectAppletTables(const AppletTableAccessors& accessors);

// Resolves the identifiers that configuration keys and default steps name
// against the parameter table: fills configParameters, defaultParameters and
// faults (a row naming a parameter the table lacks, or one whose setter,
// getter or value field the row needs but the parameter has not).
AppletTables resolveAppletTables(AppletTables tables);

// `profile` and `tables` must outlive the definition.
AppletDefinition makeAppletDefinition(const AppletIdentity& identity, const AppletProfile& profile,
                                      const AppletTables& tables);

}  // namespace qx

#endif
