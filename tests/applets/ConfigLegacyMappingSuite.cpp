// A file saved in the legacy trigger interface and edited there (a legacy
// value changed, one the timing check refuses, a new trigger value out of
// range) loads so that the design holds what the port's legacy values map
// to, whatever the object held: into a fresh object, into the object that
// holds the file's state, and as the second of two loads, which leaves the
// design as the first left it.  What the legacy values map to is computed
// here from the getters with this file's own tables:
//   - exsync is pulse-form generator 0 on output 1, flash generator 1 on
//     output 0; a signal's code is its generator (active high) or the
//     inverse (active low), or the constant level when it is off (GND when
//     high, Vcc when low); a camera-control line's choice names a signal,
//     its inverse or a constant level;
//   - the exposure is the width of all four generators, the exsync delay the
//     delay of generator 0, the strobe delay that of generator 1, in whole
//     ticks of 16 ns;
//   - a trigger mode other than free run runs the port (Active) in its area
//     trigger mode with the queue off.
#include <cmath>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace applettest {
namespace {

using namespace qx;

// A select's source and polarity flag as the design takes them.
struct Routed {
  uint64_t source, invert;
};
Routed routedOf(int32_t select) {
  static const Routed kRouted[12] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}, {5, 1},
                                     {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {4, 1}};
  return select >= 0 && select < 12 ? kRouted[select] : Routed{99, 99};
}

int32_t signalCode(int32_t generator, int32_t on, int32_t activeHigh) {
  if (on == 1) return activeHigh == 1 ? generator : generator + 6;
  return activeHigh == 1 ? 4 : 5;
}

int32_t inverse(int32_t code) {
  switch (code) {
    case 0: return 6;
    case 6: return 0;
    case 1: return 7;
    case 7: return 1;
    case 4: return 5;
    case 5: return 4;
    default: return code;
  }
}

uint64_t ticksOf(double micros) { return static_cast<uint64_t>(std::floor(micros * 62.5 + 0.5)); }

struct LegacyEdit {
  std::string what;
  std::vector<IdValue> saving;  // sets of the saving object on the port
  KeyEdits edits;  // key lines replaced there
  // Getters after a load into a fresh object and into the object holding the
  // file's state (reached by the saving object's sets).
  std::vector<IdValue> fresh, holding;
  // The file's trigger mode and exposure are as the switch left them: free
  // run in Sync Stop, the widths of generators 1 to 3 at 4 us.
  bool asSwitched = false;
  // A fresh object's trigger mode is the switch's free run, never set: Sync
  // Stop, whatever the file's trigger state.
  bool freshModeAsSwitched = false;
};

const std::vector<IdValue> kLegacySetup = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1},
                                           {FG_EXSYNCON, 1}, {FG_EXPOSURE, 3000},
                                           {FG_DIGIO_OUTPUT, 1}};
// A pulse 30.3 us after the exsync at 33000 Hz: 1894 ticks in a period of
// 30.303 us.
const std::vector<IdValue> kShortPeriod = {
    {FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
    {FG_TRIGGERMODE, 1},         {FG_EXSYNCON, 1},  {FG_EXSYNCDELAY, 30.3}};

std::vector<LegacyEdit> legacyEdits() {
  const std::vector<IdValue> running = {{FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_TRIGGERSTATE, TS_ACTIVE}};
  auto with = [&](std::vector<IdValue> extra) {
    std::vector<IdValue> v = running;
    v.insert(v.end(), extra.begin(), extra.end());
    return v;
  };
  std::vector<LegacyEdit> cases = {
      {"the exsync delay edited", kLegacySetup, {{"FG_EXSYNCDELAY", "2"}},
       with({{FG_EXSYNCDELAY, 2}}), with({{FG_EXSYNCDELAY, 2}})},
      {"the exsync delay edited to the switch's value",
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_EXPOSURE, 3000},
        {FG_EXSYNCDELAY, 30.3}},
       {{"FG_EXSYNCDELAY", "0"}},
       with({{FG_EXSYNCDELAY, 0}}), with({{FG_EXSYNCDELAY, 0}})},
      {"the exposure and a line choice edited", kLegacySetup,
       {{"FG_EXPOSURE", "5000"}, {"FG_CCSEL1", "6"}},
       with({{FG_EXPOSURE, 5000}, {FG_CCSEL1, 6}}), with({{FG_EXPOSURE, 5000}, {FG_CCSEL1, 6}})},
      // In the legacy interface the select's setter refuses every caller.
      {"a trigger-output select out of range", kLegacySetup, {{"FG_TRIGGEROUT_SELECT0", "12"}},
       with({{FG_TRIGGEROUT_SELECT0, 5}}), with({{FG_TRIGGEROUT_SELECT0, 5}})},
  };
  // Values inside their limits that the timing check refuses at 33000 Hz:
  // refused, they read what the port held (a fresh object: what the switch
  // left), and the port runs on in the file's trigger mode.
  for (const char* delay : {"30.34", "30.32", "40", "10230"})
    cases.push_back({std::string("an exsync delay of ") + delay + " at 33000 Hz", kShortPeriod,
                     {{"FG_EXSYNCDELAY", delay}}, with({{FG_EXSYNCDELAY, 0}}),
                     with({{FG_EXSYNCDELAY, 30.3}})});
  // An exposure that the file's rate does not let run: the object holding
  // the file's exposure keeps it and the rate; beside a fresh object's
  // widths of 4000 us the rate cannot load either, and the exposure loads
  // at the switch's 8 Hz, on every width, as the sets leave it.
  for (const auto& [exposure, micros] : std::vector<std::pair<const char*, double>>{{"40", 40}, {"100", 100}})
    cases.push_back({std::string("an exposure of ") + exposure + " at 33000 Hz", kShortPeriod,
                     {{"FG_EXPOSURE", exposure}},
                     with({{FG_EXPOSURE, micros}, {FG_EXSYNCDELAY, 30.3},
                           {FG_TRIGGER_FRAMESPERSECOND, effectiveTriggerRate(8)}}),
                     with({{FG_EXPOSURE, 10}, {FG_EXSYNCDELAY, 30.3}, {FG_TRIGGER_FRAMESPERSECOND, 33000}})});
  // A width or a rate out of its range is refused alone beside an edited
  // exsync delay, which maps.
  for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
           {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "7e7"}, {"FG_TRIGGER_FRAMESPERSECOND", "1e9"}})
    cases.push_back({std::string(key) + " out of its range beside an edited exsync delay", kLegacySetup,
                     {{key, value}, {"FG_EXSYNCDELAY", "2"}}, with({{FG_EXSYNCDELAY, 2}}),
                     with({{FG_EXSYNCDELAY, 2}})});
  // A width out of its range beside an exsync delay past the file's period:
  // the delay is judged against the file's rate, which the width refused
  // alone does not keep from loading.
  cases.push_back({"a width out of its range beside an exsync delay of 40 at 33000 Hz", kShortPeriod,
                   {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "1e9"}, {"FG_EXSYNCDELAY", "40"}},
                   with({{FG_EXSYNCDELAY, 0}, {FG_TRIGGER_FRAMESPERSECOND, 33000}}),
                   with({{FG_EXSYNCDELAY, 30.3}, {FG_TRIGGER_FRAMESPERSECOND, 33000}})});
  // A rate the exposure refuses goes back alone: the output select that no
  // legacy value maps onto loads as the file gives it all the same.
  cases.push_back({"an output no legacy value maps beside a refused rate", kLegacySetup,
                   {{"FG_TRIGGEROUT_SELECT2", "4"}, {"FG_TRIGGER_FRAMESPERSECOND", "1000"}},
                   with({{FG_TRIGGEROUT_SELECT2, 4}}), with({{FG_TRIGGEROUT_SELECT2, 4}})});
  // The strobe delay is judged against the file's rate as the exsync delay
  // is: refused, it reads what the port held.
  cases.push_back({"a strobe delay of 40 at 33000 Hz", kShortPeriod, {{"FG_STROBEPULSEDELAY", "40"}},
                   with({{FG_STROBEPULSEDELAY, 0}, {FG_EXSYNCDELAY, 30.3}}),
                   with({{FG_STROBEPULSEDELAY, 0}, {FG_EXSYNCDELAY, 30.3}})});
  // Beside a width the load refuses, which counts as the exposure mapped
  // onto it, and a delay that no legacy value maps onto, past the period as
  // well: the file's rate is the one the load keeps, on every load, and
  // both delays give way to it.
  const std::vector<IdValue> period39995 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10},
                                            {FG_TRIGGER_FRAMESPERSECOND, 25003.1253907}, {FG_TRIGGERMODE, 1},
                                            {FG_EXSYNCON, 1}};
  const std::vector<IdValue> keptRate = with({{FG_STROBEPULSEDELAY, 0}, {FG_TRIGGER_PULSEFORMGEN2_DELAY, 0},
                                              {FG_TRIGGER_FRAMESPERSECOND, effectiveTriggerRate(25003.1253907)}});
  cases.push_back({"a strobe delay past the period beside a refused width and a delay no legacy value maps",
                   period39995,
                   {{"FG_STROBEPULSEDELAY", "100"}, {"FG_TRIGGER_PULSEFORMGEN2_DELAY", "100"},
                    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "-1"}},
                   keptRate, keptRate});
  // A file of the new interface whose legacy mode is edited on: its width
  // of 100 us is a new value no legacy set gives, so its rate of 1000 Hz does
  // not load beside the exposure of 4000 us the switch left, which every
  // width then takes: the legacy getters say what the hardware runs.
  const std::vector<IdValue> asSwitchedAt8Hz = {{FG_TRIGGERMODE, 0}, {FG_EXPOSURE, 4000},
                                                {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4000},
                                                {FG_TRIGGER_FRAMESPERSECOND, effectiveTriggerRate(8)}};
  cases.push_back({"the legacy mode edited into a file at 1000 Hz with a width of 100 us",
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000},
                    {FG_TRIGGERSTATE, TS_ACTIVE}},
                   {{"FG_TRIGGER_LEGACY_MODE", "1"}}, asSwitchedAt8Hz, asSwitchedAt8Hz, true});
  // A trigger mode out of its table goes back alone: the rate and exsync
  // load, and a fresh object keeps the free run the switch left, in Sync
  // Stop, as the file's values set in the file's order leave it.
  const std::vector<IdValue> delay20 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10},
                                        {FG_TRIGGER_FRAMESPERSECOND, 33000}, {FG_TRIGGERMODE, 1},
                                        {FG_EXSYNCON, 1}, {FG_EXSYNCDELAY, 20}};
  cases.push_back({"a trigger mode out of its table at 33000 Hz", delay20, {{"FG_TRIGGERMODE", "3"}},
                   {{FG_TRIGGERMODE, 0}, {FG_EXSYNCON, 1}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
                    {FG_EXSYNCDELAY, 20}, {FG_TRIGGERSTATE, TS_SYNC_STOP}},
                   with({{FG_TRIGGER_FRAMESPERSECOND, 33000}, {FG_EXSYNCDELAY, 20}})});
  cases.back().freshModeAsSwitched = true;
  // A file saved in grabber control with exsync off holds exsync's mapping
  // on its output (Vcc, not the switch's inverted pulse): exsync counts as
  // set, so a camera-control line whose choice names exsync follows it too,
  // though the file's select of it is edited back to what the switch left
  // and its trigger mode is refused (a fresh object stays in the switch's
  // free run).
  const std::vector<IdValue> flash3000 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 3000}, {FG_TRIGGERMODE, 1},
                                          {FG_FLASHON, 1}, {FG_STROBEPULSEDELAY, 7}};
  cases.push_back({"a line's select edited to the switch's beside a refused trigger mode, exsync's mapping held",
                   flash3000, {{"FG_TRIGGERCC_SELECT0", "6"}, {"FG_TRIGGERMODE", "5"}},
                   {{FG_TRIGGERMODE, 0}, {FG_TRIGGEROUT_SELECT1, 5}, {FG_TRIGGERCC_SELECT0, 5}},
                   {{FG_TRIGGERMODE, 1}, {FG_TRIGGEROUT_SELECT1, 5}, {FG_TRIGGERCC_SELECT0, 5}}});
  cases.back().freshModeAsSwitched = true;
  // A refused line choice comes back as the object held it, mapping the
  // signal it names as the port's values show that signal: exsync, off in a
  // file whose trigger mode mapped it onto its output, counts as set, on the
  // first load as on the second.
  cases.push_back({"a line choice out of its table beside free run, exsync's mapping held",
                   {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 4}, {FG_FLASHON, 1}},
                   {{"FG_TRIGGERMODE", "0"}, {"FG_CCSEL0", "9"}},
                   {{FG_TRIGGERMODE, 0}, {FG_CCSEL0, 0}, {FG_TRIGGEROUT_SELECT1, 5}, {FG_TRIGGERCC_SELECT0, 5}},
                   {{FG_TRIGGERMODE, 0}, {FG_CCSEL0, 0}, {FG_TRIGGEROUT_SELECT1, 5}, {FG_TRIGGERCC_SELECT0, 5}},
                   true});
  // In free run the area trigger mode loads as the file gives it: the
  // trigger mode is still the switch's, nothing is mapped.
  cases.push_back({"the area trigger mode edited in free run after the switch",
                   {{FG_TRIGGER_LEGACY_MODE, 1}}, {{"FG_AREATRIGGERMODE", "2"}},
                   {{FG_AREATRIGGERMODE, 2}, {FG_TRIGGERSTATE, TS_SYNC_STOP}, {FG_TRIGGERMODE, 0}},
                   {{FG_AREATRIGGERMODE, 2}, {FG_TRIGGERSTATE, TS_SYNC_STOP}, {FG_TRIGGERMODE, 0}},
                   true});
  return cases;
}

class LegacyMapping {
 public:
  LegacyMapping(const AppletRecord& applet, int port) {
    const std::string cam = "TriggerCam" + std::to_string(port) + "_";
    for (const DesignPath& p : applet.designPaths())
      if (p.path != nullptr && std::string(p.path).find(cam) != std::string::npos) paths_.push_back(p.path);
  }

  // The design path of the port's trigger system ending in `tail`.
  std::string path(const std::string& tail) const {
    for (const std::string& p : paths_)
      if (p.size() >= tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0) return p;
    return "";
  }

  uint64_t design(const std::string& tail) const {
    const std::optional<boardsim::Value> v = boardsim::currentValue(path(tail));
    return v ? v->integer : ~uint64_t{0};
  }

  // Where the design and the new trigger getters do not hold what the legacy
  // getters map to, one line each.
  template <typename Get>
  std::string differences(Get get, int lines, bool widthsMapped, bool asSwitched) const {
    std::string out;
    auto expect = [&](const std::string& what, uint64_t want, uint64_t now) {
      if (want != now)
        out += what + ": " + std::to_string(now) + " where the legacy values give " + std::to_string(want) + "\n";
    };
    const std::string g = "PulseFormGenerators_PulseFormGenerator";
    expect("generator 0 delay", ticksOf(get(FG_EXSYNCDELAY)), design(g + "0_Delay_Delay"));
    expect("generator 1 delay", ticksOf(get(FG_STROBEPULSEDELAY)), design(g + "1_Delay_Delay"));
    if (widthsMapped)
      for (int k = 0; k < 4; ++k)
        expect("generator " + std::to_string(k) + " width", ticksOf(get(FG_EXPOSURE)),
               design(g + std::to_string(k) + "_Width_Width"));
    const int32_t mode = static_cast<int32_t>(get(FG_TRIGGERMODE));
    if (mode == 0) {
      expect("trigger state", asSwitched ? TS_SYNC_STOP : TS_ASYNC_STOP,
             static_cast<uint64_t>(get(FG_TRIGGERSTATE)));
      return out;
    }
    expect("area trigger mode", static_cast<uint64_t>(mode), static_cast<uint64_t>(get(FG_AREATRIGGERMODE)));
    expect("trigger state", TS_ACTIVE, static_cast<uint64_t>(get(FG_TRIGGERSTATE)));
    expect("queue", 0, static_cast<uint64_t>(get(FG_TRIGGERQUEUE_MODE)));
    // The lines run: each carries its select.
    const int32_t exsync = signalCode(0, static_cast<int32_t>(get(FG_EXSYNCON)),
                                      static_cast<int32_t>(get(FG_EXSYNCPOLARITY)));
    const int32_t flash = signalCode(1, static_cast<int32_t>(get(FG_FLASHON)),
                                     static_cast<int32_t>(get(FG_FLASH_POLARITY)));
    auto line = [&](const std::string& what, const std::string& stem, int id, int32_t code) {
      expect(what + " select", static_cast<uint64_t>(code), static_cast<uint64_t>(get(id)));
      expect(what + " source", routedOf(code).source, design(stem + "_Select_Select"));
      expect(what + " polarity", routedOf(code).invert, design(stem + "_Polarity_Invert"));
    };
    line("output 1 (exsync)", "TriggerOutput_Select1", FG_TRIGGEROUT_SELECT1, exsync);
    line("output 0 (flash)", "TriggerOutput_Select0", FG_TRIGGEROUT_SELECT0, flash);
    for (int n = 0; n < lines; ++n) {
      int32_t code = 0;
      switch (static_cast<int32_t>(get(FG_CCSEL0 + n))) {
        case 0: code = exsync; break;
        case 6: code = inverse(exsync); break;
        case 2: code = flash; break;
        case 8: code = inverse(flash); break;
        default: code = static_cast<int32_t>(get(FG_CCSEL0 + n)); break;  // GND, Vcc
      }
      line("camera-control line " + std::to_string(n), "CameraControl_Select" + std::to_string(n),
           FG_TRIGGERCC_SELECT0 + n, code);
    }
    return out;
  }

 private:
  std::vector<std::string> paths_;
};

TEST_P(ConfigSuite, AnEditedLegacyFileLoadsAsItsLegacyValuesMap) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "no legacy trigger interface";
  frametest::TempDir dir;
  const std::string path = dir.file("edited.qcf");
  const int port = lastPort();
  const LegacyMapping mapping(applet(), port);
  ASSERT_FALSE(mapping.path("PulseFormGenerator0_Delay_Delay").empty());
  int lines = 0;
  while (lines < 4 && row(FG_TRIGGERCC_SELECT0 + lines) != nullptr &&
         !mapping.path("CameraControl_Select" + std::to_string(lines) + "_Select_Select").empty())
    ++lines;
  for (const LegacyEdit& c : legacyEdits()) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(saveEditedState(c.saving, port, path, c.edits));

    for (const bool holdingObject : {false, true}) {
      SCOPED_TRACE(holdingObject ? "into the object holding the file's state" : "into a fresh object");
      boardsim::clearLog();
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      if (holdingObject) reachState(cell, c.saving, port);
      if (HasFatalFailure()) return;
      auto get = [&](int id) {
        int rc = 0;
        const double v = getNumber(cell, id, port, &rc);
        EXPECT_EQ(0, rc) << row(id)->name;
        return v;
      };
      const bool widthsMapped = !c.asSwitched;
      Held first;
      for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load == 1 ? "the first load" : "the second load");
        ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
        for (const IdValue& want : holdingObject ? c.holding : c.fresh)
          EXPECT_EQ(want.value, get(want.id)) << row(want.id)->name;
        EXPECT_EQ("", mapping.differences(get, lines, widthsMapped,
                                          c.asSwitched || (!holdingObject && c.freshModeAsSwitched)));
        if (load == 1) {
          first = holding(x(), cell, applet());
        } else {
          EXPECT_EQ("", heldDifferences(first, holding(x(), cell, applet()), true))
              << "the first load / the second";
        }
      }
      x().Fg_FreeGrabber(cell);
      *cell = nullptr;
    }
  }
}

}  // namespace
}  // namespace applettest
