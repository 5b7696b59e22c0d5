// The edited-file sweep's comparison, its tally and one case judged in one
// object.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ConfigSweepSuite.h"
#include "context/ErrorCodes.h"

namespace applettest {
namespace sweep {

// ================================================================ the comparison

// The lines in which the object differs from what is expected ("" where none).
std::string differences(const View& v, const Expectation& e, const Snapshot& b) {
  const Snapshot& a = e.sets;
  std::string out;
  if (a.loadResult != b.loadResult)
    out += "load " + std::to_string(a.loadResult) + " / " + std::to_string(b.loadResult) + "\n";
  for (size_t i = 0; i < a.lines.size() && i < b.lines.size(); ++i) {
    const auto held = e.holds.find(i);
    const std::string& want = held != e.holds.end() ? held->second : a.lines[i];
    if (want == b.lines[i]) continue;
    if (const auto q = v.queueOfLine.find(i); q != v.queueOfLine.end()) {
      const size_t mode = v.getterLine(q->second, "FG_AREATRIGGERMODE");
      if (mode < a.lines.size() && a.lines[mode] == "1" && b.lines[mode] == "1") continue;
    }
    out += (i < v.labels.size() ? v.labels[i] : "?") + ": " + want + (held != e.holds.end() ? " (rule)" : "") +
           " / " + b.lines[i] + "\n";
  }
  if (a.lines.size() != b.lines.size())
    out += "lines " + std::to_string(a.lines.size()) + " / " + std::to_string(b.lines.size()) + "\n";
  return out;
}

std::string differences(const View& v, const Snapshot& a, const Snapshot& b) {
  return differences(v, Expectation{a, {}}, b);
}

// ================================================================ the tally

void Tally::fault(const std::string& where, const SweepCase& c, Into into, const SavingState& state, int port,
                     const std::string& text, const std::string& what, const std::string& d) {
  faults.push_back(where + ": " + what + "\n" + firstLines(d, 14));
  ++byKey[c.edits[0].key + (c.edits.size() > 1 ? " (+" + std::to_string(c.edits.size() - 1) + ")" : "") + " / " +
          intoName(into) + " / " + what];
  if (plan.keep.empty()) return;
  const std::string name = std::to_string(getpid()) + "-" + std::to_string(faults.size());
  frametest::writeFile(plan.keep + "/" + name + ".qcf", text);
  std::ofstream log(plan.keep + "/faults.txt", std::ios::app);
  log << name << "\t" << port << "\t" << state.name << "\t" << c.name() << "\t" << intoName(into) << "\t" << what
      << "\t";
  std::istringstream lines(d);
  for (std::string line; std::getline(lines, line);) log << line << " | ";
  log << "\n";
}

// The explanations printed, the faults asserted.
void Tally::report() const {
  std::string summary;
  for (const auto& [k, n] : byKey) summary += "  " + std::to_string(n) + "  " + k + "\n";
  for (const auto& [k, n] : explained)
    std::printf("[ sweep    ] %d explained by [%s], first %s\n", n, k.c_str(), example.at(k).c_str());
  std::string shown;
  for (size_t i = 0; i < faults.size() && i < 40; ++i) shown += faults[i];
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << loads << " loads differ; by key, object and check:\n"
                              << summary << "the first of them:\n" << shown;
  std::string parts;
  for (const auto& [part, n] : casesOfPart) parts += " " + std::to_string(n) + " " + part;
  std::printf("[ sweep    ] %u loads of %u cases (%s)\n", loads, cases, parts.c_str() + (parts.empty() ? 0 : 1));
}

// ================================================================ one case into one object

namespace {

// Per edited key, whether the load took the file's value or put back what
// the object held, before the lines are compared.
std::string editsAsLoaded(const CaseFacts& f) {
  std::string out;
  for (const KeyEdit& e : f.c.edits) {
    const std::string now = f.held(f.loaded, e.key), held = f.held(f.before, e.key);
    const char* verdict = f.holdsFileValue(f.loaded, e.key) && isNumber(e.value) ? "loaded"
                          : !held.empty() && now == held                         ? "went back"
                                                                                 : "neither";
    out += "  " + e.key + "=" + (e.value.empty() ? "''" : e.value) + ": " + verdict + " (getter " + now +
           ", the object held " + (held.empty() ? "?" : held) + ")\n";
  }
  return out;
}

}  // namespace

// The file of the case loaded twice into the object; the first load judged
// against the oracle (and, where it differs, against the named rules), the
// second against the first.
void judge(StateRun& run, const SweepCase& c, const std::string& text, const Section& file, Into into,
           const SavingState& state, Tally& tally) {
  const int port = run.port();
  const SetsRun plain = run.runSets(into, Variation{}, nullptr);
  void** cell = run.start(into);
  if (cell == nullptr) return;
  ASSERT_NE(nullptr, *cell);
  // The rules read the object as the load found it.
  const Snapshot before = run.snapshot(cell);
  int rc = run.load(cell);
  const Snapshot first = run.snapshot(cell, rc);
  rc = run.load(cell);
  const Snapshot second = run.snapshot(cell, rc);
  run.finish(cell);
  tally.loads += 2;
  const std::string where = "port " + std::to_string(port) + ", " + c.name() + ", into " + intoName(into);
  const View& view = run.view();
  std::string diff = differences(view, plain.left, first);
  // What single sets change is measured at the rate and area trigger mode a
  // run of the oracle's sets leaves (the file's, where they take them) and
  // the dividers the load keeps (below).
  const size_t rateLine = view.getterLine(port, "FG_TRIGGER_FRAMESPERSECOND");
  const size_t modeLine = view.getterLine(port, "FG_AREATRIGGERMODE");
  Section dividers = file;
  auto footprint = [&](const std::vector<KeyEdit>& sets, const Snapshot& left) -> const Footprint& {
    Section timing = dividers;
    if (rateLine < left.lines.size()) timing["FG_TRIGGER_FRAMESPERSECOND"] = left.lines[rateLine];
    timing.erase("FG_AREATRIGGERMODE");
    if (modeLine < left.lines.size()) timing["FG_AREATRIGGERMODE"] = left.lines[modeLine];
    return run.footprint(timing, sets);
  };
  std::vector<Section> sections;
  for (int p = 0; p < run.applet().ports; ++p) sections.push_back(p == port ? file : sectionValues(text, p));
  const CaseFacts facts{c,         port,         file,       view, before, plain, first, run.keys(), run.sectionKeys(),
                        footprint, contractFor(run.applet()), sections};
  // The file's dividers, but one whose phase its setter refuses, which goes
  // back with it (each of those phases judged beside the file's divider).
  dividers = dividersTheLoadKeeps(facts);
  if (tally.noteApplying)
    for (const NamedRule& r : kRules)
      if (r.applies(facts)) tally.applying.insert(r.name);
  bool only = false;  // a rule whose answer the load gives applies: the plain sets do not pass
  for (const NamedRule& r : kRules) only = only || (&r != tally.without && required(r.says) && r.applies(facts));
  const bool legacyFile = file.count("FG_TRIGGER_LEGACY_MODE") && file.at("FG_TRIGGER_LEGACY_MODE") == "1";
  if (!diff.empty() || legacyFile || only) {
    if (only && diff.empty()) diff = "  the plain sets' answer, where a rule gives its own\n";
    // A legacy file's values that no legacy value maps onto load as the file
    // gives them, which no caller's set can give there: the oracle gives them
    // as their setters in the new interface do.
    if (facts.legacyFile()) {
      Expectation e{plain.left, {}};
      if (unmappedLinesAsTheFileGives(facts, plain, e.holds)) queueFollowsTheMode(facts, plain, e.holds);
      diff = differences(view, e, first);
    }
    // Each variation's sets run once per object.
    std::map<std::string, SetsRun> runs;
    Matcher matcher;
    matcher.without = tally.without;
    matcher.verbose = tally.plan.verbose;
    matcher.where = where;
    matcher.expected = [&](const Variation& v, const std::vector<RuleWay>& rules) {
      const std::string k = v.key();
      auto it = runs.find(k);
      if (it == runs.end()) it = runs.emplace(k, run.runSets(into, v, &plain)).first;
      Expectation e{it->second.left, {}};
      if (v.unchanged) e.sets.loadResult = kErrConfigFile;
      const bool unmapped =
          facts.legacyFile() && !v.unchanged && unmappedLinesAsTheFileGives(facts, it->second, e.holds);
      for (const RuleWay& r : rules) r.way->holds(facts, it->second, e.holds);
      if (unmapped) queueFollowsTheMode(facts, it->second, e.holds);
      return e;
    };
    std::string closest;
    const std::string by = matcher.explain(facts, view, &closest);
    if (!by.empty()) {
      ++tally.explained[by];
      tally.example.emplace(by, where);
      diff.clear();
    } else {
      diff += closest;
    }
  }
  const std::string again = differences(view, first, second);
  if (!diff.empty()) diff = editsAsLoaded(facts) + diff;
  if (!diff.empty()) tally.fault(where, c, into, state, port, text, "set in the file's order / loaded", diff);
  if (!again.empty()) tally.fault(where, c, into, state, port, text, "first load / second load", again);
}

}  // namespace sweep
}  // namespace applettest
