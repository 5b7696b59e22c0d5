/*
 * Compares two sets of applet tables row by row and gathers each mismatch as a line of text
 * instead of stopping at the first. Rows are paired by index, so a row inserted in the middle
 * shows up as a run of differences after it. The overrides are indexed by parameter identifier and
 * struck off as their rows are met; whatever is left at the end matched no row and is reported
 * too.
 */
#include "CarriedPair.h"

#include <cstring>
#include <map>

#include "frame/engine/ConfigList.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"

namespace applettest {

namespace {

using qx::TableRef;

// Equal when both are null or both hold the same characters; a null and an empty string differ.
bool sameText(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return std::strcmp(a, b) == 0;
}

// Row numbers in the text count from 0.
struct Faults {
  std::string text;
  void add(const std::string& table, size_t row, const std::string& what) {
    text += table + " row " + std::to_string(row) + ": " + what + "\n";
  }
};

// Row counts first; rows are compared only up to the shorter table.
template <typename T>
size_t sameCount(Faults& f, const char* table, TableRef<T> a, TableRef<T> b) {
  // With 5 relative rows and 7 of the carrier, the fault says "7 rows, the relative has 5" and 5
  // is returned, so rows 5 and 6 are covered by this line alone.
  if (a.count != b.count)
    f.text += std::string(table) + ": " + std::to_string(b.count) + " rows, the relative has " +
              std::to_string(a.count) + "\n";
  return a.count < b.count ? a.count : b.count;
}

bool sameConfigKey(const qx::ConfigKey& a, const qx::ConfigKey& b) {
  return sameText(a.key, b.key) && a.id == b.id && a.format == b.format && a.load == b.load &&
         a.port0Only == b.port0Only && a.saveFromGetter == b.saveFromGetter &&
         a.appliedBy == b.appliedBy && a.finishValue == b.finishValue && a.unlocks == b.unlocks &&
         a.unlockValue == b.unlockValue;
}

bool sameState(const qx::ParameterStateStep& a, const qx::ParameterStateStep& b) {
  return a.op == b.op && a.id == b.id && a.value == b.value && sameText(a.designKey, b.designKey) &&
         a.call == b.call && a.hardware == b.hardware;
}

}  // namespace

std::string carriedPairFaults(const qx::AppletTables& relative, const qx::AppletTables& carrier,
                              const qx::HandlerOverride* overrides, size_t count) {
  Faults f;
  std::map<int, const qx::HandlerOverride*> own;
  // The map points into the caller's array; of two entries with one identifier the later stands.
  for (size_t i = 0; i < count; ++i) own[overrides[i].id] = &overrides[i];

  const size_t n = sameCount(f, "parameters", relative.parameters, carrier.parameters);
  for (size_t i = 0; i < n; ++i) {
    const qx::ParameterDef& r = relative.parameters.rows[i];
    const qx::ParameterDef& c = carrier.parameters.rows[i];
    if (r.id != c.id || !sameText(r.name, c.name)) {
      f.add("parameters", i, "identifier or name differs");
      // The rows describe different parameters, so comparing the rest would only add noise. An
      // override for this row stays in the map and is also reported below.
      continue;
    }
    if (r.form != c.form) f.add("parameters", i, "value form differs");
    if (r.flags != c.flags) f.add("parameters", i, "flags differ");
    if (r.field.kind != c.field.kind || r.field.at != c.field.at)
      f.add("parameters", i, "value field differs");
    auto o = own.find(r.id);
    const qx::HandlerOverride* ov = o != own.end() ? o->second : nullptr;
    // A null handler in an override means the relative's is kept: an override with only a setter
    // still requires the carrier's getter to equal the relative's.
    const qx::RowSetter wantSet = ov != nullptr && ov->set != nullptr ? ov->set : r.set;
    const qx::RowGetter wantGet = ov != nullptr && ov->get != nullptr ? ov->get : r.get;
    if (c.set != wantSet) f.add("parameters", i, "setter is not the relative's or the override's");
    if (c.get != wantGet) f.add("parameters", i, "getter is not the relative's or the override's");
    // Struck off even when a handler was wrong: the row was reached, and that fault is already
    // noted.
    if (ov != nullptr) own.erase(o);
  }
  for (const auto& left : own)
    f.text += "override of parameter " + std::to_string(left.first) + " reaches no row\n";

  const size_t h = sameCount(f, "help texts", relative.helpTexts, carrier.helpTexts);
  for (size_t i = 0; i < h; ++i)
    if (!sameText(relative.helpTexts.rows[i].name, carrier.helpTexts.rows[i].name) ||
        !sameText(relative.helpTexts.rows[i].text, carrier.helpTexts.rows[i].text))
      f.add("help texts", i, "differs");

  const size_t e = sameCount(f, "events", relative.events, carrier.events);
  for (size_t i = 0; i < e; ++i)
    if (!sameText(relative.events.rows[i].fgName, carrier.events.rows[i].fgName) ||
        !sameText(relative.events.rows[i].designName, carrier.events.rows[i].designName))
      f.add("events", i, "differs");

  const size_t k = sameCount(f, "configuration keys", relative.configKeys, carrier.configKeys);
  for (size_t i = 0; i < k; ++i)
    if (!sameConfigKey(relative.configKeys.rows[i], carrier.configKeys.rows[i]))
      f.add("configuration keys", i, "differs");

  const size_t s =
      sameCount(f, "parameter states", relative.parameterStates, carrier.parameterStates);
  for (size_t i = 0; i < s; ++i)
    if (!sameState(relative.parameterStates.rows[i], carrier.parameterStates.rows[i]))
      f.add("parameter states", i, "differs");
  return f.text;
}

}  // namespace applettest
