// The edited-file sweep's plan (what runs where), its saving states, the
// objects a file is loaded into, the view of an object (the lines
// compared) and the case's files (the edits of a saved file).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ConfigSweepSuite.h"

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
    case Part::GeneratorTriples: return "generator triples";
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
    plan.share = {{Part::Singles, 1},
                  {Part::Others, 1},
                  {Part::Pairs, main ? 1u : 8u},
                  {Part::Triples, 1},
                  {Part::GeneratorTriples, main ? 1u : 8u}};
    plan.triplesPerState = 48;
    plan.everyOther = true;
  } else {
    const unsigned f = kSanitized ? 6 : 1;
    plan.share = {{Part::Singles, 40 * f},
                  {Part::Others, 8 * f},
                  {Part::Pairs, 3000 * f},
                  {Part::Triples, 4 * f},
                  {Part::GeneratorTriples, 1000 * f}};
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
      // Both ports: a legacy port's digital output at 1 drives output 3 of
      // camera 1 low (and of camera 0 high), where the other port rests with
      // that output at Vcc, which idles high (its camera-control lines at the
      // resting source, which a file carries); the same file edited in either
      // port's section.  With port 0 legacy, a load writes camera 1's output 3
      // from port 0's digital output before port 1's section brings it to
      // rest.
      {"two ports: this one legacy at digital output 1 beside one resting at Vcc",
       {{LM, 1}, {FG_DIGIO_OUTPUT, 1}}, false, true, false,
       {{FG_TRIGGEROUT_SELECT3, 5}, {FG_TRIGGERCC_SELECT0, 5}, {FG_TRIGGERSTATE, 0}, {FG_TRIGGERSTATE, 1}}, true},
      {"two ports: this one resting at Vcc beside one legacy at digital output 1",
       {{FG_TRIGGEROUT_SELECT3, 5}, {FG_TRIGGERCC_SELECT0, 5}, {FG_TRIGGERSTATE, 0}, {FG_TRIGGERSTATE, 1}}, false,
       true, false, {{LM, 1}, {FG_DIGIO_OUTPUT, 1}}},
  };
  return states;
}

bool restsIn(const std::vector<IdValue>& sets) {
  bool resting = false;
  for (const IdValue& s : sets)
    if (s.id == FG_TRIGGERSTATE) resting = s.value == 1;
  return resting;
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
    case Into::LongTimes: return "saving state at another rate beside legacy times the file's rate does not fit";
    case Into::RestingPortExternal: return "saving state whose resting port runs in external trigger mode";
    case Into::RestingPortSoftware: return "saving state whose resting port runs in software trigger mode";
  }
  return "?";
}

namespace {

// A port's sets that leave it resting, then running in another area
// trigger mode: external or software trigger.
std::vector<IdValue> runningElsewhere(Into into, std::vector<IdValue> sets) {
  if (!restsIn(sets)) return sets;
  sets.push_back({FG_AREATRIGGERMODE, into.kind == Into::RestingPortExternal ? 2.0 : 4.0});
  sets.push_back({FG_TRIGGERSTATE, 0});
  return sets;
}

// The rate a port's sets leave, as its file holds it: the switch's 8 Hz, a
// fresh object's, where they set none after the last switch.
double rateLeft(const std::vector<IdValue>& sets) {
  double rate = 8;
  for (const IdValue& s : sets) {
    if (s.id == LM) rate = 8;
    if (s.id == FG_TRIGGER_FRAMESPERSECOND) rate = s.value;
  }
  return rate;
}

}  // namespace

// A legacy object whose held times do not fit the file's rate: the saving
// state's sets, then a lower rate, then the exposure and the exsync and
// strobe delays set past the file's period (within their limits: the
// exposure up to 124990 us in its steps of 10 us, the delays up to 10230 us),
// which that rate lets run (their longest at four fifths of its period);
// where the file's period leaves no room for them (8 Hz), the object at 50
// Hz with an exposure of 15000 us and delays of 10000 us, which rates above
// 100 Hz refuse.  None for a state of the new interface.
std::vector<IdValue> longTimesSets(const SavingState& state) {
  if (!state.legacy()) return {};
  const double period = 1e6 / rateLeft(state.sets);
  std::vector<IdValue> longer;
  const double exposure = std::min(124990.0, std::ceil(period * 1.5 / 10) * 10);
  if (exposure > period) longer.push_back({FG_EXPOSURE, exposure});
  for (const auto& [id, f] : {std::make_pair(FG_EXSYNCDELAY, 1.25), std::make_pair(FG_STROBEPULSEDELAY, 1.125)})
    if (const double d = std::min(10230.0, std::round(period * f * 1000) / 1000); d > period) longer.push_back({id, d});
  double objectRate = 50;
  if (longer.empty()) {
    longer = {{FG_EXPOSURE, 15000}, {FG_EXSYNCDELAY, 10000}, {FG_STROBEPULSEDELAY, 10000}};
  } else {
    double longest = 0;
    for (const IdValue& t : longer) longest = std::max(longest, t.value);
    objectRate = std::strtod(text(1e6 / (longest * 1.25), 12).c_str(), nullptr);
  }
  std::vector<IdValue> sets = state.sets;
  sets.push_back({FG_TRIGGER_FRAMESPERSECOND, objectRate});
  sets.insert(sets.end(), longer.begin(), longer.end());
  return sets;
}

// The edited port's sets that reach each object from a fresh one (the
// unedited file's load aside); `unfitting`: the saving state's at a rate its
// times do not fit.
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
    case Into::LongTimes: sets = longTimesSets(state); break;
    case Into::RestingPortExternal:
    case Into::RestingPortSoftware: sets = runningElsewhere(into, state.sets); break;
  }
  return sets;
}

// The other port's: the state's sets of that port where the object takes
// the state's sets (an object in another state takes that state's).
std::vector<IdValue> otherPortSets(Into into, const SavingState& state) {
  switch (into.kind) {
    case Into::Fresh:
    case Into::LoadedUnedited:
    case Into::Resting: return {};
    case Into::Other: return into.other != nullptr ? into.other->otherPort : std::vector<IdValue>{};
    case Into::Saving:
    case Into::OtherTiming:
    case Into::Unfitting:
    case Into::LongTimes: return state.otherPort;
    case Into::RestingPortExternal:
    case Into::RestingPortSoftware: return runningElsewhere(into, state.otherPort);
  }
  return {};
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

namespace {

// Whether a key meets on pulse-form generator g: its divider, phase, width
// and delay, a legacy time that maps onto it (the exposure onto every width,
// the exsync and strobe delays onto the delays of generators 0 and 1) and
// the rate.
bool meetsOnGenerator(const std::string& key, int g) {
  for (const char* field : {"DOWNSCALE", "DOWNSCALE_PHASE", "WIDTH", "DELAY"})
    if (key == generatorKey(g, field)) return true;
  if (const LegacyTime* t = legacyTimeOf(key)) return g >= t->firstGenerator && g < t->firstGenerator + t->generators;
  return key == "FG_TRIGGER_FRAMESPERSECOND";
}

}  // namespace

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
  // The triples of the keys that meet on one pulse-form generator: every
  // value of those that hold its divider and its phase (a refused phase takes
  // its divider back beside a time at that divider, a class the seeded
  // triples of all keys seldom reach), one the seed draws of each other.
  std::mt19937 drawn(20270115u + plan.seed + static_cast<unsigned>(port) * 7919u +
                     static_cast<unsigned>(std::hash<std::string>{}(state.name) & 0xffff));
  for (int g = 0; g < 4; ++g) {
    std::vector<size_t> on;
    for (size_t i = 0; i < shortList.size(); ++i)
      if (meetsOnGenerator(shortList[i].first->key, g) && !shortList[i].second.empty()) on.push_back(i);
    for (size_t a = 0; a < on.size(); ++a)
      for (size_t b = a + 1; b < on.size(); ++b)
        for (size_t c = b + 1; c < on.size(); ++c) {
          const size_t three[] = {on[a], on[b], on[c]};
          std::set<std::string> keys;
          for (size_t i : three) keys.insert(shortList[i].first->key);
          const bool every = keys.count(generatorKey(g, "DOWNSCALE")) != 0 &&
                             keys.count(generatorKey(g, "DOWNSCALE_PHASE")) != 0;
          const auto& [ka, va] = shortList[three[0]];
          const auto& [kb, vb] = shortList[three[1]];
          const auto& [kc, vc] = shortList[three[2]];
          if (!every) {
            take({&state, Part::GeneratorTriples,
                  {{ka->key, va[drawn() % va.size()]}, {kb->key, vb[drawn() % vb.size()]},
                   {kc->key, vc[drawn() % vc.size()]}}});
            continue;
          }
          for (const std::string& x : va)
            for (const std::string& y : vb)
              for (const std::string& z : vc)
                take({&state, Part::GeneratorTriples, {{ka->key, x}, {kb->key, y}, {kc->key, z}}});
        }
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
