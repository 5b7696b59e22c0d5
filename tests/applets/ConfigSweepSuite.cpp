// The edited-file sweep: every trigger key of a saved file edited by hand,
// generated rather than listed, in every saving state, loaded into every
// kind of object, twice.  Each load must leave the object as the file's
// values set in the file's order would leave that object (setInFileOrder), or
// as those sets leave it with the edited values alone left out (a value the
// load refuses goes back alone and the rest loads); a second load of the file
// must leave exactly what the first left.  Any other outcome is allowed only
// by a row of the table of named rules below, each with the README sentence
// that states it.
//
// What runs where (README, "The edited-file sweep"): in the normal build a
// seeded quarter of the cases on alder (two cameras, both ports) and tupelo
// (one camera), under the sanitizers a 24th; QX_SWEEP=all runs every case on
// every area applet with the legacy trigger interface, QX_SWEEP=off none.
// QX_SWEEP_SHARE=N takes one case in N (QX_SWEEP_SEED picks which),
// QX_SWEEP_STATES, QX_SWEEP_KEYS (comma-separated parts of state names and
// keys; a part =name is a whole name) and QX_SWEEP_PORTS narrow it for a
// closer look, and QX_SWEEP_KEEP=<folder> keeps the files of the cases that
// fail there.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "AppletSuite.h"
#include "params/ParameterIds.h"

#ifndef QX_SOURCE_DIR
#define QX_SOURCE_DIR ""
#endif

namespace applettest {
namespace {

using namespace qx;

// ---------------------------------------------------------------- the plan

std::string envText(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

std::vector<std::string> commaList(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) out.push_back(part);
  return out;
}

bool mentions(const std::vector<std::string>& parts, const std::string& name) {
  if (parts.empty()) return true;
  for (const std::string& p : parts)
    if (p[0] == '=' ? name == p.substr(1) : name.find(p) != std::string::npos) return true;
  return false;
}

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

// Which applets and cases run.
struct Plan {
  bool run = false;
  unsigned share = 1;  // every share-th case
  unsigned seed = 0;
  std::vector<std::string> states, keys;
  std::vector<int> ports;  // empty: every port
  std::string keep;
  bool verbose = false;  // every variation tried printed
  // A case's place in the share comes from a hash of its number and the
  // seed, so that a share takes every kind of edit of every key alike.
  bool takes(unsigned index) const {
    if (share <= 1) return true;
    uint64_t h = (static_cast<uint64_t>(seed) << 32 | index) + 0x9e3779b97f4a7c15u;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9u;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebu;
    return (h ^ (h >> 31)) % share == 0;
  }
};

Plan planFor(const std::string& applet) {
  Plan plan;
  const std::string sweep = envText("QX_SWEEP");
  if (sweep == "off") return plan;
  plan.run = sweep == "all" || applet == "alder" || applet == "tupelo";
  // Every case with QX_SWEEP=all; else a seeded quarter, and a 24th under
  // the sanitizers.
  plan.share = sweep == "all" ? 1 : kSanitized ? 24 : 4;
  if (!envText("QX_SWEEP_SHARE").empty()) plan.share = static_cast<unsigned>(std::atoi(envText("QX_SWEEP_SHARE").c_str()));
  plan.seed = static_cast<unsigned>(std::atoi(envText("QX_SWEEP_SEED").c_str()));
  plan.states = commaList(envText("QX_SWEEP_STATES"));
  plan.keys = commaList(envText("QX_SWEEP_KEYS"));
  for (const std::string& p : commaList(envText("QX_SWEEP_PORTS"))) plan.ports.push_back(std::atoi(p.c_str()));
  plan.keep = envText("QX_SWEEP_KEEP");
  plan.verbose = !envText("QX_SWEEP_VERBOSE").empty();
  return plan;
}

// ---------------------------------------------------------------- saving states

struct SavingState {
  const char* name;
  std::vector<IdValue> sets;
  bool legacy() const {
    bool on = false;
    for (const IdValue& s : sets)
      if (s.id == FG_TRIGGER_LEGACY_MODE) on = s.value != 0;
    return on;
  }
};

const std::vector<SavingState>& savingStates() {
  constexpr int LM = FG_TRIGGER_LEGACY_MODE;
  static const std::vector<SavingState> states = {
      {"the switch alone", {{LM, 1}}},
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
      {"running, digital output 1",
       {{LM, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_DIGIO_OUTPUT, 1}}},
      {"out of the legacy interface and back in",
       {{LM, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {LM, 0}, {FG_TRIGGERSTATE, 0}, {LM, 1}}},
      {"a generator at 1000 Hz",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGERSTATE, 0}}},
      {"external trigger, running", {{FG_AREATRIGGERMODE, 2}, {FG_TRIGGERSTATE, 0}}},
      {"Sync Stop", {{FG_TRIGGERSTATE, 0}, {FG_TRIGGERSTATE, 2}}},
      {"Sync Stop through Async Stop", {{FG_TRIGGERSTATE, 0}, {FG_TRIGGERSTATE, 1}, {FG_TRIGGERSTATE, 2}}},
      {"resting in Async Stop", {{FG_TRIGGERSTATE, 0}, {FG_TRIGGERSTATE, 1}}},
      {"widths and a delay at the tick bound at 33000 Hz",
       {{FG_TRIGGERSTATE, 0}, {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
        {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}, {FG_TRIGGER_PULSEFORMGEN1_DELAY, 30.3},
        {FG_TRIGGER_PULSEFORMGEN2_WIDTH, 30.3}}},
  };
  return states;
}

// ---------------------------------------------------------------- the file's values

// The key lines of one port's section of a saved file.
std::map<std::string, std::string> sectionValues(const std::string& text, int port) {
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : sectionLines(text, port)) out[key] = value;
  return out;
}

double numberOf(const std::map<std::string, std::string>& values, const std::string& key, double fallback) {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  char* end = nullptr;
  const double v = std::strtod(it->second.c_str(), &end);
  return end != it->second.c_str() && *end == '\0' ? v : fallback;
}

std::string text(double v, int digits = 15) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*g", digits, v);
  return b;
}

std::string generatorKey(int g, const char* field) {
  return "FG_TRIGGER_PULSEFORMGEN" + std::to_string(g) + "_" + field;
}

// The pulse-form generator a time key names (-1: none), and whether it is
// a width; the legacy times name their first generator.
int generatorOf(const std::string& key, bool* width) {
  for (int g = 0; g < 4; ++g) {
    if (key == generatorKey(g, "WIDTH")) return *width = true, g;
    if (key == generatorKey(g, "DELAY")) return *width = false, g;
  }
  if (key == "FG_EXPOSURE") return *width = true, 0;
  if (key == "FG_EXSYNCDELAY") return *width = false, 0;
  if (key == "FG_STROBEPULSEDELAY") return *width = false, 1;
  return -1;
}

// The values a hand edit of one key might give it: a neighbour, the bounds
// and one step past them, a gap in its table, 99, a non-number and nothing;
// for times the period less 4 ns and past it by 2 and 20 ns; for the rate the
// largest time's bound, just inside and outside it, and rates far off.
std::vector<std::string> editedValues(const ConfigKey& k, const std::string& now, const ParameterInfoNode* node,
                                      const std::map<std::string, std::string>& file) {
  std::vector<std::string> out;
  const double rate = numberOf(file, "FG_TRIGGER_FRAMESPERSECOND", 8);
  bool width = false;
  const int g = generatorOf(k.key, &width);
  if (k.id == FG_TRIGGER_FRAMESPERSECOND) {
    double largest = 0;
    for (int gen = 0; gen < 4; ++gen) {
      const double d = std::max(1.0, numberOf(file, generatorKey(gen, "DOWNSCALE"), 1));
      largest = std::max({largest, numberOf(file, generatorKey(gen, "WIDTH"), 0) / d,
                          numberOf(file, generatorKey(gen, "DELAY"), 0) / d});
    }
    if (largest > 0) {
      const double bound = 1e6 / largest;
      for (double f : {1 - 1e-9, 1 + 1e-9, 1 + 1e-6}) out.push_back(text(bound * f));
    }
    for (const char* r : {"1000", "33000", "0", "-5", "1e9"}) out.push_back(r);
  } else if (g >= 0) {
    const double d = std::max(1.0, numberOf(file, generatorKey(g, "DOWNSCALE"), 1));
    const double period = 1e6 / rate * d;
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

// ---------------------------------------------------------------- cases

struct KeyEdit {
  std::string key, value;
};

struct SweepCase {
  const SavingState* state;
  std::vector<KeyEdit> edits;
  std::string name() const {
    std::string s = std::string(state->name) + ":";
    for (const KeyEdit& e : edits) s += " " + e.key + "=" + (e.value.empty() ? "''" : e.value);
    return s;
  }
};

// The objects a file is loaded into.
enum class Into { Fresh, Saving, Other, LoadedUnedited };
const char* intoName(Into i) {
  switch (i) {
    case Into::Fresh: return "fresh";
    case Into::Saving: return "saving";
    case Into::Other: return "other state";
    case Into::LoadedUnedited: return "loaded the unedited file";
  }
  return "?";
}

// What a trigger key of the file can reach, one line each in a fixed order:
// the getters of every trigger key of every port, the design's trigger
// values (the pulse and counter registers aside, as heldDifferences leaves
// them) and the limits and access of the trigger parameters' nodes.
struct TriggerView {
  struct Getter {
    const ConfigKey* key;
    bool isDouble;
    int port;
  };
  std::vector<Getter> getters;
  std::vector<std::string> paths;
  std::vector<int> queueOfPort;  // per path: the port whose queue value it is (-1: none)
  std::vector<int> modeLine;     // per port: the line of its FG_AREATRIGGERMODE getter (-1: none)
  std::set<int> nodeIds;
  std::vector<std::string> labels;  // of every line, filled by the first holding
};

bool pulseRegister(const std::string& k) {
  return k.find("Clear") != std::string::npos || k.find("Reset") != std::string::npos ||
         k.find("EnableQueue") != std::string::npos || k.find("PulseFormGenerators_Enable") != std::string::npos;
}

TriggerView triggerView(const AppletRecord& applet, const std::vector<const ConfigKey*>& keys) {
  TriggerView v;
  v.modeLine.assign(static_cast<size_t>(applet.ports), -1);
  for (int port = 0; port < applet.ports; ++port)
    for (const ConfigKey* k : keys) {
      const ParameterDef* def = nullptr;
      for (const ParameterDef& p : applet.parameters())
        if (p.id == k->id) def = &p;
      if (def == nullptr || (k->port0Only && port != 0)) continue;
      if (k->id == FG_AREATRIGGERMODE) v.modeLine[static_cast<size_t>(port)] = static_cast<int>(v.getters.size());
      v.getters.push_back({k, def->form == ValueForm::Double, port});
      v.nodeIds.insert(k->id);
    }
  for (const ParameterDef& p : applet.parameters())
    if (p.name != nullptr && std::strstr(p.name, "TRIGGER") != nullptr) v.nodeIds.insert(p.id);
  for (const DesignPath& d : applet.designPaths()) {
    if (d.path == nullptr || std::strstr(d.path, "_Trigger_") == nullptr || pulseRegister(d.path)) continue;
    v.paths.push_back(d.path);
    int queue = -1;
    for (int port = 0; port < applet.ports; ++port) {
      const std::string q = "_Trigger_TriggerCam" + std::to_string(port) + "_Generators_Queue_";
      if (v.paths.back().find(q + "QueueFullValue") != std::string::npos ||
          v.paths.back().find(q + "QueueEnabled") != std::string::npos)
        queue = port;
    }
    v.queueOfPort.push_back(queue);
  }
  return v;
}

// An object's lines of a view, and the answer of the load that led there.
struct Snapshot {
  int loadResult = 0;
  std::vector<std::string> lines;
};

Snapshot snapshotOf(const frametest::Exports& x, void** cell, TriggerView& v, int ports, int loadResult = 0) {
  Snapshot s;
  s.loadResult = loadResult;
  const bool label = v.labels.empty();
  char b[96];
  for (const TriggerView::Getter& g : v.getters) {
    int rc = 0;
    if (g.isDouble) {
      double d = 0;
      rc = x.Fg_getParameterWithType(cell, g.key->id, &d, g.port, 2);
      // In 15 digits: a rate the generator's start takes again as it runs
      // moves in the last bits.
      std::snprintf(b, sizeof b, "%.15g", d);
    } else {
      int32_t n = 0;
      rc = x.Fg_getParameterWithType(cell, g.key->id, &n, g.port, 1);
      std::snprintf(b, sizeof b, "%d", n);
    }
    s.lines.push_back(rc == 0 ? b : "error " + std::to_string(rc));
    if (label) v.labels.push_back(sectionOf(g.port) + " " + g.key->key);
  }
  for (const std::string& path : v.paths) {
    const std::optional<boardsim::Value> value = boardsim::currentValue(path);
    s.lines.push_back(value ? describe(*value) : "none");
    if (label) v.labels.push_back(path);
  }
  for (int port = 0; port < ports; ++port) {
    std::vector<const ParameterInfoNode*> categories, parameters;
    collectTreeNodes(x.Fg_getParameterInfo(cell, port), &categories, &parameters);
    for (const ParameterInfoNode* n : parameters) {
      if (v.nodeIds.count(n->id) == 0) continue;
      switch (n->kind) {
        case PI_INT:
          std::snprintf(b, sizeof b, "access %d %u..%u/%u", n->accessMode, n->data.u32.min, n->data.u32.max,
                        n->data.u32.inc);
          break;
        case PI_SIGNED_INT:
          std::snprintf(b, sizeof b, "access %d %d..%d", n->accessMode, n->data.i32.min, n->data.i32.max);
          break;
        case PI_DOUBLE:
          std::snprintf(b, sizeof b, "access %d %.17g..%.17g", n->accessMode, n->data.dbl.min, n->data.dbl.max);
          break;
        default: std::snprintf(b, sizeof b, "access %d", n->accessMode); break;
      }
      s.lines.push_back(b);
      if (label) v.labels.push_back(std::to_string(port) + " " + (n->name != nullptr ? n->name : "?"));
    }
  }
  return s;
}

// The lines in which two snapshots differ ("" where they hold the same).  The
// queue values of a port both hold in generator mode are left out: there
// nothing uses or writes them.
std::string differences(const TriggerView& v, const Snapshot& a, const Snapshot& b,
                        const std::set<size_t>& allowed = {}) {
  if (a.loadResult == b.loadResult && a.lines == b.lines) return "";
  std::string out;
  if (a.loadResult != b.loadResult)
    out += "load " + std::to_string(a.loadResult) + " / " + std::to_string(b.loadResult) + "\n";
  const size_t paths0 = v.getters.size();
  for (size_t i = 0; i < a.lines.size() && i < b.lines.size(); ++i) {
    if (a.lines[i] == b.lines[i] || allowed.count(i) != 0) continue;
    if (i >= paths0 && i < paths0 + v.paths.size()) {
      const int q = v.queueOfPort[i - paths0];
      if (q >= 0) {
        const int m = v.modeLine[static_cast<size_t>(q)];
        if (m >= 0 && a.lines[static_cast<size_t>(m)] == "1" && b.lines[static_cast<size_t>(m)] == "1") continue;
      }
    }
    out += (i < v.labels.size() ? v.labels[i] : "?") + ": " + a.lines[i] + " / " + b.lines[i] + "\n";
  }
  if (a.lines.size() != b.lines.size()) out += "lines " + std::to_string(a.lines.size()) + " / " + std::to_string(b.lines.size()) + "\n";
  return out;
}

std::string firstLines(const std::string& s, int n) {
  std::istringstream in(s);
  std::string out;
  for (std::string line; n-- > 0 && std::getline(in, line);) out += "      " + line + "\n";
  return out;
}


// A value of a snapshot by its label ("" where the view has none).
std::string valueOf(const TriggerView& v, const Snapshot& s, int port, const std::string& key) {
  const std::string label = sectionOf(port) + " " + key;
  for (size_t i = 0; i < v.getters.size() && i < s.lines.size(); ++i)
    if (v.labels[i] == label) return s.lines[i];
  return "";
}

// A whole number of a file's section (false: none, or not a whole number).
bool wholeNumber(const std::map<std::string, std::string>& file, const std::string& key, int64_t* out) {
  auto it = file.find(key);
  if (it == file.end() || it->second.empty()) return false;
  char* end = nullptr;
  *out = std::strtoll(it->second.c_str(), &end, 10);
  return *end == '\0';
}

// The legacy mapping, worked out here on its own: what each legacy value of a
// file gives the new trigger values.
int32_t signalCode(int64_t on, int64_t polarity, int32_t generator) {
  if (on == 1) return polarity == 1 ? generator : generator + 6;
  return polarity == 1 ? 4 : 5;
}
int32_t inverted(int32_t code) {
  switch (code) {
    case 0: return 6; case 6: return 0; case 1: return 7; case 7: return 1; case 4: return 5; case 5: return 4;
    default: return code;
  }
}

// The legacy keys of a file whose mapping its new trigger values hold.
std::vector<std::string> mappingsHeld(const std::map<std::string, std::string>& f) {
  std::vector<std::string> held;
  int64_t t, atm, queue, state, on, pol, flashOn, flashPol, e;
  // Free run maps the state alone; the other modes the area trigger mode and
  // the queue too.
  if (wholeNumber(f, "FG_TRIGGERMODE", &t) && wholeNumber(f, "FG_TRIGGERSTATE", &state) &&
      ((t == 0 && state == 1) ||
       ((t == 1 || t == 2 || t == 4) && wholeNumber(f, "FG_AREATRIGGERMODE", &atm) &&
        wholeNumber(f, "FG_TRIGGERQUEUE_MODE", &queue) && atm == (t == 1 ? 1 : t) && queue == 0 && state == 0)))
    held.push_back("FG_TRIGGERMODE");
  int64_t out1 = -1, out0 = -1;
  wholeNumber(f, "FG_TRIGGEROUT_SELECT1", &out1);
  wholeNumber(f, "FG_TRIGGEROUT_SELECT0", &out0);
  const bool exsync = wholeNumber(f, "FG_EXSYNCON", &on) && wholeNumber(f, "FG_EXSYNCPOLARITY", &pol) &&
                      (on == 0 || on == 1) && (pol == 0 || pol == 1);
  const bool flash = wholeNumber(f, "FG_FLASHON", &flashOn) && wholeNumber(f, "FG_FLASH_POLARITY", &flashPol) &&
                     (flashOn == 0 || flashOn == 1) && (flashPol == 0 || flashPol == 1);
  if (exsync && out1 == signalCode(on, pol, 0)) held.push_back("FG_EXSYNCON");
  if (flash && out0 == signalCode(flashOn, flashPol, 1)) held.push_back("FG_FLASHON");
  for (int line = 0; line < 4; ++line) {
    int64_t choice, select;
    const std::string n = std::to_string(line);
    if (!wholeNumber(f, "FG_CCSEL" + n, &choice) || !wholeNumber(f, "FG_TRIGGERCC_SELECT" + n, &select)) continue;
    int32_t code = -1;
    if ((choice == 0 || choice == 6) && exsync) code = signalCode(on, pol, 0);
    if ((choice == 2 || choice == 8) && flash) code = signalCode(flashOn, flashPol, 1);
    if (choice == 6 || choice == 8) code = code < 0 ? -1 : inverted(code);
    if (choice == 4 || choice == 5) code = static_cast<int32_t>(choice);
    if (code >= 0 && select == code) held.push_back("FG_CCSEL" + n);
  }
  if (wholeNumber(f, "FG_EXPOSURE", &e) && e >= 10 && e <= 124990 && e % 10 == 0) {
    bool all = true;
    for (int g = 0; g < 4; ++g) {
      const double w = numberOf(f, generatorKey(g, "WIDTH"), -1);
      all = all && std::llround(w * 62.5) == std::llround(static_cast<double>(e) * 62.5);
    }
    if (all) held.push_back("FG_EXPOSURE");
  }
  return held;
}

// What a case knows when the rules are asked.
struct CaseFacts {
  const SweepCase& c;
  int port;
  const std::map<std::string, std::string>& file;  // the edited file's section of the port
  const TriggerView& view;
  const Snapshot& before;  // the object as the load found it
  const Snapshot& sets;    // the file's values set in the file's order
  const std::vector<std::string>& refused;  // keys those sets refused to the end
  const Snapshot& loaded;
  const std::vector<const ConfigKey*>& keys;
  const std::map<std::string, std::set<size_t>>& footprints;
  bool legacyObject() const { return valueOf(view, before, port, "FG_TRIGGER_LEGACY_MODE") == "1"; }
  // The file's values load in the legacy interface: the file's switch says
  // so, or the object's, where the file's is refused.
  bool legacyFile() const {
    const std::string lm = file.count("FG_TRIGGER_LEGACY_MODE") ? file.at("FG_TRIGGER_LEGACY_MODE") : "";
    return lm == "1" || (lm != "0" && legacyObject());
  }
  bool edited(const std::string& key) const {
    for (const KeyEdit& e : c.edits)
      if (e.key == key) return true;
    return false;
  }
};

// How a rule varies the file's values set in the file's order.
struct Variation {
  FileOrder how;
  bool everyPort = false;   // the other ports' values given too, port 0 first
  bool rewind = false;      // the port switched out of the legacy interface and back in first
  bool unchanged = false;   // nothing set at all: the object as the load found it
  bool shortTimesFirst = false;  // the port's pulse-form times at their least before the sets
  std::set<size_t> allowed;  // lines that may hold the file's value instead
};

using Vary = bool (*)(const CaseFacts&, Variation&);

// Lets the lines a key's value reaches hold the file's value; false: the key
// reaches none.
bool allowFootprint(const CaseFacts& f, Variation& v, const std::string& key) {
  auto it = f.footprints.find(key);
  if (it == f.footprints.end()) return false;
  v.allowed.insert(it->second.begin(), it->second.end());
  return true;
}

// The named rules: where a load differs from the file's values set in the
// file's order, and from those sets without the edited values, one of these
// must say why.  Each quotes the README sentence that states it; a case is
// explained when the sets varied as every rule that applies says give what the
// load gave.
struct NamedRule {
  const char* name;
  const char* readme;
  Vary vary;
};

const NamedRule kRules[] = {
    {"every value to its setter",
     "a load of a file in Sync Stop, the object's own included, switches them on, since the select setters write in "
     "Sync Stop and the file holds the state alone",
     [](const CaseFacts&, Variation& v) {
       v.how.everyValue = true;
       v.everyPort = true;
       return true;
     }},
    {"a mapping the file holds counts as set",
     "a new value equal to the legacy value's mapping, which counts as set and is kept",
     [](const CaseFacts& f, Variation& v) {
       if (!f.legacyFile()) return false;
       const std::vector<std::string> held = mappingsHeld(f.file);
       for (const std::string& k : held) v.how.always.push_back(k);
       return !held.empty();
     }},
    {"the port brought to what the switch leaves first",
     "Where the file changes a legacy value that the object holds otherwise, the port is first brought to what the "
     "interface switch leaves, as in a fresh object",
     [](const CaseFacts& f, Variation& v) {
       if (!f.legacyFile() || !f.legacyObject()) return false;
       for (const ConfigKey* k : f.keys) {
         if (!k->onChangeOnly || f.file.count(k->key) == 0) continue;
         if (std::find(f.refused.begin(), f.refused.end(), k->key) != f.refused.end()) continue;
         const std::string held = valueOf(f.view, f.before, f.port, k->key);
         char* end = nullptr;
         const double a = std::strtod(f.file.at(k->key).c_str(), &end);
         if (f.file.at(k->key).empty() || *end != '\0') continue;
         if (text(a, 12) != text(std::strtod(held.c_str(), nullptr), 12)) {
           v.rewind = true;
           return true;
         }
       }
       return false;
     }},
    {"a legacy file's new values that no legacy value maps load",
     "the values no legacy value maps onto load as the file gives them",
     [](const CaseFacts& f, Variation& v) {
       // The edited ones, and in free run (which maps the state alone) the
       // area trigger mode and the queue, where they load as the file gives
       // them.
       if (!f.legacyFile()) return false;
       std::vector<std::string> loading;
       for (const KeyEdit& e : f.c.edits) loading.push_back(e.key);
       if (valueOf(f.view, f.loaded, f.port, "FG_TRIGGERMODE") == "0")
         for (const char* key : {"FG_AREATRIGGERMODE", "FG_TRIGGERQUEUE_MODE"})
           if (f.file.count(key) != 0 && valueOf(f.view, f.loaded, f.port, key) == f.file.at(key)) loading.push_back(key);
       bool any = false;
       for (const std::string& key : loading) any = allowFootprint(f, v, key) || any;
       return any;
     }},
    {"a refused value takes its group back",
     "in the new interface the trigger values taken together with the rate go back with it",
     [](const CaseFacts& f, Variation& v) {
       // A value of a group that the load did not take: its getter does not
       // answer the file's value.
       if (f.legacyFile()) return false;
       std::set<int32_t> groups;
       for (const ConfigKey* k : f.keys) {
         if (k->takenWith == 0 || f.file.count(k->key) == 0) continue;
         const std::string& value = f.file.at(k->key);
         char* end = nullptr;
         const double number = std::strtod(value.c_str(), &end);
         const std::string loaded = valueOf(f.view, f.loaded, f.port, k->key);
         if (!value.empty() && *end == '\0' && text(number, 12) == text(std::strtod(loaded.c_str(), nullptr), 12))
           continue;
         groups.insert(k->takenWith);
       }
       for (const ConfigKey* k : f.keys)
         if (groups.count(k->takenWith) != 0) v.how.leaveOut.push_back(k->key);
       return !groups.empty();
     }},
    {"the timing a set can leave loads",
     "The timing a load takes is what a set can leave",
     [](const CaseFacts& f, Variation& v) {
       // The port's rate and pulse-form times as loaded fit together, each
       // time as the design runs it within half a tick past its period (times
       // its divider): then the rate and each time that loaded as the file
       // gives it (a time as the design runs it) may stand where the sets
       // could not take them in the file's order.
       const double rate = std::strtod(valueOf(f.view, f.loaded, f.port, "FG_TRIGGER_FRAMESPERSECOND").c_str(), nullptr);
       if (!(rate >= 0.01 && rate <= 1e6)) return false;
       for (int g = 0; g < 4; ++g) {
         const double d =
             std::max(1.0, std::strtod(valueOf(f.view, f.loaded, f.port, generatorKey(g, "DOWNSCALE")).c_str(), nullptr));
         for (const char* field : {"WIDTH", "DELAY"}) {
           const double t = std::strtod(valueOf(f.view, f.loaded, f.port, generatorKey(g, field)).c_str(), nullptr);
           if (!(t < 1e6 / rate * d * (1 + 1e-11) + 0.008)) return false;
         }
       }
       bool any = false;
       if (text(rate, 12) == text(numberOf(f.file, "FG_TRIGGER_FRAMESPERSECOND", -1), 12)) {
         const std::string cam = "TriggerCam" + std::to_string(f.port) + "_Generators_Generator_MinimumPeriod";
         for (size_t i = 0; i < f.view.labels.size(); ++i)
           if (f.view.labels[i] == sectionOf(f.port) + " FG_TRIGGER_FRAMESPERSECOND" ||
               f.view.labels[i].find(cam) != std::string::npos)
             v.allowed.insert(i);
         any = true;
       }
       for (int g = 0; g < 4; ++g)
         for (const char* field : {"WIDTH", "DELAY"}) {
           const std::string key = generatorKey(g, field);
           const double loaded = std::strtod(valueOf(f.view, f.loaded, f.port, key).c_str(), nullptr);
           const double file = numberOf(f.file, key, -1);
           if (file < 0 || std::llround(file * 62.5) != std::llround(loaded * 62.5)) continue;
           any = allowFootprint(f, v, key) || any;
         }
       return any;
     }},
    {"a load that brings a port to rest rests its outputs at their selects' idle levels",
     "rests each of its outputs at the idle level of the file's select",
     [](const CaseFacts& f, Variation& v) {
       // Each output of the port that rests after the load may carry the
       // idle level of the select it holds: high (inverted) for Vcc and the
       // inverted sources.
       if (valueOf(f.view, f.loaded, f.port, "FG_TRIGGERSTATE") != "1") return false;
       const std::string cam = "_Trigger_TriggerCam" + std::to_string(f.port) + "_TriggerOutput_Select";
       bool any = false;
       for (int o = 0; o < 8; ++o) {
         const std::string select = valueOf(f.view, f.loaded, f.port, "FG_TRIGGEROUT_SELECT" + std::to_string(o));
         if (select.empty()) continue;
         const int code = std::atoi(select.c_str());
         const char* idle = (code >= 5 && code <= 9) || code == 11 ? "1" : "0";
         const std::string prefix = cam + std::to_string(o) + "_";
         size_t source = f.view.labels.size(), invert = f.view.labels.size();
         for (size_t i = 0; i < f.view.labels.size(); ++i) {
           if (f.view.labels[i].find(prefix + "Select_Select") != std::string::npos) source = i;
           if (f.view.labels[i].find(prefix + "Polarity_Invert") != std::string::npos) invert = i;
         }
         if (source == f.view.labels.size() || invert == f.view.labels.size()) continue;
         if (f.loaded.lines[source] != "5" || f.loaded.lines[invert] != idle) continue;
         v.allowed.insert(invert);
         any = true;
       }
       return any;
     }},
    {"a change a set takes before the times loads",
     "The timing a load takes is what a set can leave",
     [](const CaseFacts& f, Variation& v) {
       // The sets reach it from the least times, the file's times and rate
       // then given again: a mode change or a divider that the held times
       // keep a set from taking, one taken first lets those times follow (the
       // legacy times in a legacy port).
       v.shortTimesFirst = true;
       if (f.legacyFile()) {
         for (const char* key : {"FG_EXPOSURE", "FG_EXSYNCDELAY", "FG_STROBEPULSEDELAY"}) v.how.always.push_back(key);
       } else {
         for (int g = 0; g < 4; ++g)
           for (const char* field : {"WIDTH", "DELAY"}) v.how.always.push_back(generatorKey(g, field));
       }
       v.how.always.push_back("FG_TRIGGER_FRAMESPERSECOND");
       return true;
     }},
    {"a refused legacy time goes back, its times following where the rate lets them",
     "The new trigger values then follow the value put back, where the rate lets them",
     [](const CaseFacts& f, Variation& v) {
       // Its getter answers what the object held; the times it maps onto
       // may keep what the sets gave them.
       if (!f.legacyFile()) return false;
       bool any = false;
       for (const char* key : {"FG_EXPOSURE", "FG_EXSYNCDELAY", "FG_STROBEPULSEDELAY"}) {
         if (!f.edited(key) || valueOf(f.view, f.loaded, f.port, key) != valueOf(f.view, f.before, f.port, key)) continue;
         for (size_t i = 0; i < f.view.labels.size(); ++i)
           if (f.view.labels[i] == sectionOf(f.port) + " " + key) v.allowed.insert(i);
         any = true;
       }
       return any;
     }},
    {"a number outside its type refuses the file",
     "holds a number that its parameter's type cannot carry, is refused whole",
     [](const CaseFacts& f, Variation& v) {
       if (f.loaded.loadResult == 0) return false;
       v.unchanged = true;
       return true;
     }},
};

}  // namespace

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

TEST_P(EditedFileSweepSuite, EveryEditedTriggerKeyLoadsAsItsValuesSetInTheFilesOrder) {
  const Plan plan = planFor(applet().name);
  if (!plan.run) GTEST_SKIP() << "the sweep runs on alder and tupelo (QX_SWEEP=all: every area applet)";
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "no legacy trigger interface";
  frametest::TempDir dir;
  const std::string edited = dir.file("edited.qcf"), unedited = dir.file("saved.qcf");
  // The design values are read as they stand; the board's log is not needed.
  struct Quiet {
    Quiet() { boardsim::setLogging(false); }
    ~Quiet() { boardsim::setLogging(true); }
  } quiet;
  // The trigger keys of the list: from the area trigger mode to the digital output.
  std::vector<const ConfigKey*> keys;
  bool inside = false;
  for (const ConfigKey& k : applet().configKeys()) {
    if (k.id == FG_AREATRIGGERMODE) inside = true;
    if (inside && k.key != nullptr && k.load != ConfigLoad::Finish) keys.push_back(&k);
    if (k.id == FG_DIGIO_OUTPUT) inside = false;
  }
  ASSERT_FALSE(keys.empty());
  TriggerView view = triggerView(applet(), keys);
  std::mt19937 random(20261228u + plan.seed);
  unsigned index = 0, loads = 0;
  std::vector<std::string> faults;
  std::map<std::string, int> byKey, explained;
  int rcIgnored = 0;
  // What each new trigger value of a legacy file may change where it loads as
  // the file gives it: the lines a set of it on the port changes in a fresh
  // object.
  std::vector<std::map<std::string, std::set<size_t>>> footprintsOfPort(static_cast<size_t>(applet().ports));
  for (int port = 0; port < applet().ports; ++port) {
    if (!plan.ports.empty() && std::find(plan.ports.begin(), plan.ports.end(), port) == plan.ports.end()) continue;
    std::map<std::string, std::set<size_t>>& footprints = footprintsOfPort[static_cast<size_t>(port)];
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    const Snapshot fresh = snapshotOf(x(), cell, view, applet().ports);
    for (const ConfigKey* k : keys) {
      if (k->closedBy == 0 || k->drive == nullptr) continue;
      const ParameterInfoNode* node = findTreeNode(x().Fg_getParameterInfo(cell, port), k->id);
      std::vector<double> tried;
      if (node != nullptr && node->kind == PI_ENUM)
        for (int32_t e = 0; e < node->data.enumeration.entryCount; ++e) tried.push_back(node->data.enumeration.entryValues[e]);
      else if (node != nullptr && node->kind == PI_INT)
        tried = {static_cast<double>(node->data.u32.min) + 1, static_cast<double>(node->data.u32.max)};
      else
        tried = {1.0, 2.0, 3.5};
      std::set<size_t>& lines = footprints[k->key];
      for (double value : tried) {
        void** scratch = open();
        setNumber(scratch, k->id, value, port);
        const Snapshot s = snapshotOf(x(), scratch, view, applet().ports);
        for (size_t i = 0; i < s.lines.size() && i < fresh.lines.size(); ++i)
          if (s.lines[i] != fresh.lines[i]) lines.insert(i);
        x().Fg_FreeGrabber(scratch);
        *scratch = nullptr;
      }
    }
    x().Fg_FreeGrabber(cell);
    *cell = nullptr;
  }
  for (int port = 0; port < applet().ports; ++port) {
    if (!plan.ports.empty() && std::find(plan.ports.begin(), plan.ports.end(), port) == plan.ports.end()) continue;
    const std::vector<SavingState>& states = savingStates();
    for (size_t si = 0; si < states.size(); ++si) {
      const SavingState& state = states[si];
      if (!mentions(plan.states, state.name)) continue;
      bool offered = true;
      for (const IdValue& s : state.sets) offered = offered && row(s.id) != nullptr;
      if (!offered) continue;
      // Another state of the same interface for the "other state" object.
      const SavingState* other = nullptr;
      for (size_t j = 1; j < states.size() && other == nullptr; ++j) {
        const SavingState& o = states[(si + j) % states.size()];
        if (o.legacy() == state.legacy()) other = &o;
      }
      // The saved file, and the description the edits are taken from.
      std::string saved;
      std::vector<std::pair<const ConfigKey*, std::vector<std::string>>> values;
      {
        void** saving = open();
        ASSERT_NE(nullptr, *saving);
        ASSERT_NO_FATAL_FAILURE(reachState(saving, state.sets, port)) << state.name;
        ASSERT_EQ(0, x().Fg_saveConfig(saving, unedited.c_str()));
        saved = frametest::readFile(unedited);
        const std::map<std::string, std::string> file = sectionValues(saved, port);
        const ParameterInfoNode* roots = x().Fg_getParameterInfo(saving, port);
        for (const ConfigKey* k : keys) {
          if (!mentions(plan.keys, k->key) || file.count(k->key) == 0) continue;
          values.push_back({k, editedValues(*k, file.at(k->key), findTreeNode(roots, k->id), file)});
        }
        x().Fg_FreeGrabber(saving);
        *saving = nullptr;
      }
      std::vector<SweepCase> cases;
      for (const auto& [k, vs] : values)
        for (const std::string& v : vs) cases.push_back({&state, {{k->key, v}}});
      // A seeded sample of two keys edited at once.
      const size_t singles = cases.size();
      for (int n = 0; n < 16 && singles > 1; ++n) {
        const SweepCase& a = cases[random() % singles];
        const SweepCase& b = cases[random() % singles];
        if (a.edits[0].key == b.edits[0].key) continue;
        cases.push_back({&state, {a.edits[0], b.edits[0]}});
      }
      for (const SweepCase& c : cases) {
        if (!plan.takes(index++)) continue;
        std::string text = saved;
        for (const KeyEdit& e : c.edits) text = editConfigKey(text, port, e.key, e.value.c_str());
        frametest::writeFile(edited, text);
        frametest::writeFile(unedited, saved);
        const std::map<std::string, std::string> file = sectionValues(text, port);
        for (Into into : {Into::Fresh, Into::Saving, Into::Other, Into::LoadedUnedited}) {
          // Starts an object of this kind.
          auto start = [&]() -> void** {
            boardsim::clearLog();
            void** cell = open();
            if (*cell == nullptr) return cell;
            if (into == Into::Saving) reachState(cell, state.sets, port);
            if (into == Into::Other && other != nullptr) reachState(cell, other->sets, port);
            if (into == Into::LoadedUnedited) {
              EXPECT_EQ(0, x().Fg_loadConfig(cell, unedited.c_str()));
            }
            return cell;
          };
          auto finish = [&](void** cell) {
            x().Fg_FreeGrabber(cell);
            *cell = nullptr;
          };
          // The file's values set in the file's order, varied as `v` says.
          auto setsVaried = [&](const Variation& v, std::vector<std::string>* refused) {
            void** cell = start();
            std::map<std::string, std::string> held;
            if (v.rewind) {
              // What the object held, which a refused value goes back to.
              for (const ConfigKey* k : keys) {
                char b[40];
                std::snprintf(b, sizeof b, "%.17g", getNumber(cell, k->id, port, &rcIgnored));
                held[k->key] = b;
              }
              setInt(cell, FG_TRIGGER_LEGACY_MODE, 0, port);
              setInt(cell, FG_TRIGGER_LEGACY_MODE, 1, port);
            }
            // The legacy values whose mapping the object's values held: those
            // were set, the others are what the switch left.
            const std::vector<std::string> mapped = mappingsHeld(held);
            auto wasSet = [&](const ConfigKey& k, void** c) {
              std::string named = k.key;
              if (named == "FG_EXSYNCPOLARITY") named = "FG_EXSYNCON";
              if (named == "FG_FLASH_POLARITY") named = "FG_FLASHON";
              if (named == "FG_EXSYNCDELAY" || named == "FG_STROBEPULSEDELAY" || !k.onChangeOnly) return true;
              char b[40];
              std::snprintf(b, sizeof b, "%.17g", getNumber(c, k.id, port, &rcIgnored));
              return std::find(mapped.begin(), mapped.end(), named) != mapped.end() || held[k.key] != b;
            };
            if (v.shortTimesFirst)
              for (const ConfigKey* k : keys) {
                const std::string key = k->key;
                if (key == "FG_EXPOSURE") setNumber(cell, k->id, 10, port);
                if (key == "FG_EXSYNCDELAY" || key == "FG_STROBEPULSEDELAY") setNumber(cell, k->id, 0, port);
                for (int g = 0; g < 4; ++g) {
                  if (key == generatorKey(g, "DELAY")) setNumber(cell, k->id, 0, port);
                  if (key == generatorKey(g, "WIDTH")) setNumber(cell, k->id, 1, port);
                }
              }
            std::vector<std::string> refusedHere;
            for (int p = 0; p < applet().ports; ++p) {
              if (p != port && !v.everyPort) continue;
              FileOrder how;
              how.everyValue = v.how.everyValue;
              if (p == port) how = v.how;
              how.refused = p == port ? &refusedHere : nullptr;
              setInFileOrder(cell, edited, p, how);
            }
            // After the rewind, a value the sets refused (or could not give:
            // no number) goes back to what the object held.
            if (v.rewind)
              for (const ConfigKey* key : keys) {
                const auto it = file.find(key->key);
                if (it == file.end() || held.count(key->key) == 0) continue;
                char* end = nullptr;
                std::strtod(it->second.c_str(), &end);
                const bool number = !it->second.empty() && *end == '\0';
                if ((!number || std::find(refusedHere.begin(), refusedHere.end(), key->key) != refusedHere.end()) &&
                    wasSet(*key, cell))
                  setNumber(cell, key->id, std::strtod(held[key->key].c_str(), nullptr), port);
              }
            Snapshot h = snapshotOf(x(), cell, view, applet().ports);
            finish(cell);
            if (refused != nullptr) *refused = refusedHere;
            return h;
          };
          std::vector<std::string> refused;
          const Snapshot sets = setsVaried(Variation{}, &refused);
          void** cell = start();
          ASSERT_NE(nullptr, *cell);
          int rc = x().Fg_loadConfig(cell, edited.c_str());
          const Snapshot first = snapshotOf(x(), cell, view, applet().ports, rc);
          rc = x().Fg_loadConfig(cell, edited.c_str());
          const Snapshot second = snapshotOf(x(), cell, view, applet().ports, rc);
          finish(cell);
          loads += 2;
          const std::string where = "port " + std::to_string(port) + ", " + c.name() + ", into " + intoName(into);
          // The sets, or the sets without the edited values (refused alone).
          std::string diff = differences(view, sets, first);
          Variation alone;
          for (const KeyEdit& e : c.edits) alone.how.leaveOut.push_back(e.key);
          if (!diff.empty() && differences(view, setsVaried(alone, nullptr), first).empty()) diff.clear();
          // Or the sets varied as the named rules that apply say.
          if (!diff.empty()) {
            // The object as the load found it, started again.
            Snapshot before;
            {
              void** again = start();
              before = snapshotOf(x(), again, view, applet().ports);
              finish(again);
            }
            const CaseFacts facts{c, port, file, view, before, sets, refused, first, keys,
                                  footprintsOfPort[static_cast<size_t>(port)]};
            // All the rules that apply; where that is not it, all of them but one.
            std::vector<const NamedRule*> applying;
            for (const NamedRule& r : kRules) {
              Variation probe;
              if (r.vary(facts, probe)) applying.push_back(&r);
            }
            std::string tried;
            for (size_t drop = 0; drop <= applying.size() && !diff.empty(); ++drop) {
              Variation v;
              std::string applied;
              for (size_t j = 0; j < applying.size(); ++j) {
                if (j + 1 == drop) continue;
                applying[j]->vary(facts, v);
                applied += std::string(applied.empty() ? "" : ", ") + applying[j]->name;
              }
              if (drop > 0 && applying.size() == 1) break;
              for (bool leaving : {false, true}) {
                Variation w = v;
                if (leaving) w.how.leaveOut.insert(w.how.leaveOut.end(), alone.how.leaveOut.begin(), alone.how.leaveOut.end());
                Snapshot expected = w.unchanged ? before : setsVaried(w, nullptr);
                if (w.unchanged) expected.loadResult = first.loadResult;
                const std::string d = differences(view, expected, first, w.allowed);
                if (d.empty()) {
                  ++explained[applied];
                  diff.clear();
                  break;
                }
                if (!leaving && drop == 0) tried = "  varied by [" + applied + "]:\n" + d;
                if (plan.verbose)
                  std::printf("%s: varied by [%s]%s:\n%s", where.c_str(), applied.c_str(), leaving ? ", the edits left out" : "", d.c_str());
              }
            }
            if (!diff.empty()) diff += tried;
          }
          const std::string again = differences(view, first, second);
          auto fault = [&](const std::string& what, const std::string& d) {
            faults.push_back(where + ": " + what + "\n" + firstLines(d, 12));
            ++byKey[c.edits[0].key + (c.edits.size() > 1 ? " (+1)" : "") + " / " + intoName(into) + " / " + what];
            if (!plan.keep.empty()) {
              const std::string name = std::to_string(getpid()) + "-" + std::to_string(faults.size());
              frametest::writeFile(plan.keep + "/" + name + ".qcf", text);
              std::ofstream log(plan.keep + "/faults.txt", std::ios::app);
              log << name << "\t" << port << "\t" << state.name << "\t" << c.name() << "\t"
                  << intoName(into) << "\t" << what << "\t";
              std::istringstream lines(d);
              for (std::string line; std::getline(lines, line);) log << line << " | ";
              log << "\n";
            }
          };
          if (!diff.empty()) fault("set in the file's order / loaded", diff);
          if (!again.empty()) fault("first load / second load", again);
        }
      }
    }
  }
  std::string summary;
  for (const auto& [k, n] : byKey) summary += "  " + std::to_string(n) + "  " + k + "\n";
  for (const auto& [k, n] : explained) std::printf("[ sweep    ] %d explained by [%s]\n", n, k.c_str());
  std::string shown;
  for (size_t i = 0; i < faults.size() && i < 40; ++i) shown += faults[i];
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << loads << " loads differ; by key, object and check:\n"
                              << summary << "the first of them:\n" << shown;
  std::printf("[ sweep    ] %u loads of %u cases\n", loads, index);
}

}  // namespace applettest
