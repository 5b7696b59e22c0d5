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
// holds.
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
// The parts, each one place to change: the plan (what runs where,
// SweepPlan), the saving states (savingStates) and the loading objects
// (Into, objectSets, StateRun::start), the view (View, snapshotOf: the lines
// compared), the case's files (caseFiles: the edits of a saved file), the
// oracle (StateRun::runSets, varied by a Variation, and StateRun::footprint:
// what single sets change), the comparison (Expectation, differences), the
// named rules (kRules) and their matcher (Matcher), one case into one object
// (judge), the tally of a run (Tally), the rate's boundaries (boundariesOf)
// and the seeded campaign (runCampaignCase).
//
// What runs where (README, "The edited-file sweep"): see SweepPlan.
// QX_SWEEP=all runs every part on every applet, QX_SWEEP=off none.
// QX_SWEEP_SHARE=N takes one case in N of every part (QX_SWEEP_SEED picks
// which), QX_SWEEP_PARTS (singles, others, pairs, triples), QX_SWEEP_STATES,
// QX_SWEEP_OBJECTS, QX_SWEEP_KEYS (comma-separated parts of names; a part
// =name is a whole name) and QX_SWEEP_PORTS narrow it for a closer look,
// QX_SWEEP_KEEP=<folder> keeps the files of the cases that fail there,
// QX_SWEEP_WITHOUT=<the start of a rule's name> leaves that rule out (the
// cases that then fail are those that need it),
// QX_SWEEP_VERBOSE=1 prints every variation tried and QX_SWEEP_COUNT=1 only
// counts the cases and their loads.
//
// Beside it, a seeded campaign judged without an oracle (the seeded
// campaign's section, ASeededCampaignLoadsAsItLeavesAndBackWhole): saving
// states generated at random in either interface, their rate at a boundary
// of the loading object's times, one or two keys edited from the lists
// above, each file loaded twice into an object of the kinds above; a load
// passes where the second leaves what the first left, where the state it
// leaves, saved, loads back whole into a fresh object (but the lines README
// says a file cannot carry), and where a legacy port's design follows its
// legacy getters (area trigger mode, external select, minimum period).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ConfigSweepSuite.h"
#include "context/ErrorCodes.h"

#ifndef QX_SOURCE_DIR
#define QX_SOURCE_DIR ""
#endif

namespace applettest {
namespace sweep {

// ================================================================ the plan

std::string envText(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

namespace {

std::vector<std::string> commaList(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) out.push_back(part);
  return out;
}

}  // namespace

bool mentions(const std::vector<std::string>& parts, const std::string& name) {
  if (parts.empty()) return true;
  for (const std::string& p : parts)
    if (p[0] == '=' ? name == p.substr(1) : name.find(p) != std::string::npos) return true;
  return false;
}

namespace {

constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

}  // namespace

const char* partName(Part p) {
  switch (p) {
    case Part::Singles: return "singles";
    case Part::Others: return "others";
    case Part::Pairs: return "pairs";
    case Part::Triples: return "triples";
  }
  return "?";
}

SweepPlan planFor(const std::string& applet) {
  SweepPlan plan;
  const std::string sweep = envText("QX_SWEEP");
  if (sweep == "off") return plan;
  const bool main = applet == "alder" || applet == "tupelo";
  const bool all = sweep == "all";
  plan.run = all || main;
  if (all) {
    plan.share = {{Part::Singles, 1}, {Part::Others, 1}, {Part::Pairs, main ? 1u : 8u}, {Part::Triples, 1}};
    plan.triplesPerState = 48;
    plan.everyOther = true;
  } else {
    const unsigned f = kSanitized ? 6 : 1;
    plan.share = {{Part::Singles, 40 * f}, {Part::Others, 8 * f}, {Part::Pairs, 3000 * f}, {Part::Triples, 4 * f}};
    plan.triplesPerState = 8;
    plan.cover = kSanitized ? 8 : 1;
    plan.boundaryShare = 3;
  }
  if (!envText("QX_SWEEP_SHARE").empty()) {
    const unsigned n = static_cast<unsigned>(std::atoi(envText("QX_SWEEP_SHARE").c_str()));
    for (auto& [part, share] : plan.share) share = n;
  }
  if (plan.run) plan.campaign = (kSanitized ? 80u : 500u) * (all ? 100u : 1u);
  if (!envText("QX_SWEEP_CAMPAIGN").empty())
    plan.campaign = static_cast<unsigned>(std::atoi(envText("QX_SWEEP_CAMPAIGN").c_str()));
  plan.seed = static_cast<unsigned>(std::atoi(envText("QX_SWEEP_SEED").c_str()));
  plan.parts = commaList(envText("QX_SWEEP_PARTS"));
  plan.states = commaList(envText("QX_SWEEP_STATES"));
  plan.objects = commaList(envText("QX_SWEEP_OBJECTS"));
  plan.keys = commaList(envText("QX_SWEEP_KEYS"));
  for (const std::string& p : commaList(envText("QX_SWEEP_PORTS"))) plan.ports.push_back(std::atoi(p.c_str()));
  plan.keep = envText("QX_SWEEP_KEEP");
  plan.without = envText("QX_SWEEP_WITHOUT");
  plan.verbose = !envText("QX_SWEEP_VERBOSE").empty();
  plan.countOnly = !envText("QX_SWEEP_COUNT").empty();
  return plan;
}

// ================================================================ saving states

const std::vector<SavingState>& savingStates() {
  static const std::vector<SavingState> states = {
      {"the defaults", {}, true},
      {"the switch alone", {{LM, 1}}, true},
      {"grabber control, exsync and a delay",
       {{LM, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_EXSYNCDELAY, 5}}},
      {"flash, exposure 3000 and a strobe delay",
       {{LM, 1}, {FG_EXPOSURE, 3000}, {FG_TRIGGERMODE, 1}, {FG_FLASHON, 1}, {FG_STROBEPULSEDELAY, 7}}},
      {"33000 Hz, exposure 30 and an exsync delay of 30.3",
       {{LM, 1}, {FG_EXPOSURE, 30}, {FG_TRIGGER_FRAMESPERSECOND, 33000}, {FG_TRIGGERMODE, 1},
        {FG_EXSYNCON, 1}, {FG_EXSYNCDELAY, 30.3}}},
      {"a period of 39.995 us, exposure 10",
       {{LM, 1}, {FG_EXPOSURE, 10}, {FG_TRIGGER_FRAMESPERSECOND, 25003.1253907}, {FG_TRIGGERMODE, 1},
        {FG_EXSYNCON, 1}}},
      {"free run after grabber control",
       {{LM, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_EXPOSURE, 1000}, {FG_TRIGGERMODE, 0}}},
      {"async trigger at 100 Hz, exsync active high",
       {{LM, 1}, {FG_TRIGGER_FRAMESPERSECOND, 100}, {FG_TRIGGERMODE, 2}, {FG_EXSYNCON, 1},
        {FG_EXSYNCPOLARITY, 1}}},
      {"legacy mode 4 with flash", {{LM, 1}, {FG_TRIGGERMODE, 4}, {FG_FLASHON, 1}}},
      {"running, digital output 1",
       {{LM, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_DIGIO_OUTPUT, 1}}},
      {"out of the legacy interface and back in",
       {{LM, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {LM, 0}, {FG_TRIGGERSTATE, 0}, {LM, 1}}},
      {"a generator at 1000 Hz",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGERSTATE, 0}}},
      {"generator 1 at divider 3, 2500 us, 1000 Hz",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 10},
        {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 3},
        {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 2500}, {FG_TRIGGERSTATE, 0}}},
      {"a driven divided generator",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 10},
        {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 3},
        {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 2500}, {FG_TRIGGER_PULSEFORMGEN1_DELAY, 200},
        {FG_TRIGGEROUT_SELECT1, 1}, {FG_TRIGGERCC_SELECT0, 1}, {FG_TRIGGERSTATE, 0}}},
      {"generator 1 at divider 3, 1000 Hz, width 2500 and delay 1500, running",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 10},
        {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 3},
        {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 2500}, {FG_TRIGGER_PULSEFORMGEN1_DELAY, 1500}, {FG_TRIGGERSTATE, 0}},
       false, true},
      {"the queue on in generator mode", {{FG_TRIGGERQUEUE_MODE, 1}, {FG_TRIGGERSTATE, 0}}},
      {"the queue on in external mode", {{FG_AREATRIGGERMODE, 2}, {FG_TRIGGERQUEUE_MODE, 1}, {FG_TRIGGERSTATE, 0}}},
      {"external trigger, running", {{FG_AREATRIGGERMODE, 2}, {FG_TRIGGERSTATE, 0}}},
      {"Sync Stop", {{FG_TRIGGERSTATE, 0}, {FG_TRIGGERSTATE, 2}}},
      {"Sync Stop through Async Stop", {{FG_TRIGGERSTATE, 0}, {FG_TRIGGERSTATE, 1}, {FG_TRIGGERSTATE, 2}}},
      {"resting in Async Stop", {{FG_TRIGGERSTATE, 0}, {FG_TRIGGERSTATE, 1}}},
      {"widths and a delay at the tick bound at 33000 Hz",
       {{FG_TRIGGERSTATE, 0}, {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
        {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}, {FG_TRIGGER_PULSEFORMGEN1_DELAY, 30.3},
        {FG_TRIGGER_PULSEFORMGEN2_WIDTH, 30.3}}},
      {"the image generator on", {{FG_GEN_ENABLE, 1}}},
      {"grabber control at 250 Hz, exposure 100",
       {{LM, 1}, {FG_EXPOSURE, 100}, {FG_TRIGGER_FRAMESPERSECOND, 250}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}},
       false, false, true},
      {"async trigger at 250 Hz, exposure 100",
       {{LM, 1}, {FG_EXPOSURE, 100}, {FG_TRIGGER_FRAMESPERSECOND, 250}, {FG_TRIGGERMODE, 2}}, false, false, true},
      {"software trigger at 1000 Hz, exposure 100, flash",
       {{LM, 1}, {FG_EXPOSURE, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGERMODE, 4}, {FG_FLASHON, 1}},
       false, false, true},
  };
  return states;
}

// ================================================================ the loading objects

std::string intoName(Into i) {
  switch (i.kind) {
    case Into::Fresh: return "fresh";
    case Into::Saving: return "saving";
    case Into::Other:
      return std::string("other state") + (i.other != nullptr ? std::string(" (") + i.other->name + ")" : "");
    case Into::OtherTiming: return "saving state at another rate and exposure";
    case Into::Unfitting: return "saving state at a rate its times do not fit, times lowered";
    case Into::LoadedUnedited: return "loaded the unedited file";
    case Into::Resting: return "resting in Async Stop";
  }
  return "?";
}

// The sets that reach each object from a fresh one (the unedited file's load
// aside); `unfitting`: the saving state's at a rate its times do not fit.
std::vector<IdValue> objectSets(Into into, const SavingState& state, const std::vector<IdValue>& unfitting) {
  std::vector<IdValue> sets;
  switch (into.kind) {
    case Into::Fresh:
    case Into::LoadedUnedited: break;
    case Into::Saving: sets = state.sets; break;
    case Into::Other:
      if (into.other != nullptr) sets = into.other->sets;
      break;
    case Into::OtherTiming:
      sets = state.sets;
      sets.push_back({FG_TRIGGER_FRAMESPERSECOND, 200});
      sets.push_back(state.legacy() ? IdValue{FG_EXPOSURE, 1000} : IdValue{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1000});
      break;
    case Into::Unfitting: sets = unfitting; break;
    case Into::Resting: sets = {{FG_TRIGGERSTATE, 0}, {FG_TRIGGERSTATE, 1}}; break;
  }
  return sets;
}

// ================================================================ the view

namespace {

bool actionPulse(const std::string& k) {
  return k.find("_Trigger_") != std::string::npos &&
         (k.find("Clear") != std::string::npos || k.find("Reset") != std::string::npos ||
          k.find("EnableQueue") != std::string::npos || k.find("PulseFormGenerators_Enable") != std::string::npos);
}

}  // namespace

View viewOf(const AppletRecord& applet) {
  View v;
  for (int port = 0; port < applet.ports; ++port)
    for (const ConfigKey& k : applet.configKeys()) {
      if (k.key == nullptr || k.load == ConfigLoad::Finish || (k.port0Only && port != 0)) continue;
      const ParameterDef* def = nullptr;
      for (const ParameterDef& p : applet.parameters())
        if (p.id == k.id) def = &p;
      if (def != nullptr) v.getters.push_back({&k, def->form, port});
    }
  for (const DesignPath& d : applet.designPaths())
    if (d.path != nullptr && !actionPulse(d.path)) v.paths.push_back(d.path);
  return v;
}

// Fills the view's queue lines once its labels are known.
void findQueueLines(View& v, int ports) {
  for (int port = 0; port < ports; ++port) {
    const std::string q = "_Trigger_TriggerCam" + std::to_string(port) + "_Generators_Queue_";
    for (size_t i = 0; i < v.labels.size(); ++i)
      if (v.labels[i].find(q + "QueueFullValue") != std::string::npos ||
          v.labels[i].find(q + "QueueEnabled") != std::string::npos)
        v.queueOfLine[i] = port;
  }
}

Snapshot snapshotOf(const frametest::Exports& x, void** cell, View& v, int ports, int loadResult) {
  Snapshot s;
  s.loadResult = loadResult;
  s.lines.reserve(v.labels.size());
  const bool label = v.labels.empty();
  auto add = [&](std::string line, const std::string& name) {
    s.lines.push_back(std::move(line));
    if (label) {
      v.byLabel.emplace(name, v.labels.size());
      v.labels.push_back(name);
    }
  };
  char b[1100];
  for (const View::Getter& g : v.getters) {
    int rc = 0;
    if (g.form == ValueForm::Double) {
      double d = 0;
      rc = x.Fg_getParameterWithType(cell, g.key->id, &d, g.port, 2);
      // In 15 digits: a rate the generator's start takes again as it runs
      // moves in the last bits.
      std::snprintf(b, sizeof b, "%.15g", d);
    } else if (g.form == ValueForm::Pointer) {
      b[0] = '\0';
      rc = x.Fg_getParameterWithType(cell, g.key->id, b, g.port, 6);
      b[sizeof b - 1] = '\0';
    } else {
      int32_t n = 0;
      rc = x.Fg_getParameterWithType(cell, g.key->id, &n, g.port, 1);
      std::snprintf(b, sizeof b, "%d", n);
    }
    add(rc == 0 ? b : "error " + std::to_string(rc), sectionOf(g.port) + " " + g.key->key);
  }
  for (const std::string& path : v.paths) {
    const std::optional<boardsim::Value> value = boardsim::currentValue(path);
    // A coefficient file's temporary name differs from upload to upload.
    add(!value ? "none" : value->kind == boardsim::Value::Kind::String ? "text" : describe(*value), path);
  }
  for (int port = 0; port < ports; ++port) {
    std::vector<const ParameterInfoNode*> categories, parameters;
    collectTreeNodes(x.Fg_getParameterInfo(cell, port), &categories, &parameters);
    for (const ParameterInfoNode* n : parameters) {
      switch (n->kind) {
        case PI_INT:
          std::snprintf(b, 96, "access %d %u..%u/%u", n->accessMode, n->data.u32.min, n->data.u32.max, n->data.u32.inc);
          break;
        case PI_SIGNED_INT:
          std::snprintf(b, 96, "access %d %d..%d", n->accessMode, n->data.i32.min, n->data.i32.max);
          break;
        case PI_DOUBLE:
          std::snprintf(b, 96, "access %d %.17g..%.17g", n->accessMode, n->data.dbl.min, n->data.dbl.max);
          break;
        default: std::snprintf(b, 96, "access %d", n->accessMode); break;
      }
      add(b, "node " + std::to_string(port) + " " + (n->name != nullptr ? n->name : "?"));
    }
  }
  return s;
}

std::string firstLines(const std::string& s, int n) {
  std::istringstream in(s);
  std::string out;
  for (std::string line; n-- > 0 && std::getline(in, line);) out += "      " + line + "\n";
  return out;
}

// ================================================================ the case's files

Section sectionValues(const std::string& text, int port) {
  Section out;
  for (const auto& [key, value] : sectionLines(text, port)) out[key] = value;
  return out;
}

double numberOf(const Section& values, const std::string& key, double fallback) {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  char* end = nullptr;
  const double v = std::strtod(it->second.c_str(), &end);
  return end != it->second.c_str() && *end == '\0' ? v : fallback;
}

// Whether a value is a number in full (what a set can give).
bool isNumber(const std::string& value, double* out) {
  char* end = nullptr;
  const double v = std::strtod(value.c_str(), &end);
  if (out != nullptr) *out = v;
  return !value.empty() && *end == '\0';
}

std::string text(double v, int digits) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*g", digits, v);
  return b;
}

std::string generatorKey(int g, const char* field) {
  return "FG_TRIGGER_PULSEFORMGEN" + std::to_string(g) + "_" + field;
}

// The legacy time a key names (null: none).
const LegacyTime* legacyTimeOf(const std::string& key) {
  for (const LegacyTime& t : kLegacyTimes)
    if (key == t.key) return &t;
  return nullptr;
}

// The pulse-form generator a time key names (-1: none), and whether it is
// a width; the legacy times name their first generator.
int generatorOf(const std::string& key, bool* width) {
  for (int g = 0; g < 4; ++g) {
    if (key == generatorKey(g, "WIDTH")) return *width = true, g;
    if (key == generatorKey(g, "DELAY")) return *width = false, g;
  }
  if (const LegacyTime* t = legacyTimeOf(key)) return *width = t->width, t->firstGenerator;
  return -1;
}

int64_t ticksOf(double us) { return std::llround(us * kTicksPerUs); }

// A generator's period in us at a rate and its divider (the divider times
// the rate's).
double periodOf(double rate, double divider) { return 1e6 / rate * std::max(1.0, divider); }
double periodOf(const Section& file, int g) {
  return periodOf(numberOf(file, "FG_TRIGGER_FRAMESPERSECOND", 8), numberOf(file, generatorKey(g, "DOWNSCALE"), 1));
}

AtPeriod against(double t, double period) {
  const double ticks = static_cast<double>(ticksOf(t));
  if (ticks < period * kTicksPerUs) return AtPeriod::Below;
  return ticks < period * kTicksPerUs + 0.5 ? AtPeriod::AtTheBound : AtPeriod::Past;
}

// A pulse-form time as a set can give it: the time itself where it lies
// below the period (in ticks, or unrounded at the bound), else at the bound
// one just below the period that runs the same ticks ("": none).
std::string asASetGives(double t, double period) {
  const AtPeriod at = against(t, period);
  if (at == AtPeriod::Past) return "";
  if (at == AtPeriod::Below || t < period) return text(t, 17);
  const double below = period * (1 - 1e-12);
  return ticksOf(below) == ticksOf(t) ? text(below, 17) : "";
}

// The rate at which the file's longest pulse-form time just fills the period
// (0: no time).
double rateBound(const Section& file) {
  double largest = 0;
  for (int gen = 0; gen < 4; ++gen) {
    const double d = std::max(1.0, numberOf(file, generatorKey(gen, "DOWNSCALE"), 1));
    largest = std::max({largest, numberOf(file, generatorKey(gen, "WIDTH"), 0) / d,
                        numberOf(file, generatorKey(gen, "DELAY"), 0) / d});
  }
  return largest > 0 ? 1e6 / largest : 0;
}

// The values a hand edit of one key might give it: a neighbour, the bounds
// and one step past them, a gap in its table, 99, a non-number and nothing;
// for times the period less 4 ns and past it by 2 and 20 ns; for the rate the
// largest time's bound, just inside and outside it, rates far off and the
// rates at the times the loading objects hold.
std::vector<std::string> fullValues(const ConfigKey& k, const std::string& now, const ParameterInfoNode* node,
                                    const Section& file, const Boundaries* boundaries) {
  std::vector<std::string> out;
  bool width = false;
  const int g = generatorOf(k.key, &width);
  if (k.id == FG_TRIGGER_FRAMESPERSECOND) {
    if (const double bound = rateBound(file); bound > 0)
      for (double f : {1 - 1e-9, 1 + 1e-9, 1 + 1e-6}) out.push_back(text(bound * f));
    for (const char* r : {"1000", "33000", "0", "-5", "1e9"}) out.push_back(r);
    if (boundaries != nullptr)
      for (double r : boundaries->rates) out.push_back(text(r));
  } else if (g >= 0) {
    const double period = periodOf(file, g);
    if (k.format == ConfigFormat::Double) {
      for (double ns : {-4.0, 2.0, 20.0}) out.push_back(text(period + ns / 1000.0));
    } else {  // the exposure, in steps of 10 us
      const double below = std::floor(period / 10.0) * 10.0;
      out.push_back(text(below));
      out.push_back(text(below + 10));
    }
  }
  if (node != nullptr) {
    switch (node->kind) {
      case PI_ENUM: {
        const ParameterInfoEnumData& e = node->data.enumeration;
        std::set<int32_t> values;
        int at = -1;
        for (int32_t i = 0; i < e.entryCount; ++i) {
          values.insert(e.entryValues[i]);
          if (std::to_string(e.entryValues[i]) == now) at = i;
        }
        if (at >= 0) out.push_back(std::to_string(e.entryValues[(at + 1) % e.entryCount]));
        if (!values.empty()) {
          out.push_back(std::to_string(*values.rbegin()));
          out.push_back(std::to_string(*values.rbegin() + 1));
          for (int32_t v = *values.begin(); v < *values.rbegin(); ++v)
            if (values.count(v) == 0) {
              out.push_back(std::to_string(v));
              break;
            }
        }
        break;
      }
      case PI_INT:
      case PI_SIGNED_INT: {
        const bool s = node->kind == PI_SIGNED_INT;
        const int64_t lo = s ? node->data.i32.min : node->data.u32.min;
        const int64_t hi = s ? node->data.i32.max : node->data.u32.max;
        const int64_t inc = std::max<int64_t>(1, s ? node->data.i32.inc : node->data.u32.inc);
        const int64_t v = std::atoll(now.c_str());
        out.push_back(std::to_string(v + inc <= hi ? v + inc : v - inc));
        for (int64_t b : {hi, hi + inc, lo - inc}) out.push_back(std::to_string(b));
        if (inc > 1) out.push_back(std::to_string(v + 1));  // off the step
        break;
      }
      case PI_DOUBLE: {
        const double lo = node->data.dbl.min, hi = node->data.dbl.max;
        const double v = std::atof(now.c_str());
        out.push_back(text(v != 0 ? v * 1.25 : 1));
        for (double b : {hi, hi + std::max(1e-6, std::fabs(hi) * 1e-9), lo - std::max(1e-6, std::fabs(lo) * 1e-9)})
          out.push_back(text(b));
        break;
      }
      default: break;
    }
  }
  for (const char* v : {"99", "abc", ""}) out.push_back(v);
  std::vector<std::string> unique;
  for (const std::string& v : out)
    if (v != now && std::find(unique.begin(), unique.end(), v) == unique.end()) unique.push_back(v);
  return unique;
}

// The short list of a key for pairs and triples: one legal neighbour and one
// refused value; for a time one that fits the period and one just past it,
// and but for the exposure -1, refused by its limits, and for a delay one at
// the period of the rate refused by the file's timing; for the rate
// one that runs beside the file's times, one refused by their timing, one
// refused by its limits, 33000 Hz, which most objects' times refuse too, and
// the rates at which the times most loading objects hold fill the period.
std::vector<std::string> shortValues(const ConfigKey& k, const std::string& now, const ParameterInfoNode* node,
                                     const Section& file, const Boundaries* boundaries) {
  std::vector<std::string> out;
  bool width = false;
  const int g = generatorOf(k.key, &width);
  if (k.id == FG_TRIGGER_FRAMESPERSECOND) {
    const double bound = rateBound(file);
    const double rate = numberOf(file, k.key, 8);
    out.push_back(text(bound > 0 ? std::min(bound / 2, rate * 2) : rate * 2, 12));
    if (bound > 0 && bound * 4 < 1e6) out.push_back(text(bound * 4, 12));
    out.push_back("0");
    out.push_back("33000");
    if (boundaries != nullptr)
      for (double r : boundaries->shortRates) out.push_back(text(r));
  } else if (g >= 0) {
    const double period = periodOf(file, g);
    if (k.format == ConfigFormat::Double) {
      out.push_back(text(std::floor(period / 2 * kTicksPerUs) / kTicksPerUs, 12));
      out.push_back(text(period + 0.02, 15));
      out.push_back("-1");
      if (!width && rateBound(file) > 0) out.push_back(text(1e6 / (4 * rateBound(file)), 15));
    } else {
      out.push_back(text(std::max(10.0, std::floor(period / 20.0) * 10.0)));
      out.push_back(text(std::floor(period / 10.0) * 10.0 + 10));
    }
  } else if (node != nullptr && node->kind == PI_ENUM && node->data.enumeration.entryCount > 0) {
    const ParameterInfoEnumData& e = node->data.enumeration;
    int32_t top = e.entryValues[0];
    int at = -1;
    for (int32_t i = 0; i < e.entryCount; ++i) {
      top = std::max(top, e.entryValues[i]);
      if (std::to_string(e.entryValues[i]) == now) at = i;
    }
    out.push_back(std::to_string(e.entryValues[(at + 1) % e.entryCount]));
    out.push_back(std::to_string(top + 1));
  } else if (node != nullptr && (node->kind == PI_INT || node->kind == PI_SIGNED_INT)) {
    const bool s = node->kind == PI_SIGNED_INT;
    const int64_t hi = s ? node->data.i32.max : node->data.u32.max;
    const int64_t inc = std::max<int64_t>(1, s ? node->data.i32.inc : node->data.u32.inc);
    const int64_t v = std::atoll(now.c_str());
    out.push_back(std::to_string(v + inc <= hi ? v + inc : v - inc));
    out.push_back(std::to_string(hi + inc));
  } else if (node != nullptr && node->kind == PI_DOUBLE) {
    const double v = std::atof(now.c_str());
    out.push_back(text(v != 0 ? v * 1.25 : 1));
    out.push_back(text(node->data.dbl.max + std::max(1e-6, std::fabs(node->data.dbl.max) * 1e-9)));
  } else {
    out.push_back("abc");
  }
  std::vector<std::string> unique;
  for (const std::string& v : out)
    if (v != now && std::find(unique.begin(), unique.end(), v) == unique.end()) unique.push_back(v);
  return unique;
}

// Whether a row is one of the port's trigger or legacy keys (from the area
// trigger mode to the digital output).
std::vector<const ConfigKey*> triggerKeys(const AppletRecord& applet) {
  std::vector<const ConfigKey*> keys;
  bool inside = false;
  for (const ConfigKey& k : applet.configKeys()) {
    if (k.id == FG_AREATRIGGERMODE) inside = true;
    if (inside && k.key != nullptr && k.load != ConfigLoad::Finish) keys.push_back(&k);
    if (k.id == FG_DIGIO_OUTPUT) inside = false;
  }
  return keys;
}

CaseFiles caseFiles(const SweepPlan& plan, const SavingState& state, int port, const std::string& saved,
                    const ParameterInfoNode* roots, const AppletRecord& applet,
                    const std::vector<const ConfigKey*>& trigger, const Boundaries& boundaries) {
  CaseFiles f;
  f.saved = saved;
  f.section = sectionValues(saved, port);
  const size_t stateIndex = static_cast<size_t>(&state - &savingStates()[0]);
  auto take = [&](SweepCase c) {
    const bool single = c.part == Part::Singles || c.part == Part::Others;
    const std::string edit = single ? c.edits[0].key + "=" + c.edits[0].value : "";
    if (!plan.takes(c.part, c.name(), port, stateIndex, edit)) return false;
    if (state.atABoundary && !plan.takesAtABoundary(c.name(), port)) return true;
    f.cases.push_back(std::move(c));
    return true;
  };
  auto alone = [&](Part part, const ConfigKey& k, const std::vector<std::string>& values) {
    bool edited = false;
    for (const std::string& v : values) edited = take({&state, part, {{k.key, v}}}) || edited;
    const uint64_t h = plan.draw(std::string(state.name) + ": " + k.key, port);
    if (edited || !plan.covers(part, h) || values.empty() ||
        (state.atABoundary && !plan.takesAtABoundary(std::string(state.name) + ": " + k.key, port)))
      return;
    f.cases.push_back({&state, part, {{k.key, values[h % values.size()]}}, true});
  };
  auto keyed = [&](const ConfigKey* k) { return mentions(plan.keys, k->key) && f.section.count(k->key) != 0; };
  std::vector<std::pair<const ConfigKey*, std::vector<std::string>>> shortList;
  for (const ConfigKey* k : trigger) {
    if (!keyed(k)) continue;
    const ParameterInfoNode* node = findTreeNode(roots, k->id);
    alone(Part::Singles, *k, fullValues(*k, f.section.at(k->key), node, f.section, &boundaries));
    shortList.push_back({k, shortValues(*k, f.section.at(k->key), node, f.section, &boundaries)});
  }
  if (state.everyKey)
    for (const ConfigKey& k : applet.configKeys()) {
      if (k.key == nullptr || k.format == ConfigFormat::Text || k.load == ConfigLoad::SaveOnly || !keyed(&k) ||
          std::find(trigger.begin(), trigger.end(), &k) != trigger.end())
        continue;
      alone(Part::Others, k, fullValues(k, f.section.at(k.key), findTreeNode(roots, k.id), f.section));
    }
  for (size_t a = 0; a < shortList.size(); ++a)
    for (size_t b = a + 1; b < shortList.size(); ++b)
      for (const std::string& va : shortList[a].second)
        for (const std::string& vb : shortList[b].second)
          take({&state, Part::Pairs, {{shortList[a].first->key, va}, {shortList[b].first->key, vb}}});
  // Seeded triples: three different keys, each a value of its short list.
  std::mt19937 random(20270114u + plan.seed + static_cast<unsigned>(port) * 7919u +
                      static_cast<unsigned>(std::hash<std::string>{}(state.name) & 0xffff));
  for (unsigned n = 0; n < plan.triplesPerState && shortList.size() >= 3; ++n) {
    std::set<size_t> picked;
    while (picked.size() < 3) picked.insert(random() % shortList.size());
    SweepCase c{&state, Part::Triples, {}};
    for (size_t i : picked) {
      const auto& [k, values] = shortList[i];
      if (!values.empty()) c.edits.push_back({k->key, values[random() % values.size()]});
    }
    if (c.edits.size() == 3) take(std::move(c));
  }
  return f;
}

std::string editedText(const std::string& saved, int port, const std::vector<KeyEdit>& edits) {
  std::string text = saved;
  for (const KeyEdit& e : edits) text = editConfigKey(text, port, e.key, e.value.c_str());
  return text;
}

}  // namespace sweep
}  // namespace applettest

namespace applettest {

using namespace sweep;

// Each named rule quotes README.md as it stands (white space aside).
TEST_P(EditedFileSweepSuite, EachNamedRuleQuotesTheReadme) {
  auto words = [](const std::string& text) {
    std::string out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out += (out.empty() ? "" : " ") + w;
    return out;
  };
  const std::string readme = words(frametest::readFile(std::string(QX_SOURCE_DIR) + "/README.md"));
  ASSERT_FALSE(readme.empty());
  for (const NamedRule& r : kRules) EXPECT_NE(std::string::npos, readme.find(words(r.readme))) << r.name;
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
      if (o.legacy() == state->legacy() && !o.sets.empty() && (p.other == nullptr || p.other == std::string(o.name)))
        other = &o;
    }
    ASSERT_TRUE(p.other == nullptr || other != nullptr) << p.other;
    void** saving = open();
    ASSERT_NE(nullptr, *saving);
    ASSERT_TRUE(access.reach(saving, state->sets, p.port));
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
      if (!mentions(plan.states, state.name) || !access.offered(state.sets)) continue;
      // The other states of the same interface for the "other state" objects.
      std::vector<const SavingState*> others;
      for (const SavingState& o : states)
        if (&o != &state && o.legacy() == state.legacy() && access.offered(o.sets) && !o.sets.empty() &&
            !o.atABoundary)
          others.push_back(&o);
      // The saved file, the boundary rates of its objects and its edits.
      CaseFiles files;
      Snapshot whole;  // the saving object
      {
        void** saving = open();
        ASSERT_NE(nullptr, *saving);
        const bool reached = access.reach(saving, state.sets, port);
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
        ASSERT_TRUE(access.reach(saving, state.sets, port));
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

// The seeded campaign (its section above): generated saving states, each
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
