// The levels a configuration load leaves on the trigger outputs, which no
// getter shows but a camera sees.  An output at rest (its port asynchronously
// stopped) carries the constant-level source, and its polarity flag alone
// sets its level: high for a select that idles high (Vcc and the inverted
// sources), low for the others.  After a load:
//   - a line the load brings to rest idles at the file's select;
//   - where the load refuses the file's trigger group, every line is as it
//     was before the load (switched on or off, at its source and level);
//   - a line resting before the load and after it keeps the level it had (a
//     select set while it rests is only stored);
//   - a line whose level the digital output (legacy interface) set last holds
//     the file's digital-output level.
// Each file is loaded into a fresh object, into an object of its own (one
// already resting in the file's mode, or one holding the file's legacy
// values) and into the object that saved it, and each line is compared with
// that level itself.
#include <optional>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace applettest {
namespace {

using namespace qx;

constexpr uint64_t kConstantLevel = 5;

// The selects that idle high: Vcc and the inverted sources.
bool idlesHigh(int32_t select) {
  switch (select) {
    case 5: case 6: case 7: case 8: case 9: case 11: return true;
    default: return false;
  }
}

// The source a select routes to a running line: pulse-form generators 0-3,
// the constant level (GND and Vcc), the input bypass.
uint64_t sourceOf(int32_t select) {
  static const uint64_t kSources[12] = {0, 1, 2, 3, 5, 5, 0, 1, 2, 3, 4, 4};
  return select >= 0 && select < 12 ? kSources[select] : 99;
}

struct LineSet {
  int id;
  double value;
  int port = -1;  // -1: the case's port
};

// An object a file is loaded into, reached by sets from a fresh object (or,
// with `loadedFrom`, by a load of the file another object saved after those
// sets).  `restingBefore`: its lines rest in the file's mode already, so the
// load leaves their levels; otherwise the load brings them to rest.
struct Into {
  const char* what;
  std::vector<LineSet> sets;
  bool restingBefore;
  bool loadedFrom = false;
};

struct LinesCase {
  const char* what;
  int port;                      // the port whose outputs rest (-1: the last)
  std::vector<LineSet> saving;   // sets of the saving object
  // Key lines replaced in the port's section of the saved file.
  KeyEdits edits = {};
  bool refused = false;  // the edits refuse the trigger group: the selects stay
  int digitalOutput = -1;  // the file's FG_DIGIO_OUTPUT of `digioPort`, where it drives lines
  int digioPort = -1;
  std::vector<Into> into = {};
  bool twoCameras = false;  // only where the applet has two camera ports
  // The port runs in the new interface, and its output 3 select is written
  // after the other port's digital output (ports load in turn).
  bool selectOverDigitalOutput = false;
  // The port's lines run: only those the digital output drives rest.
  bool running = false;
  int loads = 1;  // the file loaded so many times into each object, each load judged
  // The port stops in Sync Stop with its outputs switched on: each runs at
  // its select's source (the selects write in Sync Stop).
  bool atSelects = false;
};

// Objects whose camera runs in an area trigger mode the file's port does not
// hold: the load's mode change switches its outputs on from their selects,
// over the other port's digital output, before its state brings them to rest.
std::vector<Into> runningInOtherModes(int camera) {
  return {{"an object whose camera runs in external trigger mode",
           {{FG_AREATRIGGERMODE, ATM_EXTERNAL, camera}, {FG_TRIGGERSTATE, TS_ACTIVE, camera}}, false},
          {"an object whose camera runs in software trigger mode",
           {{FG_AREATRIGGERMODE, ATM_SOFTWARE, camera}, {FG_TRIGGERSTATE, TS_ACTIVE, camera}}, false}};
}

// Trigger-output selects 0-3 at both idle levels, and the same outputs with
// other selects, for an object resting before the load.
const std::vector<LineSet> kMixedSelects = {{FG_TRIGGEROUT_SELECT0, 0}, {FG_TRIGGEROUT_SELECT1, 7},
                                            {FG_TRIGGEROUT_SELECT2, 4}, {FG_TRIGGEROUT_SELECT3, 11}};
const std::vector<LineSet> kOtherSelectsResting = {
    {FG_TRIGGEROUT_SELECT0, 6}, {FG_TRIGGEROUT_SELECT1, 0}, {FG_TRIGGEROUT_SELECT2, 5},
    {FG_TRIGGEROUT_SELECT3, 2}, {FG_TRIGGERSTATE, TS_ASYNC_STOP}};
const Into kRestingWithOtherSelects = {"an object resting in generator mode at other levels",
                                       kOtherSelectsResting, true};
// The same state reached by a load, which brought the lines to rest.
const Into kRestedByALoad = {"an object a load of a file with other selects brought to rest",
                             kOtherSelectsResting, true, true};

std::vector<LinesCase> linesCases() {
  std::vector<LinesCase> cases;
  for (int port : {-1, 0}) {
    LinesCase c{"outputs resting at selects of both levels", port, kMixedSelects};
    c.saving.push_back({FG_TRIGGERSTATE, TS_ASYNC_STOP});
    c.into = {kRestingWithOtherSelects, kRestedByALoad};
    cases.push_back(c);
  }
  {
    // The other port's digital output held camera 1's output 3 until port 1
    // set its select: a load that brings port 1 to rest rests it at the
    // file's select, low, not at the digital output's high.
    LinesCase c{"camera 1 resting at select 0 of output 3", 1,
                {{FG_TRIGGEROUT_SELECT3, 0, 1}, {FG_TRIGGERSTATE, TS_ASYNC_STOP, 1}}};
    c.into = {{"an object whose output 3 of camera 1 a select took from camera 0's digital output",
               {{FG_TRIGGER_LEGACY_MODE, 1, 0}, {FG_DIGIO_OUTPUT, 2, 0}, {FG_TRIGGEROUT_SELECT3, 11, 1}},
               false}};
    c.twoCameras = true;
    cases.push_back(c);
  }
  {
    LinesCase c{"selects set again while the outputs rest", -1,
                {{FG_TRIGGEROUT_SELECT0, 6}, {FG_TRIGGEROUT_SELECT1, 1},
                 {FG_TRIGGERSTATE, TS_ASYNC_STOP}, {FG_TRIGGEROUT_SELECT0, 2},
                 {FG_TRIGGEROUT_SELECT1, 9}}};
    c.into = {kRestingWithOtherSelects};
    cases.push_back(c);
  }
  for (const char* select : {"0", "12"}) {
    LinesCase c{"a refused group: a select or a divider phase out of range", -1,
                {{FG_TRIGGERSTATE, TS_ASYNC_STOP}}};
    c.edits = {{"FG_TRIGGEROUT_SELECT0", select}};
    if (select[0] == '0') c.edits.push_back({"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", "5"});
    c.refused = true;
    c.into = {{"an object resting in generator mode", {{FG_TRIGGERSTATE, TS_ASYNC_STOP}}, true}};
    cases.push_back(c);
  }
  for (int d : {1, 2}) {
    // A legacy port running with its digital output set, the file's trigger
    // state edited: the trigger mode's mapping starts the port again, its
    // switch-on writes every output, and the digital output, written last,
    // leaves its lines at its level.
    LinesCase c{"legacy, running, the digital output set, the trigger state edited", -1,
                {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_DIGIO_OUTPUT, static_cast<double>(d)}}};
    c.edits = {{"FG_TRIGGERSTATE", "1"}};
    c.digitalOutput = d;
    c.running = true;
    cases.push_back(c);
  }
  for (int d : {1, 2}) {
    // A refused group of camera 1's file resting it, in an object whose
    // camera 1 runs while port 0's digital output holds its output 3: output
    // 3 keeps the digital output's level, the other lines are as before.
    LinesCase c{"a refused group resting camera 1, its output 3 held by port 0's digital output", 1,
                {{FG_TRIGGER_LEGACY_MODE, 1, 0}, {FG_DIGIO_OUTPUT, static_cast<double>(d), 0},
                 {FG_TRIGGERSTATE, TS_ASYNC_STOP, 1}}};
    c.edits = {{"FG_TRIGGEROUT_SELECT0", "12"}};
    c.refused = true;
    c.digitalOutput = d;
    c.digioPort = 0;
    c.twoCameras = true;
    c.into = {{"an object whose camera 1 runs",
               {{FG_TRIGGER_LEGACY_MODE, 1, 0}, {FG_DIGIO_OUTPUT, static_cast<double>(d), 0},
                {FG_TRIGGERSTATE, TS_ACTIVE, 1}},
               false}};
    cases.push_back(c);
  }
  for (const char* select : {"12", "99"}) {
    // A legacy port brought to rest by its free run, an output select
    // edited out of its table: the select goes back alone, and its output
    // rests at the idle level of the select the port keeps.
    LinesCase c{"legacy free run after grabber control, an output select out of its table", -1,
                {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_EXPOSURE, 1000},
                 {FG_TRIGGERMODE, 0}}};
    c.edits = {{"FG_TRIGGEROUT_SELECT2", select}};
    cases.push_back(c);
  }
  {
    // A running file whose group is refused, into an object at rest: the
    // start the load began routes no line of the resting port.
    LinesCase c{"a running file's refused group", -1,
                {{FG_TRIGGEROUT_SELECT0, 3}, {FG_TRIGGERSTATE, TS_ACTIVE}}};
    c.edits = {{"FG_TRIGGEROUT_SELECT1", "12"}};
    c.refused = true;
    c.into = {{"an object resting at another select",
               {{FG_TRIGGEROUT_SELECT0, 4}, {FG_TRIGGERSTATE, TS_ASYNC_STOP}}, true}};
    cases.push_back(c);
  }
  {
    // A legacy port in free run, in Sync Stop, its area trigger mode edited
    // to the synchronized one beside the queue on, at a rate the switch's
    // widths do not let run: the mode is refused until the exposure maps,
    // and a later round takes it, which switches the outputs off; their
    // selects follow it as they do in the file, so every load, the first as
    // the second, leaves them switched on at their selects.  (A port without
    // that mode refuses it.)
    LinesCase c{"free run with the synchronized area trigger mode and the queue on edited", -1,
                {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 1000}, {FG_TRIGGER_FRAMESPERSECOND, 999.984000256}}};
    c.edits = {{"FG_AREATRIGGERMODE", "3"}, {"FG_TRIGGERQUEUE_MODE", "1"}};
    c.atSelects = true;
    c.loads = 2;
    cases.push_back(c);
  }
  {
    // Sync Stop reached through Async Stop keeps the outputs off: a refused
    // group of its own file leaves them off, although the selects put back
    // are written in Sync Stop.
    LinesCase c{"a refused group in Sync Stop with the outputs off", -1,
                {{FG_TRIGGERSTATE, TS_ASYNC_STOP}, {FG_TRIGGERSTATE, TS_SYNC_STOP}}};
    c.edits = {{"FG_TRIGGEROUT_SELECT0", "12"}};
    c.refused = true;
    cases.push_back(c);
  }
  // Output 3 of the two cameras, which both ports' digital outputs drive: a
  // load writes each legacy port's digital output, port 0's before port 1's,
  // also where it was never set since the switch (its value 3), whatever
  // the saving object's lines show.
  {
    LinesCase c{"camera 0 running, camera 1 in the legacy interface, its digital output never set", 0,
                {{FG_TRIGGEROUT_SELECT3, 0, 0}, {FG_TRIGGER_LEGACY_MODE, 1, 1}}};
    c.digitalOutput = 3;
    c.digioPort = 1;
    c.running = true;
    c.twoCameras = true;
    cases.push_back(c);
  }
  {
    LinesCase c{"camera 1 resting at select 0, camera 0 in the legacy interface, its digital output never set",
                1,
                {{FG_TRIGGEROUT_SELECT3, 0, 1}, {FG_TRIGGERSTATE, TS_ASYNC_STOP, 1},
                 {FG_TRIGGER_LEGACY_MODE, 1, 0}}};
    c.digitalOutput = 3;
    c.digioPort = 0;
    c.twoCameras = true;
    c.into = runningInOtherModes(1);
    c.loads = 3;
    cases.push_back(c);
  }
  {
    LinesCase c{"both ports legacy, camera 0's digital output set last", 1,
                {{FG_TRIGGER_LEGACY_MODE, 1, 1}, {FG_DIGIO_OUTPUT, 2, 1}, {FG_TRIGGER_LEGACY_MODE, 1, 0},
                 {FG_DIGIO_OUTPUT, 1, 0}}};
    c.digitalOutput = 2;  // port 1's, loaded last
    c.digioPort = 1;
    c.running = true;
    c.twoCameras = true;
    cases.push_back(c);
  }
  {
    // Port 1's switch back writes its output 3 (Vcc) after port 0's digital
    // output, and the line rests there; a load writes port 0's level.
    LinesCase c{"camera 1 back from the legacy interface, resting after camera 0's digital output", 1,
                {{FG_TRIGGER_LEGACY_MODE, 1, 1}, {FG_TRIGGER_LEGACY_MODE, 1, 0}, {FG_DIGIO_OUTPUT, 1, 0},
                 {FG_TRIGGER_LEGACY_MODE, 0, 1}, {FG_TRIGGERSTATE, TS_ASYNC_STOP, 1}}};
    c.digitalOutput = 1;
    c.digioPort = 0;
    c.twoCameras = true;
    cases.push_back(c);
  }
  for (int d = 0; d <= 3; ++d) {
    // Port 1 rests; port 0's digital output drives output 3 of both cameras.
    LinesCase two{"camera 1 resting, camera 0's digital output", 1,
                  {{FG_TRIGGERSTATE, TS_ASYNC_STOP, 1}, {FG_TRIGGER_LEGACY_MODE, 1, 0},
                   {FG_DIGIO_OUTPUT, static_cast<double>(d), 0}}};
    two.digitalOutput = d;
    two.digioPort = 0;
    two.into = {{"an object whose camera 1 rests", {{FG_TRIGGERSTATE, TS_ASYNC_STOP, 1}}, true}};
    for (const Into& running : runningInOtherModes(1)) two.into.push_back(running);
    two.twoCameras = true;
    two.loads = 3;
    cases.push_back(two);
    // The same with the ports' parts swapped: port 1's digital output is
    // written after port 0 rests, over the level of its select.
    LinesCase mirrored{"camera 0 resting, camera 1's digital output", 0,
                       {{FG_TRIGGERSTATE, TS_ASYNC_STOP, 0}, {FG_TRIGGER_LEGACY_MODE, 1, 1},
                        {FG_DIGIO_OUTPUT, static_cast<double>(d), 1}}};
    mirrored.digitalOutput = d;
    mirrored.digioPort = 1;
    mirrored.into = runningInOtherModes(0);
    mirrored.twoCameras = true;
    mirrored.loads = 3;
    cases.push_back(mirrored);
    // The legacy interface brought to rest after async trigger, its digital
    // output set there; loaded also where the port holds every legacy value
    // of the file but rests in no mode (nothing is mapped anew).
    LinesCase legacy{"legacy, free run after async trigger, the digital output set", -1,
                     {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 2}, {FG_TRIGGERMODE, 0},
                      {FG_DIGIO_OUTPUT, static_cast<double>(d)}}};
    legacy.digitalOutput = d;
    legacy.into = {{"an object holding the file's legacy values",
                    {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_DIGIO_OUTPUT, static_cast<double>(d)}},
                    false},
                   {"an object resting in the file's mode, its digital output not set",
                    {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 2}, {FG_TRIGGERMODE, 0}},
                    true}};
    cases.push_back(legacy);
    // Port 0's digital output, port 1 running: port 1's select of output 3
    // comes after it in the file, so the load leaves the select in force.
    LinesCase running{"camera 0's digital output, camera 1 running", 1,
                      {{FG_TRIGGERSTATE, TS_ACTIVE, 1}, {FG_TRIGGEROUT_SELECT3, d == 1 ? 6.0 : 0.0, 1},
                       {FG_TRIGGER_LEGACY_MODE, 1, 0}, {FG_DIGIO_OUTPUT, static_cast<double>(d), 0}}};
    running.digitalOutput = d;
    running.digioPort = 0;
    running.twoCameras = true;
    running.selectOverDigitalOutput = true;
    cases.push_back(running);
  }
  return cases;
}

// A line's source select and polarity flag as a read answers them now.
struct Level {
  std::optional<boardsim::Value> source, invert;
};

class OutputLines {
 public:
  explicit OutputLines(const AppletRecord& applet) {
    for (int camera = 0; camera < 2; ++camera) {
      for (const char* kind : {"_TriggerOutput_Select", "_CameraControl_Select"}) {
        for (int line = 0; line < kMaxTriggerOutputs; ++line) {
          const std::string tail = "TriggerCam" + std::to_string(camera) + kind + std::to_string(line) + "_";
          std::string source, invert;
          for (const DesignPath& p : applet.designPaths()) {
            if (p.path == nullptr) continue;
            const std::string path = p.path;
            if (path.size() > tail.size() + 13 && path.find(tail) != std::string::npos) {
              if (path.compare(path.size() - 13, 13, "Select_Select") == 0) source = path;
              if (path.compare(path.size() - 15, 15, "Polarity_Invert") == 0) invert = path;
            }
          }
          if (source.empty() || invert.empty()) break;
          (kind[1] == 'T' ? paths_ : ccPaths_)[camera].push_back({source, invert});
        }
      }
    }
  }

  int outputs(int camera) const { return static_cast<int>(paths_[camera].size()); }
  int cameraControlLines(int camera) const { return static_cast<int>(ccPaths_[camera].size()); }

  Level level(int camera, int line) const { return read(paths_[camera][static_cast<size_t>(line)]); }
  Level cameraControlLevel(int camera, int line) const { return read(ccPaths_[camera][static_cast<size_t>(line)]); }

  // The lines the digital output drives, a bit each: output 3 of both
  // cameras, or of a single camera outputs 3 and 7.
  std::vector<std::pair<int, int>> digitalOutputLines() const {
    if (outputs(1) > 0) return {{0, 3}, {1, 3}};
    return {{0, 3}, {0, outputs(0) - 1}};
  }

 private:
  static Level read(const std::pair<std::string, std::string>& p) {
    return {boardsim::currentValue(p.first), boardsim::currentValue(p.second)};
  }
  std::vector<std::pair<std::string, std::string>> paths_[2], ccPaths_[2];
};

int outSelect(int line) {
  return line < 4 ? FG_TRIGGEROUT_SELECT0 + line : FG_TRIGGEROUT_SELECT4 + (line - 4);
}

std::string shown(const std::optional<boardsim::Value>& v) {
  return v ? describe(*v) : std::string("(none)");
}

TEST_P(ConfigSuite, ALoadRestsEachTriggerOutputAtItsIdleLevel) {
  if (row(FG_TRIGGERSTATE) == nullptr) GTEST_SKIP() << "no area trigger system";
  const OutputLines lines(applet());
  ASSERT_GT(lines.outputs(0), 3);
  frametest::TempDir dir;
  const std::string path = dir.file("lines.qcf"), first = dir.file("first.qcf");
  for (const LinesCase& c : linesCases()) {
    if (c.twoCameras && applet().ports < 2) continue;
    bool offered = true;
    for (const LineSet& s : c.saving) offered = offered && row(s.id) != nullptr;
    if (!offered) continue;
    if (c.port == 0 && applet().ports == 1) continue;  // the last port is port 0 already
    const int port = c.port < 0 ? lastPort() : c.port;
    const int digioPort = c.digioPort < 0 ? port : c.digioPort;
    auto reach = [&](void** cell, const std::vector<LineSet>& sets) {
      for (const LineSet& s : sets)
        ASSERT_EQ(0, setNumber(cell, s.id, s.value, s.port < 0 ? port : s.port))
            << row(s.id)->name << " " << s.value;
    };
    SCOPED_TRACE(std::string(c.what) + ", port " + std::to_string(port) +
                 (c.digitalOutput >= 0 ? ", digital output " + std::to_string(c.digitalOutput) : ""));

    void** saving = open();
    ASSERT_NE(nullptr, *saving);
    reach(saving, c.saving);
    if (HasFatalFailure()) return;
    ASSERT_EQ(0, x().Fg_saveConfig(saving, path.c_str()));
    ASSERT_NO_FATAL_FAILURE(editConfigFile(path, port, c.edits));
    std::vector<int32_t> fileSelects;
    for (int line = 0; line < lines.outputs(port); ++line) {
      int rc = 0;
      fileSelects.push_back(static_cast<int32_t>(getNumber(saving, outSelect(line), port, &rc)));
      ASSERT_EQ(0, rc);
    }
    std::vector<Into> targets = {{"a fresh object", {}, false}};
    targets.insert(targets.end(), c.into.begin(), c.into.end());
    targets.push_back({"the saving object", {}, true});
    for (const Into& target : targets) {
      SCOPED_TRACE(std::string("loaded into ") + target.what);
      const bool own = &target == &targets.back();
      // The board answers for the object started last that is still open.
      void** cell = saving;
      if (!own && target.loadedFrom) {
        void** other = open();
        ASSERT_NE(nullptr, *other);
        reach(other, target.sets);
        if (HasFatalFailure()) return;
        ASSERT_EQ(0, x().Fg_saveConfig(other, first.c_str()));
        x().Fg_FreeGrabber(other);
        *other = nullptr;
        cell = open();
        ASSERT_NE(nullptr, *cell);
        ASSERT_EQ(0, x().Fg_loadConfig(cell, first.c_str()));
      } else if (!own) {
        cell = open();
        ASSERT_NE(nullptr, *cell);
        reach(cell, target.sets);
        if (HasFatalFailure()) return;
      }
      std::vector<Level> before, ccBefore;
      std::vector<int32_t> held;
      for (int line = 0; line < lines.cameraControlLines(port); ++line)
        ccBefore.push_back(lines.cameraControlLevel(port, line));
      for (int line = 0; line < lines.outputs(port); ++line) {
        before.push_back(lines.level(port, line));
        int rc = 0;
        held.push_back(static_cast<int32_t>(getNumber(cell, outSelect(line), port, &rc)));
      }
      // Every load leaves what the first left.
      for (int load = 1; load <= c.loads; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
        std::vector<std::pair<int, int>> driven;
        if (c.digitalOutput >= 0) driven = lines.digitalOutputLines();
        auto drivenBit = [&](int camera, int line) {
          for (size_t bit = 0; bit < driven.size(); ++bit)
            if (driven[bit].first == camera && driven[bit].second == line) return static_cast<int>(bit);
          return -1;
        };
        for (int line = 0; line < lines.outputs(port); ++line) {
          const Level now = lines.level(port, line);
          std::optional<boardsim::Value> source = boardsim::Value::u(kConstantLevel);
          std::optional<boardsim::Value> invert;
          std::string why;
          const int bit = drivenBit(port, line);
          if (c.running && bit < 0) continue;
          if (c.atSelects) {
            const int32_t select = fileSelects[static_cast<size_t>(line)];
            source = boardsim::Value::u(sourceOf(select));
            invert = boardsim::Value::u(idlesHigh(select) ? 1 : 0);
            why = "switched on at its select " + std::to_string(select) + " in Sync Stop";
          } else if (c.selectOverDigitalOutput) {
            if (bit < 0) continue;  // running lines: not at rest
            const int32_t select = fileSelects[static_cast<size_t>(line)];
            source = boardsim::Value::u(sourceOf(select));
            invert = boardsim::Value::u(idlesHigh(select) ? 1 : 0);
            why = "its running select " + std::to_string(select) + ", written after the digital output";
          } else if (bit >= 0) {
            invert = boardsim::Value::u(static_cast<uint64_t>((c.digitalOutput >> bit) & 1));
            why = "the file's digital output";
          } else if (target.restingBefore || c.refused) {
            source = before[static_cast<size_t>(line)].source;
            invert = before[static_cast<size_t>(line)].invert;
            why = c.refused ? "as before the load, which refused the group" : "the level it rested at before";
          } else {
            const int32_t kept = fileSelects[static_cast<size_t>(line)];
            invert = boardsim::Value::u(idlesHigh(kept) ? 1 : 0);
            why = "the idle level of select " + std::to_string(kept);
          }
          EXPECT_TRUE(now.source == source && now.invert == invert)
              << "output " << line << " of camera " << port << ": source " << shown(now.source)
              << ", invert " << shown(now.invert) << "; expected " << shown(source) << ", "
              << shown(invert) << " (" << why << ")";
        }
        // Lines of the other camera that the digital output drives.
        for (size_t bit = 0; bit < driven.size(); ++bit) {
          if (driven[bit].first == port) continue;
          const Level now = lines.level(driven[bit].first, driven[bit].second);
          const uint64_t want = static_cast<uint64_t>((c.digitalOutput >> bit) & 1);
          EXPECT_TRUE(now.source == boardsim::Value::u(kConstantLevel) && now.invert == boardsim::Value::u(want))
              << "output " << driven[bit].second << " of camera " << driven[bit].first << " (driven by port "
              << digioPort << "'s digital output): source " << shown(now.source) << ", invert "
              << shown(now.invert) << "; expected 5, " << want;
        }
        if (c.refused) {
          int rc = 0;
          EXPECT_EQ(held[0], getNumber(cell, FG_TRIGGEROUT_SELECT0, port, &rc)) << "the select kept";
          // The camera-control lines too: each at the source and level it had.
          for (int line = 0; line < lines.cameraControlLines(port); ++line) {
            const Level now = lines.cameraControlLevel(port, line);
            const Level& was = ccBefore[static_cast<size_t>(line)];
            EXPECT_TRUE(now.source == was.source && now.invert == was.invert)
                << "camera-control line " << line << " of camera " << port << ": source " << shown(now.source)
                << ", invert " << shown(now.invert) << "; before the load " << shown(was.source) << ", "
                << shown(was.invert);
          }
        }
      }
      if (!own) {
        x().Fg_FreeGrabber(cell);
        *cell = nullptr;
      }
    }
    x().Fg_FreeGrabber(saving);
    *saving = nullptr;
  }
}

}  // namespace
}  // namespace applettest
