// Values a configuration load checks against each other: a value its setter
// refuses goes back to what it was before the load together with the values
// of its group, and the applet then holds exactly what a file with those
// earlier values would have given it - values, design, registers and
// limits.  A state reached by sets is saved and loads back into a fresh
// object as it was saved.  Numbers are read whole.  The values of the
// closing shading apply stay as the file gave them when the apply fails.
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"
#include "pictio.h"

namespace applettest {
namespace {

using boardsim::Op;
using namespace qx;

std::string numberText(const ConfigKey& k, double v) {
  char buffer[64];
  if (k.format == ConfigFormat::Double) std::snprintf(buffer, sizeof buffer, "%.12g", v);
  else std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(v));
  return buffer;
}

// A value the load refuses without storing it or calling a setter: a number
// with a unit, a text longer than a line carries back.
std::string refusedAtOnce(const ConfigKey& k) {
  return k.format == ConfigFormat::Text ? std::string(1100, 'y') : std::string("1px");
}

// Loads files into fresh objects of the applet under test and tells what
// they hold afterwards.
class Probe {
 public:
  Probe(const frametest::Exports& x, const AppletRecord& applet) : x_(x), applet_(applet) {}

  // A fresh object loads `file`; what it holds afterwards.
  Held loadFresh(const std::string& file) { return loadedFresh(x_, applet_, file); }

  // The rows of the key `id`'s group in the list (the row alone when it has
  // none), and the values read for the setters of those rows.
  std::vector<const ConfigKey*> groupOf(int id) const {
    const ConfigKey* self = keyOf(id);
    if (self == nullptr) return {};
    std::vector<const ConfigKey*> rows;
    for (const ConfigKey& k : applet_.configKeys())
      if (k.key != nullptr && (&k == self || (self->takenWith != 0 && k.takenWith == self->takenWith)))
        rows.push_back(&k);
    for (size_t i = 0, n = rows.size(); i < n; ++i)
      for (const ConfigKey& k : applet_.configKeys())
        if (k.key != nullptr && k.load == ConfigLoad::Read && k.appliedBy == rows[i]->id) rows.push_back(&k);
    return rows;
  }

  // The row of a parameter the load reads, or null.
  const ConfigKey* keyOf(int id) const {
    for (const ConfigKey& k : applet_.configKeys())
      if (k.id == id && k.key != nullptr && k.load != ConfigLoad::SaveOnly) return &k;
    return nullptr;
  }

  std::string file(const std::string& name) const { return dir_.file(name); }

 private:
  const frametest::Exports& x_;
  const AppletRecord& applet_;
  frametest::TempDir dir_;
};

// For every numeric key whose value its setter refuses: a file that changes
// every value the applet takes, with that key's value refused, leaves the
// object exactly as the same file whose values of that key's group are
// refused before any setter sees them (a number with a unit): the refused
// value reaches no other setter through the group, and the group goes back
// whole.
TEST_P(ConfigSuite, ARefusedValueLeavesWhatItsGroupsEarlierValuesGive) {
  Probe probe(x(), applet());
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string basePath = probe.file("base.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, basePath.c_str()));
  const std::string base = frametest::readFile(basePath);

  // What a fresh object holds, to tell a refused value.
  const Held fresh = probe.loadFresh(basePath);
  ASSERT_EQ(0, fresh.loadResult);

  // Two files: every value a setter takes with the legacy switch off (the
  // other trigger values), then with it on (the legacy values).
  for (const bool legacy : {false, true}) {
    if (legacy && probe.keyOf(FG_TRIGGER_LEGACY_MODE) == nullptr) continue;
    std::string changed = base;
    for (const NumericCase& c : applet().numericCases) {
      const ConfigKey* k = probe.keyOf(c.id);
      if (k == nullptr || k->format == ConfigFormat::Text) continue;
      const double value = c.id == FG_TRIGGER_LEGACY_MODE ? (legacy ? 1 : 0) : c.good;
      for (int port = 0; port < (k->port0Only ? 1 : applet().ports); ++port)
        changed = editConfigKey(changed, port, k->key, numberText(*k, value).c_str());
    }

    int checkedRows = 0;
    std::map<std::string, Held> references;  // by the file, shared by a group's rows
    for (const NumericCase& c : applet().numericCases) {
      const ConfigKey* k = probe.keyOf(c.id);
      if (k == nullptr || k->format == ConfigFormat::Text || k->load == ConfigLoad::Read ||
          c.id == FG_TRIGGER_LEGACY_MODE)
        continue;
      // The legacy values are refused while the switch is off anyway.
      const bool legacyValue = !c.pre.empty() && c.pre[0].id == FG_TRIGGER_LEGACY_MODE;
      if (legacyValue != legacy) continue;
      const int port = k->port0Only ? 0 : lastPort();
      SCOPED_TRACE(std::string(k->key) + " = " + numberText(*k, c.bad) + " on port " +
                   std::to_string(port) + (legacy ? ", legacy" : ""));
      const std::string badPath = probe.file("bad.qcf");
      frametest::writeFile(badPath, editConfigKey(changed, port, k->key, numberText(*k, c.bad).c_str()));
      const Held bad = probe.loadFresh(badPath);
      // Only a value the load refuses tells something here.
      if (bad.value(port, k->key) != fresh.value(port, k->key)) continue;
      // The same file with the group refused before any setter sees it.
      std::string earlier = changed;
      for (const ConfigKey* g : probe.groupOf(c.id))
        earlier = editConfigKey(earlier, port, g->key, refusedAtOnce(*g).c_str());
      auto known = references.find(earlier);
      if (known == references.end()) {
        const std::string earlierPath = probe.file("earlier.qcf");
        frametest::writeFile(earlierPath, earlier);
        known = references.emplace(earlier, probe.loadFresh(earlierPath)).first;
      }
      EXPECT_EQ("", heldDifferences(bad, known->second));
      ++checkedRows;
    }
    EXPECT_GT(checkedRows, 0) << (legacy ? "legacy" : "");
  }
}

// A refused trigger group leaves the port's mode and timing as the object
// held them, in the design as in the getters: a pulse time the file's rate
// let in goes back where the rate the group keeps does not let it run (a
// width of 4000 us beside the object's 33000 Hz), and a mode change that
// failed part way (the file's rate meets the object's widths as the
// generator starts) is made back from where it stopped (external trigger
// selected again).  Pulse times that still fit load, also one that the
// file's rate refused and the rate put back lets run.
TEST_P(ConfigSuite, ARefusedTriggerGroupLeavesTheModeAndTimingTheObjectHeld) {
  if (row(FG_TRIGGERQUEUE_MODE) == nullptr || row(FG_TRIGGERCC_SELECT0) == nullptr)
    GTEST_SKIP() << "no area trigger system with camera-control lines";
  frametest::TempDir dir;
  const std::string path = dir.file("group.qcf");
  const int port = lastPort();
  const std::string cam = "TriggerCam" + std::to_string(port) + "_";
  auto design = [&](const std::string& tail) {
    for (const DesignPath& d : applet().designPaths()) {
      const std::string p = d.path != nullptr ? d.path : "";
      if (p.find(cam) != std::string::npos && p.size() >= tail.size() &&
          p.compare(p.size() - tail.size(), tail.size(), tail) == 0) {
        const std::optional<boardsim::Value> v = boardsim::currentValue(p);
        return v ? static_cast<int64_t>(v->integer) : int64_t{-1};
      }
    }
    return int64_t{-2};
  };
  struct Case {
    const char* what;
    std::vector<IdValue> saving, holding;
    KeyEdits edits;
    std::vector<IdValue> getters;
    std::vector<std::pair<const char*, int64_t>> designs;
  };
  const std::vector<IdValue> tickBound = {
      {FG_TRIGGERSTATE, 0}, {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
      {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}};
  // A time that the file's rate does not let run but the rate put back does
  // stays (refused beside the file's rate, which the refused group takes
  // back); into an object at the file's rate it stays refused.
  const std::vector<IdValue> dividedWidth = {
      {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 10},
      {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 3},
      {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 2500}, {FG_TRIGGER_PULSEFORMGEN1_DELAY, 200},
      {FG_TRIGGEROUT_SELECT1, 1}, {FG_TRIGGERCC_SELECT0, 1}, {FG_TRIGGERSTATE, 0}};
  const std::vector<IdValue> at33000 = {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 33000}};
  const Case cases[] = {
      {"a refused queue mode beside the widths of 8 Hz, into an object at 33000 Hz",
       {{FG_TRIGGERSTATE, 0}, {FG_TRIGGERSTATE, 1}}, tickBound, {{"FG_TRIGGERQUEUE_MODE", "2"}},
       {{FG_TRIGGER_FRAMESPERSECOND, 33000}, {FG_TRIGGERSTATE, 0}, {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.304}},
       {{"Generators_Generator_MinimumPeriod_Number", 1884}, {"PulseFormGenerator0_Width_Width", 1894}}},
      {"a refused line select beside a rate the object's widths refuse, into an object in external trigger",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGERSTATE, 0}},
       {{FG_AREATRIGGERMODE, 2}, {FG_TRIGGERSTATE, 0}}, {{"FG_TRIGGERCC_SELECT0", "12"}},
       {{FG_AREATRIGGERMODE, 2}, {FG_TRIGGERSTATE, 0}, {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}},
       {{"TriggerMode_SelectExternal_Select", 1}, {"PulseFormGenerator0_Width_Width", 6250}}},
      {"a divider of 0 beside a width only it lets run, into a fresh object", dividedWidth, {},
       {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "0"}},
       {{FG_TRIGGER_FRAMESPERSECOND, effectiveTriggerRate(8)}, {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1},
        {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 2500}},
       {{"PulseFormGenerator1_Width_Width", 156250}}},
      {"a divider that is no number beside a width only it lets run, into a fresh object", dividedWidth, {},
       {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "abc"}},
       {{FG_TRIGGER_FRAMESPERSECOND, effectiveTriggerRate(8)}, {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 2500}},
       {{"PulseFormGenerator1_Width_Width", 156250}}},
      // Generator 0's divider above its range refuses the group after the
      // width met the file's rate beside generator 1's divider put back.
      {"another generator's divider above its range beside a width only its divider lets run, into a fresh object",
       dividedWidth, {}, {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "8"}},
       {{FG_TRIGGER_FRAMESPERSECOND, effectiveTriggerRate(8)}, {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1},
        {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 2500}},
       {{"PulseFormGenerator1_Width_Width", 156250}}},
      {"a delay past the period beside a refused line select, into a fresh object", at33000, {},
       {{"FG_TRIGGER_PULSEFORMGEN3_DELAY", "1000"}, {"FG_TRIGGERCC_SELECT0", "99"}},
       {{FG_TRIGGER_FRAMESPERSECOND, effectiveTriggerRate(8)}, {FG_TRIGGER_PULSEFORMGEN3_DELAY, 1000}},
       {{"PulseFormGenerator3_Delay_Delay", 62500}}},
      {"a delay past the period beside a refused line select, into an object at the file's rate", at33000, at33000,
       {{"FG_TRIGGER_PULSEFORMGEN3_DELAY", "1000"}, {"FG_TRIGGERCC_SELECT0", "99"}},
       {{FG_TRIGGER_FRAMESPERSECOND, 33000}, {FG_TRIGGER_PULSEFORMGEN3_DELAY, 0}},
       {{"PulseFormGenerator3_Delay_Delay", 0}}},
      // 1000 us runs 62,500 ticks, the period of 1000 Hz, which a set of
      // 999.995 us there leaves.
      {"a delay at the period of the rate put back beside a refused phase, into an object at 1000 Hz", {},
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGERSTATE, 0}},
       {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "1"}, {"FG_TRIGGER_PULSEFORMGEN2_DELAY", "1000"}},
       {{FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0},
        {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_PULSEFORMGEN2_DELAY, 1000}},
       {{"PulseFormGenerator2_Delay_Delay", 62500}, {"PulseFormGenerator0_Width_Width", 6250}}},
      // 25 us runs 1563 ticks, half a tick past the period of 40000 Hz,
      // which no set there leaves (25 us is refused, 24.9999 us runs 1562);
      // 24.992 us runs those 1562 ticks.
      {"a delay half a tick past the period of the rate put back beside a refused line select, into an object at "
       "40000 Hz",
       at33000, {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 40000}},
       {{"FG_TRIGGER_PULSEFORMGEN0_DELAY", "25"}, {"FG_TRIGGERCC_SELECT0", "99"}},
       {{FG_TRIGGER_FRAMESPERSECOND, 40000}, {FG_TRIGGER_PULSEFORMGEN0_DELAY, 0}},
       {{"PulseFormGenerator0_Delay_Delay", 0}}},
      {"a delay below half a tick past the period of the rate put back beside a refused line select, into an object "
       "at 40000 Hz",
       at33000, {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 40000}},
       {{"FG_TRIGGER_PULSEFORMGEN0_DELAY", "24.992"}, {"FG_TRIGGERCC_SELECT0", "99"}},
       {{FG_TRIGGER_FRAMESPERSECOND, 40000}, {FG_TRIGGER_PULSEFORMGEN0_DELAY, 24.992}},
       {{"PulseFormGenerator0_Delay_Delay", 1562}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(saveEditedState(c.saving, port, path, c.edits));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_NO_FATAL_FAILURE(reachState(cell, c.holding, port));
    ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
    for (const IdValue& g : c.getters) {
      int rc = 0;
      EXPECT_EQ(g.value, getNumber(cell, g.id, port, &rc)) << row(g.id)->name;
      EXPECT_EQ(0, rc);
    }
    for (const auto& [tail, value] : c.designs) EXPECT_EQ(value, design(tail)) << tail;
    x().Fg_FreeGrabber(cell);
    *cell = nullptr;
  }
}

// The largest value the description of a parameter allows now, and its
// step (-1 without a node).
struct Limits {
  int64_t max = -1;
  int64_t inc = 1;
};
Limits limitsOf(const frametest::Exports& x, void** cell, int id, int port) {
  const ParameterInfoNode* n = findTreeNode(x.Fg_getParameterInfo(cell, port), id);
  Limits l;
  if (n == nullptr) return l;
  switch (n->kind) {
    case PI_INT: l.max = n->data.u32.max; l.inc = n->data.u32.inc; break;
    case PI_SIGNED_INT: l.max = n->data.i32.max; l.inc = n->data.i32.inc; break;
    default: break;
  }
  if (l.inc < 1) l.inc = 1;
  return l;
}

// A region value that the load refuses takes the whole region back (with
// the camera size where the region must fit in it, and the triple-tap camera
// type where it places the region): the values, the design and the limits
// are those of the region before the load, and the region can be set again.
// Camera-bounded region: a camera width of 8200 with a width of 8200 is
// refused whole, the width never taken against the refused camera width
// (which would write 8200 above the 8192 limit and refuse every later x
// offset); triple-tap region: a refused x offset leaves no line length
// computed with it.
TEST_P(ConfigSuite, ARefusedRegionValueTakesTheWholeRegionBack) {
  Probe probe(x(), applet());
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const int port = lastPort();
  const std::string basePath = probe.file("base.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, basePath.c_str()));
  const std::string base = frametest::readFile(basePath);
  const bool cameraBounded = probe.keyOf(FG_CAMERA_WIDTH) != nullptr;
  auto held = [&](int id) {
    int rc = -1;
    const double v = getNumber(cell, id, port, &rc);
    EXPECT_EQ(0, rc) << id;
    return static_cast<int64_t>(v);
  };
  const int64_t width = held(FG_WIDTH), height = held(FG_HEIGHT);
  const Limits xStep = limitsOf(x(), cell, FG_XOFFSET, port);
  const Limits yStep = limitsOf(x(), cell, FG_YOFFSET, port);
  const Limits wStep = limitsOf(x(), cell, FG_WIDTH, port);
  const Limits hStep = limitsOf(x(), cell, FG_HEIGHT, port);
  // The largest width and height the region's bound allows (offsets 0).
  const int64_t widthBound = cameraBounded ? held(FG_CAMERA_WIDTH) : wStep.max + held(FG_XOFFSET);
  const int64_t heightBound = cameraBounded ? held(FG_CAMERA_HEIGHT) : hStep.max + held(FG_YOFFSET);
  // What a load checks the region against: the same bound, or for a region
  // bounded by the camera size the largest camera (sets reach a region
  // larger than its camera, and a file saved there loads as saved).
  const int64_t widthLoadBound =
      cameraBounded ? limitsOf(x(), cell, FG_CAMERA_WIDTH, port).max : widthBound;
  const int64_t heightLoadBound =
      cameraBounded ? limitsOf(x(), cell, FG_CAMERA_HEIGHT, port).max : heightBound;
  auto text = [](int64_t v) { return std::to_string(v); };
  // An offset the load refuses: off its step, or past the bound.
  auto badOffset = [&](const Limits& step, int64_t bound) {
    return step.inc > 1 ? text(step.inc / 2 + step.inc) : text(bound + 1);
  };
  struct Case {
    std::string what;
    std::vector<std::pair<int, std::string>> edits;  // parameter, value text
  };
  std::vector<Case> cases = {
      {"x offset refused", {{FG_WIDTH, text(width - 2 * wStep.inc)}, {FG_XOFFSET, badOffset(xStep, widthLoadBound)}}},
      {"y offset refused", {{FG_HEIGHT, text(height - 2 * hStep.inc)}, {FG_YOFFSET, badOffset(yStep, heightLoadBound)}}},
      {"width refused", {{FG_XOFFSET, text(xStep.inc)}, {FG_WIDTH, text(widthLoadBound + wStep.inc)}}},
  };
  if (cameraBounded) {
    cases.push_back({"camera width refused", {{FG_CAMERA_WIDTH, "8200"}, {FG_WIDTH, "8200"}}});
    cases.push_back({"camera height refused", {{FG_CAMERA_HEIGHT, "8200"}, {FG_HEIGHT, "8200"}}});
  }
  if (const ParameterInfoNode* types = findTreeNode(x().Fg_getParameterInfo(cell, port), FG_CAMERA_LINK_CAMTYPE)) {
    // The triple-tap camera type places the x offset and the line length.
    for (int32_t e = 0; e < types->data.enumeration.entryCount; ++e)
      if (types->data.enumeration.entryValues[e] == 120)
        cases.push_back({"x offset refused, triple tap",
                         {{FG_CAMERA_LINK_CAMTYPE, "120"}, {FG_WIDTH, text(width - 2 * wStep.inc)},
                          {FG_XOFFSET, badOffset(xStep, widthLoadBound)}}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bad = base;
    for (const auto& [id, value] : c.edits) {
      const ConfigKey* k = probe.keyOf(id);
      ASSERT_NE(nullptr, k) << id;
      bad = editConfigKey(bad, port, k->key, value.c_str());
    }
    std::string earlier = bad;
    for (const ConfigKey* g : probe.groupOf(FG_WIDTH))
      earlier = editConfigKey(earlier, port, g->key, refusedAtOnce(*g).c_str());
    frametest::writeFile(probe.file("bad.qcf"), bad);
    frametest::writeFile(probe.file("earlier.qcf"), earlier);
    const Held loaded = probe.loadFresh(probe.file("bad.qcf"));
    EXPECT_EQ(0, loaded.loadResult);
    EXPECT_EQ("", heldDifferences(loaded, probe.loadFresh(probe.file("earlier.qcf"))));

    // The same load into an object: the region is what it was, its limits
    // follow it, and it can be set again.
    void** object = open();
    ASSERT_NE(nullptr, *object);
    ASSERT_EQ(0, x().Fg_loadConfig(object, probe.file("bad.qcf").c_str()));
    int rc = -1;
    for (int id : {FG_WIDTH, FG_HEIGHT, FG_XOFFSET, FG_YOFFSET})
      EXPECT_EQ(getNumber(cell, id, port, &rc), getNumber(object, id, port, &rc)) << id;
    const int64_t w = static_cast<int64_t>(getNumber(object, FG_WIDTH, port, &rc));
    const int64_t h = static_cast<int64_t>(getNumber(object, FG_HEIGHT, port, &rc));
    const int64_t xo = static_cast<int64_t>(getNumber(object, FG_XOFFSET, port, &rc));
    const int64_t yo = static_cast<int64_t>(getNumber(object, FG_YOFFSET, port, &rc));
    EXPECT_EQ(widthBound - xo, limitsOf(x(), object, FG_WIDTH, port).max);
    EXPECT_EQ(widthBound - w, limitsOf(x(), object, FG_XOFFSET, port).max);
    EXPECT_EQ(heightBound - yo, limitsOf(x(), object, FG_HEIGHT, port).max);
    EXPECT_EQ(heightBound - h, limitsOf(x(), object, FG_YOFFSET, port).max);
    EXPECT_EQ(0, setNumber(object, FG_XOFFSET, 0, port));
    EXPECT_EQ(0, setNumber(object, FG_YOFFSET, 0, port));
    x().Fg_FreeGrabber(object);
    *object = nullptr;
  }
}

// Every integer node of the ports' descriptions whose maximum lies below its
// minimum, one line each.
std::string disorderedLimits(const frametest::Exports& x, void** cell, int ports) {
  std::string out;
  for (int port = 0; port < ports; ++port) {
    std::vector<const ParameterInfoNode*> nodes;
    collectTreeNodes(x.Fg_getParameterInfo(cell, port), nullptr, &nodes);
    for (const ParameterInfoNode* n : nodes) {
      const bool below = (n->kind == PI_INT && n->data.u32.max < n->data.u32.min) ||
                         (n->kind == PI_SIGNED_INT && n->data.i32.max < n->data.i32.min) ||
                         (n->kind == PI_INT64 && n->data.u64.max < n->data.u64.min) ||
                         (n->kind == PI_SIGNED_INT64 && n->data.i64.max < n->data.i64.min);
      if (below) out += std::to_string(port) + " " + (n->name != nullptr ? n->name : "?") + "\n";
    }
  }
  return out;
}

// States reached by sets from a fresh object, each set on the last port
// unless it names one: a camera-control line fixed at GND while running, then
// stopped at once (the select is saved, the line rests at the level it
// gives); the legacy interface in grabber control at a rate of its own (the
// rate serves both interfaces, and the file holds the new interface's values
// beside the legacy ones).  The others are states whose values a load once
// lost, because the file gives them in an order in which a setter refuses
// one: a rate checked against the pulse widths the design still holds, an
// exposure checked against the period, a frequency checked against the
// accuracy set after it; the legacy switch, whose reset values are no
// legacy value's mapping, and a divider its reset could not put back; one
// port's switch resetting the debounce both ports share.
struct RoundTripSet {
  int id;
  double value;
  int port = -1;  // -1: the last port
};
struct TriggerRoundTrip {
  const char* what;
  std::vector<RoundTripSet> sets;
};
const TriggerRoundTrip kTriggerRoundTrips[] = {
    {"camera-control line 2 at GND while running, then Async Stop",
     {{FG_TRIGGERSTATE, 0}, {FG_TRIGGERCC_SELECT2, 4}, {FG_TRIGGERSTATE, 1}}},
    {"legacy, grabber controlled at 100 Hz",
     {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXPOSURE, 4000},
      {FG_TRIGGER_FRAMESPERSECOND, 100.0}}},
    {"a rate above what the start-up pulse width allows, after a shorter width",
     {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100.0}, {FG_TRIGGER_FRAMESPERSECOND, 1000.0}}},
    {"legacy, a rate above what the reset exposure allows, after a shorter exposure",
     {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXPOSURE, 100},
      {FG_TRIGGER_FRAMESPERSECOND, 1000.0}}},
    {"a line period below the exposure", {{FG_LINEPERIODE, 10.0}}},
    {"legacy, a divider the switch could not reset, async trigger at 1000 Hz",
     {{FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 7}, {FG_TRIGGER_PULSEFORMGEN0_DELAY, 500000.0},
      {FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGER_FRAMESPERSECOND, 1000.0}, {FG_EXSYNCON, 1},
      {FG_TRIGGERMODE, 2}}},
    {"legacy on port 1, the shared debounce set through port 0",
     {{FG_TRIGGER_LEGACY_MODE, 1, 1}, {FG_TRIGGERIN_DEBOUNCE, 2.0, 0}}},
    {"a generator frequency, then an accuracy below its set bound",
     {{FG_GEN_FREQ, 3.75}, {FG_GEN_ACCURACY, 17}}},
    {"legacy, right after the switch", {{FG_TRIGGER_LEGACY_MODE, 1}}},
    {"legacy, free run after async trigger",
     {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 2}, {FG_EXPOSURE, 4000}, {FG_TRIGGERMODE, 0}}},
    {"camera 1 resting, port 0's digital output sets output 3 of both cameras",
     {{FG_TRIGGERSTATE, 1, 1}, {FG_TRIGGER_LEGACY_MODE, 1, 0}, {FG_DIGIO_OUTPUT, 0, 0}}},
    {"legacy, free run after async trigger, the digital output set while resting",
     {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 2}, {FG_TRIGGERMODE, 0}, {FG_DIGIO_OUTPUT, 2}}},
    {"legacy, async trigger at a rate the reset exposure refuses, the digital output set",
     {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000.0},
      {FG_TRIGGERMODE, 2}, {FG_DIGIO_OUTPUT, 1}}},
    {"a pulse width a tick past the period once rounded",
     {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.0}, {FG_TRIGGER_FRAMESPERSECOND, 33000.0},
      {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}}},
};

// A state reached by ordinary sets is saved, and a fresh object that loads
// the file holds it: the same values, design and limits.  The state takes
// every value of the record's cases on every port and, where the region must
// fit in the camera size, a camera narrower than the region's right edge and
// lower than its top offset (the camera size is taken, only the limits
// move; no maximum falls below its minimum).  The trigger states above load
// back the same way, each from a fresh object, with the lines of a stopped
// port compared by their levels: a load sets the selects after the stop,
// which gives the same level through another source register.
TEST_P(ConfigSuite, AStateReachedBySetsLoadsBackAsSaved) {
  Probe probe(x(), applet());
  boardsim::clearLog();
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < applet().ports; ++port) {
    // The values of the record's cases that a file carries (no actions such
    // as a software trigger).  A value that the state of a later case
    // refuses stays as it was: the state is whatever the sets gave.
    for (const NumericCase& c : applet().numericCases) {
      if (probe.keyOf(c.id) == nullptr) continue;
      for (const Pre& p : c.pre) setNumber(cell, p.id, p.value, port);
      setNumber(cell, c.id, c.good, port);
    }
    if (row(FG_CAMERA_WIDTH) == nullptr) continue;
    const RegionStep smallerCamera[] = {
        {FG_CAMERA_WIDTH, 8192, 0},  {FG_CAMERA_HEIGHT, 8192, 0}, {FG_WIDTH, 2176, 0},
        {FG_XOFFSET, 2048, 0},       {FG_HEIGHT, 1024, 0},        {FG_YOFFSET, 3000, 0},
        {FG_CAMERA_WIDTH, 3392, 0},  {FG_CAMERA_HEIGHT, 2000, 0},
    };
    for (const RegionStep& s : smallerCamera)
      ASSERT_EQ(s.code, setInt(cell, s.id, s.value, port)) << row(s.id)->name << " = " << s.value;
  }
  EXPECT_EQ("", disorderedLimits(x(), cell, applet().ports));
  const std::string path = probe.file("state.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  const Held saved = holding(x(), cell, applet());
  const Held loaded = probe.loadFresh(path);
  EXPECT_EQ(0, loaded.loadResult);
  EXPECT_EQ("", heldDifferences(saved, loaded));

  for (const TriggerRoundTrip& state : kTriggerRoundTrips) {
    bool offered = true;
    for (const RoundTripSet& set : state.sets)
      offered = offered && probe.keyOf(set.id) != nullptr && set.port < applet().ports;
    if (!offered) continue;  // no such parameter or port
    SCOPED_TRACE(state.what);
    boardsim::clearLog();
    void** object = open();
    ASSERT_NE(nullptr, *object);
    for (const RoundTripSet& set : state.sets)
      ASSERT_EQ(0, setNumber(object, set.id, set.value, set.port < 0 ? lastPort() : set.port))
          << row(set.id)->name;
    const std::string file = probe.file("trigger.qcf");
    ASSERT_EQ(0, x().Fg_saveConfig(object, file.c_str()));
    const Held was = holding(x(), object, applet());
    const Held back = probe.loadFresh(file);
    EXPECT_EQ(0, back.loadResult);
    EXPECT_EQ("", heldDifferences(was, back, true));
  }
}

// A load whose closing shading apply fails (a good gray reference, a missing
// black one) keeps the file's names and values: they are what the user asked
// for, and the next apply takes them.  The apply's own value and the planes
// stay as they were.
TEST_P(ConfigSuite, AFailedShadingApplyKeepsTheFilesShadingValues) {
  Probe probe(x(), applet());
  if (probe.keyOf(FG_SHADING_GRAY_FILENAME) == nullptr) GTEST_SKIP() << "no shading files";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const int port = lastPort();
  std::vector<uint8_t> pixels(16 * 8 * 3, 120);
  const std::string gray = probe.file("gray.tif");
  ASSERT_EQ(0, writeImageFile(gray.c_str(), pixels.data(), 16, 8, 8, 1));
  const std::string black = probe.file("missing-black.tif");
  const std::string path = probe.file("shading.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  std::string text = frametest::readFile(path);
  text = editConfigKey(text, port, "FG_SHADING_GRAY_FILENAME", gray.c_str());
  text = editConfigKey(text, port, "FG_SHADING_BLACK_FILENAME", black.c_str());
  text = editConfigKey(text, port, "FG_SHADING_GAIN_CORRECTION_MODE", "3");
  text = editConfigKey(text, port, "FG_SHADING_GAIN_NORMALIZATION_VALUE", "100");
  frametest::writeFile(path, text);
  int rc = -1;
  const double apply = getNumber(cell, FG_SHADING_APPLY_SETTINGS, port, &rc);
  const uint64_t loads = boardsim::counters().coefficientLoads;
  ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
  EXPECT_EQ(gray, getText(cell, FG_SHADING_GRAY_FILENAME, port));
  EXPECT_EQ(black, getText(cell, FG_SHADING_BLACK_FILENAME, port));
  EXPECT_EQ(3, getNumber(cell, FG_SHADING_GAIN_CORRECTION_MODE, port, &rc));
  EXPECT_EQ(100, getNumber(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, port, &rc));
  EXPECT_EQ(apply, getNumber(cell, FG_SHADING_APPLY_SETTINGS, port, &rc));
  EXPECT_EQ(loads, boardsim::counters().coefficientLoads);
  // A later save writes them back.
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  EXPECT_NE(std::string::npos, frametest::readFile(path).find("FG_SHADING_GRAY_FILENAME='" + gray + "'"));
}

// Numbers are read whole: a value with a unit, a decimal comma, another
// number after it or no number at all is refused like a value its setter
// refuses (the value held before the load stays, the rest of the file
// loads); white space around a number is no part of it.
TEST_P(ConfigSuite, NumbersAreReadWhole) {
  Probe probe(x(), applet());
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const int port = lastPort();
  const std::string path = probe.file("numbers.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  const std::string base = frametest::readFile(path);
  int rc = -1;
  const double timeout = getNumber(cell, FG_TIMEOUT, port, &rc);
  struct Case {
    int id;
    const char* value;
    double expected;  // NAN: the value held before the load
  };
  std::vector<Case> cases = {
      {FG_TIMEOUT, "700px", NAN}, {FG_TIMEOUT, "7,5", NAN},   {FG_TIMEOUT, "7 5", NAN},
      {FG_TIMEOUT, "0x40", NAN},  {FG_TIMEOUT, "1e3", NAN},   {FG_TIMEOUT, "", NAN},
      {FG_TIMEOUT, "abc", NAN},   {FG_TIMEOUT, "--7", NAN},   {FG_TIMEOUT, " 700 ", 700},
      {FG_TIMEOUT, "+700", 700},  {FG_TIMEOUT, "0700", 700},
  };
  if (probe.keyOf(FG_PROCESSING_GAMMA) != nullptr) {
    cases.push_back({FG_PROCESSING_GAMMA, "2,5", NAN});
    cases.push_back({FG_PROCESSING_GAMMA, "2.5x", NAN});
    cases.push_back({FG_PROCESSING_GAMMA, " 2.5", 2.5});
  }
  if (probe.keyOf(FG_TRIGGERIN_DEBOUNCE) != nullptr) cases.push_back({FG_TRIGGERIN_DEBOUNCE, "1.5us", NAN});
  for (const Case& c : cases) {
    const ConfigKey* k = probe.keyOf(c.id);
    ASSERT_NE(nullptr, k);
    SCOPED_TRACE(std::string(k->key) + "=" + c.value);
    void** object = open();
    ASSERT_NE(nullptr, *object);
    const double before = getNumber(object, c.id, port, &rc);
    std::string text = editConfigKey(base, port, k->key, c.value);
    // Another value of the file, which still loads.
    const ConfigKey* other = probe.keyOf(c.id == FG_TIMEOUT ? FG_TURBO_DMA_MODE : FG_TIMEOUT);
    text = editConfigKey(text, port, other->key, other->id == FG_TIMEOUT ? "900" : "1");
    frametest::writeFile(path, text);
    ASSERT_EQ(0, x().Fg_loadConfig(object, path.c_str()));
    EXPECT_EQ(std::isnan(c.expected) ? before : c.expected, getNumber(object, c.id, port, &rc));
    EXPECT_EQ(other->id == FG_TIMEOUT ? 900 : 1, getNumber(object, other->id, port, &rc));
    x().Fg_FreeGrabber(object);
    *object = nullptr;
  }
  EXPECT_EQ(timeout, getNumber(cell, FG_TIMEOUT, port, &rc));
  // A number that does not fit its type still fails the load, nothing applied.
  frametest::writeFile(path, editConfigKey(base, port, "FG_TIMEOUT", "99999999999px"));
  EXPECT_EQ(-5000, x().Fg_loadConfig(cell, path.c_str()));
}

}  // namespace

}  // namespace applettest
