// What the parts of the edited-file sweep share (ConfigSweepSuite.cpp tells
// what the sweep does and where each part lives): the types of the plan,
// the saving states, the objects, the view, the case's files, the contract,
// the oracle, the named rules, the tally and the campaign, and the
// functions one part defines and another calls.
#ifndef QX_TESTS_APPLETS_CONFIG_SWEEP_SUITE_H
#define QX_TESTS_APPLETS_CONFIG_SWEEP_SUITE_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace sweep {

using namespace qx;

// ================================================================ the plan
// Its functions: ConfigSweepSuiteCases.cpp.

std::string envText(const char* name);
bool mentions(const std::vector<std::string>& parts, const std::string& name);

// The parts of the sweep: every trigger and legacy key edited alone (full
// lists of values), every other key of the section edited alone, every pair
// of trigger and legacy keys and seeded triples of them, and the triples of
// the keys that meet on one pulse-form generator (short lists).
enum class Part { Singles, Others, Pairs, Triples, GeneratorTriples };
const char* partName(Part p);

// Which applets and cases run.
//   normal build: alder (both ports) and tupelo: every key edited alone at
//     least once in every state it is edited in (covers), then each single
//     edit in one saving state in 40 by turns, the other keys' edits in one
//     of their two states in 8, a seeded 3000th of the pairs, a quarter of
//     the seeded triples and a thousandth of the generator triples, into one
//     other state the seed draws; of the states saved at a boundary rate a
//     third of those cases: 26,142 loads (alder 17,738, tupelo 8,404),
//     some 110 s of CPU time on one core;
//   the sanitizer build: a sixth of that share (an eighth of the covering edits);
//   QX_SWEEP=all: every single edit on all 25 applets, every pair on alder
//     (both ports) and tupelo, a seeded eighth of the pairs on the other
//     area applets, seeded triples everywhere, the generator triples on
//     alder and tupelo (an eighth of them on the other area applets), into
//     every other state (the states saved at a boundary rate and those of
//     both ports are no other state's objects): 16.6 million loads on
//     alder, 8.6 million on tupelo.
// The seeded campaign (its section): 500 cases on alder and on tupelo in
// the normal build (1,500 loads each, some 5 and 4 s of CPU time), 80
// under the sanitizers, 50,000 on every area applet under QX_SWEEP=all;
// QX_SWEEP_CAMPAIGN=N runs N cases (on any applet), QX_SWEEP_SEED draws
// other cases, QX_SWEEP_CAMPAIGN_CASE=i runs case i alone, QX_SWEEP_PORTS
// narrows the ports, QX_SWEEP_KEEP keeps the files of a failing case and
// QX_SWEEP_VERBOSE=1 prints all its differences and its trigger getters.
struct SweepPlan {
  bool run = false;
  std::map<Part, unsigned> share;  // one case in `share` (0: the part does not run)
  unsigned triplesPerState = 0;
  bool everyOther = false;  // each file into every other saving state, not one the seed draws
  unsigned cover = 0;       // a key a share leaves unedited in a state: edited there in one in `cover` (0: none)
  unsigned boundaryShare = 1;  // of a state saved at a boundary rate, one case in `boundaryShare` of those taken
  unsigned campaign = 0;       // cases of the seeded campaign (0: it does not run)
  unsigned seed = 0;
  std::vector<std::string> parts, states, objects, keys;
  std::vector<int> ports;  // empty: every port
  std::string keep;
  std::string without;  // a rule the judge leaves out (QX_SWEEP_WITHOUT: the cases that then fail need it)
  bool verbose = false;
  bool countOnly = false;  // the cases counted, none run (QX_SWEEP_COUNT=1)
  // A case's place in the share comes from a hash of its name, port and the
  // seed, so that a share takes every kind of edit of every key alike and a
  // case keeps its place when others are added.
  // A single edit (`edit`, its key and value) is taken in one saving state
  // in `share` by turns (`state`: the state's place in the list), so that
  // every edit of every key runs in some states.
  bool takes(Part part, const std::string& name, int port, size_t state = 0, const std::string& edit = "") const {
    const auto it = share.find(part);
    if (it == share.end() || it->second == 0 || !mentions(parts, partName(part))) return false;
    if (it->second == 1) return true;
    const uint64_t h = draw(edit.empty() ? name : edit, port);
    return edit.empty() ? h % it->second == 0 : (h + state) % it->second == 0;
  }
  // Of a state saved at a boundary rate (SavingState::atABoundary), whether
  // a case it takes (or the edit covering a key) is in its share.
  bool takesAtABoundary(const std::string& name, int port) const {
    return boundaryShare <= 1 || draw(name + " (at a boundary)", port) % boundaryShare == 0;
  }
  // Whether a share of single edits that leaves a key unedited in a saving
  // state (`drawn`: the seed's number for both) edits it there once, with a
  // value drawn by the seed, into one of the state's objects drawn by the
  // seed (SweepCase::oneObject): the normal share covers every key in every
  // state before it samples.
  bool covers(Part part, uint64_t drawn) const {
    const auto it = share.find(part);
    return it != share.end() && it->second > 1 && cover != 0 && (drawn >> 40) % cover == 0 &&
           mentions(parts, partName(part));
  }
  // A case's number for the seed.
  uint64_t draw(const std::string& name, int port) const {
    uint64_t h = 1469598103934665603ull ^ (static_cast<uint64_t>(seed) << 8) ^ static_cast<uint64_t>(port);
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9u;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebu;
    return h ^ (h >> 31);
  }
};
SweepPlan planFor(const std::string& applet);

// ================================================================ saving states

constexpr int LM = FG_TRIGGER_LEGACY_MODE;

struct SavingState {
  const char* name;
  std::vector<IdValue> sets;
  bool everyKey = false;  // the section's other keys are edited in this state too
  bool loadsBackWhole = false;  // its unedited file loads back whole into every object
  // Saved at a rate whose period the exposure most loading objects hold
  // fills (or the 1000 us of the state at another rate and exposure): no
  // other state's "other state" object, and in the normal build a share of
  // its cases (SweepPlan::boundaryShare).
  bool atABoundary = false;
  // On the two-camera applets, the sets of the port other than the edited
  // one (none: that port as a fresh object holds it), made after the edited
  // port's sets, or before them (`otherPortFirst`); a state with them is no
  // other state's object and is not offered on the single-camera applets.
  std::vector<IdValue> otherPort = {};
  bool otherPortFirst = false;
  bool legacy() const {
    bool on = false;
    for (const IdValue& s : sets)
      if (s.id == LM) on = s.value != 0;
    return on;
  }
};
const std::vector<SavingState>& savingStates();
// Whether a port ends its sets resting in Async Stop.
bool restsIn(const std::vector<IdValue>& sets);

// ================================================================ the loading objects

// The objects a file is loaded into: a fresh one, the saving object, one in
// another saving state of the same interface (each of them under
// QX_SWEEP=all, else one the seed draws), the saving state at another rate
// and exposure, the saving state at a rate its own times do not fit with
// those times lowered so that they do (unfittingSets), one that loaded the
// unedited file, one resting in Async Stop; of a legacy state, the saving
// state at another rate beside legacy times that the file's rate does not
// let run (longTimesSets); of a state of both ports, the saving state with
// its resting port running in external, or software, trigger mode.
struct Into {
  enum Kind {
    Fresh,
    Saving,
    Other,
    OtherTiming,
    Unfitting,
    LoadedUnedited,
    Resting,
    LongTimes,
    RestingPortExternal,
    RestingPortSoftware
  } kind;
  const SavingState* other;  // of Other
  Into(Kind k, const SavingState* o = nullptr) : kind(k), other(o) {}
};
constexpr Into::Kind kObjects[] = {Into::Fresh,     Into::Saving,         Into::Other,   Into::OtherTiming,
                                   Into::Unfitting, Into::LoadedUnedited, Into::Resting, Into::LongTimes,
                                   Into::RestingPortExternal, Into::RestingPortSoftware};
std::string intoName(Into i);
// The sets of the edited port, and of the other port (otherPortSets), that
// reach each object from a fresh one, the unedited file's load aside.
std::vector<IdValue> objectSets(Into into, const SavingState& state, const std::vector<IdValue>& unfitting);
std::vector<IdValue> otherPortSets(Into into, const SavingState& state);
std::vector<IdValue> longTimesSets(const SavingState& state);

// ================================================================ the view

// Every line a key of the file can reach, in a fixed order: the getters of
// every key of every port, every design value the applet resolves (the
// trigger system's action pulses aside: they keep the last pulse written)
// and the limits and access of every node of every port's description.
struct View {
  struct Getter {
    const ConfigKey* key;
    ValueForm form;
    int port;
  };
  std::vector<Getter> getters;
  std::vector<std::string> paths;
  std::vector<std::string> labels;  // of every line, filled by the first snapshot
  std::map<std::string, size_t> byLabel;
  size_t line(const std::string& label) const {
    const auto it = byLabel.find(label);
    return it == byLabel.end() ? SIZE_MAX : it->second;
  }
  size_t getterLine(int port, const std::string& key) const { return line(sectionOf(port) + " " + key); }
  // The design value of a camera's trigger system ending in `tail`, in
  // whichever process the applet's design keeps it.
  size_t triggerLine(int port, const std::string& tail) const {
    const std::string end = "_Trigger_TriggerCam" + std::to_string(port) + "_" + tail;
    for (size_t i = 0; i < labels.size(); ++i)
      if (labels[i].size() > end.size() && labels[i].compare(labels[i].size() - end.size(), end.size(), end) == 0 &&
          labels[i].rfind("Device1_Process", 0) == 0)
        return i;
    return SIZE_MAX;
  }
  // The queue-full value and queue switch of a camera, by line: where both
  // objects hold its port in generator mode, nothing uses or writes them
  // (they keep what the last change of the queue mode outside that mode
  // wrote), so they are no line of the state there (as heldDifferences has it).
  std::map<size_t, int> queueOfLine;
};

View viewOf(const AppletRecord& applet);
void findQueueLines(View& v, int ports);

// An object's lines of the view, and the answer of the load that led there.
struct Snapshot {
  int loadResult = 0;
  std::vector<std::string> lines;
};

Snapshot snapshotOf(const frametest::Exports& x, void** cell, View& v, int ports, int loadResult = 0);
std::string firstLines(const std::string& s, int n);

// ================================================================ the case's files

// The key lines of one port's section of a saved file.
using Section = std::map<std::string, std::string>;
Section sectionValues(const std::string& text, int port);
double numberOf(const Section& values, const std::string& key, double fallback);
bool isNumber(const std::string& value, double* out = nullptr);
std::string text(double v, int digits = 15);
std::string generatorKey(int g, const char* field);

// The legacy times of the load's contract (README's words, see Contract
// below): "FG_EXPOSURE onto every width, FG_EXSYNCDELAY and
// FG_STROBEPULSEDELAY onto the delays of generators 0 and 1"; what a set of
// each takes (the exposure in steps of 10 us from 10 us up to 124990 us, a
// delay from 0); and whether the record of what was set since the interface
// switch holds it (a delay maps as the switch leaves it: always).
struct LegacyTime {
  const char* key;
  int id;
  int firstGenerator, generators;
  bool width;
  double least, step, most;
  bool recorded;
};
inline const LegacyTime kLegacyTimes[] = {
    {"FG_EXPOSURE", FG_EXPOSURE, 0, 4, true, 10, 10, 124990, true},
    {"FG_EXSYNCDELAY", FG_EXSYNCDELAY, 0, 1, false, 0, 1, 0, false},
    {"FG_STROBEPULSEDELAY", FG_STROBEPULSEDELAY, 1, 1, false, 0, 1, 0, false},
};
const LegacyTime* legacyTimeOf(const std::string& key);
int generatorOf(const std::string& key, bool* width);

// The design runs a pulse-form time "in whole ticks of 16 ns".
constexpr double kTicksPerUs = 62.5;
int64_t ticksOf(double us);
double periodOf(double rate, double divider);
double periodOf(const Section& file, int g);

// Where a time lies against its period as the design runs it: below it in
// ticks, at its bound (past it within half a tick, which a set checking it
// unrounded can leave), or past that.
enum class AtPeriod { Below, AtTheBound, Past };
AtPeriod against(double t, double period);
std::string asASetGives(double t, double period);
double rateBound(const Section& file);

// The rates at the times the loading objects hold (boundariesOf): every rate
// at which one of their times fills its generator's period, and one tick
// either side; for the short lists the rates at which the times that most of
// the objects hold fill it.
struct Boundaries {
  std::vector<double> rates, shortRates;
};

std::vector<std::string> fullValues(const ConfigKey& k, const std::string& now, const ParameterInfoNode* node,
                                    const Section& file, const Boundaries* boundaries = nullptr);
std::vector<std::string> shortValues(const ConfigKey& k, const std::string& now, const ParameterInfoNode* node,
                                     const Section& file, const Boundaries* boundaries = nullptr);

struct KeyEdit {
  std::string key, value;
};

struct SweepCase {
  const SavingState* state;
  Part part;
  std::vector<KeyEdit> edits;
  bool oneObject = false;  // loaded into one of the state's objects, drawn by the seed
  std::string name() const {
    std::string s = std::string(state->name) + ":";
    for (const KeyEdit& e : edits) s += " " + e.key + "=" + (e.value.empty() ? "''" : e.value);
    return s;
  }
};

// The edits of one saved file: every key's full list alone, the section's
// other keys alone, the pairs of trigger and legacy keys, seeded triples and
// the triples of the keys that meet on one pulse-form generator from their
// short lists; in a share, each key the share does not edit alone edited once
// with a value the seed draws (SweepPlan::covers).
struct CaseFiles {
  std::string saved;  // the unedited file
  Section section;    // its section of the port
  std::vector<SweepCase> cases;
};

std::vector<const ConfigKey*> triggerKeys(const AppletRecord& applet);
CaseFiles caseFiles(const SweepPlan& plan, const SavingState& state, int port, const std::string& saved,
                    const ParameterInfoNode* roots, const AppletRecord& applet,
                    const std::vector<const ConfigKey*>& trigger, const Boundaries& boundaries);
std::string editedText(const std::string& saved, int port, const std::vector<KeyEdit>& edits);

// ================================================================ the contract, as README states it
// Its functions: ConfigSweepSuiteContract.cpp.

// The facts of the load's contract that the rules read, written here from
// README's words, not taken from the engine's table; the row
// TheEnginesTableHoldsTheSweepsContract holds that table against these.
struct Contract {
  // A value of a legacy file that the legacy interface maps onto new trigger
  // values: "Each legacy value maps onto its own lines: exsync and flash onto
  // their outputs (1 and 0), each FG_CCSELn onto its camera-control line",
  // the trigger mode onto the mode, state and queue ("free run, which maps
  // the trigger state alone"), "FG_EXPOSURE onto every width, FG_EXSYNCDELAY
  // and FG_STROBEPULSEDELAY onto the delays of generators 0 and 1".
  struct Mapping {
    std::string legacy;
    std::vector<std::string> onto;
    std::vector<std::string> notInFreeRun;  // of `onto`, what free run leaves unmapped
    const LegacyTime* time = nullptr;       // a legacy time's own facts (null: not a time)
  };
  // What the interface switch leaves (README: "outputs 0 and 1 at 6 and 7,
  // camera-control line 0 at 6, Sync Stop in free run"): a legacy value at
  // `value` beside a new value at `holds`; lines 1 to 3 at their choice 5,
  // which maps them to 5.
  struct SwitchLeaves {
    std::string legacy, value, key, holds;
  };

  std::vector<Mapping> mappings;
  std::vector<SwitchLeaves> switchLeaves;
  std::map<std::string, std::string> groups;  // key: the group it goes back with
  std::set<std::string> legacyValues;         // closed in the new interface
  std::set<std::string> servingBoth;          // new trigger values open in the legacy interface

  // The new trigger values (and, in a legacy port, the legacy times) a
  // mapping reaches.
  const Mapping* mappingOf(const std::string& legacy) const {
    for (const Mapping& m : mappings)
      if (m.legacy == legacy) return &m;
    return nullptr;
  }
  // The legacy value that maps onto a new trigger key ("": none).
  std::string legacyValueMappingOnto(const std::string& key) const {
    for (const Mapping& m : mappings)
      if (std::find(m.onto.begin(), m.onto.end(), key) != m.onto.end()) return m.legacy;
    return "";
  }
  bool legacyMapsOnto(const std::string& key, bool freeRun) const {
    const Mapping* m = mappingOf(legacyValueMappingOnto(key));
    return m != nullptr &&
           !(freeRun && std::find(m->notInFreeRun.begin(), m->notInFreeRun.end(), key) != m->notInFreeRun.end());
  }
  // The legacy times, each with the pulse-form times it maps onto.
  std::vector<const Mapping*> legacyTimes() const {
    std::vector<const Mapping*> out;
    for (const Mapping& m : mappings)
      if (m.time != nullptr) out.push_back(&m);
    return out;
  }
  std::string group(const std::string& key) const {
    const auto it = groups.find(key);
    return it == groups.end() ? "" : it->second;
  }
  bool legacyValue(const std::string& key) const { return legacyValues.count(key) != 0; }
  // A new trigger value, closed in the legacy interface, which drives it
  // ("The legacy interface takes the new trigger values it drives one by
  // one"), and the legacy values closed in the new one.
  bool closedIn(const std::string& key, bool legacyInterface) const {
    if (key == "FG_TRIGGER_LEGACY_MODE" || servingBoth.count(key) != 0) return false;
    return legacyInterface ? isNewTriggerKey(key) : legacyValue(key);
  }
  bool drivenWhileClosed(const std::string& key) const { return closedIn(key, true); }
  // "nothing is mapped that the file's values already hold": the legacy
  // values a load gives only on a change, but the digital output, given
  // "after the port's other values, also where it was never set".
  bool onChangeOnly(const std::string& key) const { return legacyValue(key) && key != "FG_DIGIO_OUTPUT"; }
  std::set<std::string> newTriggerKeys;  // the trigger keys of the section but the legacy ones
  bool isNewTriggerKey(const std::string& key) const { return newTriggerKeys.count(key) != 0; }
};

const Contract& contractFor(const AppletRecord& applet);

// ================================================================ the legacy mapping, worked out here

bool wholeNumber(const Section& file, const std::string& key, int64_t* out);
std::vector<std::string> mappingsHeld(const Section& f);

// ================================================================ the oracle
// Run by StateRun::runSets (ConfigSweepSuiteOracle.cpp).

// How a rule varies the oracle's sets.
struct Variation {
  FileOrder how;                 // the edited port's keys: left out, given always, given another value
  bool rewind = false;           // the port switched out of the legacy interface and back in first
  bool shortTimesFirst = false;  // the port's pulse-form and legacy times at their least before the sets
  bool unchanged = false;        // the file refused whole (-5000): nothing set, the object as the load found it
  bool widestBoundsFirst = false;  // the values that bound others at their widest before the sets
  bool rateKeptFirst = false;      // after the rewind, the port at the object's rate before the file's values
  std::vector<std::string> refusedWhileClosed;  // after the rewind: the file's closed rows their setters refuse
  std::vector<std::string> givingWay;  // left out, and after the rewind back to what the object held
  // Whether it gives a value after the others, or a time of its own (which
  // the matcher's second pass gives after what goes back, StateRun::runSets).
  bool givesLate() const {
    if (!how.last.empty()) return true;
    for (const auto& [key, value] : how.given)
      if (isATime(key)) return true;
    return false;
  }
  // A pulse-form time, or a legacy time (generatorOf names its generator).
  static bool isATime(const std::string& key) {
    bool width = false;
    return generatorOf(key, &width) >= 0;
  }
  std::string key() const {
    std::string k;
    for (const std::string& s : how.leaveOut) k += "-" + s;
    for (const std::string& s : how.always) k += "+" + s;
    for (const auto& [a, b] : how.given) k += "~" + a + "=" + b;
    for (const std::string& s : how.last) k += ">" + s;
    if (how.lastGiven == FileOrder::Last::AfterTheRounds) k += "A";
    return k + (rewind ? "R" : "") + (shortTimesFirst ? "S" : "") + (unchanged ? "U" : "") +
           (widestBoundsFirst ? "W" : "") + (rateKeptFirst ? "K" : "") +
           (refusedWhileClosed.empty() ? "" : "F" + std::to_string(refusedWhileClosed.size())) +
           (givingWay.empty() ? "" : "G" + std::to_string(givingWay.size()));
  }
};

// What the oracle's sets on one object answered and left.
struct SetsRun {
  Snapshot left;
  std::vector<SetAnswer> answers;    // every set of the edited port, in order
  std::vector<std::string> refused;  // the edited port's keys refused to the end
  std::vector<std::string> notPutBack;  // after a rewind: keys whose put-back set was refused
  std::vector<std::string> leftOut;     // the edited port's keys the variation did not set
  bool wasLeftOut(const std::string& key) const {
    return std::find(leftOut.begin(), leftOut.end(), key) != leftOut.end();
  }
  bool answered(const std::string& key, int code) const {
    for (const SetAnswer& a : answers)
      if (a.key == key && (code == 0 ? a.code != 0 : a.code == code)) return true;
    return false;
  }
  bool refusedToEnd(const std::string& key) const {
    return std::find(refused.begin(), refused.end(), key) != refused.end() ||
           std::find_if(answers.begin(), answers.end(), [&](const SetAnswer& a) {
             return a.key == key && a.code == SetAnswer::kNoNumber;
           }) != answers.end();
  }
};

// ================================================================ the comparison
// Its functions: ConfigSweepSuiteJudge.cpp.

// What the object must hold under a variation: the lines the sets leave,
// but those a rule says hold another value, each such value checked.
struct Expectation {
  Snapshot sets;
  std::map<size_t, std::string> holds;
};

std::string differences(const View& v, const Expectation& e, const Snapshot& b);
std::string differences(const View& v, const Snapshot& a, const Snapshot& b);

// ================================================================ the named rules
// Its functions: ConfigSweepSuiteRules.cpp.

// What a set of one key's value changes in an object in the new interface
// at the file's rate and the dividers the load keeps (its times at their
// least), and what it answered.
struct Footprint {
  int code = 0;
  std::map<size_t, std::string> lines;
};

// What a case knows when the rules are asked.
struct CaseFacts {
  const SweepCase& c;
  int port;
  const Section& file;  // the edited file's section of the port
  const View& view;
  const Snapshot& before;  // the object as the load found it
  const SetsRun& sets;     // the oracle's sets on that object
  const Snapshot& loaded;
  const std::vector<const ConfigKey*>& keys;  // the trigger and legacy keys
  const TableRef<ConfigKey>& sectionKeys;     // every row of the list
  // What sets of values, in this order, change in an object in the new
  // interface, and what they hold then (the measure is kept): at the rate a
  // run of the oracle's sets left (the plain run's where none is named) and
  // the dividers the load keeps (dividersTheLoadKeeps).
  std::function<const Footprint&(const std::vector<KeyEdit>&, const Snapshot&)> footprintAt;
  const Contract& contract;  // what README says, not what the engine's table holds
  const std::vector<Section>& sections;  // every port's section of the edited file
  const Footprint& footprintOfSets(const std::vector<KeyEdit>& edits) const { return footprintAt(edits, sets.left); }
  const Footprint& footprintOf(const std::string& key, const std::string& value) const {
    return footprintOfSets({{key, value}});
  }
  const std::map<size_t, std::string>& footprint(const std::string& key, const std::string& value) const {
    return footprintOf(key, value).lines;
  }
  // A new trigger row that the legacy interface closes and drives.
  bool closedDriven(const std::string& key) const { return contract.drivenWhileClosed(key); }
  // The file's value of a key is refused by its setter: by the oracle's sets
  // to the end, or, for a new trigger row that the legacy interface closes
  // (which refuses every caller's set), by its setter in the new interface at
  // the file's rate and the dividers the load keeps.
  bool refusedBySets(const std::string& key) const {
    if (!legacyFile() || !closedDriven(key)) return sets.refusedToEnd(key);
    if (file.count(key) == 0 || !isNumber(file.at(key))) return true;
    // A divider's phase beside the file's divider, which its setter checks it
    // against.
    const std::string phase = "_DOWNSCALE_PHASE";
    if (key.size() > phase.size() && key.compare(key.size() - phase.size(), phase.size(), phase) == 0) {
      const std::string divider = key.substr(0, key.size() - 6);
      if (file.count(divider) != 0 && isNumber(file.at(divider)))
        return footprintOfSets({{divider, file.at(divider)}, {key, file.at(key)}}).code != 0;
    }
    return footprintOf(key, file.at(key)).code != 0;
  }

  std::string held(const Snapshot& s, const std::string& key) const { return heldOn(s, port, key); }
  std::string heldOn(const Snapshot& s, int onPort, const std::string& key) const {
    const size_t i = view.getterLine(onPort, key);
    return i < s.lines.size() ? s.lines[i] : "";
  }
  bool legacyObject() const { return held(before, "FG_TRIGGER_LEGACY_MODE") == "1"; }
  // The file's section with each legacy value that its set refuses (or that
  // is no number) as the object held it: the legacy values the port keeps.
  Section keptLegacyValues() const {
    Section out = file;
    for (const ConfigKey* k : keys)
      if (contract.onChangeOnly(k->key) && out.count(k->key) != 0 && refusedBySets(k->key))
        out[k->key] = held(before, k->key);
    return out;
  }
  // A snapshot's getters of the trigger and legacy keys as a file's section.
  Section sectionOf(const Snapshot& s) const {
    Section out;
    for (const ConfigKey* k : keys) out[k->key] = held(s, k->key);
    return out;
  }
  // The file's values load in the legacy interface: the file's switch says
  // so, or the object's, where the file's is refused.
  bool legacyFile() const {
    const std::string lm = file.count("FG_TRIGGER_LEGACY_MODE") ? file.at("FG_TRIGGER_LEGACY_MODE") : "";
    return lm == "1" || (lm != "0" && legacyObject());
  }
  // So too for every port: the edited one as legacyFile has it, another as
  // its section of the file gives it (or the object's switch where it holds
  // none that a set takes).
  bool legacyFileOn(int onPort) const {
    if (onPort == port) return legacyFile();
    const Section* s = onPort >= 0 && static_cast<size_t>(onPort) < sections.size() ? &sections[onPort] : nullptr;
    const std::string lm = s != nullptr && s->count("FG_TRIGGER_LEGACY_MODE") ? s->at("FG_TRIGGER_LEGACY_MODE") : "";
    return lm == "1" || (lm != "0" && heldOn(before, onPort, "FG_TRIGGER_LEGACY_MODE") == "1");
  }
  // A snapshot's getter answers the file's value of a key (numbers in 12
  // digits; true where the file holds no number, which no set gives).
  bool holdsFileValue(const Snapshot& s, const std::string& key) const {
    double a = 0;
    if (file.count(key) == 0 || !isNumber(file.at(key), &a)) return true;
    return text(a, 12) == text(std::strtod(held(s, key).c_str(), nullptr), 12);
  }
  bool edited(const std::string& key) const {
    for (const KeyEdit& e : c.edits)
      if (e.key == key) return true;
    return false;
  }
  // The line of a design path of this port's trigger camera ending in `tail`.
  size_t triggerLine(const std::string& tail) const { return view.triggerLine(port, tail); }
};

// A way the oracle's sets reach what a rule's sentence says a load leaves:
// the condition the sentence states for it (`applies`), how it varies the
// oracle's sets (`vary`) and what the lines it lets differ hold under it
// (`holds`, given what the varied sets left).
struct Way {
  bool (*applies)(const CaseFacts&);
  void (*vary)(const CaseFacts&, Variation&);
  void (*holds)(const CaseFacts&, const SetsRun& varied, std::map<size_t, std::string>& lines);
};

// What a rule's sentence says of the load where its condition holds.
enum class Says {
  May,    // what the load may leave beside the plain sets
  Gives,  // what the load leaves: no explanation without the rule passes, nor the plain sets
  GivesForARefusal,  // as Gives, of a value the sets refuse: beside a rule that lets the
                     // load take such a value (MayTake), a try without it passes too
  MayTake,  // as May, and the load may take a value that the sets refuse (a timing rule,
            // another order of sets)
};
bool required(Says s);

// A rule: its name, the README sentence that states it and the ways the
// sets reach what it says (one, or several where the sentence covers more
// than one order of sets).
struct NamedRule {
  const char* name;
  const char* readme;
  std::vector<Way> ways;
  Says says = Says::May;
  // It varies only the sets of a port switched out of the legacy interface
  // and back in first (Variation::rewind): it explains a case beside a rule
  // that rewinds, never alone.
  bool besideTheRewind = false;
  NamedRule(const char* n, const char* r, std::vector<Way> w, Says s = Says::May, bool beside = false)
      : name(n), readme(r), ways(std::move(w)), says(s), besideTheRewind(beside) {}
  NamedRule(const char* n, const char* r, bool (*applies)(const CaseFacts&), void (*vary)(const CaseFacts&, Variation&),
            void (*holds)(const CaseFacts&, const SetsRun&, std::map<size_t, std::string>&), Says s = Says::May,
            bool beside = false)
      : NamedRule(n, r, std::vector<Way>{{applies, vary, holds}}, s, beside) {}
  bool applies(const CaseFacts& f) const {
    return std::any_of(ways.begin(), ways.end(), [&](const Way& w) { return w.applies(f); });
  }
};

bool unmappedLinesAsTheFileGives(const CaseFacts& f, const SetsRun& run, std::map<size_t, std::string>& lines);
void queueFollowsTheMode(const CaseFacts& f, const SetsRun& run, std::map<size_t, std::string>& lines);
// The file's rate and dividers as the load keeps them for its checks.
Section dividersTheLoadKeeps(const CaseFacts& f);

// The named rules, each quoting README.
extern const TableRef<NamedRule> kRules;

// ================================================================ the matcher

// A way of a rule, as a try names it.
struct RuleWay {
  const NamedRule* rule;
  const Way* way;
};

struct Matcher {
  std::function<Expectation(const Variation&, const std::vector<RuleWay>&)> expected;
  bool verbose = false;
  std::string where;
  const NamedRule* without = nullptr;  // a rule left out (the pinned cases ask what a case needs)

  std::string explain(const CaseFacts& f, const View& view, std::string* closest);
};

bool setSinceTheSwitch(const Contract& contract, const Section& object, const std::string& key);

// ================================================================ the objects and the oracle
// Its functions: ConfigSweepSuiteOracle.cpp.

// What the parts below reach the plug-in through: the fixture's helpers.
struct Access {
  const frametest::Exports& x;
  const AppletRecord& applet;
  std::function<void**()> open;
  std::function<int(void**, int, double, int)> setNumber;
  std::function<double(void**, int, int)> getNumber;  // its code left aside
  std::function<void(void**, const std::string&, int, const FileOrder&)> setInFileOrder;
  void finish(void** cell) const {
    x.Fg_FreeGrabber(cell);
    *cell = nullptr;
  }
  // Sets that reach a state; false where one is refused (the state is not
  // one this applet or port can take).
  bool reach(void** cell, const std::vector<IdValue>& sets, int port) const {
    for (const IdValue& s : sets)
      if (setNumber(cell, s.id, s.value, port) != 0) return false;
    return true;
  }
  bool offered(const std::vector<IdValue>& sets) const {
    for (const IdValue& s : sets)
      if (rowOf(applet, s.id) == nullptr) return false;
    return true;
  }
  // Sets of a port and sets of the other port (of a two-camera applet), the
  // other port's first or after them; false where one is refused, or where
  // the applet has no other port for them.
  bool reachBoth(void** cell, int port, const std::vector<IdValue>& sets, const std::vector<IdValue>& other,
                 bool otherFirst) const {
    if (other.empty()) return reach(cell, sets, port);
    if (applet.ports < 2) return false;
    const int otherPort = port == 0 ? 1 : 0;
    return otherFirst ? reach(cell, other, otherPort) && reach(cell, sets, port)
                      : reach(cell, sets, port) && reach(cell, other, otherPort);
  }
  // A saving state on a port (its other port's sets too).
  bool reachState(void** cell, const SavingState& state, int port) const {
    return reachBoth(cell, port, state.sets, state.otherPort, state.otherPortFirst);
  }
  bool offersState(const SavingState& state) const {
    return offered(state.sets) && offered(state.otherPort) && (state.otherPort.empty() || applet.ports >= 2);
  }
  static const ParameterDef* rowOf(const AppletRecord& applet, int id) {
    for (const ParameterDef& p : applet.parameters())
      if (p.id == id) return &p;
    return nullptr;
  }
};

std::vector<IdValue> unfittingSets(const SavingState& state, const Section& saved);

// One saving state on one port: its files (the unedited one, and the edited
// one of the case at hand), the objects a file is loaded into, the oracle's
// sets on them and what sets of single values change.
class StateRun {
 public:
  StateRun(const Access& access, View& view, const std::vector<const ConfigKey*>& keys, int port,
           const SavingState& state, const std::vector<const SavingState*>& others, const Section& saved,
           const std::string& edited, const std::string& unedited, std::map<std::string, Footprint>& footprints)
      : a_(access), view_(view), keys_(keys), sectionKeys_(access.applet.configKeys()), port_(port), state_(state),
        others_(others), unfitting_(unfittingSets(state, saved)), edited_(edited), unedited_(unedited),
        footprints_(footprints) {}

  int port() const { return port_; }
  const AppletRecord& applet() const { return a_.applet; }
  const std::string& edited() const { return edited_; }
  const std::vector<const ConfigKey*>& keys() const { return keys_; }
  const TableRef<ConfigKey>& sectionKeys() const { return sectionKeys_; }
  View& view() const { return view_; }
  Snapshot snapshot(void** cell, int loadResult = 0) const {
    return snapshotOf(a_.x, cell, view_, a_.applet.ports, loadResult);
  }
  void finish(void** cell) const { a_.finish(cell); }
  int load(void** cell) const { return a_.x.Fg_loadConfig(cell, edited_.c_str()); }

  bool offers(Into into) const;
  std::vector<Into> everyObject(const SweepPlan& plan) const;
  std::vector<Into> objects(const SweepPlan& plan, const SweepCase& c) const;
  void** start(Into into) const;
  SetsRun runSets(Into into, const Variation& v, const SetsRun* plain) const;
  const Footprint& footprint(const Section& file, const std::vector<KeyEdit>& sets);

 private:
  const ConfigKey* rowOfKey(const std::string& key) const {
    for (const ConfigKey* r : keys_)
      if (key == r->key) return r;
    return nullptr;
  }
  bool isGiven(const KeyEdit& e) const { return rowOfKey(e.key) != nullptr && isNumber(e.value); }

  void shortenTimes(void** cell, const Variation& v, std::map<const ConfigKey*, double>& shortened) const;
  void putBack(void** cell, const Variation& v, const SetsRun* plain, std::map<std::string, double>& held,
               const std::map<const ConfigKey*, double>& shortened, SetsRun& run) const;
  void keepTheObjectsRate(void** cell, const std::map<std::string, double>& held) const;
  void widenBounds(void** cell) const;
  void setLaterPorts(void** cell) const;
  void giveSharedAsTheFileGives(void** cell, int port) const;
  void measure(const Section& file, const std::vector<KeyEdit>& sets, const double* from, Footprint& print) const;

  const Access& a_;
  View& view_;
  const std::vector<const ConfigKey*>& keys_;
  const TableRef<ConfigKey> sectionKeys_;
  int port_;
  const SavingState& state_;
  const std::vector<const SavingState*> others_;  // of the same interface
  const std::vector<IdValue> unfitting_;           // the sets of Into::Unfitting (none: no such object)
  const std::string& edited_;
  const std::string& unedited_;
  std::map<std::string, Footprint>& footprints_;
};

// ================================================================ the boundary rates

// A time a loading object holds, with the divider of its generator.
struct HeldTime {
  double micros, divider;
  std::string key;
};

std::vector<HeldTime> heldTimes(const View& v, const Snapshot& s, int port);
void ratesAt(const HeldTime& t, std::vector<double>& out);
Boundaries boundariesOf(const StateRun& run, const SweepPlan& plan);

// ================================================================ the tally
// Its functions: ConfigSweepSuiteJudge.cpp.

// What a run found: the faults (their files kept where the plan says), the
// explanations by rule, the counts.
struct Tally {
  explicit Tally(const SweepPlan& p) : plan(p) {}
  const SweepPlan& plan;
  unsigned cases = 0, loads = 0;
  std::map<std::string, unsigned> casesOfPart;
  std::vector<std::string> faults;
  std::map<std::string, int> byKey, explained;
  std::map<std::string, std::string> example;  // the first case each explanation took
  const NamedRule* without = nullptr;  // a rule the judge leaves out
  bool noteApplying = false;       // the names of the rules that apply to the cases judged kept
  std::set<std::string> applying;  // (the object as the load found it taken for every case)

  void fault(const std::string& where, const SweepCase& c, Into into, const SavingState& state, int port,
             const std::string& text, const std::string& what, const std::string& d);
  void report() const;
};

// ================================================================ one case into one object

void judge(StateRun& run, const SweepCase& c, const std::string& text, const Section& file, Into into,
           const SavingState& state, Tally& tally);

// ================================================================ the seeded campaign
// Its functions: ConfigSweepSuiteCampaign.cpp.

// What a campaign found.
struct CampaignTally {
  unsigned cases = 0, loads = 0, legacy = 0;
  std::map<std::string, unsigned> byObject, faultsByCheck, uncarried;  // cases a line a file cannot carry differed in, by why
  std::map<std::string, unsigned> byDraw;  // cases by the ports' interfaces, the other port's object and kinds of edit
  std::vector<std::string> faults;
};

void runCampaignCase(const Access& a, View& view, const std::vector<const ConfigKey*>& keys,
                     std::map<std::string, Footprint>& footprints, const SweepPlan& plan, const std::string& dir,
                     unsigned index, CampaignTally& tally);
void reportCampaign(const CampaignTally& t);

// ================================================================ the pinned cases
// Their table: ConfigSweepSuitePinned.cpp.

// A pinned case: a saving state, its edits and object, and the explanation
// the judge must give it.
struct PinnedCase {
  const char* explanation;  // "": the plain sets
  const char* state;
  int port;
  std::vector<KeyEdit> edits;
  Into into;
  const char* outside = nullptr;  // the rule whose condition the case lies just outside
  const char* other = nullptr;    // Into::Other: the state named (none: the next one of the same interface)
};

extern const TableRef<PinnedCase> kPinnedCases;

}  // namespace sweep
}  // namespace applettest

#endif  // QX_TESTS_APPLETS_CONFIG_SWEEP_SUITE_H
