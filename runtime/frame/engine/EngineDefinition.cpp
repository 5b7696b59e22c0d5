#include "frame/engine/EngineDefinition.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/Defaults.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/Info.h"
#include "frame/engine/LoadRecord.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"
#include "frame/engine/TableParts.h"
#include "params/ProfileValidation.h"
#include "profile/AppletProfile.h"

namespace qx {

namespace {

// A fault of a table row: the row's parameter by name where it is known
// ("configuration row FG_WIDTH (100): ..."), else by number.
void fault(std::string& faults, const char* table, int id, const char* what, const char* name = nullptr) {
  faults += table;
  if (name != nullptr)
    faults += std::string(" row ") + name + " (" + std::to_string(id) + "): ";
  else
    faults += " row of parameter " + std::to_string(id) + ": ";
  faults += what;
  faults += "\n";
}

// A fault of a configuration row, named by its key (a closing step, which
// has none, by its parameter's name).
void fault(std::string& faults, const ConfigKey& k, const ParameterDef* def, const char* what) {
  fault(faults, "configuration", k.id, what, k.key != nullptr ? k.key : def != nullptr ? def->name : nullptr);
}

bool fieldFitsFormat(FieldKind kind, ConfigFormat format) {
  switch (format) {
    case ConfigFormat::Integer: return kind == FieldKind::I32 || kind == FieldKind::U32;
    case ConfigFormat::Double: return kind == FieldKind::F64;
    case ConfigFormat::Text: return kind == FieldKind::Text;
    case ConfigFormat::None: return true;
  }
  return false;
}

bool runsSetter(ConfigLoad load) { return load != ConfigLoad::Read && load != ConfigLoad::SaveOnly; }

// The row flags of the configuration load that only some rows may carry
// (ConfigList.h, the table of row flags).
void checkLoadFlags(std::string& faults, const ConfigKey& k, const ParameterDef* def) {
  if (k.load == ConfigLoad::Finish) {
    if (k.port0Only || k.saveFromGetter || k.appliedBy != 0 || k.unlocks != 0 || k.takenWith != 0 ||
        k.closedBy != 0 || k.drive != nullptr || k.onChangeOnly || k.switchAgain != nullptr ||
        k.alwaysLast || k.toItsMapping != nullptr || k.fitsFile != nullptr || k.mapping != nullptr ||
        k.sideState != nullptr || k.afterItsGroup || k.besideFileGroup != nullptr || k.shared || k.takesBack != 0)
      fault(faults, k, def, "a closing step, which carries no other row flag");
    return;
  }
  const bool applied = k.load == ConfigLoad::ReadApply || k.load == ConfigLoad::ApplyOnly;
  if (k.switchAgain != nullptr && k.load != ConfigLoad::ApplyFirst)
    fault(faults, k, def, "a switch-again step on a row that is not applied first");
  if (k.drive != nullptr && k.closedBy == 0)
    fault(faults, k, def, "driven while closed, but closed by no switch");
  if (k.mapping != nullptr && !k.onChangeOnly)
    fault(faults, k, def, "mapped where not held, but applied on every load");
  if (k.fitsFile != nullptr && !applied)
    fault(faults, k, def, "checked against the file, but given to no setter of its own");
  if (k.sideState != nullptr && k.takenWith == 0)
    fault(faults, k, def, "keeps a group's side state, but is in no group");
  if (k.toItsMapping != nullptr && (k.drive == nullptr || k.load != ConfigLoad::ReadApply))
    fault(faults, k, def, "refused to its mapping, but not a closed ReadApply row that a driver applies");
  if (k.alwaysLast && !applied)
    fault(faults, k, def, "applied last, but not a row of the apply pass");
  if (k.alwaysLast && k.takenWith != 0)
    fault(faults, k, def, "applied last, but in a group, which would never go back");
  if (k.afterItsGroup && (k.drive == nullptr || k.takenWith == 0 || !applied))
    fault(faults, k, def, "given again after its group, but not a closed grouped row that a driver applies");
  if (k.besideFileGroup != nullptr && (k.drive == nullptr || k.takenWith == 0 || !applied))
    fault(faults, k, def, "checked beside its group's file values, but not a closed grouped row that a driver applies");
  if (k.onChangeOnly && !applied)
    fault(faults, k, def, "applied only on a change, but not a row of the apply pass");
  if (k.onChangeOnly && k.takenWith != 0)
    fault(faults, k, def, "applied only on a change, but in a group: it goes back alone");
  if (k.shared && (!applied || k.takenWith != 0 || k.onChangeOnly || k.alwaysLast))
    fault(faults, k, def, "shared by the ports, but not an applied row that goes back alone by its setter");
}

// The set hook: a caller's set, then step 1's drop of the port's unfinished
// put-backs that it changed (ConfigList.h), also where the set failed part
// way.
void setParameterByIdThenForgetPutBacks(FgQeWrapperImpl& applet, int id, const void* value, int dmaIndex) {
  const int port = applet.getPortOfDma(dmaIndex);
  const std::vector<configload::FieldSnapshot> watched = engineWatchUnfinishedPutBacks(applet, port);
  try {
    engineSetParameterById(applet, id, value, dmaIndex);
  } catch (...) {
    engineForgetChangedPutBacks(applet, port, watched);
    throw;
  }
  engineForgetChangedPutBacks(applet, port, watched);
}

}  // namespace

AppletTables resolveAppletTables(AppletTables t) {
  // Not the dispatch index: that one is kept per table address, and `t` is
  // copied after this.  The first row of an identifier counts, as there.
  std::map<int, const ParameterDef*> byId;
  for (const ParameterDef& def : t.parameters) byId.emplace(def.id, &def);
  auto parameterOf = [&byId](const AppletTables&, int id) -> const ParameterDef* {
    auto it = byId.find(id);
    return it != byId.end() ? it->second : nullptr;
  };
  t.faults.clear();
  t.configParameters.assign(t.configKeys.count, nullptr);
  for (size_t i = 0; i < t.configKeys.count; ++i) {
    const ConfigKey& k = t.configKeys.rows[i];
    const ParameterDef* def = parameterOf(t, k.id);
    if (def == nullptr) {
      fault(t.faults, k, def, "not in the parameter table");
      continue;
    }
    t.configParameters[i] = def;
    if (runsSetter(k.load) && def->set == nullptr) fault(t.faults, k, def, "the parameter cannot be set");
    checkLoadFlags(t.faults, k, def);
    if (k.load == ConfigLoad::Finish) continue;
    if (k.key == nullptr) fault(t.faults, k, def, "no key name");
    if (k.saveFromGetter && def->get == nullptr)
      fault(t.faults, k, def, "saved from a getter the parameter has not");
    if (k.load == ConfigLoad::SaveOnly) {
      if (!k.saveFromGetter) fault(t.faults, k, def, "saved only, but from no getter");
    } else if (!def->field.present()) {
      fault(t.faults, k, def, "the parameter has no value field");
    } else if (!fieldFitsFormat(def->field.kind, k.format)) {
      fault(t.faults, k, def, "the value field does not hold the file's format");
    }
    if (k.unlocks != 0 && parameterOf(t, k.unlocks) == nullptr)
      fault(t.faults, k, def, "unlocks a parameter the table has not");
  }
  // Facts of the whole list, each found in one pass: the rows that Read rows
  // depend on, and where each group ends in each kind of port section.
  t.configFacts.assign(t.configKeys.count, ConfigRowFacts{});
  std::set<int> listed, consumers;
  for (const ConfigKey& k : t.configKeys) listed.insert(k.id);
  std::map<int32_t, size_t> groupEnd[2];  // group -> its last row (port 0, other ports)
  // Step 1a runs the one `keep` of the rows checked against the file.
  bool (*keep)(HandlerContext&, int, LoadTiming&) = nullptr;
  for (size_t i = 0; i < t.configKeys.count; ++i) {
    const ConfigKey& k = t.configKeys.rows[i];
    if (k.fitsFile != nullptr && k.fitsFile->keep != nullptr) {
      if (keep != nullptr && k.fitsFile->keep != keep)
        fault(t.faults, k, t.configParameters[i], "checked against the file with another `keep` than the rows before it");
      keep = k.fitsFile->keep;
    }
    if (k.load == ConfigLoad::Read && k.appliedBy != 0) {
      if (listed.count(k.appliedBy) == 0)
        fault(t.faults, k, t.configParameters[i], "read for a row the list has not");
      consumers.insert(k.appliedBy);
    }
    const bool grouped = k.takenWith != 0 && k.key != nullptr &&
                         (k.load == ConfigLoad::ReadApply || k.load == ConfigLoad::ApplyOnly);
    if (grouped) {
      groupEnd[0][k.takenWith] = i;
      if (!k.port0Only) groupEnd[1][k.takenWith] = i;
    } else if (k.takenWith != 0) {
      fault(t.faults, k, t.configParameters[i], "grouped, but its setter does not run for its key");
    }
  }
  for (size_t i = 0; i < t.configKeys.count; ++i)
    t.configFacts[i].consumer = consumers.count(t.configKeys.rows[i].id) != 0;
  // A row closed by an interface switch names an ApplyFirst row of the list.
  for (size_t i = 0; i < t.configKeys.count; ++i) {
    const ConfigKey& k = t.configKeys.rows[i];
    if (k.closedBy == 0) continue;
    bool found = false;
    for (size_t j = 0; j < t.configKeys.count && !found; ++j) {
      const ConfigKey& s = t.configKeys.rows[j];
      if (s.id != k.closedBy || s.load != ConfigLoad::ApplyFirst || (s.port0Only && !k.port0Only))
        continue;
      t.configFacts[i].closedByRow = j;
      found = true;
    }
    if (!found) fault(t.faults, k, t.configParameters[i], "closed by a row that is not applied first");
  }
  // A row that takes another back names a row of its group before it.
  for (size_t i = 0; i < t.configKeys.count; ++i) {
    const ConfigKey& k = t.configKeys.rows[i];
    t.configFacts[i].takesBackRow = i;
    if (k.takesBack == 0) continue;
    size_t j = 0;
    while (j < i && (t.configKeys.rows[j].id != k.takesBack || t.configKeys.rows[j].takenWith != k.takenWith)) ++j;
    if (j == i || k.besideFileGroup == nullptr)
      fault(t.faults, k, t.configParameters[i], "takes back a row that is not of its group before it");
    else
      t.configFacts[i].takesBackRow = j, t.configFacts[j].takenBack = true;
  }
  std::map<int32_t, size_t> groupStart;  // group -> its first row
  for (size_t i = 0; i < t.configKeys.count; ++i) {
    const int32_t group = t.configKeys.rows[i].takenWith;
    t.configFacts[i].groupFirst = group == 0 ? i : groupStart.emplace(group, i).first->second;
  }
  for (const auto& [group, row] : groupEnd[0]) t.configFacts[row].endsGroupPort0 = true;
  for (const auto& [group, row] : groupEnd[1]) t.configFacts[row].endsGroupOtherPorts = true;
  t.defaultParameters.assign(t.defaults.count, nullptr);
  for (size_t i = 0; i < t.defaults.count; ++i) {
    const DefaultStep& s = t.defaults.rows[i];
    // The image generator's registers are cleared before any default is written.
    if (s.op == DefaultOp::ZeroGenRegisters && i != 0)
      fault(t.faults, "default", 0, "the generator registers are cleared after other defaults");
    if (s.op != DefaultOp::Value) continue;
    const ParameterDef* def = parameterOf(t, s.id);
    if (def == nullptr) {
      fault(t.faults, "default", s.id, "not in the parameter table");
      continue;
    }
    t.defaultParameters[i] = def;
    if (!def->field.present() || def->field.kind == FieldKind::Text)
      fault(t.faults, "default", s.id, "the parameter has no numeric value field");
    if (s.write && def->set == nullptr) fault(t.faults, "default", s.id, "the parameter cannot be set");
  }
  return t;
}

namespace {

// The rows of one applet's tables, built once for its profile.
struct TableStorage {
  std::vector<ParameterDef> parameters;
  std::vector<HelpTextDef> helpTexts;
  std::vector<DesignPath> designPaths;
  std::vector<DefaultStep> defaults;
  InfoRows infoRows;
  InfoTable info;
  std::vector<DescriptionRow> description;
  std::vector<ConfigKey> configKeys;
  std::vector<EventNameDef> events;
  std::vector<ParameterStateStep> parameterStates;
};

}  // namespace

AppletTables collectAppletTables(const AppletTableAccessors& accessors, const AppletProfile& profile) {
  // The tables are built from the profile: a profile the shared handlers
  // cannot serve leaves them empty, and its faults refuse the start.
  std::string profileFaults = validateProfile(profile);
  if (!profileFaults.empty()) {
    AppletTables t;
    t.info = nullptr;
    t.faults = std::move(profileFaults);
    return t;
  }
  auto rows = std::make_shared<TableStorage>();
  rows->parameters = accessors.parameters(profile);
  rows->helpTexts = accessors.helpTexts(profile);
  rows->designPaths = accessors.designPaths(profile);
  rows->defaults = accessors.defaults(profile);
  rows->infoRows = accessors.info(profile);
  rows->info.answers = tableOf(rows->infoRows.answers);
  rows->info.constants = tableOf(rows->infoRows.constants);
  rows->info.icon = rows->infoRows.icon;
  rows->info.iconSize = rows->infoRows.iconSize;
  rows->info.portValues = tableOf(rows->infoRows.portValues);
  rows->description = accessors.description(profile);
  rows->configKeys = accessors.configKeys(profile);
  rows->events = accessors.events(profile);
  rows->parameterStates = accessors.parameterStates(profile);

  AppletTables t;
  t.parameters = tableOf(rows->parameters);
  t.helpTexts = tableOf(rows->helpTexts);
  t.designPaths = tableOf(rows->designPaths);
  t.defaults = tableOf(rows->defaults);
  t.info = &rows->info;
  t.description = tableOf(rows->description);
  t.configKeys = tableOf(rows->configKeys);
  t.events = tableOf(rows->events);
  t.parameterStates = tableOf(rows->parameterStates);
  t.storage = std::move(rows);
  return resolveAppletTables(std::move(t));
}

AppletDefinition makeAppletDefinition(const AppletIdentity& identity, const AppletProfile& profile,
                                      const AppletTables& tables) {
  AppletDefinition d{};
  d.name = identity.name;
  d.vendorName = identity.vendorName;
  d.appletVersion = identity.appletVersion;
  d.loadAppletId = identity.loadAppletId;
  d.hapFileName = identity.hapFileName;
  d.boardCode = identity.boardCode;
  d.hapImage = identity.hapImage;
  d.hapImageSize = identity.hapImageSize;
  d.singleCameraEntry = profile.cameraCount == 1;
  d.profile = &profile;
  d.tables = &tables;
  d.initValues = engineInitValues;
  d.initParameterTables = engineInitParameterTables;
  d.resolveDesignNodes = engineResolveDesignNodes;
  d.buildParameterInfo = engineBuildParameterInfo;
  d.initParameterStates = engineInitParameterStates;
  d.writeDefaultValues = engineWriteDefaultValues;
  d.setParameterById = setParameterByIdThenForgetPutBacks;
  d.getParameterById = engineGetParameterById;
  d.saveParameterValues = engineSaveParameterValues;
  d.loadParameterValues = engineLoadParameterValues;
  d.info = engineInfoHook;
  return d;
}

}  // namespace qx
