// The table-driven configuration save and load lists.
#include "frame/engine/ConfigList.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "context/AccessMode.h"
#include "describe/Fg_ConfigFileParser.h"
#include "describe/ParameterInfoNode.h"
#include "describe/TextNumbers.h"
#include "frame/AppletDefinition.h"
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/AppletTables.h"
#include "frame/engine/LoadRecord.h"
#include "frame/engine/ParameterTable.h"
#include "frame/engine/PortLoad.h"
#include "params/Contract.h"

namespace qx {
namespace configload {

TableRef<ConfigKey> keysOf(const FgQeWrapperImpl& applet) {
  const AppletTables* tables = applet.definition().tables;
  return tables != nullptr ? tables->configKeys : TableRef<ConfigKey>{};
}

const ParameterDef* parameterOf(const FgQeWrapperImpl& applet, size_t i) {
  const AppletTables* tables = applet.definition().tables;
  if (tables == nullptr || i >= tables->configParameters.size()) return nullptr;
  return tables->configParameters[i];
}

const FieldRef kNoField{};

bool inSection(const ConfigKey& k, int port) {
  return k.load != ConfigLoad::Finish && k.key != nullptr && (!k.port0Only || port == 0);
}

FieldSnapshot takeSnapshot(const FieldRef& f, HandlerContext& applet, int port) {
  FieldSnapshot s;
  if (!f.present()) return s;
  s.type = f.kind;
  switch (f.kind) {
    case FieldKind::I32: s.i = *f.i32(applet, port); break;
    case FieldKind::U32: s.u = *f.u32(applet, port); break;
    case FieldKind::F64: s.d = *f.f64(applet, port); break;
    case FieldKind::Text: s.text = *f.text(applet, port); break;
    case FieldKind::None: break;
  }
  return s;
}

void restoreSnapshot(const FieldRef& f, const FieldSnapshot& s, HandlerContext& applet,
                     int port) {
  if (!f.present()) return;
  switch (f.kind) {
    case FieldKind::I32: *f.i32(applet, port) = s.i; break;
    case FieldKind::U32: *f.u32(applet, port) = s.u; break;
    case FieldKind::F64: *f.f64(applet, port) = s.d; break;
    case FieldKind::Text: *f.text(applet, port) = s.text; break;
    case FieldKind::None: break;
  }
}

void storeValue(const ConfigKey& k, const FieldRef& f, const FileValue& v,
                HandlerContext& applet, int port) {
  if (!f.present()) return;
  switch (f.kind) {
    case FieldKind::I32: *f.i32(applet, port) = v.i; break;
    case FieldKind::U32: *f.u32(applet, port) = static_cast<uint32_t>(v.i); break;
    case FieldKind::F64:
      *f.f64(applet, port) = k.format == ConfigFormat::Double ? v.d : static_cast<double>(v.i);
      break;
    case FieldKind::Text: *f.text(applet, port) = v.text; break;
    case FieldKind::None: break;
  }
}

bool holdsFileValue(const ConfigKey& k, const FieldRef& f, const FileValue& v,
                    HandlerContext& applet, int port) {
  if (!f.present()) return true;
  switch (f.kind) {
    case FieldKind::I32: return *f.i32(applet, port) == v.i;
    case FieldKind::U32: return *f.u32(applet, port) == static_cast<uint32_t>(v.i);
    case FieldKind::F64:
      return *f.f64(applet, port) == (k.format == ConfigFormat::Double ? v.d : static_cast<double>(v.i));
    case FieldKind::Text: return *f.text(applet, port) == v.text;
    case FieldKind::None: break;
  }
  return true;
}

int64_t fieldNumber(const FieldRef& f, HandlerContext& applet, int port) {
  if (!f.present()) return 0;
  switch (f.kind) {
    case FieldKind::I32: return *f.i32(applet, port);
    case FieldKind::U32: return *f.u32(applet, port);
    case FieldKind::F64: return static_cast<int64_t>(*f.f64(applet, port));
    case FieldKind::Text:
    case FieldKind::None: break;
  }
  return 0;
}

// Step 0 of one key (false: the load ends).
bool readValue(const ConfigKey& k, Fg_ConfigFileParser& parser, int port, FileValue& out) {
  std::string_view raw;
  if (parser.portValueInSection(port, k.key, &raw) != 0) return false;
  textnum::ParseResult r = textnum::ParseResult::ok;
  switch (k.format) {
    case ConfigFormat::Integer: r = textnum::parseWholeInt32(raw, &out.i); break;
    case ConfigFormat::Double: r = textnum::parseWholeDouble(raw, &out.d); break;
    case ConfigFormat::Text: out.text.assign(raw); return true;
    case ConfigFormat::None: return false;
  }
  if (r == textnum::ParseResult::outOfRange) return false;
  out.number = r == textnum::ParseResult::ok;
  return true;
}

// A text the writer can write and the reader gives back unchanged: one line
// of at most kMaxParameterText characters without a zero (a quoted text may
// hold ';', '=' and apostrophes).
bool textCarried(const std::string& text) {
  return text.find('\0') == std::string::npos && checkStoredText(text.c_str()) == kOk;
}

// Without a description node the value is taken.
bool withinDescription(HandlerContext& applet, int port, int id, const ConfigKey& k,
                       const FileValue& v, bool onStep) {
  return withinNode(applet.parameterNode(port, id), k, v, onStep);
}

bool withinNode(const ParameterInfoNode* found, const ConfigKey& k, const FileValue& v, bool onStep) {
  if (found == nullptr) return true;
  const ParameterInfoNode& node = *found;
  const bool isDouble = k.format == ConfigFormat::Double;
  const double d = isDouble ? v.d : static_cast<double>(v.i);
  const int64_t i = v.i;
  if (isDouble && !std::isfinite(d)) return false;
  switch (node.kind) {
    case PI_INT:
      return !isDouble && i >= int64_t{node.data.u32.min} && i <= int64_t{node.data.u32.max} &&
             (!onStep || node.data.u32.inc <= 1 || (i - node.data.u32.min) % node.data.u32.inc == 0);
    case PI_SIGNED_INT:
      return !isDouble && i >= node.data.i32.min && i <= node.data.i32.max &&
             (!onStep || node.data.i32.inc <= 1 ||
              (i - node.data.i32.min) % int64_t{node.data.i32.inc} == 0);
    case PI_INT64:
      return !isDouble && i >= 0 && static_cast<uint64_t>(i) >= node.data.u64.min &&
             static_cast<uint64_t>(i) <= node.data.u64.max;
    case PI_SIGNED_INT64:
      return !isDouble && i >= node.data.i64.min && i <= node.data.i64.max;
    case PI_DOUBLE: return d >= node.data.dbl.min && d <= node.data.dbl.max;
    case PI_ENUM:
      if (isDouble) return false;
      for (int32_t e = 0; e < node.data.enumeration.entryCount; ++e) {
        if (node.data.enumeration.entryValues != nullptr &&
            node.data.enumeration.entryValues[e] == v.i)
          return true;
      }
      return false;
    default: break;
  }
  return true;
}

ParamValue snapshotParam(const FieldSnapshot& s) {
  switch (s.type) {
    case FieldKind::U32: return ParamValue::ofUInt(s.u);
    case FieldKind::F64: return ParamValue::ofDouble(s.d);
    case FieldKind::Text: return ParamValue::ofPointer(s.text.c_str());
    case FieldKind::I32:
    case FieldKind::None: break;
  }
  return ParamValue::ofInt(s.i);
}

ParamValue toParam(const ConfigKey& k, const FileValue& v) {
  switch (k.format) {
    case ConfigFormat::Double: return ParamValue::ofDouble(v.d);
    case ConfigFormat::Text: return ParamValue::ofPointer(v.text.c_str());
    case ConfigFormat::Integer:
    case ConfigFormat::None: break;
  }
  return ParamValue::ofInt(v.i);
}

// Runs a getter; false when it fails.
template <typename T>
bool fromGetter(const RowGetter& getter, HandlerContext& applet, int port, T* value) {
  if (getter == nullptr) return false;
  try {
    getter(applet, port, value);
    return true;
  } catch (int) {
    return false;
  }
}

// Writes one key line (the save of ConfigList.h); false when the value could
// not be written.
bool saveKey(const ConfigKey& k, const ParameterDef* def, HandlerContext& applet, int port,
             Fg_ConfigFileParser& parser) {
  const FieldRef& f = fieldOf(def);
  const RowGetter getter = def != nullptr ? def->get : RowGetter();
  switch (k.format) {
    case ConfigFormat::Integer: {
      int32_t value = 0;
      if (k.saveFromGetter && fromGetter(getter, applet, port, &value)) {
      } else if (f.present() && f.kind == FieldKind::I32) {
        value = *f.i32(applet, port);
      } else if (f.present() && f.kind == FieldKind::U32) {
        value = static_cast<int32_t>(*f.u32(applet, port));
      } else {
        return false;
      }
      return parser.writeConfigFileIntKey(k.key, value) == 0;
    }
    case ConfigFormat::Double: {
      double value = 0.0;
      if (k.saveFromGetter && fromGetter(getter, applet, port, &value)) {
      } else if (f.present() && f.kind == FieldKind::F64) {
        value = *f.f64(applet, port);
      } else {
        return false;
      }
      return parser.wrtiteConfigFileDoubleKey(k.key, value) == 0;
    }
    case ConfigFormat::Text: {
      // Texts are always taken from the value block: a text getter has no
      // buffer length.  At most kMaxParameterText characters are written.
      if (!f.present() || f.kind != FieldKind::Text) return false;
      const std::string& stored = *f.text(applet, port);
      const std::string text = stored.substr(0, kMaxParameterText);
      return parser.writeConfigFile(k.key, text.c_str()) == 0;
    }
    case ConfigFormat::None:
      break;
  }
  return false;
}

// A value set with more digits than the file keeps is the one the file holds.
bool sameAsKept(const ConfigKey& k, const FileValue& v, const FieldSnapshot& s) {
  switch (s.type) {
    case FieldKind::I32: return k.format == ConfigFormat::Integer && s.i == v.i;
    case FieldKind::U32: return k.format == ConfigFormat::Integer && s.u == static_cast<uint32_t>(v.i);
    case FieldKind::F64:
      if (k.format != ConfigFormat::Double) return s.d == static_cast<double>(v.i);
      return s.d == v.d || textnum::asWritten(s.d) == textnum::asWritten(v.d);
    case FieldKind::Text: return k.format == ConfigFormat::Text && s.text == v.text;
    case FieldKind::None: break;
  }
  return false;
}

bool sameSnapshot(const FieldSnapshot& a, const FieldSnapshot& b) {
  if (a.type != b.type) return false;
  switch (a.type) {
    case FieldKind::I32: return a.i == b.i;
    case FieldKind::U32: return a.u == b.u;
    case FieldKind::F64: return a.d == b.d;
    case FieldKind::Text: return a.text == b.text;
    case FieldKind::None: break;
  }
  return true;
}

namespace {

TableRef<const ParameterDef*> parametersOf(const FgQeWrapperImpl& applet) {
  const AppletTables* t = applet.definition().tables;
  return t != nullptr ? TableRef<const ParameterDef*>{t->configParameters.data(), t->configParameters.size()}
                      : TableRef<const ParameterDef*>{};
}

TableRef<ConfigRowFacts> factsOf(const FgQeWrapperImpl& applet) {
  const AppletTables* tables = applet.definition().tables;
  if (tables == nullptr || tables->configFacts.size() != tables->configKeys.count) return {};
  return TableRef<ConfigRowFacts>{tables->configFacts.data(), tables->configFacts.size()};
}

}  // namespace

void PortLoad::run(std::vector<PortLoad>& ports) {
  for (PortLoad& p : ports) {
    p.finishEarlierPutBacks();    // 1
    p.judgeAgainstFile();         // 1a
    p.applyFirst();               // 1b
  }
  for (PortLoad& p : ports) {
    p.keepHeldValues();           // 2
    p.readPass();                 // 3a
    p.putBackBeforeApply();       // 3b
    p.applyPass();                // 4, 5
    p.putBackStillRefused();      // 6
    p.mapWhereNotHeld();          // 7
    p.applyLast();                // 8
    p.finish();                   // 9
    p.followUnlocks();            // 10
  }
}

PortLoad::PortLoad(FgQeWrapperImpl& applet, int port, const FileValue* values)
    : applet_(applet), context_(applet.handlerContext()), port_(port), keys_(keysOf(applet)),
      facts_(factsOf(applet)), parameters_(parametersOf(applet)), values_(values), before_(keys_.count),
      state_(keys_.count, 0) {}

std::vector<UnfinishedPutBack>& PortLoad::unfinished() {
  if (!applet_.loadRecord) applet_.loadRecord = std::make_shared<LoadRecord>();
  LoadRecord& record = *applet_.loadRecord;
  if (record.unfinished.size() <= static_cast<size_t>(port_))
    record.unfinished.resize(static_cast<size_t>(port_) + 1);
  return record.unfinished[static_cast<size_t>(port_)];
}

// Step 1.
void PortLoad::finishEarlierPutBacks() {
  if (!applet_.loadRecord) return;
  std::vector<UnfinishedPutBack> earlier;
  earlier.swap(unfinished());
  for (const UnfinishedPutBack& u : earlier) {
    if (u.row >= keys_.count || !inSection(keys_.rows[u.row], port_)) continue;
    if (u.sideState)
      restoreSideState(u.row);
    else
      replay(u.row, u.value);
  }
}

// Step 1a.
void PortLoad::judgeAgainstFile() {
  size_t first = 0;  // the first row judged
  while (first < keys_.count && !judged(first)) ++first;
  if (first == keys_.count) return;
  // Only the values the port does not hold already are stored, as the read
  // pass stores them, and they go back however the judgement ends.
  struct Stored {
    PortLoad& load;
    StoredValues held;
    ~Stored() {
      for (const auto& [i, snapshot] : held) restoreSnapshot(load.field(i), snapshot, load.context_, load.port_);
    }
  } stored{*this, {}};
  for (size_t i = 0; i < keys_.count; ++i) {
    // The switch's value too, so that the judges meet the file's interface.
    const bool stores = storedByReadPass(i) || (keys_.rows[i].load == ConfigLoad::ApplyFirst && field(i).present());
    if (!inSection(keys_.rows[i], port_) || !stores) continue;
    // A switch value the port keeps is not stored: the judges meet the
    // interface the port holds, as step 1b leaves it.
    if (keys_.rows[i].load == ConfigLoad::ApplyFirst
            ? holdsSwitchValue(i)
            : holdsFileValue(keys_.rows[i], field(i), values_[i], context_, port_) || !acceptable(i))
      continue;
    stored.held.emplace_back(i, takeSnapshot(field(i), context_, port_));
    storeValue(keys_.rows[i], field(i), values_[i], context_, port_);
  }
  verdicts_ = judge(first, false);
  // A port that step 1b first brings to what the switch leaves meets the
  // file's values from there: where these verdicts let that step run, the
  // rows are judged again so, and those stand where they still let it run.
  if (!verdicts_.unjudged && switchesAgain(stored.held)) {
    const Verdicts once = verdicts_;
    verdicts_ = judge(first, true);
    if (verdicts_.unjudged || !switchesAgain(stored.held)) verdicts_ = once;
  }
  if (verdicts_.unjudged)
    for (size_t i = 0; i < keys_.count; ++i)
      if (keys_.rows[i].onChangeOnly) verdicts_.refused[i] = 1;
}

// Step 1a's verdicts on the values stored, from the first row judged.
PortLoad::Verdicts PortLoad::judge(size_t first, bool rewound) const {
  Verdicts v{LoadTiming{}, std::vector<uint8_t>(keys_.count, 0), false};
  v.timing.rewound = rewound;
  bool timingNoted = false;  // the rows' one `keep` ran, before the first row that names it
  for (size_t i = first; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (!judged(i) || !acceptable(i) || !withinDescription(context_, port_, k.id, k, values_[i], true)) continue;
    if (k.fitsFile->keep != nullptr && !timingNoted) {
      timingNoted = true;
      v.unjudged = !k.fitsFile->keep(context_, port_, v.timing);
    }
    if (v.unjudged || !k.fitsFile->againstFile(context_, port_, k.id, v.timing)) v.refused[i] = 1;
  }
  return v;
}

// Step 2.
void PortLoad::keepHeldValues() {
  for (size_t i = 0; i < keys_.count; ++i) {
    if (keptForPutBack(i)) before_[i] = takeSnapshot(field(i), context_, port_);
  }
  for (size_t i = 0; i < keys_.count; ++i) {
    const GroupSideState* side = keys_.rows[i].sideState;
    if (side == nullptr || !inSection(keys_.rows[i], port_) || closed(i)) continue;
    bool owed = false;
    if (applet_.loadRecord)
      for (const UnfinishedPutBack& u : unfinished()) owed = owed || (u.sideState && u.row == i);
    if (!owed) runSideStep(side->keep);
  }
}

// Step 3a.
void PortLoad::readPass() {
  for (size_t i = 0; i < keys_.count; ++i) storeFileValue(i);
}

// Steps 4 and 5.
void PortLoad::applyPass() {
  std::vector<uint8_t> round(keys_.count, 1);
  applyRound(round);
  for (size_t refused = refusedRows(round); refused > 0;) {
    prepareRound(round);
    applyRound(round);
    const size_t now = refusedRows(round);
    if (now >= refused) break;
    refused = now;
  }
  if (partway_ && beforeSwitchAgain_.empty()) putBackRefused(kPartway);  // else in step 6
  retakeTimesTheGroupLetsRun();
}

// The end of step 5: beside a group with a row that step 1a judges (the
// rate) gone back for good, to values other than the file's, a time still
// refused that they let run meets its setter; not where 1a judged nothing.
void PortLoad::retakeTimesTheGroupLetsRun() {
  if (refusedGroups_.empty() || verdicts_.unjudged) return;
  std::vector<int32_t> settled;
  for (size_t i = 0; i < keys_.count; ++i) {
    const int32_t group = keys_.rows[i].takenWith;
    if (keys_.rows[i].fitsFile == nullptr || group == 0 || !groupRefused(group) ||
        std::find(settled.begin(), settled.end(), group) != settled.end())
      continue;
    settled.push_back(group);
    std::vector<size_t> rows;
    rows.reserve(keys_.count);
    bool putBackOther = false;
    for (size_t j = 0; j < keys_.count; ++j) {
      if (!inGroup(j, group)) continue;
      rows.push_back(j);
      putBackOther = putBackOther || (field(j).present() && stillRefused(j) &&
                                      !holdsFileValue(keys_.rows[j], field(j), values_[j], context_, port_));
    }
    if (!putBackOther) continue;
    for (size_t j : timesBesideGroup(rows, false)) {
      if (j < verdicts_.refused.size()) verdicts_.refused[j] = 0;
      state_[j] = 0;
      apply(j);
    }
  }
}

// Step 8.
void PortLoad::applyLast() {
  for (size_t i = 0; i < keys_.count; ++i) {
    if (!keys_.rows[i].alwaysLast || !applied(i)) continue;
    apply(i);
    if (stillRefused(i) && field(i).present()) putBack(i, true);
  }
}

// Step 9.
void PortLoad::finish() {
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (k.load != ConfigLoad::Finish) continue;
    callSetter(i, ParamValue::ofInt(k.finishValue), false);
    settleReadRows(i, true);
  }
}

// Step 10.
void PortLoad::followUnlocks() {
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (!inSection(k, port_) || k.unlocks == 0) continue;
    const bool open = fieldNumber(field(i), context_, port_) == k.unlockValue;
    setNodeAccess(context_, port_, k.unlocks, open ? kReadWrite : kReadOnly);
  }
}

// Also the grouped ApplyOnly rows, which the read pass does not store: their
// setters put them back.
bool PortLoad::keptForPutBack(size_t i) const {
  return inSection(keys_.rows[i], port_) && (storedByReadPass(i) || keys_.rows[i].takenWith != 0);
}

const FieldSnapshot& PortLoad::heldBefore(size_t i) const {
  return beforeSwitchAgain_.empty() ? before_[i] : beforeSwitchAgain_[i];
}

bool PortLoad::storedByReadPass(size_t i) const {
  const ConfigKey& k = keys_.rows[i];
  return (k.load == ConfigLoad::ReadApply || k.load == ConfigLoad::Read) && field(i).present();
}

bool PortLoad::applied(size_t i) const {
  const ConfigKey& k = keys_.rows[i];
  return inSection(k, port_) && (k.load == ConfigLoad::ReadApply || k.load == ConfigLoad::ApplyOnly);
}

bool PortLoad::consumer(size_t i) const { return i < facts_.count && facts_.rows[i].consumer; }

bool PortLoad::readFor(size_t r, size_t consumerRow) const {
  const ConfigKey& k = keys_.rows[r];
  return k.load == ConfigLoad::Read && k.appliedBy == keys_.rows[consumerRow].id &&
         inSection(k, port_);
}

bool PortLoad::inValueTable(size_t i) const {
  const ParameterInfoNode* node = context_.parameterNode(port_, keys_.rows[i].id);
  return node == nullptr || (node->kind != PI_ENUM && node->kind != PI_DOUBLE) ||
         withinNode(node, keys_.rows[i], values_[i]);
}

bool PortLoad::endsGroup(size_t i) const {
  if (i >= facts_.count) return false;
  return port_ == 0 ? facts_.rows[i].endsGroupPort0 : facts_.rows[i].endsGroupOtherPorts;
}

// Steps 0 and 3a: a number read whole, a text the file can carry back, a Read
// or `onChangeOnly` value within its description.
bool PortLoad::acceptable(size_t i) const {
  const ConfigKey& k = keys_.rows[i];
  if (k.format == ConfigFormat::Text) return textCarried(values_[i].text);
  if (!values_[i].number) return false;
  if (k.load == ConfigLoad::Read) return withinDescription(context_, port_, k.id, k, values_[i]);
  // A closed row's setter refuses whatever it is given.
  if (k.onChangeOnly && !closed(i)) return withinDescription(context_, port_, k.id, k, values_[i], true);
  return true;
}

// Without letting a code out; a closed row that names a driver runs with its
// setter opened by it.  A setter whose refusal must be known is told to
// raise, and its code is caught here; one called without `needVerdict` is
// told not to raise.  Answers whether the value was taken, as far as known.
bool PortLoad::callSetter(size_t i, ParamValue value, bool needVerdict, int* code) {
  const ParameterDef* def = parameterOf(applet_, i);
  if (def == nullptr || def->set == nullptr) return false;
  const ClosedRowDriver drive = closed(i) ? keys_.rows[i].drive : nullptr;
  struct Opened {
    ClosedRowDriver drive;
    HandlerContext& context;
    int port;
    ~Opened() {
      if (drive != nullptr) drive(context, port, false);
    }
  } opened{drive, context_, port_};
  if (drive != nullptr) drive(context_, port_, true);
  if (!needVerdict) {
    def->set(context_, port_, value, false);
    return true;
  }
  try {
    def->set(context_, port_, value, true);
    return true;
  } catch (int c) {
    if (code != nullptr) *code = c;
    return false;
  }
}

bool PortLoad::readPassStores(size_t i) const {
  return inSection(keys_.rows[i], port_) && storedByReadPass(i) && acceptable(i) && !refusedByFile(i) &&
         inValueTable(i);
}

void PortLoad::storeFileValue(size_t i) {
  if (!readPassStores(i)) return;
  storeValue(keys_.rows[i], field(i), values_[i], context_, port_);
  state_[i] |= kPending;
}

// The values the read pass stores for row `i` and its group's rows the round
// refused before it, stored while its `besideFileGroup` is asked (a row the
// round took holds the file's value, a later one the read pass's).
bool PortLoad::fitsFileGroup(size_t i) {
  const ConfigKey& k = keys_.rows[i];
  if (k.besideFileGroup == nullptr || i >= facts_.count) return true;
  std::vector<std::pair<size_t, FieldSnapshot>> held;
  for (size_t j = facts_.rows[i].groupFirst; j <= i; ++j) {
    if ((j != i && !(state_[j] & kRefused)) || keys_.rows[j].takenWith != k.takenWith) continue;
    const FieldRef& f = field(j);
    if (holdsFileValue(keys_.rows[j], f, values_[j], context_, port_) || !readPassStores(j)) continue;
    held.emplace_back(j, takeSnapshot(f, context_, port_));
    storeValue(keys_.rows[j], f, values_[j], context_, port_);
  }
  const bool fits = k.besideFileGroup(context_, port_, k.id);
  for (const auto& [j, snapshot] : held) restoreSnapshot(field(j), snapshot, context_, port_);
  return fits;
}

// The field of a row the read pass stores goes back at once, and so do the
// values read for its setter; an ApplyOnly row goes back by its setter alone.
// One whose setter stopped part way makes the change back from the refused
// value; where that is the value it goes back to (a switch-again step left
// the port elsewhere), it makes the stopped change again.
PortLoad::Replay PortLoad::putBack(size_t i, bool withSetter, bool note) {
  if (storedByReadPass(i)) restoreSnapshot(field(i), heldBefore(i), context_, port_);
  if (consumer(i)) putBackReadRows(i);
  if (!withSetter || !field(i).present()) return Replay::Done;
  if ((state_[i] & kPartway) && !sameAsKept(keys_.rows[i], values_[i], heldBefore(i)))
    storeValue(keys_.rows[i], field(i), values_[i], context_, port_);
  return replay(i, heldBefore(i), note);
}

PortLoad::Replay PortLoad::replay(size_t i, const FieldSnapshot& value, bool note) {
  int code = kOk;
  const bool taken = callSetter(i, snapshotParam(value), true, &code);
  const bool same = sameSnapshot(takeSnapshot(field(i), context_, port_), value);
  const Replay r = taken && same ? Replay::Done : same && isRefusal(code) ? Replay::Refused : Replay::Owed;
  if (note && r == Replay::Owed) unfinished().push_back({i, false, value});
  return r;
}

void PortLoad::putBackReadRows(size_t consumerRow) {
  for (size_t r = 0; r < keys_.count; ++r)
    if (readFor(r, consumerRow) && storedByReadPass(r))
      restoreSnapshot(field(r), heldBefore(r), context_, port_);
}

// Once a consumer's setter ran: the values read for it stay where it took
// them and go back otherwise; either way they are settled.
void PortLoad::settleReadRows(size_t consumerRow, bool taken) {
  if (!consumer(consumerRow)) return;
  if (!taken) putBackReadRows(consumerRow);
  for (size_t r = 0; r < keys_.count; ++r)
    if (readFor(r, consumerRow)) state_[r] &= static_cast<uint8_t>(~kPending);
}

// A closed row is no member of its group.
bool PortLoad::inGroup(size_t i, int32_t group) const {
  return keys_.rows[i].takenWith == group && applied(i) && !closed(i);
}

// A side-state step, its code swallowed; false when it failed.
bool PortLoad::runSideStep(void (*step)(HandlerContext&, int)) {
  if (step == nullptr) return true;
  try {
    step(context_, port_);
    return true;
  } catch (int) {
    return false;
  }
}

// Noted once, however often it fails.
void PortLoad::restoreSideState(size_t i) {
  if (runSideStep(keys_.rows[i].sideState->restore)) return;
  std::vector<UnfinishedPutBack>& owed = unfinished();
  for (const UnfinishedPutBack& u : owed)
    if (u.sideState && u.row == i) return;
  owed.push_back({i, true, {}});
}

// All of the values go back first, so each setter checks and computes with
// earlier values only; then the setters run, last row first, but a row given
// to its setter only on a change (step 7 maps it).
void PortLoad::putBackRows(const std::vector<size_t>& rows) {
  for (size_t j : rows) putBack(j, false);
  std::vector<size_t> pending;
  for (size_t n = rows.size(); n-- > 0;)
    if (!keys_.rows[rows[n]].onChangeOnly) pending.push_back(rows[n]);
  std::vector<Replay> last(keys_.count, Replay::Done);
  for (bool first = true; !pending.empty(); first = false) {
    std::vector<size_t> refused;
    for (size_t j : pending)
      if ((last[j] = putBack(j, true, false)) != Replay::Done) refused.push_back(j);
    if (!first && refused.size() == pending.size()) break;
    pending.swap(refused);
  }
  for (size_t j : pending)
    if (last[j] == Replay::Owed) unfinished().push_back({j, false, heldBefore(j)});
}

// The times beside a refused group (its rows `rows`): each `fitsFile` row
// outside it judged on its own against the values the group goes back to:
// with `taken`, in a round, those it took that they no longer let run (the
// group's values stored for a moment); else, once the group is back, those
// still refused that they let run (the row's file value stored for a moment).
std::vector<size_t> PortLoad::timesBesideGroup(const std::vector<size_t>& rows, bool taken) {
  std::vector<std::pair<size_t, FieldSnapshot>> held;
  held.reserve(taken ? rows.size() : 0);
  for (size_t j : rows)
    if (taken && storedByReadPass(j)) {
      held.emplace_back(j, takeSnapshot(field(j), context_, port_));
      restoreSnapshot(field(j), heldBefore(j), context_, port_);
    }
  std::vector<size_t> turned;
  for (size_t j = 0; j < keys_.count; ++j) {
    const ConfigKey& k = keys_.rows[j];
    if (k.fitsFile == nullptr || k.fitsFile->withStored == nullptr ||
        (taken ? !(state_[j] & kTaken) : !stillRefused(j) || !acceptable(j)) || !applied(j) ||
        std::find(rows.begin(), rows.end(), j) != rows.end())
      continue;
    const FieldSnapshot own = takeSnapshot(field(j), context_, port_);
    if (!taken) storeValue(k, field(j), values_[j], context_, port_);
    if (k.fitsFile->withStored(context_, port_, k.id) != taken) turned.push_back(j);
    restoreSnapshot(field(j), own, context_, port_);
  }
  for (const auto& [j, snapshot] : held) restoreSnapshot(field(j), snapshot, context_, port_);
  return turned;
}

// After the last row of a group: a refused group goes back, with the
// `fitsFile` rows the round took that it no longer lets run (first, beside
// the group's values as the design still runs them), then its side state.
void PortLoad::settleGroup(size_t last) {
  const int32_t group = keys_.rows[last].takenWith;
  if (!groupRefused(group)) return;
  std::vector<size_t> rows;
  rows.reserve(last + 1);
  for (size_t j = 0; j <= last; ++j)
    if (inGroup(j, group)) rows.push_back(j);
  const std::vector<size_t> alone = timesBesideGroup(rows, true);
  putBackRows(alone);
  for (size_t j : alone) {
    state_[j] &= static_cast<uint8_t>(~kTaken);
    refuse(j, true);
  }
  putBackRows(rows);
  for (size_t j : rows)
    if (keys_.rows[j].sideState != nullptr) restoreSideState(j);
}

bool PortLoad::groupRefused(int32_t group) const {
  for (int32_t g : refusedGroups_)
    if (g == group) return true;
  return false;
}

void PortLoad::refuse(size_t i, bool alone) {
  const int32_t group = keys_.rows[i].takenWith;
  state_[i] |= kRefused;
  sharedRefused_ = sharedRefused_ || keys_.rows[i].shared;
  // A row refused alone takes back the row it names, where the round took it;
  // that row refused alone after a switch-again step goes back at once, so
  // that the row naming it meets what the port held, not what the switch left.
  if (const size_t j = i < facts_.count ? facts_.rows[i].takesBackRow : i; alone && j != i && (state_[j] & kTaken)) {
    state_[j] = static_cast<uint8_t>((state_[j] & ~kTaken) | kRefused | kRefusedAlone);
    putBack(j, true);
  }
  if (alone && !beforeSwitchAgain_.empty() && i < facts_.count && facts_.rows[i].takenBack) putBack(i, true);
  if (alone)
    state_[i] |= kRefusedAlone;
  else if (group != 0)
    refusedGroups_.push_back(group);
}

// One key of steps 4, 5 and 8, decided in this order: the read pass's value
// leaves the field (the setter sees the value held before as its old value,
// which a refusal leaves there); a row of a group refused in this round
// is not applied; a closed row without a driver is refused; a value step 1a
// refused after a switch-again step (which step 3b put back) is refused; an
// unchanged `onChangeOnly` row is not applied; a value refused by step 1a,
// beside its group's file values or by its setter is refused, alone where the
// row is closed and driven.
void PortLoad::apply(size_t i) {
  const ConfigKey& k = keys_.rows[i];
  if (state_[i] & kPending) {
    restoreSnapshot(field(i), before_[i], context_, port_);
    state_[i] &= static_cast<uint8_t>(~kPending);
  }
  const bool isClosed = closed(i);
  if (k.takenWith != 0 && !isClosed && groupRefused(k.takenWith)) {
    settleReadRows(i, false);
    state_[i] |= kRefused;
    return;
  }
  if (isClosed && k.drive == nullptr) {
    refuseClosed(i);
    return;
  }
  if (!beforeSwitchAgain_.empty() && refusedByFile(i)) {
    settleReadRows(i, false);
    refuse(i, isClosed);
    return;
  }
  if (unchanged(i)) return;  // the field holds the file's value already
  const bool taken =
      acceptable(i) && !refusedByFile(i) && (k.besideFileGroup == nullptr || fitsFileGroup(i)) &&
      callSetter(i, toParam(k, values_[i]), true);
  settleReadRows(i, taken);
  if (taken) {
    state_[i] |= kTaken;
    return;
  }
  refuse(i, isClosed);
  if (k.load == ConfigLoad::ApplyOnly && acceptable(i) && !refusedByFile(i) &&
      withinDescription(context_, port_, k.id, k, values_[i], true)) {
    state_[i] |= kPartway;
    partway_ = true;
  }
}

// One round over the rows marked in `round` (rows applied last wait for step 8).
void PortLoad::applyRound(const std::vector<uint8_t>& round) {
  refusedGroups_.clear();
  std::vector<int32_t> settled;
  for (size_t i = 0; i < keys_.count; ++i) {
    if (!round[i] || !applied(i) || keys_.rows[i].alwaysLast) continue;
    apply(i);
    if (keys_.rows[i].takenWith != 0 && endsGroup(i)) {
      settleGroup(i);
      settled.push_back(keys_.rows[i].takenWith);
    }
  }
  for (size_t i = 0; i < keys_.count; ++i) {
    const int32_t group = keys_.rows[i].takenWith;
    if (group != 0 && endsGroup(i) && std::find(settled.begin(), settled.end(), group) == settled.end())
      settleGroup(i);
  }
}

// Rows the last round left refused (a closed row's refusal counts not).
size_t PortLoad::refusedRows(const std::vector<uint8_t>& round) const {
  size_t n = 0;
  for (size_t i = 0; i < keys_.count; ++i)
    if (round[i] && applied(i) && stillRefused(i)) ++n;
  return n;
}

// Marks the refused rows, with their groups, for another round and stores
// their values (and those read for their setters) again.
void PortLoad::prepareRound(std::vector<uint8_t>& round) {
  std::vector<uint8_t> next(keys_.count, 0);
  for (size_t i = 0; i < keys_.count; ++i) {
    if (!round[i] || !applied(i) || !stillRefused(i)) continue;
    next[i] = 1;
    const int32_t group = keys_.rows[i].takenWith;
    if (group == 0 || (state_[i] & kRefusedAlone)) continue;
    for (size_t j = 0; j < keys_.count; ++j)
      if (inGroup(j, group)) next[j] = 1;
  }
  // The interface in force drives a closed group's rows one by one: a row
  // taken that comes after one of its group given again (a mode whose
  // change switches the lines off) meets its setter again after it.
  for (size_t j = 0; j < keys_.count; ++j) {
    const ConfigKey& k = keys_.rows[j];
    if (!k.afterItsGroup || next[j] || !(state_[j] & kTaken) || !closed(j)) continue;
    for (size_t i = 0; i < j && !next[j]; ++i)
      if (next[i] && keys_.rows[i].takenWith == k.takenWith && keys_.rows[i].drive != nullptr && closed(i))
        next[j] = 1;
  }
  for (size_t i = 0; i < keys_.count; ++i) {
    if (!next[i]) continue;
    state_[i] = 0;
    storeFileValue(i);
    if (!consumer(i)) continue;
    for (size_t r = 0; r < keys_.count; ++r)
      if (readFor(r, i)) storeFileValue(r);
  }
  round.swap(next);
}

}  // namespace configload

using namespace configload;

namespace {

std::vector<UnfinishedPutBack>* notedPutBacks(FgQeWrapperImpl& applet, int port) {
  if (!applet.loadRecord || port < 0) return nullptr;
  LoadRecord& record = *applet.loadRecord;
  if (static_cast<size_t>(port) >= record.unfinished.size()) return nullptr;
  std::vector<UnfinishedPutBack>& noted = record.unfinished[static_cast<size_t>(port)];
  return noted.empty() ? nullptr : &noted;
}

// A noted side state's put-back (null: a row's).
const GroupSideState* sideStateOf(const FgQeWrapperImpl& applet, const UnfinishedPutBack& u) {
  const TableRef<ConfigKey> keys = keysOf(applet);
  return u.sideState && u.row < keys.count ? keys.rows[u.row].sideState : nullptr;
}

// A side-state step, its code swallowed.
void runSideStateStep(FgQeWrapperImpl& applet, int port, void (*step)(HandlerContext&, int)) {
  if (step == nullptr) return;
  try {
    step(applet.handlerContext(), port);
  } catch (int) {
  }
}

// A set leaves a row as it stood where the file would write its value alike:
// a rate set to the value its getter answers (the rate as the generator runs
// it) keeps the rate, though its field then holds that value to the last bit.
bool sameAsWritten(const FieldSnapshot& a, const FieldSnapshot& b) {
  if (a.type == FieldKind::F64 && b.type == FieldKind::F64)
    return a.d == b.d || textnum::asWritten(a.d) == textnum::asWritten(b.d);
  return sameSnapshot(a, b);
}

}  // namespace

std::vector<FieldSnapshot> engineWatchUnfinishedPutBacks(FgQeWrapperImpl& applet, int port) {
  std::vector<FieldSnapshot> watched;
  const std::vector<UnfinishedPutBack>* noted = notedPutBacks(applet, port);
  if (noted == nullptr) return watched;
  for (const UnfinishedPutBack& u : *noted) {
    if (u.sideState) {
      if (const GroupSideState* side = sideStateOf(applet, u)) runSideStateStep(applet, port, side->watch);
      continue;
    }
    watched.push_back(takeSnapshot(fieldOf(parameterOf(applet, u.row)), applet.handlerContext(), port));
  }
  return watched;
}

void engineForgetChangedPutBacks(FgQeWrapperImpl& applet, int port, const std::vector<FieldSnapshot>& watched) {
  std::vector<UnfinishedPutBack>* noted = notedPutBacks(applet, port);
  if (noted == nullptr) return;
  size_t n = 0;
  std::vector<UnfinishedPutBack> kept;
  for (const UnfinishedPutBack& u : *noted) {
    if (u.sideState) {
      if (const GroupSideState* side = sideStateOf(applet, u)) runSideStateStep(applet, port, side->follow);
      kept.push_back(u);
      continue;
    }
    const FieldSnapshot now = takeSnapshot(fieldOf(parameterOf(applet, u.row)), applet.handlerContext(), port);
    if (n < watched.size() && sameAsWritten(now, watched[n])) kept.push_back(u);
    ++n;
  }
  noted->swap(kept);
}

int engineConfigKeyCount(const FgQeWrapperImpl& applet, int port) {
  int n = 0;
  for (const ConfigKey& k : keysOf(applet)) {
    if (inSection(k, port)) ++n;
  }
  return n;
}

void engineSaveParameterValues(FgQeWrapperImpl& applet, Fg_ConfigFileParser& parser) {
  const TableRef<ConfigKey> keys = keysOf(applet);
  for (int port = 0; port < applet.portCount(); ++port) {
    parser.writePortSection(port);
    for (size_t i = 0; i < keys.count; ++i) {
      const ConfigKey& k = keys.rows[i];
      if (!inSection(k, port)) continue;
      // A line that cannot be written fails the whole save (the parser keeps
      // the failure), so no incomplete file replaces the previous one.
      (void)saveKey(k, parameterOf(applet, i), applet.handlerContext(), port, parser);
    }
  }
}

bool engineLoadParameterValues(FgQeWrapperImpl& applet, Fg_ConfigFileParser& parser) {
  const TableRef<ConfigKey> keys = keysOf(applet);
  const int ports = applet.portCount();
  // Step 0.  The parser is told the keys first, so that its index holds only
  // them.
  std::vector<std::string_view> names;
  names.reserve(keys.count);
  for (size_t i = 0; i < keys.count; ++i)
    if (keys.rows[i].key != nullptr && keys.rows[i].load != ConfigLoad::SaveOnly)
      names.emplace_back(keys.rows[i].key);
  parser.expectPortKeys(names);
  std::vector<FileValue> values(static_cast<size_t>(ports) * keys.count);
  for (int port = 0; port < ports; ++port) {
    FileValue* row = values.data() + static_cast<size_t>(port) * keys.count;
    for (size_t i = 0; i < keys.count; ++i) {
      const ConfigKey& k = keys.rows[i];
      if (!inSection(k, port) || k.load == ConfigLoad::SaveOnly) continue;  // never read
      if (!readValue(k, parser, port, row[i])) return false;
    }
  }
  std::vector<PortLoad> loads;
  loads.reserve(static_cast<size_t>(ports));
  for (int port = 0; port < ports; ++port)
    loads.emplace_back(applet, port, values.data() + static_cast<size_t>(port) * keys.count);
  const HandlerContext::TimesAsLeft asLeft(applet.handlerContext());
  PortLoad::run(loads);  // steps 1 to 10
  return true;
}

}  // namespace qx
