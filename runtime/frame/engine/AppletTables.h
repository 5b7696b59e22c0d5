// The data an applet hands to the shared engine: one constant bundle of
// tables per applet.  The engine's generic operations (parameter tables,
// dispatch, defaults, parameter states, description tree, configuration
// lists, Info) run over these tables, so an applet's folder holds data and
// only the code that is its own.
#ifndef QX_FRAME_ENGINE_APPLET_TABLES_H
#define QX_FRAME_ENGINE_APPLET_TABLES_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace qx {

struct DesignPath;
struct ParameterDef;     // engine/ParameterTable.h
struct HelpTextDef;      // engine/ParameterTable.h
struct DefaultStep;      // engine/Defaults.h
struct InfoTable;        // engine/Info.h
struct DescriptionRow;   // engine/DescriptionTable.h
struct ConfigKey;        // engine/ConfigList.h
struct EventNameDef;     // engine/ParameterTable.h
struct ParameterStateStep;  // engine/ParameterStates.h

template <typename T>
struct TableRef {
  const T* rows = nullptr;
  size_t count = 0;
  const T* begin() const { return rows; }
  const T* end() const { return rows + count; }
};

// What the configuration load needs to know of one key, worked out once from
// the whole list when the tables are collected.
struct ConfigRowFacts {
  bool consumer = false;  // Read rows depend on this row's setter
  // The last row of its `takenWith` group in port 0's section, and in the
  // other ports' (which lack the port-0-only rows).
  bool endsGroupPort0 = false;
  bool endsGroupOtherPorts = false;
  // The first row of its `takenWith` group (its own where it has none).
  size_t groupFirst = 0;
  size_t takesBackRow = 0;  // the row `takesBack` names (its own where none)
  bool takenBack = false;    // a later row of its group names it in `takesBack`
  // The ApplyFirst row named by `closedBy` (meaningful where that is set).
  size_t closedByRow = 0;
};

struct AppletTables {
  TableRef<ParameterDef> parameters;     // dispatch, names, identifiers
  TableRef<HelpTextDef> helpTexts;
  TableRef<DesignPath> designPaths;      // resolution order
  TableRef<DefaultStep> defaults;        // writeDefaultValues order
  const InfoTable* info = nullptr;
  TableRef<DescriptionRow> description;  // description tree of a port
  TableRef<ConfigKey> configKeys;        // save and load lists
  TableRef<EventNameDef> events;         // FG event names of design events
  TableRef<ParameterStateStep> parameterStates;  // initParameterStates, per port

  // The rows the views above point into, as the applet's accessors built them
  // for its profile (collectAppletTables); shared by every copy.
  std::shared_ptr<const void> storage;

  // Filled by collectAppletTables (EngineDefinition.h): the parameter row
  // each configuration key and default step names (null for rows that name
  // none), and what did not resolve, one line per fault.  An applet whose
  // tables do not resolve refuses to start.
  std::vector<const ParameterDef*> configParameters;
  std::vector<ConfigRowFacts> configFacts;  // one per configuration key
  std::vector<const ParameterDef*> defaultParameters;
  std::string faults;
};

}  // namespace qx

#endif
