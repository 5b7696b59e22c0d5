// A second load of a file leaves what the first left, whatever the object
// went through before: objects that loaded an edited file (holding values
// only a load gives them), that took a port through the legacy interface
// and back, or that hold one legacy time past the file's period.  Each row
// builds its files from fresh objects (sets, then key lines edited), brings
// an object through its history, and loads the last file three times: every
// load must leave what the first left (getters, design values, limits), and
// the first what the row names, each write of it to a line the row names
// giving that line the row's value.  A row runs on every applet that offers
// its parameters, on each port in turn (`P`), the other camera port (`O`)
// where the applet has two.
#include <set>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

enum Role { P, O };  // the row's port, the other camera port

struct RoleSet {
  Role role;
  int id;
  double value;
};
struct RoleEdit {
  Role role;
  const char* key;
  const char* value;
};

// A file: the sets a fresh object makes before it saves, then its key lines
// edited.
struct FileOf {
  std::vector<RoleSet> sets;
  std::vector<RoleEdit> edits;
};

// A step of the object's history: a set, or a load of one of the row's files.
struct Step {
  RoleSet set;
  int load = -1;  // a file of the row (-1: the set)
};
Step set(Role r, int id, double v) { return {{r, id, v}, -1}; }
Step load(int file) { return {{P, 0, 0}, file}; }

// What the first load leaves on one line: a getter ("FG_..."), or the design
// value of the port's camera whose path ends in
// "_Trigger_TriggerCam<camera>_<tail>".
struct Line {
  Role role;
  const char* key;
  const char* value;
};

struct LoadAgain {
  std::string what;
  std::vector<FileOf> files;  // the last is the one loaded three times
  std::vector<Step> object;
  std::vector<Line> first;
  int onlyPort = -1;  // the row's port is this one alone (-1: each in turn)
  // Design values (as in `first`) that every write of the first load gives
  // the value named: the line passes through no other level.
  std::vector<Line> written = {};
};

// A name built for a row, kept for the whole run.
const char* named(const std::string& text) {
  static std::set<std::string> names;
  return names.insert(text).first->c_str();
}

std::vector<LoadAgain> rows() {
  std::vector<LoadAgain> r;
  // A legacy port's divider only a load gives it (3), beside a phase at
  // least the file's divider, which refuses it: the phase takes its divider
  // back, and the object's divider and phase stay, whatever divider the
  // object holds and whether the file changes a legacy value (the trigger
  // mode) or not.  A phase the file's divider takes loads, and so does phase
  // 0 beside a divider below its lowest, and a phase beside a divider that is
  // no number meets the object's; in the new interface the group goes back.
  // Each pulse-form generator's divider and the trigger input's.
  struct Divider {
    const char* key;
    const char* phase;
  };
  const Divider dividers[] = {
      {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE"},
      {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE"},
      {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE"},
      {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE"},
      {"FG_TRIGGERIN_DOWNSCALE", "FG_TRIGGERIN_DOWNSCALE_PHASE"},
  };
  enum FileOfPair { Legacy, LegacyModeChanged, NewInterface };
  struct PhaseBesideDivider {
    const char* what;
    FileOfPair file;
    const char* heldPhase;  // beside the divider of 3
    const char* divider;    // the file's, with its phase
    const char* phase;
    const char* leftDivider;  // what the first load leaves
    const char* leftPhase;
  };
  const PhaseBesideDivider pairs[] = {
      {"a refused phase beside a divider a load left", LegacyModeChanged, "0", "1", "2", "3", "0"},
      {"a phase at the file's divider beside a divider a load left", LegacyModeChanged, "0", "2", "2", "3", "0"},
      {"a phase beside a file's divider below its lowest", LegacyModeChanged, "0", "0", "1", "3", "0"},
      {"a phase the file's divider takes beside a divider a load left", LegacyModeChanged, "0", "2", "1", "2", "1"},
      {"phase 0 beside a file's divider below its lowest", LegacyModeChanged, "1", "0", "0", "3", "0"},
      {"a refused phase in a file that changes no legacy value", Legacy, "0", "1", "2", "3", "0"},
      {"a phase beside a file's divider that is no number", Legacy, "0", "abc", "1", "3", "1"},
      {"a refused phase in the new interface", NewInterface, "0", "1", "2", "3", "0"},
      // A phase refused alone for its value takes the divider the load took
      // back with it.
      {"a phase that is no number beside a divider a load left", Legacy, "0", "1", "abc", "3", "0"},
      {"a phase that is no number in a file that changes a legacy value", LegacyModeChanged, "0", "1", "abc", "3", "0"},
      {"a phase below 0 beside a divider a load left", Legacy, "0", "1", "-1", "3", "0"},
      {"a phase that is no number in the new interface", NewInterface, "0", "1", "abc", "3", "0"},
  };
  for (const PhaseBesideDivider& c : pairs)
    for (const Divider& d : dividers) {
      std::vector<RoleSet> sets;
      if (c.file != NewInterface) sets.push_back({P, FG_TRIGGER_LEGACY_MODE, 1});
      std::vector<RoleSet> saved = sets;
      if (c.file == LegacyModeChanged) saved.push_back({P, FG_TRIGGERMODE, 1});
      r.push_back({c.what,
                   {{sets, {{P, d.key, "3"}, {P, d.phase, c.heldPhase}}},
                    {saved, {{P, d.key, c.divider}, {P, d.phase, c.phase}}}},
                   {load(0)},
                   {{P, d.key, c.leftDivider}, {P, d.phase, c.leftPhase}}});
    }
  // A legacy file into a port of the new interface whose design holds a
  // divider of 3, the file's divider refused beside its phase: the switch
  // leaves a divider of 1, at which the load judges the file's times and
  // rate.  The file's 400 Hz does not run beside its exposure of 3000 us
  // there, so the rate the switch leaves stays and the exposure maps.
  r.push_back({"a legacy file's rate beside a refused divider, into a port whose design holds another divider",
               {{{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_EXPOSURE, 1000}, {P, FG_TRIGGER_FRAMESPERSECOND, 250}},
                 {{P, "FG_EXPOSURE", "3000"},
                  {P, "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "2"},
                  {P, "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", "2"},
                  {P, "FG_TRIGGER_FRAMESPERSECOND", "400"}}}},
               {set(P, FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 3)},
               {{P, "FG_TRIGGER_LEGACY_MODE", "1"},
                {P, "FG_TRIGGER_FRAMESPERSECOND", "8.000000000000002"},
                {P, "FG_EXPOSURE", "3000"},
                {P, "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "1"},
                {P, "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "3000"}}});
  // A pulse-form divider past its largest (7), which its setter refuses,
  // beside a phase below it and below the divider a load left: the divider
  // goes back to what the port held before the phase meets it, also where
  // the file changes a legacy value, and the phase loads.
  for (const FileOfPair file : {Legacy, LegacyModeChanged})
    for (size_t g = 0; g < 4; ++g) {
      std::vector<RoleSet> sets{{P, FG_TRIGGER_LEGACY_MODE, 1}};
      std::vector<RoleSet> saved = sets;
      if (file == LegacyModeChanged) saved.push_back({P, FG_TRIGGERMODE, 1});
      r.push_back({"a phase beside a divider past its largest, beside a divider a load left",
                   {{sets, {{P, dividers[g].key, "3"}}}, {saved, {{P, dividers[g].key, "8"}, {P, dividers[g].phase, "2"}}}},
                   {load(0)},
                   {{P, dividers[g].key, "3"}, {P, dividers[g].phase, "2"}}});
    }
  // The trigger input's divider above 2^31 (the file writes it signed)
  // takes the phase below it.
  r.push_back({"a phase below a file's divider above 2^31",
               {{{{P, FG_TRIGGER_LEGACY_MODE, 1}}, {{P, "FG_TRIGGERIN_DOWNSCALE", "3"}}},
                {{{P, FG_TRIGGER_LEGACY_MODE, 1}},
                 {{P, "FG_TRIGGERIN_DOWNSCALE", "-1294967296"}, {P, "FG_TRIGGERIN_DOWNSCALE_PHASE", "2"}}}},
               {load(0)},
               {{P, "FG_TRIGGERIN_DOWNSCALE", "-1294967296"}, {P, "FG_TRIGGERIN_DOWNSCALE_PHASE", "2"}}});
  // The debounce both ports share, which a load left at the port's 1.5 us
  // (1.488 us in the design) and the other port's section writes anew
  // (1.008 us).  Refused on port 1, as a value or as no number, it goes
  // back to what port 1 held, on both ports' getters; refused on port 0,
  // port 1's section writes it after port 0; taken, it is the file's.
  struct SharedDebounce {
    const char* what;
    int port;
    const char* value;
    const char* left;  // by both ports' getters
  };
  for (const SharedDebounce& d : {SharedDebounce{"the shared debounce refused beside a debounce a load left", 1, "5", "1.488"},
                                  {"the shared debounce refused beside a debounce a load left", 1, "abc", "1.488"},
                                  {"the shared debounce refused beside a debounce a load left", 0, "5", "1.008"},
                                  {"the shared debounce taken beside a debounce a load left", 1, "1.2", "1.2"}})
    r.push_back({d.what,
                 {{{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_TRIGGERMODE, 2}}, {{P, "FG_TRIGGERIN_DEBOUNCE", "1.5"}}},
                  {{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_TRIGGERMODE, 4}}, {{P, "FG_TRIGGERIN_DEBOUNCE", d.value}}}},
                 {load(0)},
                 {{P, "FG_TRIGGERIN_DEBOUNCE", d.left}, {O, "FG_TRIGGERIN_DEBOUNCE", d.left}},
                 d.port});
  // In the new interface, where a set left the port's debounce, a refused
  // value keeps what the port held and leaves the design value as the other
  // port's section wrote it.
  for (const SharedDebounce& d : {SharedDebounce{"the shared debounce refused beside a debounce a set left", 1, "5", "1.008"},
                                  {"the shared debounce refused beside a debounce a set left", 0, "5", "1.008"},
                                  {"the shared debounce taken beside a debounce a set left", 1, "1.2", "1.2"}})
    r.push_back({d.what, {{{}, {{P, "FG_TRIGGERIN_DEBOUNCE", d.value}}}}, {set(P, FG_TRIGGERIN_DEBOUNCE, 1.5)},
                 {{P, "FG_TRIGGERIN_DEBOUNCE", d.left}, {O, "FG_TRIGGERIN_DEBOUNCE", d.left}}, d.port});
  // A legacy port's width of one generator edited below the period but at or
  // past it in whole ticks (within half a tick), beside an edited trigger
  // mode: no set leaves a legacy port so, the width gives way as one at or
  // past the period does, and the mode maps beside the exposure on every
  // width.
  struct TimingOfFile {
    const char* rate;
    double hz, exposure;  // set in the legacy interface: the exposure, then the rate
    std::vector<const char*> widths;
  };
  const TimingOfFile timings[] = {
      {"8 Hz", 8, 40, {"124999.998", "124999.993", "125000", "125000.007", "125000.008", "125000.02"}},
      {"1000 Hz", 1000, 40, {"999.998", "999.993", "1000.008"}},
      {"33000 Hz", 33000, 20, {"30.3", "30.297"}},
  };
  for (const TimingOfFile& t : timings)
    for (const char* width : t.widths)
      for (int g = 0; g < 4; ++g)
        for (const char* mode : {"1", "2", "4"}) {  // each its own area trigger mode
          const char* key = named("FG_TRIGGER_PULSEFORMGEN" + std::to_string(g) + "_WIDTH");
          std::vector<RoleSet> sets{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_EXPOSURE, t.exposure}};
          if (t.hz != 8) sets.push_back({P, FG_TRIGGER_FRAMESPERSECOND, t.hz});
          std::vector<Line> first{
              {P, "FG_TRIGGERSTATE", "0"}, {P, "FG_AREATRIGGERMODE", mode}, {P, key, t.exposure == 40 ? "40" : "20"}};
          if (std::string(mode) == "2") first.push_back({P, "TriggerMode_SelectExternal_Select", "1"});
          r.push_back({named(std::string("a width half a tick below the period beside an edited mode (") + key + "=" +
                             width + " at " + t.rate + ", mode " + mode + ")"),
                       {{sets, {{P, "FG_TRIGGERMODE", mode}, {P, key, width}}}},
                       {},
                       first});
        }
  // A delay no legacy value maps onto, and a width in the new interface, each
  // so: the time loads as the design runs it, half a tick past the period.
  for (const char* delay : {"FG_TRIGGER_PULSEFORMGEN2_DELAY", "FG_TRIGGER_PULSEFORMGEN3_DELAY"})
    r.push_back({"a delay half a tick below the period beside an edited mode",
                 {{{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_EXPOSURE, 40}},
                   {{P, "FG_TRIGGERMODE", "2"}, {P, delay, "124999.998"}}}},
                 {},
                 {{P, "FG_TRIGGERSTATE", "0"}, {P, "TriggerMode_SelectExternal_Select", "1"}, {P, delay, "125000"}}});
  r.push_back({"a width half a tick below the period in the new interface",
               {{{{P, FG_AREATRIGGERMODE, 2}, {P, FG_TRIGGERSTATE, 0}},
                 {{P, "FG_TRIGGER_PULSEFORMGEN2_WIDTH", "124999.998"}}}},
               {},
               {{P, "FG_TRIGGERSTATE", "0"}, {P, "FG_TRIGGER_PULSEFORMGEN2_WIDTH", "125000"}}});
  // A switch value that is no number leaves a legacy port in the legacy
  // interface, as one its description refuses does: the file's rate runs
  // beside the times the load leaves.  So does one the port holds already,
  // the switch-again step bringing it to what the switch leaves first; one
  // that changes the interface takes the port to the new one.  Beside the
  // file's legacy exposure past its period, a switch value the port keeps
  // leaves the object's rate, the exposure taken.
  struct SwitchValue {
    const char* what;
    const char* value;
    const char* exposure;  // the file's legacy exposure edited (null: as the switch left it)
    const char* mode;      // what the load leaves
    const char* rate;
    const char* exposureLeft;
  };
  for (const SwitchValue& v : {
           SwitchValue{"a switch value that is no number ('')", "", nullptr, "1", "333.335111121", "4000"},
           SwitchValue{"a switch value that is no number ('abc')", "abc", nullptr, "1", "333.335111121", "4000"},
           SwitchValue{"a switch value its description refuses (2)", "2", nullptr, "1", "333.335111121", "4000"},
           SwitchValue{"a switch value its description refuses (7)", "7", nullptr, "1", "333.335111121", "4000"},
           SwitchValue{"a switch value the port holds (1)", "1", nullptr, "1", "333.335111121", "4000"},
           SwitchValue{"a switch value that changes the interface (0)", "0", nullptr, "0", "333.335111121", "4000"},
           SwitchValue{"no switch value beside a legacy exposure past the period", "", "5000", "1",
                       "8.000000000000002", "5000"},
           SwitchValue{"a refused switch value beside a legacy exposure past the period", "2", "5000", "1",
                       "8.000000000000002", "5000"},
           SwitchValue{"a held switch value beside a legacy exposure past the period", "1", "5000", "1",
                       "8.000000000000002", "5000"}}) {
    std::vector<RoleEdit> edits = {{P, "FG_TRIGGER_LEGACY_MODE", v.value}};
    if (v.exposure != nullptr) edits.push_back({P, "FG_EXPOSURE", v.exposure});
    r.push_back({v.what,
                 {{{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_TRIGGER_LEGACY_MODE, 0},
                    {P, FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1412.145}, {P, FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 3},
                    {P, FG_TRIGGER_FRAMESPERSECOND, 333.335111121}},
                   edits}},
                 {set(P, FG_TRIGGER_LEGACY_MODE, 1), set(P, FG_EXPOSURE, 3000)},
                 {{P, "FG_TRIGGER_LEGACY_MODE", v.mode},
                  {P, "FG_TRIGGER_FRAMESPERSECOND", v.rate},
                  {P, "FG_EXPOSURE", v.exposureLeft}}});
  }
  // An exposure of k us that a set takes at 1e6/k Hz: at the period of the
  // rate's round trip where that lies a last bit below the rate (k = 20 to
  // 640, 5120), which the exposure's set checks against, or below the period
  // of the rate the file holds (210, 220).  Into an object whose times let
  // the file's rate run (1000 Hz, 10 us), the rate is taken first, then the
  // exposure, as their sets take them.  Into a fresh object the rate is
  // refused beside the 4000 us the switch leaves, and the exposure taken at
  // 8 Hz; a rate the exposure lets run as set is taken beside it (210, 220),
  // and one the 4000 us let run is taken first (5120).
  struct ExposureAt {
    int k;
    const char* exposure;
    const char* rate;       // into the object at 1000 Hz
    const char* freshRate;  // into a fresh object
    const char* what;
    const char* whatFresh;
  };
  const std::vector<ExposureAt> exposures = {
      {20, "20", "49999.99999999999", "8.000000000000002", "a legacy exposure at the period of its rate's round trip",
       "a legacy exposure at the period of its rate's round trip, into a fresh object"},
      {40, "40", "24999.999999999996", "8.000000000000002", "a legacy exposure of 40 us at its round trip's period",
       "a legacy exposure of 40 us at its round trip's period, into a fresh object"},
      {80, "80", "12499.999999999998", "8.000000000000002", "a legacy exposure of 80 us at its round trip's period",
       "a legacy exposure of 80 us at its round trip's period, into a fresh object"},
      {160, "160", "6249.999999999999", "8.000000000000002", "a legacy exposure of 160 us at its round trip's period",
       "a legacy exposure of 160 us at its round trip's period, into a fresh object"},
      {320, "320", "3124.9999999999995", "8.000000000000002", "a legacy exposure of 320 us at its round trip's period",
       "a legacy exposure of 320 us at its round trip's period, into a fresh object"},
      {640, "640", "1562.4999999999998", "8.000000000000002", "a legacy exposure of 640 us at its round trip's period",
       "a legacy exposure of 640 us at its round trip's period, into a fresh object"},
      {5120, "5120", "195.31249999999997", "195.31249999999997",
       "a legacy exposure of 5120 us at its round trip's period",
       "a legacy exposure of 5120 us at its round trip's period, into a fresh object"},
      {210, "210", "4761.9047619", "4761.9047619", "a legacy exposure of 210 us below its rate's period",
       "a legacy exposure of 210 us below its rate's period, into a fresh object"},
      {220, "220", "4545.454545449999", "4545.454545449999", "a legacy exposure of 220 us below its rate's period",
       "a legacy exposure of 220 us below its rate's period, into a fresh object"},
  };
  for (const ExposureAt& a : exposures)
    for (const bool fresh : {false, true})
      r.push_back({fresh ? a.whatFresh : a.what,
                   {{{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_EXPOSURE, 10}, {P, FG_TRIGGER_FRAMESPERSECOND, 1e6 / a.k},
                      {P, FG_EXPOSURE, static_cast<double>(a.k)}},
                     {}}},
                   fresh ? std::vector<Step>{}
                         : std::vector<Step>{set(P, FG_TRIGGER_LEGACY_MODE, 1), set(P, FG_EXPOSURE, 10),
                                             set(P, FG_TRIGGER_FRAMESPERSECOND, 1000)},
                   {{P, "FG_TRIGGER_FRAMESPERSECOND", fresh ? a.freshRate : a.rate}, {P, "FG_EXPOSURE", a.exposure}}});
  // The same file into objects whose exposure or exsync delay do not let
  // 50000 Hz run.  Beside a delay the file replaces (0 us for 30 us) the
  // rate still runs before the exposure maps, and the exposure is taken as
  // into the object at 10 us; beside an exposure of 30 us the rate is
  // refused, and the exposure and a delay edited to 100 us are taken at the
  // object's 1000 Hz.
  const std::vector<RoleSet> atTwenty = {{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_EXPOSURE, 10},
                                         {P, FG_TRIGGER_FRAMESPERSECOND, 50000}, {P, FG_EXPOSURE, 20}};
  r.push_back({"a legacy exposure at the period of its rate's round trip beside a delay the file replaces",
               {{atTwenty, {}}},
               {set(P, FG_TRIGGER_LEGACY_MODE, 1), set(P, FG_EXPOSURE, 10), set(P, FG_TRIGGER_FRAMESPERSECOND, 1000),
                set(P, FG_EXSYNCDELAY, 30)},
               {{P, "FG_TRIGGER_FRAMESPERSECOND", "49999.99999999999"}, {P, "FG_EXPOSURE", "20"},
                {P, "FG_EXSYNCDELAY", "0"}}});
  r.push_back({"a legacy exposure at the period of its rate's round trip beside an exposure past it",
               {{atTwenty, {{P, "FG_EXSYNCDELAY", "100"}}}},
               {set(P, FG_TRIGGER_LEGACY_MODE, 1), set(P, FG_EXPOSURE, 30), set(P, FG_TRIGGER_FRAMESPERSECOND, 1000)},
               {{P, "FG_TRIGGER_FRAMESPERSECOND", "1000"}, {P, "FG_EXPOSURE", "20"}, {P, "FG_EXSYNCDELAY", "100"}}});
  // A rate edited a last bit below 1000 Hz, whose round trip is 1000 Hz,
  // beside an exposure edited to 1000 us (its widths with it): the rate's
  // set takes it, the exposure's refuses it at the period of that round
  // trip.  Into an object whose times let the rate run, the rate is taken
  // first and the exposure refused; where they do not (an exposure of 2000
  // us, a fresh object), the rate is taken beside the exposure.
  const FileOf belowThousand{
      {{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_EXPOSURE, 10}},
      {{P, "FG_TRIGGER_FRAMESPERSECOND", "999.9999999999999"}, {P, "FG_EXPOSURE", "1000"},
       {P, "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "1000"}, {P, "FG_TRIGGER_PULSEFORMGEN1_WIDTH", "1000"},
       {P, "FG_TRIGGER_PULSEFORMGEN2_WIDTH", "1000"}, {P, "FG_TRIGGER_PULSEFORMGEN3_WIDTH", "1000"}}};
  r.push_back({"a legacy exposure at the period of a rate's round trip a last bit above it",
               {belowThousand},
               {set(P, FG_TRIGGER_LEGACY_MODE, 1), set(P, FG_EXPOSURE, 10), set(P, FG_TRIGGER_FRAMESPERSECOND, 1)},
               {{P, "FG_TRIGGER_FRAMESPERSECOND", "1000"}, {P, "FG_EXPOSURE", "10"},
                {P, "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "10"}}});
  r.push_back({"a legacy exposure at the period of a rate's round trip a last bit above it, beside a long exposure",
               {belowThousand},
               {set(P, FG_TRIGGER_LEGACY_MODE, 1), set(P, FG_EXPOSURE, 2000), set(P, FG_TRIGGER_FRAMESPERSECOND, 1)},
               {{P, "FG_TRIGGER_FRAMESPERSECOND", "1000"}, {P, "FG_EXPOSURE", "1000"},
                {P, "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "1000"}}});
  r.push_back({"a legacy exposure at the period of a rate's round trip a last bit above it, into a fresh object",
               {belowThousand},
               {},
               {{P, "FG_TRIGGER_FRAMESPERSECOND", "1000"}, {P, "FG_EXPOSURE", "1000"},
                {P, "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "1000"}}});
  // A digital output (each bit holds output 3 of one camera at its level)
  // beside a port the load brings to rest with output 3 at a select idling
  // low (GND) or high (Vcc).  Where no port is in the legacy interface after
  // the load, that output rests at its select's level as in a fresh object,
  // whichever digital output held it: one a port set before it left the
  // legacy interface, or one of a port the file takes out of it (its switch
  // runs before the resting port's values).  Where a bit equals the select's
  // level, nothing changes there.  The load writes the output at no other
  // level on the way.
  struct Select3 {
    int select;
    const char* level;
  };
  const Select3 selects[] = {{4, "0"}, {5, "1"}};
  const auto output3 = [](Role role, const char* level) -> Line {
    return {role, "TriggerOutput_Select3_Polarity_Invert", level};
  };
  const auto resting = [](Role role, int select) -> std::vector<RoleSet> {
    return {{role, FG_AREATRIGGERMODE, 4}, {role, FG_TRIGGERSTATE, 1}, {role, FG_TRIGGEROUT_SELECT3, 1.0 * select}};
  };
  const auto named = [](const char* what, int digitalOutput, int select) {
    return std::string(what) + " (digital output " + std::to_string(digitalOutput) + ", select " +
           std::to_string(select) + ")";
  };
  for (const Select3& s : selects)
    for (int d = 0; d < 4; ++d) {
      r.push_back({named("a digital output's level left by a port no longer legacy", d, s.select),
                   {{resting(O, s.select), {}}},
                   {set(P, FG_TRIGGER_LEGACY_MODE, 1), set(P, FG_DIGIO_OUTPUT, d), set(P, FG_TRIGGER_LEGACY_MODE, 0)},
                   {{O, "TriggerOutput_Select3_Select_Select", "5"}, output3(O, s.level)},
                   -1,
                   {output3(O, s.level)}});
      r.push_back({named("a digital output's level of a port the file takes out of the legacy interface", d, s.select),
                   {{resting(P, s.select), {}}},
                   {set(O, FG_TRIGGER_LEGACY_MODE, 1), set(O, FG_DIGIO_OUTPUT, d)},
                   {{P, "TriggerOutput_Select3_Select_Select", "5"}, output3(P, s.level)},
                   -1,
                   {output3(P, s.level)}});
    }
  // The same where the other port is in the legacy interface after the
  // load, the file's digital output at both bits' level `e`, the object's
  // at the other level, against a select idling at the other level too:
  // output 3 takes the file's digital-output level, written after the
  // resting port's values where that port is loaded first, kept at rest
  // where it is loaded last, and passes through no other level (a line the
  // digital output holds is not rested at its select while a port is in the
  // legacy interface).  Once the digital output held it before the load
  // (the object's other port legacy), once one of a port no longer legacy.
  for (const Select3& s : selects) {
    const int e = s.select == 4 ? 3 : 0;
    const char* level = e == 3 ? "1" : "0";
    std::vector<RoleSet> file = resting(P, s.select);
    file.push_back({O, FG_TRIGGER_LEGACY_MODE, 1});
    file.push_back({O, FG_DIGIO_OUTPUT, 1.0 * e});
    r.push_back({named("a digital output's level of a port still legacy after the load", e, s.select),
                 {{file, {}}},
                 {set(O, FG_TRIGGER_LEGACY_MODE, 1), set(O, FG_DIGIO_OUTPUT, 3 - e)},
                 {output3(P, level)},
                 -1,
                 {output3(P, level)}});
    file = resting(O, s.select);
    file.push_back({P, FG_TRIGGER_LEGACY_MODE, 1});
    file.push_back({P, FG_DIGIO_OUTPUT, 1.0 * e});
    r.push_back({named("a digital output's level beside a port the file takes into the legacy interface", e, s.select),
                 {{file, {}}},
                 {set(P, FG_TRIGGER_LEGACY_MODE, 1), set(P, FG_DIGIO_OUTPUT, 3 - e), set(P, FG_TRIGGER_LEGACY_MODE, 0)},
                 {output3(O, level)},
                 -1,
                 {output3(O, level)}});
  }
  // The object's own file: the object set its port to rest after the other
  // port left the legacy interface, and saves what a fresh object saves.  The
  // port rests in the file's mode before the load and after it, so output 3
  // keeps the digital output's level `d` (both bits), where a fresh object's
  // load rests it at the select's.
  for (const Select3& s : selects) {
    const int d = s.select == 4 ? 3 : 0;
    const char* level = d == 3 ? "1" : "0";
    r.push_back({named("a digital output's level left by a port no longer legacy, the object's own file", d, s.select),
                 {{resting(O, s.select), {}}},
                 {set(P, FG_TRIGGER_LEGACY_MODE, 1), set(P, FG_DIGIO_OUTPUT, d), set(P, FG_TRIGGER_LEGACY_MODE, 0),
                  set(O, FG_AREATRIGGERMODE, 4), set(O, FG_TRIGGERSTATE, 1), set(O, FG_TRIGGEROUT_SELECT3, s.select)},
                 {output3(O, level)},
                 -1,
                 {output3(O, level)}});
  }
  return r;
}

int portOf(Role r, int p) { return r == P ? p : 1 - p; }

// Whether a design path is a camera's trigger value, by the end of its path.
bool isTriggerValue(const std::string& path, int camera, const std::string& tail) {
  const std::string end = "_Trigger_TriggerCam" + std::to_string(camera) + "_" + tail;
  return path.rfind("Device1_Process", 0) == 0 && path.size() > end.size() &&
         path.compare(path.size() - end.size(), end.size(), end) == 0;
}

// A design value of a camera's trigger system, by the end of its path.
std::string triggerValue(const Held& h, int camera, const std::string& tail) {
  for (const auto& [path, value] : h.hardware)
    if (isTriggerValue(path, camera, tail)) return describe(value);
  return "(no such design value)";
}

TEST_P(ConfigSuite, EveryLoadOfAFileLeavesWhatTheFirstLeft) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "no legacy trigger interface";
  const int cameras = applet().ports;
  frametest::TempDir dir;
  for (const LoadAgain& c : rows()) {
    bool offered = true, bothPorts = false;
    auto note = [&](Role role, int id) {
      offered = offered && (id == 0 || row(id) != nullptr);
      bothPorts = bothPorts || role == O;
    };
    for (const FileOf& f : c.files)
      for (const RoleSet& s : f.sets) note(s.role, s.id);
    for (const Step& s : c.object)
      if (s.load < 0) note(s.set.role, s.set.id);
    for (const FileOf& f : c.files)
      for (const RoleEdit& e : f.edits) bothPorts = bothPorts || e.role == O;
    for (const Line& l : c.first) bothPorts = bothPorts || l.role == O;
    if (!offered || (bothPorts && cameras < 2)) continue;
    for (int p = 0; p < (cameras < 2 ? 1 : 2); ++p) {
      if (c.onlyPort >= 0 && p != c.onlyPort) continue;
      SCOPED_TRACE(c.what + ", port " + std::to_string(p));
      // The files.
      std::vector<std::string> paths;
      for (size_t n = 0; n < c.files.size(); ++n) {
        const FileOf& f = c.files[n];
        paths.push_back(dir.file("file" + std::to_string(n) + ".qcf"));
        boardsim::clearLog();
        void** saving = open();
        ASSERT_NE(nullptr, *saving);
        for (const RoleSet& s : f.sets)
          ASSERT_EQ(0, setNumber(saving, s.id, s.value, portOf(s.role, p)))
              << "file " << n << ": set " << s.id << " " << s.value;
        ASSERT_EQ(0, x().Fg_saveConfig(saving, paths.back().c_str()));
        x().Fg_FreeGrabber(saving);
        *saving = nullptr;
        for (const Role role : {P, O}) {
          KeyEdits edits;
          for (const RoleEdit& e : f.edits)
            if (e.role == role) edits.emplace_back(e.key, e.value);
          if (!edits.empty()) {
            ASSERT_NO_FATAL_FAILURE(editConfigFile(paths.back(), portOf(role, p), edits));
          }
        }
      }
      // The object, through its history.
      boardsim::clearLog();
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      for (const Step& s : c.object) {
        if (s.load >= 0) {
          ASSERT_EQ(0, x().Fg_loadConfig(cell, paths[static_cast<size_t>(s.load)].c_str())) << "file " << s.load;
        } else {
          ASSERT_EQ(0, setNumber(cell, s.set.id, s.set.value, portOf(s.set.role, p)))
              << "set " << s.set.id << " " << s.set.value;
        }
      }
      // Three loads of the last file.
      Held first;
      for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE("load " + std::to_string(n + 1));
        const size_t logged = boardsim::logSize();
        ASSERT_EQ(0, x().Fg_loadConfig(cell, paths.back().c_str()));
        const Held now = holding(x(), cell, applet());
        if (n == 0) {
          first = now;
          const std::vector<boardsim::LogEntry> log = boardsim::log();
          for (const Line& l : c.written)
            for (size_t e = logged; e < log.size(); ++e)
              if (log[e].op == boardsim::Op::DesignSet && isTriggerValue(log[e].path, portOf(l.role, p), l.key)) {
                EXPECT_EQ(l.value, describe(log[e].value))
                    << l.key << " of port " << portOf(l.role, p) << ", write " << e - logged << " of the load";
              }
          for (const Line& l : c.first) {
            const int port = portOf(l.role, p);
            const std::string key = l.key;
            EXPECT_EQ(l.value, key.rfind("FG_", 0) == 0 ? now.value(port, key) : triggerValue(now, port, key))
                << key << " of port " << port;
          }
        } else {
          EXPECT_EQ("", heldDifferences(first, now)) << "the first load / this load";
        }
      }
      x().Fg_FreeGrabber(cell);
      *cell = nullptr;
    }
  }
}

}  // namespace
}  // namespace applettest
