// A second load of a file leaves what the first left, whatever the object
// went through before: objects that loaded an edited file (holding values
// only a load gives them), that took a port through the legacy interface
// and back, or that hold one legacy time past the file's period.  Each row
// builds its files from fresh objects (sets, then key lines edited), brings
// an object through its history, and loads the last file three times: every
// load must leave what the first left (getters, design values, limits), and
// the first what the row names.  A row runs on every applet that offers its
// parameters, on each port in turn (`P`), the other camera port (`O`) where
// the applet has two.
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
  const char* what;
  std::vector<FileOf> files;  // the last is the one loaded three times
  std::vector<Step> object;
  std::vector<Line> first;
  int onlyPort = -1;  // the row's port is this one alone (-1: each in turn)
};

std::vector<LoadAgain> rows() {
  std::vector<LoadAgain> r;
  // A legacy port's divider only a load gives it (3), beside a phase the
  // file's divider of 1 refuses: the phase takes its divider back, and the
  // object's divider and phase stay.
  r.push_back({"a refused phase beside a divider a load left",
               {{{{P, FG_TRIGGER_LEGACY_MODE, 1}}, {{P, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "3"}}},
                {{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_TRIGGERMODE, 1}},
                 {{P, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", "2"}}}},
               {load(0)},
               {{P, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "3"}, {P, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", "0"}}});
  // The debounce both ports share, which port 1 holds from a load and port
  // 0's section writes anew: port 1's refused value goes back to what port
  // 1 held.
  r.push_back({"the shared debounce refused beside a debounce a load left",
               {{{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_TRIGGERMODE, 2}}, {{P, "FG_TRIGGERIN_DEBOUNCE", "1.5"}}},
                {{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_TRIGGERMODE, 4}}, {{P, "FG_TRIGGERIN_DEBOUNCE", "5"}}}},
               {load(0)},
               {{P, "FG_TRIGGERIN_DEBOUNCE", "1.488"}, {O, "FG_TRIGGERIN_DEBOUNCE", "1.488"}},
               1});
  // A width half a tick below the 8 Hz period, at it in whole ticks, beside
  // an edited trigger mode: the mode maps.
  r.push_back({"a width half a tick below the period beside an edited mode",
               {{{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_EXPOSURE, 40}},
                 {{P, "FG_TRIGGERMODE", "2"}, {P, "FG_TRIGGER_PULSEFORMGEN2_WIDTH", "124999.998"}}}},
               {},
               {{P, "FG_TRIGGERSTATE", "0"}, {P, "TriggerMode_SelectExternal_Select", "1"}}});
  // A switch value that is no number leaves a legacy port in the legacy
  // interface: the file's rate runs beside the times the load leaves.
  for (const char* value : {"", "abc"})
    r.push_back({"a switch value that is no number",
                 {{{{P, FG_TRIGGER_LEGACY_MODE, 1}, {P, FG_TRIGGER_LEGACY_MODE, 0},
                    {P, FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1412.145}, {P, FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 3},
                    {P, FG_TRIGGER_FRAMESPERSECOND, 333.335111121}},
                   {{P, "FG_TRIGGER_LEGACY_MODE", value}}}},
                 {set(P, FG_TRIGGER_LEGACY_MODE, 1), set(P, FG_EXPOSURE, 3000)},
                 {{P, "FG_TRIGGER_FRAMESPERSECOND", "333.335111121"}}});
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
  // A digital output a port set before it left the legacy interface: no
  // port is legacy after the load, which rests the other port's outputs at
  // their selects' idle levels (output 3 at Vcc), as in a fresh object.
  r.push_back({"a digital output's level left by a port no longer legacy",
               {{{{O, FG_AREATRIGGERMODE, 4}, {O, FG_TRIGGERSTATE, 1}}, {}}},
               {set(P, FG_TRIGGER_LEGACY_MODE, 1), set(P, FG_DIGIO_OUTPUT, 0), set(P, FG_TRIGGER_LEGACY_MODE, 0)},
               {{O, "TriggerOutput_Select3_Polarity_Invert", "1"}}});
  // The other port legacy with its digital output set, which the file takes
  // back to the new interface: the resting port's output 3 rests at its
  // select's level (GND).
  r.push_back({"a digital output's level of a port the file takes out of the legacy interface",
               {{{{P, FG_AREATRIGGERMODE, 4}, {P, FG_TRIGGERSTATE, 1}, {P, FG_TRIGGEROUT_SELECT3, 4}}, {}}},
               {set(O, FG_TRIGGER_LEGACY_MODE, 1), set(O, FG_DIGIO_OUTPUT, 1)},
               {{P, "TriggerOutput_Select3_Polarity_Invert", "0"}}});
  return r;
}

int portOf(Role r, int p) { return r == P ? p : 1 - p; }

// A design value of a camera's trigger system, by the end of its path.
std::string triggerValue(const Held& h, int camera, const std::string& tail) {
  const std::string end = "_Trigger_TriggerCam" + std::to_string(camera) + "_" + tail;
  for (const auto& [path, value] : h.hardware)
    if (path.rfind("Device1_Process", 0) == 0 && path.size() > end.size() &&
        path.compare(path.size() - end.size(), end.size(), end) == 0)
      return describe(value);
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
      SCOPED_TRACE(std::string(c.what) + ", port " + std::to_string(p));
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
        ASSERT_EQ(0, x().Fg_loadConfig(cell, paths.back().c_str()));
        const Held now = holding(x(), cell, applet());
        if (n == 0) {
          first = now;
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
