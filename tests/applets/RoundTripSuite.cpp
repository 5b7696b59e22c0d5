// A configuration file brings back the state it was saved from, whatever
// state the loading object held.  Random states, each reached by sets that an
// object accepted (values drawn from each parameter's published limits and
// value tables as they stand before the set, edge values included, on every
// camera port), are saved; the file is loaded into a fresh object, into the
// object that saved it (right away, and again after further sets), into an
// object brought to another random state drawn on its own (half of them
// starting in the legacy trigger interface), and as the second of two loads
// after that other state's file, and before it.  Each object then answers
// every parameter, limit and access as the object that saved the file it
// loaded last did.
//
// The states are drawn from fixed seeds, so a run is repeatable.
// QX_ROUNDTRIP_STATES sets how many states each applet tries, and
// QX_ROUNDTRIP_SEED tries that one seed alone (the seed of a failing state
// is in its message).
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

// States per applet in a normal run: enough to meet every trigger mode and
// state, both interfaces and the edges of the limits on every port, few
// enough for the CI budget.
constexpr int kDefaultStates = 24;

int statesPerApplet() {
  const char* v = std::getenv("QX_ROUNDTRIP_STATES");
  const int n = v != nullptr ? std::atoi(v) : 0;
  return n > 0 ? n : kDefaultStates;
}

// Failing states reported before the test stops (QX_ROUNDTRIP_FAILURES).
int maxFailures() {
  const char* v = std::getenv("QX_ROUNDTRIP_FAILURES");
  const int n = v != nullptr ? std::atoi(v) : 0;
  return n > 0 ? n : 5;
}

uint64_t nameSeed(const std::string& name) {
  uint64_t h = 1469598103934665603ull;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h & 0xFFFFFFFFull;
}

// A parameter and port a state may set.
struct Target {
  const ParameterDef* def;
  int port;
};

// A double with at most ten significant digits: what a user types, and what
// a file keeps without rounding.
double typed(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", v);
  return std::strtod(text, nullptr);
}

// One set of a state and what it answered.
struct Step {
  const ParameterDef* def;
  int port;
  double value;
  int code;
};

std::string describeSteps(const std::vector<Step>& steps) {
  std::ostringstream o;
  for (const Step& s : steps) {
    if (s.code != 0) continue;
    char v[40];
    std::snprintf(v, sizeof v, "%.17g", s.value);
    o << "  set " << s.def->name << " " << v << " " << s.port << "\n";
  }
  return o.str();
}

class RoundTrip {
 public:
  RoundTrip(const frametest::Exports& x, const AppletRecord& applet) : x_(x), applet_(applet) {
    for (const ConfigKey& k : applet.configKeys()) {
      if (k.key == nullptr || k.format == ConfigFormat::Text || k.format == ConfigFormat::None ||
          k.load == ConfigLoad::Finish || k.load == ConfigLoad::SaveOnly)
        continue;
      const ParameterDef* def = rowOf(k.id);
      if (def == nullptr || def->set == nullptr) continue;
      // The rows of two interfaces and their switch (the trigger system) are
      // drawn more often, their switch, modes and states most: their states
      // are the ones a load most easily loses.
      std::vector<Target>* pool = &pools_[2];
      if (k.load == ConfigLoad::ApplyFirst || k.load == ConfigLoad::ApplyOnly || k.onChangeOnly)
        pool = &pools_[0];
      else if (k.closedBy != 0)
        pool = &pools_[1];
      for (int port = 0; port < (k.port0Only ? 1 : applet.ports); ++port)
        if (parameterOnPort(*def, port)) pool->push_back({def, port});
    }
  }

  const ParameterDef* rowOf(int id) const {
    for (const ParameterDef& def : applet_.parameters())
      if (def.id == id) return &def;
    return nullptr;
  }

  void* start() {
    int error = 0;
    void* object = x_.Std_entry(board(), &error, 0);
    EXPECT_NE(nullptr, object) << error;
    return object;
  }

  // Sets random values of writable parameters until `count` sets were
  // tried; answers them all.
  std::vector<Step> reach(void** cell, std::mt19937_64& random, int count) {
    std::vector<Step> steps;
    for (int n = 0, tries = 0; n < count && tries < 20 * count; ++tries) {
      const uint64_t r = random() % 10;
      const std::vector<Target>* from = &pools_[r < 3 ? 0 : r < 6 ? 1 : 2];
      if (from->empty()) from = &pools_[2];
      if (from->empty()) break;
      const Target& t = (*from)[random() % from->size()];
      const ParameterInfoNode* node = findTreeNode(x_.Fg_getParameterInfo(cell, t.port), t.def->id);
      if (node == nullptr || (node->accessMode & 2) == 0) continue;
      ++n;
      double value = 0;
      if (!draw(*node, random, &value)) continue;
      int code = 0;
      if (t.def->form == ValueForm::Double) {
        code = x_.Fg_setParameterWithType(cell, t.def->id, &value, t.port, 2);
      } else {
        const int32_t v = static_cast<int32_t>(static_cast<int64_t>(value));
        code = x_.Fg_setParameterWithType(cell, t.def->id, &v, t.port, 1);
      }
      steps.push_back({t.def, t.port, value, code});
    }
    return steps;
  }

  // Switches the trigger interface of every camera port, or of one drawn at
  // random, to the legacy one, where the applet has it.
  void switchToLegacy(void** cell, std::mt19937_64& random) const {
    const ParameterDef* legacy = rowOf(FG_TRIGGER_LEGACY_MODE);
    if (legacy == nullptr) return;
    const int only = static_cast<int>(random() % static_cast<uint64_t>(applet_.ports + 1));
    for (int port = 0; port < applet_.ports; ++port) {
      if (only < applet_.ports && port != only) continue;
      const int32_t on = 1;
      EXPECT_EQ(0, x_.Fg_setParameterWithType(cell, legacy->id, &on, port, 1));
    }
  }

  // Every parameter's answer on every port, and every node's access and
  // limits, one line each.
  std::map<std::string, std::string> observe(void** cell) const {
    std::map<std::string, std::string> seen;
    for (int port = 0; port < applet_.ports; ++port) {
      const std::string at = std::to_string(port) + " ";
      for (const ParameterDef& def : applet_.parameters()) {
        if (!parameterOnPort(def, port) || def.get == nullptr) continue;
        // Of the parameters taking a pointer only the texts (not the table
        // entries, which answer one entry at the caller's index).
        if (def.form == ValueForm::Pointer && def.field.kind != FieldKind::Text) continue;
        // Every answer goes to a buffer that holds any text: a getter may
        // write a text where its row's form is a number (the HAP file name
        // of the applets whose host answers it as an integer).
        union {
          char text[1100];
          double d;
          int32_t i;
        } out = {};
        std::string value;
        int rc = 0;
        if (def.form == ValueForm::Pointer) {
          rc = x_.Fg_getParameterWithType(cell, def.id, out.text, port, 6);
          out.text[sizeof out.text - 1] = '\0';
          value = out.text;
        } else if (def.form == ValueForm::Double) {
          rc = x_.Fg_getParameterWithType(cell, def.id, &out.d, port, 2);
          char text[40];
          std::snprintf(text, sizeof text, "%.17g", out.d);
          value = text;
        } else {
          rc = x_.Fg_getParameterWithType(cell, def.id, &out.i, port, 1);
          value = std::to_string(out.i);
        }
        seen[at + def.name] = rc == 0 ? value : "error " + std::to_string(rc);
      }
      std::vector<const ParameterInfoNode*> nodes;
      collectTreeNodes(x_.Fg_getParameterInfo(cell, port), nullptr, &nodes);
      for (const ParameterInfoNode* n : nodes) {
        std::ostringstream o;
        o << "access " << n->accessMode;
        switch (n->kind) {
          case PI_INT: o << " " << n->data.u32.min << ".." << n->data.u32.max; break;
          case PI_SIGNED_INT: o << " " << n->data.i32.min << ".." << n->data.i32.max; break;
          case PI_INT64: o << " " << n->data.u64.min << ".." << n->data.u64.max; break;
          case PI_DOUBLE: {
            char text[80];
            std::snprintf(text, sizeof text, " %.17g..%.17g", n->data.dbl.min, n->data.dbl.max);
            o << text;
            break;
          }
          default: break;
        }
        seen[at + "node " + (n->name != nullptr ? n->name : "?")] = o.str();
      }
    }
    return seen;
  }

  // The lines that differ; doubles within a relative 1e-9 are the same.
  static std::string differences(const std::map<std::string, std::string>& was,
                                 const std::map<std::string, std::string>& now) {
    std::string out;
    for (const auto& [key, value] : was) {
      auto it = now.find(key);
      const std::string other = it == now.end() ? "(none)" : it->second;
      if (value == other || sameNumber(value, other)) continue;
      out += "  " + key + ": " + value + " saved, " + other + " loaded\n";
    }
    return out;
  }

 private:
  static bool sameNumber(const std::string& a, const std::string& b) {
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(a.c_str(), &endA);
    const double y = std::strtod(b.c_str(), &endB);
    if (endA == a.c_str() || *endA != '\0' || endB == b.c_str() || *endB != '\0') return false;
    if (x == y) return true;
    return std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y));
  }

  // A value the node offers: an edge of its limits, a value between them on
  // its step, or an entry of its value table.
  static bool draw(const ParameterInfoNode& node, std::mt19937_64& random, double* value) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double r = unit(random);
    switch (node.kind) {
      case PI_ENUM: {
        const int32_t n = node.data.enumeration.entryCount;
        if (n <= 0 || node.data.enumeration.entryValues == nullptr) return false;
        *value = node.data.enumeration.entryValues[random() % static_cast<uint64_t>(n)];
        return true;
      }
      case PI_INT:
      case PI_SIGNED_INT:
      case PI_INT64: {
        int64_t lo = 0, hi = 0, inc = 1;
        if (node.kind == PI_INT) {
          lo = node.data.u32.min;
          hi = node.data.u32.max;
          inc = node.data.u32.inc;
        } else if (node.kind == PI_SIGNED_INT) {
          lo = node.data.i32.min;
          hi = node.data.i32.max;
          inc = node.data.i32.inc;
        } else {
          if (node.data.u64.max > uint64_t{UINT32_MAX}) return false;
          lo = static_cast<int64_t>(node.data.u64.min);
          hi = static_cast<int64_t>(node.data.u64.max);
          inc = static_cast<int64_t>(node.data.u64.inc);
        }
        if (hi < lo) return false;
        if (inc <= 0) inc = 1;
        const int64_t steps = (hi - lo) / inc;
        int64_t k = 0;
        if (r < 0.2) k = 0;
        else if (r < 0.4) k = steps;
        else if (r < 0.7) k = static_cast<int64_t>(random() % static_cast<uint64_t>(std::min<int64_t>(steps, 16) + 1));
        else k = static_cast<int64_t>(random() % static_cast<uint64_t>(steps + 1));
        *value = static_cast<double>(lo + k * inc);
        return true;
      }
      case PI_DOUBLE: {
        const double lo = node.data.dbl.min, hi = node.data.dbl.max;
        if (!(hi >= lo) || !std::isfinite(lo) || !std::isfinite(hi)) return false;
        if (r < 0.2) {
          *value = lo;
        } else if (r < 0.4) {
          *value = hi;
        } else if (r < 0.7 || lo <= 0) {
          *value = typed(lo + unit(random) * (hi - lo));
        } else {
          *value = typed(std::exp(std::log(lo) + unit(random) * (std::log(hi) - std::log(lo))));
        }
        if (*value < lo) *value = lo;
        if (*value > hi) *value = hi;
        return true;
      }
      default: return false;
    }
  }

  const frametest::Exports& x_;
  const AppletRecord& applet_;
  // The parameters a state sets: the interface switches, trigger modes and
  // states and the values mapped on a change; the other rows of switchable
  // interfaces; every other row.
  std::vector<Target> pools_[3];
};

TEST_P(RoundTripSuite, EveryStateTheSettersAcceptedLoadsBackWhole) {
  RoundTrip trip(x(), applet());
  frametest::TempDir dir;
  const std::string path = dir.file("state.qcf");
  const uint64_t base = nameSeed(applet().name) * 1000;
  std::vector<uint64_t> seeds;
  if (const char* one = std::getenv("QX_ROUNDTRIP_SEED")) {
    seeds.push_back(std::strtoull(one, nullptr, 10));
  } else {
    for (int i = 0; i < statesPerApplet(); ++i) seeds.push_back(base + static_cast<uint64_t>(i));
  }
  const std::string otherPath = dir.file("other.qcf");
  int failures = 0;
  for (uint64_t seed : seeds) {
    std::mt19937_64 random(seed);
    void* object = trip.start();
    if (object == nullptr) return;
    void** cell = &object;
    const int count = 10 + static_cast<int>(random() % 51);
    const std::vector<Step> steps = trip.reach(cell, random, count);
    ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str())) << "seed " << seed;
    const auto saved = trip.observe(cell);
    std::string report;
    auto loaded = [&](void** into, const std::string& file, const std::map<std::string, std::string>& want,
                      const char* how) {
      const int rc = x().Fg_loadConfig(into, file.c_str());
      const std::string differs = RoundTrip::differences(want, trip.observe(into));
      if (rc != 0 || !differs.empty())
        report += std::string(how) + ": the load answered " + std::to_string(rc) + "\n" + differs;
    };

    void* fresh = trip.start();
    ASSERT_NE(nullptr, fresh);
    loaded(&fresh, path, saved, "a fresh object");
    x().Fg_FreeGrabber(&fresh);

    loaded(cell, path, saved, "the saving object");
    std::vector<Step> further = trip.reach(cell, random, 5 + static_cast<int>(random() % 16));
    loaded(cell, path, saved, "the saving object after further sets");
    x().Fg_FreeGrabber(cell);

    // Another state, drawn on its own.
    std::mt19937_64 otherRandom(seed ^ 0x9E3779B97F4A7C15ull);
    void* other = trip.start();
    ASSERT_NE(nullptr, other);
    if (otherRandom() % 2 == 0) trip.switchToLegacy(&other, otherRandom);
    const std::vector<Step> otherSteps =
        trip.reach(&other, otherRandom, 10 + static_cast<int>(otherRandom() % 51));
    ASSERT_EQ(0, x().Fg_saveConfig(&other, otherPath.c_str())) << "seed " << seed;
    const auto otherSaved = trip.observe(&other);
    loaded(&other, path, saved, "an object in the other state");
    x().Fg_FreeGrabber(&other);

    void* twice = trip.start();
    ASSERT_NE(nullptr, twice);
    loaded(&twice, otherPath, otherSaved, "a fresh object, the other state's file");
    loaded(&twice, path, saved, "the same object, then this file");
    loaded(&twice, otherPath, otherSaved, "the same object, then the other state's file again");
    x().Fg_FreeGrabber(&twice);

    if (!report.empty()) {
      ++failures;
      ADD_FAILURE() << applet().name << ", seed " << seed << " (QX_ROUNDTRIP_SEED=" << seed
                    << ")\nthe state's sets:\n"
                    << describeSteps(steps) << "the further sets:\n"
                    << describeSteps(further) << "the other state's sets:\n"
                    << describeSteps(otherSteps) << report;
      if (failures >= maxFailures()) return;
    }
  }
}

}  // namespace
}  // namespace applettest
