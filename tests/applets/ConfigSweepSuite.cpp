// The edited-file sweep: keys of a saved file edited by hand, generated
// rather than listed, in many saving states, each file loaded twice into
// several kinds of object and judged against an oracle.
//
// The rate's values take the equality boundaries of the loading objects:
// each saving state's objects are started and their times read (the legacy
// exposure and delays, the pulse-form widths and delays at their dividers),
// and the rate at which each of those times fills its generator's period,
// and one tick either side, joins the rate's full list; the two times most
// objects hold give the short list theirs (boundariesOf).  Three legacy
// states are saved at such a rate (250 Hz beside the switch's exposure of
// 4000 us, 1000 Hz beside the 1000 us of the state at another rate and
// exposure), so that pairs of edits there meet a rate at a time the object
// holds.  On the two-camera applets two states set both ports (one legacy
// with its digital output set, the other resting at a select of another
// idle level), one edited in each port's section; every object that takes a
// state's sets takes its other port's (otherPortSets), and two objects hold
// the saving state with its resting port running in another area trigger
// mode.  A legacy state is loaded also into the saving state at a lower rate
// beside legacy times its file's rate does not let run (longTimesSets).
// The normal share: 26,142 loads (alder 17,738, tupelo 8,404; SweepPlan).
//
// The oracle is the file's values set in the file's order on the same kind of
// object, as the load gives them: the ApplyFirst keys of every port first,
// then every port's other values in turn, port 0 first, every value of the
// section given whether the object holds it or not, but the rows a load gives
// to their setters only on a change (ConfigKey::onChangeOnly), which are
// given where they differ; the sets refused are given again while a round
// takes more; each port's closing steps (the shading apply) after its values.
// A legacy file's values that no legacy value maps onto load as the file
// gives them (README), which no caller's set can give while the legacy
// interface closes them: their lines hold what sets of those values give in
// the new interface (measured once per value and kept).  Every set's answer
// is kept.  A load passes when the object then holds exactly what the oracle
// leaves (every line of the view, none skipped), or what it leaves with the
// edited values left out that their sets refused (a value refused goes back
// alone and the rest loads); and a second load of the file must leave
// exactly what the first left.  Any other outcome passes only by named
// rules: each quotes the README sentence that states it, applies only where
// a case meets the condition that sentence states, and says what the lines
// hold under it, which the comparison checks.  A rule whose sentence says
// what a load gives is in every try where it applies, and the plain sets do
// not pass there (but beside a rule that lets a value the sets refuse load,
// a timing rule, which is tried without it too); beside those, one of the
// other rules, or two together (or, beside a rule that brings the port to
// what the switch leaves, as in a fresh object, two others).  The run prints
// how many cases each set of rules explained.
//
// The parts, each one place to change, and where each lives (the types they
// share and what one part calls in another: ConfigSweepSuite.h):
//   ConfigSweepSuiteCases.cpp: the plan (what runs where, SweepPlan), the
//     saving states (savingStates) and the loading objects (Into,
//     objectSets), the view (View, snapshotOf: the lines compared) and the
//     case's files (caseFiles: the edits of a saved file);
//   ConfigSweepSuiteContract.cpp: the contract, as README states it
//     (Contract, contractFor), and the legacy mapping worked out from it
//     (mappingsHeld);
//   ConfigSweepSuiteOracle.cpp: the objects (StateRun::start), the oracle
//     (StateRun::runSets, varied by a Variation, and StateRun::footprint:
//     what single sets change) and the rate's boundaries (boundariesOf);
//   ConfigSweepSuiteRules.cpp: the named rules (kRules) and their matcher
//     (Matcher);
//   ConfigSweepSuiteJudge.cpp: the comparison (Expectation, differences),
//     the tally of a run (Tally) and one case into one object (judge);
//   ConfigSweepSuiteCampaign.cpp: the seeded campaign (runCampaignCase)
//     with its own checks;
//   ConfigSweepSuitePinned.cpp: the pinned cases (kPinnedCases);
//   this file: the tests.
//
// What runs where (README, "The edited-file sweep"): see SweepPlan.
// QX_SWEEP=all runs every part on every applet, QX_SWEEP=off none.
// QX_SWEEP_SHARE=N takes one case in N of every part (QX_SWEEP_SEED picks
// which), QX_SWEEP_PARTS (singles, others, pairs, triples, generator
// triples), QX_SWEEP_STATES, QX_SWEEP_OBJECTS, QX_SWEEP_KEYS (comma-separated
// parts of names; a part =name is a whole name, so "triples" takes both kinds
// of triples and "=triples" the seeded ones) and QX_SWEEP_PORTS narrow it for
// a closer look,
// QX_SWEEP_KEEP=<folder> keeps the files of the cases that fail there,
// QX_SWEEP_WITHOUT=<the start of a rule's name> leaves that rule out (the
// cases that then fail are those that need it),
// QX_SWEEP_VERBOSE=1 prints every variation tried and QX_SWEEP_COUNT=1 only
// counts the cases and their loads.
//
// Beside it, a seeded campaign judged without an oracle
// (ConfigSweepSuiteCampaign.cpp, ASeededCampaignLoadsAsItLeavesAndBackWhole): saving
// states generated at random in either interface, their rate at a boundary
// of the loading object's times, one or two keys edited from the lists
// above, each file loaded twice into an object of the kinds above; a load
// passes where the second leaves what the first left, where the state it
// leaves, saved, loads back whole into a fresh object (but the lines README
// says a file cannot carry), and where a legacy port's design follows its
// legacy getters (area trigger mode, external select, minimum period, the
// legacy times as the generators run them).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ConfigSweepSuite.h"
#include "context/ErrorCodes.h"

#ifndef QX_SOURCE_DIR
#define QX_SOURCE_DIR ""
#endif

namespace applettest {

using namespace sweep;

// Each named rule quotes README.md as it stands (white space aside), and no
// two quote the same sentence.
TEST_P(EditedFileSweepSuite, EachNamedRuleQuotesTheReadme) {
  auto words = [](const std::string& text) {
    std::string out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out += (out.empty() ? "" : " ") + w;
    return out;
  };
  const std::string readme = words(frametest::readFile(std::string(QX_SOURCE_DIR) + "/README.md"));
  ASSERT_FALSE(readme.empty());
  std::map<size_t, std::string> quoted;  // where a sentence starts: the rule that quotes it
  for (const NamedRule& r : kRules) {
    const size_t at = readme.find(words(r.readme));
    EXPECT_NE(std::string::npos, at) << r.name;
    if (at == std::string::npos) continue;
    const size_t end = readme.rfind(". ", at);
    const auto [rule, first] = quoted.emplace(end == std::string::npos ? 0 : end + 2, r.name);
    EXPECT_TRUE(first) << r.name << " and " << rule->second << " quote the same sentence";
  }
}

// The engine's table holds the contract the sweep's rules read (README's
// words): the same groups, the rows closed in each interface and driven
// there, the legacy values given only on a change; a time runs in ticks of
// 16 ns, and the interface switch leaves what the contract says it leaves.
TEST_P(EditedFileSweepSuite, TheEnginesTableHoldsTheSweepsContract) {
  const Contract& contract = contractFor(applet());
  std::vector<const ConfigKey*> rows;
  for (const ConfigKey& k : applet().configKeys())
    if (k.key != nullptr) rows.push_back(&k);
  const auto idOf = [&](const std::string& key) {
    for (const ConfigKey* k : rows)
      if (key == k->key) return k->id;
    return 0;
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const ConfigKey& a = *rows[i];
    for (size_t j = i + 1; j < rows.size(); ++j) {
      const ConfigKey& b = *rows[j];
      const bool engine = a.takenWith != 0 && a.takenWith == b.takenWith;
      const bool readme = !contract.group(a.key).empty() && contract.group(a.key) == contract.group(b.key);
      EXPECT_EQ(readme, engine) << a.key << " and " << b.key << ": README's groups " << contract.group(a.key) << " / "
                                << contract.group(b.key);
    }
    EXPECT_EQ(contract.closedIn(a.key, true), a.closedBy == LM && a.closedAt == 1) << a.key << " closed in the legacy interface";
    EXPECT_EQ(contract.closedIn(a.key, false), a.closedBy == LM && a.closedAt == 0) << a.key << " closed in the new interface";
    EXPECT_EQ(contract.drivenWhileClosed(a.key), a.drive != nullptr) << a.key << " driven while closed";
    EXPECT_EQ(contract.onChangeOnly(a.key), a.onChangeOnly) << a.key << " given only on a change";
  }
  if (idOf("FG_TRIGGER_LEGACY_MODE") == 0) return;
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, setNumber(cell, FG_TRIGGER_PULSEFORMGEN0_WIDTH, 10.01, 0));
  int rc = 0;
  EXPECT_DOUBLE_EQ(static_cast<double>(ticksOf(10.01)) / kTicksPerUs,
                   getNumber(cell, FG_TRIGGER_PULSEFORMGEN0_WIDTH, 0, &rc));
  ASSERT_EQ(0, setNumber(cell, LM, 1, 0));
  for (const Contract::SwitchLeaves& l : contract.switchLeaves) {
    if (idOf(l.legacy) == 0 || idOf(l.key) == 0) continue;
    EXPECT_EQ(std::stod(l.value), getNumber(cell, idOf(l.legacy), 0, &rc)) << l.legacy << " after the switch";
    EXPECT_EQ(std::stod(l.holds), getNumber(cell, idOf(l.key), 0, &rc)) << l.key << " after the switch";
  }
  x().Fg_FreeGrabber(cell);
}

// How the sweep's tests reach the applet: through the suite's own calls,
// with the board's log off (the design values are read as they stand), and
// the view's queue lines found in a fresh object.
struct SweepStart {
  struct QuietBoard {
    QuietBoard() { boardsim::setLogging(false); }
    ~QuietBoard() { boardsim::setLogging(true); }
  };
  static Access access(EditedFileSweepSuite& s) {
    return Access{s.x(), s.applet(), [&s] { return s.open(); },
                  [&s](void** cell, int id, double v, int port) { return s.setNumber(cell, id, v, port); },
                  [&s](void** cell, int id, int port) {
                    int rc = 0;
                    return s.getNumber(cell, id, port, &rc);
                  },
                  [&s](void** cell, const std::string& path, int port, const FileOrder& how) {
                    s.setInFileOrder(cell, path, port, how);
                  }};
  }
  static void findLines(EditedFileSweepSuite& s, const Access& access, View& view) {
    void** cell = s.open();
    ASSERT_NE(nullptr, *cell);
    snapshotOf(s.x(), cell, view, s.applet().ports);
    findQueueLines(view, s.applet().ports);
    access.finish(cell);
  }
};

TEST_P(EditedFileSweepSuite, EachNamedRuleExplainsItsPinnedCases) {
  if (applet().name != "alder") GTEST_SKIP() << "the pinned cases are alder's";
  frametest::TempDir dir;
  const std::string edited = dir.file("edited.qcf"), unedited = dir.file("saved.qcf");
  const SweepStart::QuietBoard quiet;
  const Access access = SweepStart::access(*this);
  const std::vector<const ConfigKey*> keys = triggerKeys(applet());
  View view = viewOf(applet());
  ASSERT_NO_FATAL_FAILURE(SweepStart::findLines(*this, access, view));
  std::map<std::string, Footprint> footprints;
  std::map<std::string, int> alone, outside;
  for (const PinnedCase& p : kPinnedCases) {
    const std::vector<SavingState>& states = savingStates();
    const auto state = std::find_if(states.begin(), states.end(),
                                    [&](const SavingState& s) { return p.state == std::string(s.name); });
    ASSERT_NE(states.end(), state) << p.state;
    const SavingState* other = nullptr;
    for (size_t j = 1; j < states.size() && other == nullptr; ++j) {
      const SavingState& o = states[(static_cast<size_t>(state - states.begin()) + j) % states.size()];
      if (o.legacy() == state->legacy() && !o.sets.empty() && o.otherPort.empty() &&
          (p.other == nullptr || p.other == std::string(o.name)))
        other = &o;
    }
    ASSERT_TRUE(p.other == nullptr || other != nullptr) << p.other;
    void** saving = open();
    ASSERT_NE(nullptr, *saving);
    ASSERT_TRUE(access.reachState(saving, *state, p.port));
    ASSERT_EQ(0, x().Fg_saveConfig(saving, unedited.c_str()));
    access.finish(saving);
    const std::string saved = frametest::readFile(unedited);
    const SweepCase c{&*state, Part::Singles, p.edits};
    const std::string text = editedText(saved, p.port, c.edits);
    frametest::writeFile(edited, text);
    std::vector<const SavingState*> others;
    if (other != nullptr) others.push_back(other);
    StateRun run(access, view, keys, p.port, *state, others, sectionValues(saved, p.port), edited, unedited,
                 footprints);
    Tally tally(SweepPlan{});
    tally.noteApplying = p.outside != nullptr;
    const Into into = p.into.kind == Into::Other ? Into(Into::Other, other) : p.into;
    ASSERT_NO_FATAL_FAILURE(judge(run, c, text, sectionValues(text, p.port), into, *state, tally));
    std::string by;
    for (const auto& [name, n] : tally.explained) by += name;
    EXPECT_EQ(p.explanation, by) << "port " << p.port << ", " << c.name() << ", into " << intoName(into);
    EXPECT_TRUE(tally.faults.empty()) << c.name() << "\n" << (tally.faults.empty() ? "" : tally.faults[0]);
    if (p.outside != nullptr) {
      EXPECT_EQ(0u, tally.applying.count(p.outside))
          << "[" << p.outside << "] applies to port " << p.port << ", " << c.name() << ", into " << intoName(into);
    }
    // A case is a rule's own where that rule is the one of its explanation
    // that only permits (beside the rules that give their answer), or, where
    // none of them permits, each of those that give theirs.
    std::vector<std::string> named, permitting;
    const std::string explanation = p.explanation;
    for (size_t at = 0, next; at < explanation.size(); at = next + 3) {
      next = std::min(explanation.find(" + ", at), explanation.size());
      named.push_back(explanation.substr(at, next - at));
      const auto r = std::find_if(std::begin(kRules), std::end(kRules),
                                  [&](const NamedRule& rule) { return named.back() == rule.name; });
      if (r == std::end(kRules) || !required(r->says)) permitting.push_back(named.back());
    }
    if (permitting.size() == 1) ++alone[permitting[0]];
    if (permitting.empty())
      for (const std::string& n : named) ++alone[n];
    if (p.outside != nullptr) ++outside[p.outside];
  }
  // Every rule: three cases or more that are its own, one just outside.
  for (const NamedRule& r : kRules) {
    EXPECT_LE(3, alone[r.name]) << r.name << ": fewer than three pinned cases";
    EXPECT_LE(1, outside[r.name]) << r.name << ": no pinned case just outside its condition";
  }
  for (const auto& [name, n] : outside)
    EXPECT_TRUE(std::any_of(std::begin(kRules), std::end(kRules), [&name = name](const NamedRule& r) { return name == r.name; }))
        << name << " names no rule";
}

TEST_P(EditedFileSweepSuite, EveryEditedTriggerKeyLoadsAsItsValuesSetInTheFilesOrder) {
  const SweepPlan plan = planFor(applet().name);
  if (!plan.run) GTEST_SKIP() << "the sweep runs on alder and tupelo (QX_SWEEP=all: every applet)";
  frametest::TempDir dir;
  const std::string edited = dir.file("edited.qcf"), unedited = dir.file("saved.qcf");
  const SweepStart::QuietBoard quiet;
  const Access access = SweepStart::access(*this);
  const std::vector<const ConfigKey*> keys = triggerKeys(applet());
  View view = viewOf(applet());
  ASSERT_NO_FATAL_FAILURE(SweepStart::findLines(*this, access, view));
  Tally tally(plan);
  for (const NamedRule& r : kRules)
    if (!plan.without.empty() && std::string(r.name).rfind(plan.without, 0) == 0) tally.without = &r;
  // What sets of values change in a fresh object, by port, values, rate and
  // dividers.
  std::map<std::string, Footprint> footprints;
  for (int port = 0; port < applet().ports; ++port) {
    if (!plan.ports.empty() && std::find(plan.ports.begin(), plan.ports.end(), port) == plan.ports.end()) continue;
    const std::vector<SavingState>& states = savingStates();
    for (size_t si = 0; si < states.size(); ++si) {
      const SavingState& state = states[si];
      if (!mentions(plan.states, state.name) || !access.offersState(state)) continue;
      // The other states of the same interface for the "other state" objects.
      std::vector<const SavingState*> others;
      for (const SavingState& o : states)
        if (&o != &state && o.legacy() == state.legacy() && access.offered(o.sets) && !o.sets.empty() &&
            !o.atABoundary && o.otherPort.empty())
          others.push_back(&o);
      // The saved file, the boundary rates of its objects and its edits.
      CaseFiles files;
      Snapshot whole;  // the saving object
      {
        void** saving = open();
        ASSERT_NE(nullptr, *saving);
        const bool reached = access.reachState(saving, state, port);
        if (reached) {
          ASSERT_EQ(0, x().Fg_saveConfig(saving, unedited.c_str()));
        }
        access.finish(saving);
        if (!reached) continue;
        const std::string saved = frametest::readFile(unedited);
        const Boundaries boundaries =
            boundariesOf(StateRun(access, view, keys, port, state, others, sectionValues(saved, port), edited,
                                  unedited, footprints),
                         plan);
        if (plan.verbose) {
          std::string rates;
          for (double r : boundaries.rates) rates += " " + text(r);
          rates += "; short";
          for (double r : boundaries.shortRates) rates += " " + text(r);
          std::printf("port %d, %s: boundary rates%s\n", port, state.name, rates.c_str());
        }
        saving = open();
        ASSERT_NE(nullptr, *saving);
        ASSERT_TRUE(access.reachState(saving, state, port));
        files = caseFiles(plan, state, port, saved, x().Fg_getParameterInfo(saving, port), applet(), keys,
                          boundaries);
        whole = snapshotOf(x(), saving, view, applet().ports);
        access.finish(saving);
      }
      StateRun run(access, view, keys, port, state, others, files.section, edited, unedited, footprints);
      // The state's own file, loaded twice into every object, leaves the
      // saving object's state.
      for (const Into& into : state.loadsBackWhole && !plan.countOnly ? run.everyObject(plan) : std::vector<Into>{}) {
        frametest::writeFile(edited, files.saved);
        void** cell = run.start(into);
        if (cell == nullptr) continue;
        ASSERT_NE(nullptr, *cell);
        for (int load = 1; load <= 2; ++load) {
          const int rc = run.load(cell);
          EXPECT_EQ("", differences(view, whole, run.snapshot(cell, rc)))
              << "port " << port << ", " << state.name << ": its own file, load " << load << " into " << intoName(into);
        }
        run.finish(cell);
        tally.loads += 2;
      }
      for (const SweepCase& c : files.cases) {
        ++tally.cases;
        ++tally.casesOfPart[partName(c.part)];
        if (plan.countOnly) {
          tally.loads += 2 * static_cast<unsigned>(run.objects(plan, c).size());
          continue;
        }
        const std::string text = editedText(files.saved, port, c.edits);
        frametest::writeFile(edited, text);
        frametest::writeFile(unedited, files.saved);
        const Section file = sectionValues(text, port);
        for (const Into& into : run.objects(plan, c))
          ASSERT_NO_FATAL_FAILURE(judge(run, c, text, file, into, state, tally));
      }
    }
  }
  tally.report();
}

// The seeded campaign (ConfigSweepSuiteCampaign.cpp): generated saving states, each
// file edited, loaded twice into an object of the sweep's kinds and judged
// without an oracle: the second load as the first, the state left loading
// back whole, a legacy port's design as its legacy getters say.
TEST_P(EditedFileSweepSuite, ASeededCampaignLoadsAsItLeavesAndBackWhole) {
  const SweepPlan plan = planFor(applet().name);
  if (plan.campaign == 0) GTEST_SKIP() << "the campaign runs on alder and tupelo (QX_SWEEP=all: every applet)";
  const std::vector<const ConfigKey*> keys = triggerKeys(applet());
  if (keys.empty()) GTEST_SKIP() << "no area trigger keys";
  if (plan.countOnly) {
    std::printf("[ campaign ] %u cases, up to %u loads\n", plan.campaign, 3 * plan.campaign);
    return;
  }
  frametest::TempDir dir;
  const SweepStart::QuietBoard quiet;
  const Access access = SweepStart::access(*this);
  View view = viewOf(applet());
  ASSERT_NO_FATAL_FAILURE(SweepStart::findLines(*this, access, view));
  std::map<std::string, Footprint> footprints;
  CampaignTally tally;
  // QX_SWEEP_CAMPAIGN_CASE=i runs case i of the seed alone.
  const std::string one = envText("QX_SWEEP_CAMPAIGN_CASE");
  const unsigned first = one.empty() ? 0u : static_cast<unsigned>(std::atoi(one.c_str()));
  const unsigned end = one.empty() ? plan.campaign : first + 1;
  for (unsigned i = first; i < end; ++i)
    ASSERT_NO_FATAL_FAILURE(runCampaignCase(access, view, keys, footprints, plan, dir.path(), i, tally));
  reportCampaign(tally);
}

}  // namespace applettest
