// The rules every applet's configuration save and load keep: complete files,
// a load checked before it changes anything, values no setter checks held to
// their description, the put-back values after the legacy switch, accesses
// that follow loaded values, texts the format carries back, sections only at
// line starts, whole-file replacement, the process locale left alone, and a
// load of the object's own file that leaves the board as it was.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <clocale>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "OpenWatch.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace applettest {
namespace {

using boardsim::Op;
using namespace qx;

// The file with the key line of a port's section replaced by `value`
// (nullptr: removed).  Fails the test when the key is not there.
std::string editKey(const std::string& text, int port, const std::string& key, const char* value) {
  bool found = false;
  std::string out = editConfigKey(text, port, key, value, &found);
  EXPECT_TRUE(found) << key << " port " << port;
  return out;
}

bool hasKey(const AppletRecord& record, int id) {
  for (const ConfigKey& k : record.configKeys())
    if (k.id == id && k.key != nullptr) return true;
  return false;
}

const ConfigKey* lastKey(const AppletRecord& record, int port) {
  const ConfigKey* last = nullptr;
  for (const ConfigKey& k : record.configKeys())
    if (k.key != nullptr && k.load != ConfigLoad::SaveOnly && (!k.port0Only || port == 0)) last = &k;
  return last;
}

size_t hardwareWrites() {
  return boardsim::log(Op::DesignSet).size() + boardsim::log(Op::HostSet).size() +
         boardsim::log(Op::RegisterWrite).size();
}

// A design read that fails makes the getter fail; the save writes the value
// the applet holds instead, so the file is complete and loads.
TEST_P(ConfigSuite, ASaveKeepsEveryKeyWhenTheDesignCannotBeRead) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string path = dir.file("unread.qcf");
  boardsim::failFunction("Fg_getParameterWithType", -77);
  boardsim::failFunction("Fg_getParameter", -77);
  const int rc = x().Fg_saveConfig(cell, path.c_str());
  boardsim::clearFailures();
  ASSERT_EQ(0, rc);
  const std::string text = frametest::readFile(path);
  for (const ConfigKey& k : applet().configKeys()) {
    // A status value saved only from its getter has nothing else to write.
    if (k.key == nullptr || k.load == ConfigLoad::SaveOnly) continue;
    for (int port = 0; port < (k.port0Only ? 1 : applet().ports); ++port) {
      const size_t section = text.find(sectionOf(port));
      ASSERT_NE(std::string::npos, section);
      EXPECT_NE(std::string::npos, text.find("\n" + std::string(k.key) + "=", section)) << k.key;
    }
  }
  void** fresh = open();
  EXPECT_EQ(0, x().Fg_loadConfig(fresh, path.c_str()));
}

// A file without one of its keys (also the trigger mode and state, which the
// read pass does not store) fails with -5000 and changes nothing; so does a
// whole file whose read fails before its end (a disk error is no end of the
// file, even where the part before it holds every key).
TEST_P(ConfigSuite, ALoadWithoutAKeyChangesNothing) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string path = dir.file("base.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  const std::string base = editKey(frametest::readFile(path), 0, "FG_WIDTH", "512");
  struct Missing {
    int port;
    std::string key;
    bool readFails = false;  // the whole file, its reads failing from its last ';' on
  };
  std::vector<Missing> missing = {{0, "FG_TIMEOUT"},
                                  {lastPort(), lastKey(applet(), lastPort())->key},
                                  {lastPort(), "(a read that fails in the last line)", true}};
  if (hasKey(applet(), FG_AREATRIGGERMODE)) missing.push_back({0, "FG_AREATRIGGERMODE"});
  if (hasKey(applet(), FG_TRIGGERSTATE)) missing.push_back({lastPort(), "FG_TRIGGERSTATE"});
  for (const Missing& m : missing) {
    SCOPED_TRACE(m.key + " port " + std::to_string(m.port));
    const std::string cut = dir.file("cut.qcf");
    frametest::writeFile(cut, m.readFails ? base : editKey(base, m.port, m.key, nullptr));
    std::unique_ptr<openwatch::ReadFault> fault;
    if (m.readFails) {
      fault = std::make_unique<openwatch::ReadFault>(cut, static_cast<off_t>(base.rfind(';')));
      ASSERT_TRUE(fault->armed());
    }
    boardsim::clearLog();
    EXPECT_EQ(-5000, x().Fg_loadConfig(cell, cut.c_str()));
    if (fault) {
      EXPECT_LT(0, fault->failures()) << "no read reached the failing part";
    }
    EXPECT_EQ(0u, hardwareWrites());
    int32_t width = 0;
    ASSERT_EQ(0, getInt(cell, FG_WIDTH, &width, 0));
    EXPECT_NE(512, width);
  }
}

// Values stored for another row's setter are checked against their own
// parameter's description when they are read; a refused one keeps its value
// while the rest of the file loads.
TEST_P(ConfigSuite, ReadValuesOutsideTheirDescriptionKeepTheirValues) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string path = dir.file("range.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  std::string text = editKey(frametest::readFile(path), 0, "FG_WIDTH", "512");
  const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, 0);
  ASSERT_NE(nullptr, roots);
  struct Checked {
    int id;
    double before;
  };
  std::vector<Checked> checked;
  for (const ConfigKey& k : applet().configKeys()) {
    if (k.load != ConfigLoad::Read || k.format == ConfigFormat::Text) continue;
    const ParameterInfoNode* node = findTreeNode(roots, k.id);
    if (node == nullptr) continue;
    std::string bad;
    switch (node->kind) {
      case PI_DOUBLE: bad = std::to_string(node->data.dbl.max * 2 + 1); break;
      case PI_INT: bad = std::to_string(int64_t{node->data.u32.max} + 1); break;
      case PI_ENUM: bad = "987654"; break;
      default: continue;
    }
    if (bad.size() > 10) continue;  // beyond what the file's integers hold
    text = editKey(text, 0, k.key, bad.c_str());
    int rc = -1;
    checked.push_back({k.id, getNumber(cell, k.id, 0, &rc)});
    ASSERT_EQ(0, rc);
  }
  frametest::writeFile(path, text);
  ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
  int32_t width = 0;
  ASSERT_EQ(0, getInt(cell, FG_WIDTH, &width, 0));
  EXPECT_EQ(512, width);
  for (const Checked& c : checked) {
    int rc = -1;
    EXPECT_EQ(c.before, getNumber(cell, c.id, 0, &rc)) << c.id;
  }
}

// The legacy switch of a load runs first; a value refused after it goes back
// to what the switch left, not to the value from before the load.  In the
// legacy interface the new trigger values of the file are the state the
// legacy mapping left, and a load takes them as the mapping does (a divider
// that the switch's reset could not change comes back); one that their
// setters refuse whatever drives them goes back.
TEST_P(ConfigSuite, RefusedValuesGoBackToWhatTheLegacySwitchLeft) {
  if (!hasKey(applet(), FG_TRIGGER_LEGACY_MODE) || !hasKey(applet(), FG_TRIGGERIN_DOWNSCALE))
    GTEST_SKIP() << "no legacy trigger switch";
  void** probe = open();
  ASSERT_NE(nullptr, *probe);
  ASSERT_EQ(0, setInt(probe, FG_TRIGGERIN_DOWNSCALE, 5, 0));
  ASSERT_EQ(0, setInt(probe, FG_TRIGGER_LEGACY_MODE, 1, 0));
  int32_t afterSwitch = 0;
  ASSERT_EQ(0, getInt(probe, FG_TRIGGERIN_DOWNSCALE, &afterSwitch, 0));
  ASSERT_NE(5, afterSwitch);
  EXPECT_NE(0, setInt(probe, FG_TRIGGERIN_DOWNSCALE, 7, 0));  // refused in legacy mode

  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string path = dir.file("legacy.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  const std::string legacy = editKey(frametest::readFile(path), 0, "FG_TRIGGER_LEGACY_MODE", "1");
  struct Case {
    const char* downscale;
    int32_t loaded;  // 0: what the switch left
  };
  for (const Case& c : {Case{"0", 0}, Case{"7", 7}}) {
    SCOPED_TRACE(std::string("FG_TRIGGERIN_DOWNSCALE=") + c.downscale);
    frametest::writeFile(path, editKey(legacy, 0, "FG_TRIGGERIN_DOWNSCALE", c.downscale));
    ASSERT_EQ(0, setInt(cell, FG_TRIGGER_LEGACY_MODE, 0, 0));
    ASSERT_EQ(0, setInt(cell, FG_TRIGGERIN_DOWNSCALE, 5, 0));
    ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
    int32_t v = 0;
    ASSERT_EQ(0, getInt(cell, FG_TRIGGER_LEGACY_MODE, &v, 0));
    EXPECT_EQ(1, v);
    ASSERT_EQ(0, getInt(cell, FG_TRIGGERIN_DOWNSCALE, &v, 0));
    EXPECT_EQ(c.loaded != 0 ? c.loaded : afterSwitch, v);
  }
}

// After a load the normalisation value is writable exactly while the loaded
// gain correction mode is the custom value; the value is the file's.
TEST_P(ConfigSuite, TheNormalisationAccessFollowsTheLoadedMode) {
  if (!hasKey(applet(), FG_SHADING_GAIN_CORRECTION_MODE)) GTEST_SKIP() << "no shading";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string path = dir.file("mode.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  const std::string base = frametest::readFile(path);
  struct Case {
    const char* mode;
    int access;
  } cases[] = {{"3", 7}, {"0", 1}, {"3", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    std::string text = editKey(base, lastPort(), "FG_SHADING_GAIN_CORRECTION_MODE", c.mode);
    text = editKey(text, lastPort(), "FG_SHADING_GAIN_NORMALIZATION_VALUE", "100");
    frametest::writeFile(path, text);
    ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
    const ParameterInfoNode* node =
        findTreeNode(x().Fg_getParameterInfo(cell, lastPort()), FG_SHADING_GAIN_NORMALIZATION_VALUE);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(c.access, node->accessMode);
    double value = 0;
    ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &value, lastPort()));
    EXPECT_EQ(100.0, value);
  }
}

// Stored texts: refused at set beyond 1023 characters or with a line break;
// as long as allowed they load back whole, ';', '=' and apostrophes
// included, and a section line inside a text changes nothing else.  A text
// in a file that the writer could not have written is refused at load, so a
// later save still succeeds.
TEST_P(ConfigSuite, TextsLoadBackAsWrittenAndChangeNothingElse) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const int textIds[] = {FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE, FG_SHADING_BLACK_FILENAME,
                         FG_SHADING_GRAY_FILENAME};
  for (int id : textIds) {
    if (row(id) == nullptr) continue;
    for (const std::string& bad :
         {std::string(1024, 'a'), std::string("a\rb"), std::string("a\nb")}) {
      EXPECT_EQ(-6000, setText(cell, id, bad, 0)) << id << " " << bad.size();
    }
    EXPECT_EQ("", getText(cell, id, 0)) << id;
  }
  // Names with ';', '=' and apostrophes: taken, saved and loaded back whole
  // (the LUT save writes its file under such a name).
  const std::string odd[] = {"O'Brien/a=b;c.lut", "x';y", "'", "=';"};
  int which = 0;
  std::vector<std::pair<int, std::string>> taken;
  void** named = open();
  ASSERT_NE(nullptr, *named);
  for (int id : textIds) {
    if (row(id) == nullptr) continue;
    const std::string name = odd[which++ % std::size(odd)];
    const std::string text = id == FG_LUT_SAVE_FILE ? dir.file("O'Brien=a;b.lut")
                                                    : "/nonexistent/" + name;
    ASSERT_EQ(0, setText(named, id, text, lastPort())) << id;
    EXPECT_EQ(text, getText(named, id, lastPort())) << id;
    if (hasKey(applet(), id)) taken.emplace_back(id, text);
  }
  if (row(FG_LUT_SAVE_FILE) != nullptr) {
    EXPECT_TRUE(frametest::fileExists(dir.file("O'Brien=a;b.lut")));
  }
  if (!taken.empty()) {
    const std::string path = dir.file("odd.qcf");
    ASSERT_EQ(0, x().Fg_saveConfig(named, path.c_str()));
    void** fresh = open();
    ASSERT_NE(nullptr, *fresh);
    // The shading apply at the end fails (no such images); the names stay.
    EXPECT_EQ(0, x().Fg_loadConfig(fresh, path.c_str()));
    for (const auto& t : taken) EXPECT_EQ(t.second, getText(fresh, t.first, lastPort())) << t.first;
  }
  if (!hasKey(applet(), FG_LUT_CUSTOM_FILE)) GTEST_SKIP() << "no LUT file key";

  std::string text = "/nonexistent/[Port B]/FG_WIDTH/";
  text += std::string(1023 - text.size(), 'x');
  ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, text, 0));
  const bool twoPorts = applet().ports > 1;
  if (twoPorts) {
    ASSERT_EQ(0, setInt(cell, FG_WIDTH, 512, 1));
  }
  char buffer[1024];
  ASSERT_EQ(0, x().Fg_getParameterWithType(cell, FG_LUT_CUSTOM_FILE, buffer, 0, 6));
  EXPECT_EQ(text, buffer);
  const std::string path = dir.file("texts.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));

  void** fresh = open();
  ASSERT_NE(nullptr, *fresh);
  ASSERT_EQ(0, x().Fg_loadConfig(fresh, path.c_str()));
  EXPECT_EQ(text, getText(fresh, FG_LUT_CUSTOM_FILE, 0));
  if (twoPorts) {
    EXPECT_EQ("", getText(fresh, FG_LUT_CUSTOM_FILE, 1));
    int32_t width = 0;
    ASSERT_EQ(0, getInt(fresh, FG_WIDTH, &width, 1));
    EXPECT_EQ(512, width);
    ASSERT_EQ(0, getInt(fresh, FG_WIDTH, &width, 0));
    EXPECT_NE(512, width);
  }

  // A refused text keeps what the port held before the load.
  const std::string held = getText(fresh, FG_LUT_CUSTOM_FILE, lastPort());
  const std::string tooLong(1100, 'y');
  frametest::writeFile(path, editKey(frametest::readFile(path), lastPort(), "FG_LUT_CUSTOM_FILE",
                                     tooLong.c_str()));
  ASSERT_EQ(0, x().Fg_loadConfig(fresh, path.c_str()));
  EXPECT_EQ(held, getText(fresh, FG_LUT_CUSTOM_FILE, lastPort()));
  EXPECT_EQ(0, x().Fg_saveConfig(fresh, dir.file("again.qcf").c_str()));
}

// A FIFO, a directory or a device named like a configuration file exists but
// holds no configuration: it is refused at once, unread, like a file without
// the header (-5000, also the last error); the load never waits for a FIFO's
// writer, and nothing changes.
TEST_P(ConfigSuite, AFileThatIsNoRegularFileIsRefusedAtOnce) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const frametest::NonRegularFiles odd(".qcf");
  ASSERT_TRUE(odd.made());
  const std::string device = odd.file("null.qcf");
  ASSERT_EQ(0, symlink("/dev/null", device.c_str()));
  std::vector<std::string> paths = odd.paths();
  paths.push_back(device);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    boardsim::clearLog();
    int rc = 0;
    EXPECT_TRUE(odd.returnsAtOnce([&] { rc = x().Fg_loadConfig(cell, path.c_str()); }));
    EXPECT_EQ(-5000, rc);
    EXPECT_EQ(-5000, x().Fg_getLastErrorNumber(cell));
    EXPECT_EQ(0u, hardwareWrites());
  }
}

// A save replaces the file only when complete: nothing but the file is left
// beside it, and a save that cannot be made creates nothing.
TEST_P(ConfigSuite, ASaveLeavesOnlyTheFile) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string path = dir.file("only.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  const std::string first = frametest::readFile(path);
  ASSERT_EQ(0, setInt(cell, FG_WIDTH, 512, 0));
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  EXPECT_NE(first, frametest::readFile(path));
  EXPECT_EQ(-5001, x().Fg_saveConfig(cell, dir.file("missing/x.qcf").c_str()));
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.path().c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(d);
  }
  EXPECT_EQ(std::vector<std::string>{"only.qcf"}, names);
}

// Save and load change no locale of the process.
TEST_P(ConfigSuite, SaveAndLoadLeaveTheProcessLocaleAlone) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_NE(nullptr, std::setlocale(LC_ALL, "C"));
  const std::string before = std::setlocale(LC_ALL, nullptr);
  frametest::TempDir dir;
  const std::string path = dir.file("locale.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  EXPECT_EQ(before, std::setlocale(LC_ALL, nullptr));
  ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
  EXPECT_EQ(before, std::setlocale(LC_ALL, nullptr));
}

// Trigger states of the last camera port, each reached by a few sets from
// the state before: each mode running and stopped, on paths where the sets
// alone would leave the minimum period or the queue's registers as another
// mode or queue state wrote them, and where the outputs rest at constant level
// (Async Stop; Sync Stop reached from Async Stop or by a change into
// synchronised mode) with selects set before and while they rest.  Synchronised mode
// exists on camera 1 of two-camera applets; elsewhere external mode takes its
// place.  A set of a parameter the applet does not have is left out.  Select
// values: 0 to 3 a pulse-form generator, 6 and 7 generator 0 and 1 inverted.
struct TriggerSet {
  int id;
  double value;
};
struct TriggerState {
  const char* what;
  std::vector<TriggerSet> sets;
};
const TriggerState kTriggerStates[] = {
    {"external, stopped, queue off",
     {{FG_TRIGGER_FRAMESPERSECOND, 100.0}, {FG_AREATRIGGERMODE, ATM_EXTERNAL}}},
    {"generator, stopped, after external with the queue off",
     {{FG_AREATRIGGERMODE, ATM_GENERATOR}}},
    {"software, running, queue on",
     {{FG_TRIGGERQUEUE_MODE, 1}, {FG_TRIGGERSTATE, TS_ACTIVE}, {FG_AREATRIGGERMODE, ATM_SOFTWARE}}},
    {"synchronised (or external), running, queue off, after the generator",
     {{FG_TRIGGER_FRAMESPERSECOND, 50.0}, {FG_AREATRIGGERMODE, ATM_GENERATOR},
      {FG_TRIGGERQUEUE_MODE, 0}, {FG_AREATRIGGERMODE, ATM_SYNCHRONIZED}}},
    {"generator, stopped, after synchronised (or external) with the queue off",
     {{FG_TRIGGERSTATE, TS_SYNC_STOP}, {FG_AREATRIGGERMODE, ATM_GENERATOR}}},
    {"generator, running, a select set", {{FG_TRIGGERSTATE, TS_ACTIVE}, {FG_TRIGGERCC_SELECT1, 2}}},
    {"generator, async stop, selects set while the outputs rest",
     {{FG_TRIGGERSTATE, TS_ASYNC_STOP}, {FG_TRIGGERCC_SELECT0, 1},
      {FG_TRIGGEROUT_SELECT0, 7}}},
    {"software, async stop, queue on",
     {{FG_TRIGGERQUEUE_MODE, 1}, {FG_AREATRIGGERMODE, ATM_SOFTWARE}}},
    {"external, async stop, queue on", {{FG_AREATRIGGERMODE, ATM_EXTERNAL}}},
    {"synchronised (or external), async stop, queue off",
     {{FG_TRIGGERQUEUE_MODE, 0}, {FG_AREATRIGGERMODE, ATM_SYNCHRONIZED}}},
    {"synchronised (or external), sync stop after async stop, a select set",
     {{FG_TRIGGERSTATE, TS_SYNC_STOP}, {FG_TRIGGERCC_SELECT0, 6},
      {FG_TRIGGEROUT_SELECT0, 2}}},
    {"generator, sync stop after async stop", {{FG_AREATRIGGERMODE, ATM_GENERATOR}}},
    {"external, running after the outputs rested",
     {{FG_AREATRIGGERMODE, ATM_EXTERNAL}, {FG_TRIGGERSTATE, TS_ACTIVE}}},
    {"synchronised (or external), sync stop entered from a running generator",
     {{FG_AREATRIGGERMODE, ATM_GENERATOR}, {FG_TRIGGERSTATE, TS_SYNC_STOP},
      {FG_AREATRIGGERMODE, ATM_SYNCHRONIZED}, {FG_TRIGGEROUT_SELECT1, 0}}},
    {"software, sync stop, the outputs resting", {{FG_AREATRIGGERMODE, ATM_SOFTWARE}}},
};
// The same port in the legacy interface: right after the switch (the new
// parameters hold the switch's reset values, which are not what its reset
// legacy values map to: a load must not map them again), each legacy
// trigger mode, the rate set in one mode and kept through the others, exsync
// and flash on their lines, selects mapped while the outputs rest.
const TriggerState kLegacyTriggerStates[] = {
    {"legacy, right after the switch", {{FG_TRIGGER_LEGACY_MODE, 1}}},
    {"legacy, grabber controlled at 100 Hz",
     {{FG_TRIGGERMODE, 1}, {FG_EXPOSURE, 4000}, {FG_TRIGGER_FRAMESPERSECOND, 100.0}}},
    {"legacy, free run after grabber control", {{FG_TRIGGERMODE, 0}}},
    {"legacy, free run, exsync and flash set while stopped",
     {{FG_EXSYNCON, 1}, {FG_FLASHON, 1}, {FG_CCSEL1, 2}, {FG_EXSYNCPOLARITY, 1}}},
    {"legacy, async trigger", {{FG_TRIGGERMODE, 2}}},
    {"legacy, free run after async trigger", {{FG_TRIGGERMODE, 0}}},
    {"legacy, software trigger, exposure and delays",
     {{FG_TRIGGERMODE, 4}, {FG_EXPOSURE, 2000}, {FG_EXSYNCDELAY, 10.0},
      {FG_STROBEPULSEDELAY, 20.0}}},
    {"legacy, grabber controlled again", {{FG_TRIGGERMODE, 1}}},
    {"legacy, free run with exsync on its line", {{FG_TRIGGERMODE, 0}}},
    {"legacy, async trigger again, a short exposure at 1000 Hz",
     {{FG_TRIGGERMODE, 2}, {FG_EXPOSURE, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000.0}}},
};

// A load of the file the object has just saved changes nothing: the design
// values, registers and host parameters stay as they were and the getters
// answer as before, whatever order of sets brought the trigger system to its
// state.  The queue's registers follow rate, mode and queue mode together,
// whichever of them was set last; the lines of a stopped port keep their
// levels; the legacy trigger's minimum period is the one the loaded state
// gives, not the one the last rate set wrote.
TEST_P(ConfigSuite, ALoadOfTheObjectsOwnFileChangesNothing) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string path = dir.file("own.qcf");
  auto reload = [&](const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
    const Held before = holding(x(), cell, applet());
    ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
    const Held after = holding(x(), cell, applet());
    // A trigger line of a stopped port by its level: its source register
    // depends on whether its select was set before the stop or after it (the
    // load sets it after), its level does not.
    const auto was = linesByLevelWhereStopped(before);
    for (const auto& [key, value] : linesByLevelWhereStopped(after)) {
      auto it = was.find(key);
      if (it == was.end()) {
        ADD_FAILURE() << key << ": first written by the load, " << describe(value);
      } else if (it->second != value) {
        ADD_FAILURE() << key << ": " << describe(it->second) << " before the load, "
                      << describe(value) << " after";
      }
    }
    EXPECT_EQ(before.file, after.file) << "the getters' answers before and after the load";
  };
  reload("the start-up state");
  if (row(FG_AREATRIGGERMODE) == nullptr) return;  // no area trigger system
  const int port = lastPort();
  const bool synchronised = port == 1;
  auto reach = [&](const TriggerState& state) {
    for (const TriggerSet& set : state.sets) {
      if (row(set.id) == nullptr) continue;
      double value = set.value;
      if (set.id == FG_AREATRIGGERMODE && value == ATM_SYNCHRONIZED && !synchronised)
        value = ATM_EXTERNAL;
      ASSERT_EQ(0, setNumber(cell, set.id, value, port)) << state.what << ": " << set.id;
    }
    reload(std::string("port ") + std::to_string(port) + ", " + state.what);
  };
  for (const TriggerState& state : kTriggerStates) {
    reach(state);
    if (HasFatalFailure()) return;
  }
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) return;
  for (const TriggerState& state : kLegacyTriggerStates) {
    reach(state);
    if (HasFatalFailure()) return;
  }
  // Values set with more digits than the file keeps are the file's values:
  // nothing is mapped anew, the resting outputs stay at their levels.
  reach({"legacy, delays set with more digits than a file keeps, then resting",
         {{FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_EXSYNCDELAY, 1.23456789012345},
          {FG_STROBEPULSEDELAY, 2.00000000000049}, {FG_TRIGGERMODE, 0}, {FG_EXSYNCPOLARITY, 1}}});
}


// A file saved in the legacy interface gives the same state whatever state
// the loading object held: each state of the legacy list above, saved on the
// last camera port, is loaded into objects brought to every other state of
// the list and to states of the new interface (running with the queue on,
// and asynchronously stopped with selects set while the outputs rest).  The
// loading object then saves the file's text, its getters answer what the
// saving object's did, and the board holds what a fresh object that loads
// the file gives it (the lines of a stopped port by their levels).
TEST_P(ConfigSuite, ALegacyFileLoadsTheSameIntoAnObjectInAnyState) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "no legacy trigger interface";
  const int port = lastPort();
  frametest::TempDir dir;
  const std::vector<TriggerState> others = {
      {"new interface, software, running, queue on",
       {{FG_TRIGGERQUEUE_MODE, 1}, {FG_TRIGGERSTATE, TS_ACTIVE}, {FG_AREATRIGGERMODE, ATM_SOFTWARE}}},
      {"new interface, async stop, selects set while the outputs rest",
       {{FG_TRIGGERSTATE, TS_ASYNC_STOP}, {FG_TRIGGERCC_SELECT0, 1}, {FG_TRIGGEROUT_SELECT1, 0}}},
  };
  const size_t legacyStates = std::size(kLegacyTriggerStates);
  // Brings a new object to legacy state `upto` (every state before it in
  // turn), or to new-interface state `upto - legacyStates`.
  auto reach = [&](void** cell, size_t upto) {
    const bool legacy = upto < legacyStates;
    const TriggerState* states = legacy ? kLegacyTriggerStates : &others[upto - legacyStates];
    for (const TriggerState* s = states; s <= (legacy ? &states[upto] : states); ++s) {
      for (const TriggerSet& set : s->sets) {
        if (row(set.id) == nullptr) continue;
        ASSERT_EQ(0, setNumber(cell, set.id, set.value, port)) << s->what << ": " << set.id;
      }
    }
  };
  struct Saved {
    std::string path, text;
    Held held, fresh;
  };
  std::vector<Saved> files(legacyStates);
  for (size_t i = 0; i < legacyStates; ++i) {
    boardsim::clearLog();
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    reach(cell, i);
    if (HasFatalFailure()) return;
    files[i].path = dir.file("legacy-" + std::to_string(i) + ".qcf");
    ASSERT_EQ(0, x().Fg_saveConfig(cell, files[i].path.c_str()));
    files[i].text = frametest::readFile(files[i].path);
    files[i].held = holding(x(), cell, applet());
    x().Fg_FreeGrabber(cell);
    *cell = nullptr;
    files[i].fresh = loadedFresh(x(), applet(), files[i].path);
    EXPECT_EQ(0, files[i].fresh.loadResult);
  }
  const std::string again = dir.file("again.qcf");
  for (size_t j = 0; j < legacyStates + others.size(); ++j) {
    const char* into = j < legacyStates ? kLegacyTriggerStates[j].what : others[j - legacyStates].what;
    for (size_t i = 0; i < legacyStates; ++i) {
      if (i == j) continue;
      SCOPED_TRACE(std::string(kLegacyTriggerStates[i].what) + ", loaded into: " + into);
      boardsim::clearLog();
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      reach(cell, j);
      if (HasFatalFailure()) return;
      ASSERT_EQ(0, x().Fg_loadConfig(cell, files[i].path.c_str()));
      const Held loaded = holding(x(), cell, applet());
      ASSERT_EQ(0, x().Fg_saveConfig(cell, again.c_str()));
      x().Fg_FreeGrabber(cell);
      *cell = nullptr;
      EXPECT_EQ(files[i].text, frametest::readFile(again)) << "the saved text";
      EXPECT_EQ(files[i].held.file, loaded.file) << "the getters' answers";
      EXPECT_EQ("", heldDifferences(files[i].fresh, loaded, true))
          << "a fresh object's load / this load";
    }
  }
}


// Values of the legacy parameters that a loading object in the legacy
// interface may hold besides the switch, each of which a load of a file
// saved right after the switch once mapped over the file's values of the new
// parameters: each trigger mode but free run, exsync or flash on or active
// high, each choice of camera-control line 0 that is not the switch's, and
// exposures other than the switch's.
const TriggerSet kHeldLegacyValues[] = {
    {FG_TRIGGERMODE, 1}, {FG_TRIGGERMODE, 2}, {FG_TRIGGERMODE, 4}, {FG_EXSYNCON, 1},
    {FG_EXSYNCPOLARITY, 1}, {FG_CCSEL0, 2}, {FG_CCSEL0, 4}, {FG_CCSEL0, 5},
    {FG_CCSEL0, 6}, {FG_CCSEL0, 8}, {FG_FLASHON, 1}, {FG_FLASH_POLARITY, 1},
    {FG_EXPOSURE, 10}, {FG_EXPOSURE, 3990}, {FG_EXPOSURE, 4010},
};

// A file saved right after the legacy switch of a port loads as a fresh
// object loads it into an object whose port holds each value above, on every
// camera port, and as the second of two loads after a file that holds the
// value.  After the load the legacy interface is in force with its gates
// closed again: a caller's set of a new trigger parameter is refused.
TEST_P(ConfigSuite, ALegacyValueTheObjectHoldsIsNotMappedOverTheFilesValues) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "no legacy trigger interface";
  frametest::TempDir dir;
  const std::string file = dir.file("switched.qcf"), held = dir.file("held.qcf"),
                    again = dir.file("again.qcf");
  // Answers what the object holds after its load of `file`, and whether it
  // saves the file's text.
  auto settled = [&](void** cell, const std::string& text) {
    const Held h = holding(x(), cell, applet());
    EXPECT_EQ(0, x().Fg_saveConfig(cell, again.c_str()));
    EXPECT_EQ(text, frametest::readFile(again)) << "the saved text";
    return h;
  };
  for (int port = 0; port < applet().ports; ++port) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_EQ(0, setInt(cell, FG_TRIGGER_LEGACY_MODE, 1, port));
    ASSERT_EQ(0, x().Fg_saveConfig(cell, file.c_str()));
    const std::string text = frametest::readFile(file);
    x().Fg_FreeGrabber(cell);
    *cell = nullptr;
    const Held want = loadedFresh(x(), applet(), file);
    ASSERT_EQ(0, want.loadResult);
    for (const TriggerSet& value : kHeldLegacyValues) {
      SCOPED_TRACE("port " + std::to_string(port) + ", " + row(value.id)->name + " " +
                   std::to_string(value.value));
      boardsim::clearLog();
      void** object = open();
      ASSERT_NE(nullptr, *object);
      ASSERT_EQ(0, setInt(object, FG_TRIGGER_LEGACY_MODE, 1, port));
      ASSERT_EQ(0, setNumber(object, value.id, value.value, port));
      ASSERT_EQ(0, x().Fg_saveConfig(object, held.c_str()));
      ASSERT_EQ(0, x().Fg_loadConfig(object, file.c_str()));
      EXPECT_EQ("", heldDifferences(want, settled(object, text), true)) << "into the object";
      for (int id : {FG_AREATRIGGERMODE, FG_TRIGGER_PULSEFORMGEN0_WIDTH, FG_TRIGGERCC_SELECT0}) {
        if (row(id) == nullptr) continue;
        EXPECT_EQ(-2070, setNumber(object, id, id == FG_AREATRIGGERMODE ? ATM_EXTERNAL : 1, port))
            << row(id)->name << " set by a caller after the load";
      }
      EXPECT_EQ(0, setNumber(object, value.id, value.value, port)) << "a legacy set after the load";
      x().Fg_FreeGrabber(object);
      *object = nullptr;

      boardsim::clearLog();
      void** second = open();
      ASSERT_NE(nullptr, *second);
      ASSERT_EQ(0, x().Fg_loadConfig(second, held.c_str()));
      ASSERT_EQ(0, x().Fg_loadConfig(second, file.c_str()));
      EXPECT_EQ("", heldDifferences(want, settled(second, text), true)) << "as a second load";
      x().Fg_FreeGrabber(second);
      *second = nullptr;
    }
  }
}

// A legacy value of a file that its setter refuses leaves the port's values
// as they were before the load, in an object whose port holds the file's
// other values in the legacy interface: such a value is no change that maps
// the port anew (a number out of range, off its step or out of its table,
// and a text), and the group of the trigger mode, switches and polarities
// keeps its values with it.  Where another changed value of the file maps
// the port anew (a delay beside a trigger mode that is no number, or beside
// a prescaler outside its limits), the refused values and their group read
// what they held before the load, the changed one the file's value.  A port
// resting after async trigger shows that an exposure off its step maps
// nothing anew: its outputs keep their levels.
TEST_P(ConfigSuite, ARefusedLegacyValueKeepsWhatThePortHeld) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "no legacy trigger interface";
  frametest::TempDir dir;
  const std::string path = dir.file("legacy.qcf");
  const int port = lastPort();
  const std::vector<TriggerSet> held = {
      {FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 2000}, {FG_TRIGGERMODE, 2}, {FG_EXSYNCON, 1},
      {FG_EXSYNCPOLARITY, 1}, {FG_FLASHON, 1}, {FG_CCSEL0, 2}, {FG_EXSYNCDELAY, 3.0},
      {FG_STROBEPULSEDELAY, 5.0}, {FG_PRESCALER, 20.0}, {FG_DIGIO_OUTPUT, 1}};
  struct Refused {
    const char* key;
    const char* value;
  };
  const Refused refused[] = {
      {"FG_EXSYNCDELAY", "-1"},  {"FG_EXSYNCDELAY", "20000"}, {"FG_STROBEPULSEDELAY", "-1"},
      {"FG_EXPOSURE", "4005"},   {"FG_EXPOSURE", "5"},        {"FG_TRIGGERMODE", "3"},
      {"FG_TRIGGERMODE", "2x"},  {"FG_EXSYNCON", "2"},        {"FG_EXSYNCPOLARITY", "7"},
      {"FG_FLASH_POLARITY", "-1"}, {"FG_CCSEL0", "1"},        {"FG_PRESCALER", "2000"},
      {"FG_DIGIO_OUTPUT", "4"},
  };
  struct Edit {
    std::vector<Refused> lines;
    std::vector<std::string> changed;  // keys whose file value is taken
    std::vector<TriggerSet> heldInstead = {};  // the object's state, where not `held`
    // The state the file is saved from, where not the object's own.
    std::vector<TriggerSet> savedFrom = {};
  };
  std::vector<Edit> edits;
  for (const Refused& r : refused) edits.push_back({{r}, {}});
  edits.push_back({{{"FG_TRIGGERMODE", "abc"}, {"FG_EXSYNCDELAY", "7"}},
                   {"FG_EXSYNCDELAY", "FG_TRIGGER_PULSEFORMGEN0_DELAY"}});
  // A refused value outside the trigger group, beside a change that maps the
  // port anew.
  edits.push_back({{{"FG_PRESCALER", "2000"}, {"FG_EXSYNCDELAY", "7"}},
                   {"FG_EXSYNCDELAY", "FG_TRIGGER_PULSEFORMGEN0_DELAY"}});
  // An exposure off its step maps nothing: the outputs of a port at rest after
  // async trigger keep their levels, exsync's low although the polarity set
  // while it rests gives its select a high idle level (a reset would rest it
  // anew at that level).
  edits.push_back({{{"FG_EXPOSURE", "4005"}},
                   {},
                   {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 2000}, {FG_TRIGGERMODE, 2},
                    {FG_EXSYNCON, 1}, {FG_EXSYNCPOLARITY, 1}, {FG_FLASHON, 1}, {FG_TRIGGERMODE, 0},
                    {FG_EXSYNCPOLARITY, 0}}});
  // A port resting in free run after async trigger at 33000 Hz, its exsync
  // polarity changed while it rests: a delay the rate does not let run is no
  // change, and its lines keep their levels.
  const std::vector<TriggerSet> restingShort = {
      {FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
      {FG_TRIGGERMODE, 2},         {FG_EXSYNCON, 1},  {FG_FLASHON, 1},
      {FG_TRIGGERMODE, 0},         {FG_EXSYNCPOLARITY, 1}};
  for (const char* key : {"FG_EXSYNCDELAY", "FG_STROBEPULSEDELAY"})
    edits.push_back({{{key, "40"}}, {}, restingShort});
  // A refused exposure beside a changed delay, in an object holding another
  // exposure than the file: the port is reset, the exposure goes back, and
  // the widths follow it.
  std::vector<TriggerSet> exposure3000 = held;
  exposure3000[1] = {FG_EXPOSURE, 3000};
  edits.push_back({{{"FG_EXPOSURE", "4005"}, {"FG_EXSYNCDELAY", "7"}},
                   {"FG_EXSYNCDELAY", "FG_TRIGGER_PULSEFORMGEN0_DELAY"},
                   {},
                   exposure3000});
  // A refused digital output beside a change that resets the port: the
  // digital output held (no bit set) goes back, and its lines with it.
  std::vector<TriggerSet> digitalOff = held;
  digitalOff.back() = {FG_DIGIO_OUTPUT, 0};
  edits.push_back({{{"FG_DIGIO_OUTPUT", "7"}, {"FG_EXSYNCDELAY", "7"}},
                   {"FG_EXSYNCDELAY", "FG_TRIGGER_PULSEFORMGEN0_DELAY"},
                   digitalOff});
  // The lines the digital output drives: output 3 of each camera, or
  // outputs 3 and 7 of a single camera, a bit each.
  std::vector<std::pair<std::string, std::string>> digitalLines;
  for (const auto& [camera, line] : applet().ports > 1 ? std::vector<std::pair<int, int>>{{0, 3}, {1, 3}}
                                                        : std::vector<std::pair<int, int>>{{0, 3}, {0, 7}}) {
    const std::string tail = "TriggerCam" + std::to_string(camera) + "_TriggerOutput_Select" +
                             std::to_string(line) + "_";
    std::string source, invert;
    for (const DesignPath& p : applet().designPaths()) {
      const std::string path = p.path != nullptr ? p.path : "";
      if (path.find(tail + "Select_Select") != std::string::npos) source = path;
      if (path.find(tail + "Polarity_Invert") != std::string::npos) invert = path;
    }
    if (!source.empty() && !invert.empty()) digitalLines.push_back({source, invert});
  }
  for (const Edit& e : edits) {
    std::string what;
    for (const Refused& r : e.lines) what += std::string(r.key) + "=" + r.value + " ";
    SCOPED_TRACE(what);
    if (!e.savedFrom.empty()) {
      void** saving = open();
      ASSERT_NE(nullptr, *saving);
      for (const TriggerSet& set : e.savedFrom)
        ASSERT_EQ(0, setNumber(saving, set.id, set.value, port)) << row(set.id)->name;
      ASSERT_EQ(0, x().Fg_saveConfig(saving, path.c_str()));
      x().Fg_FreeGrabber(saving);
      *saving = nullptr;
    }
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (const TriggerSet& set : e.heldInstead.empty() ? held : e.heldInstead)
      ASSERT_EQ(0, setNumber(cell, set.id, set.value, port)) << row(set.id)->name;
    if (e.savedFrom.empty()) {
      ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
    }
    std::string text = frametest::readFile(path);
    for (const Refused& r : e.lines) text = editKey(text, port, r.key, r.value);
    frametest::writeFile(path, text);
    const Held before = holding(x(), cell, applet());
    ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
    const Held after = holding(x(), cell, applet());
    if (e.changed.empty()) {
      EXPECT_EQ("", heldDifferences(before, after, true));
    } else {
      // The getters but the changed values' answer what they did.
      std::istringstream was(before.file), now(after.file);
      std::string a, b;
      while (std::getline(was, a) && std::getline(now, b)) {
        bool changed = false;
        for (const std::string& key : e.changed)
          changed = changed || a.rfind(sectionOf(port) + " " + key + "=", 0) == 0;
        if (changed) {
          EXPECT_NE(a, b) << "the file's value";
        } else {
          EXPECT_EQ(a, b);
        }
      }
      EXPECT_EQ("7", after.value(port, "FG_EXSYNCDELAY"));
    }
    // The lines the digital output drives carry the level of the one the
    // port holds, which every load writes.
    const std::string digital = after.value(port, "FG_DIGIO_OUTPUT");
    for (size_t bit = 0; !digital.empty() && bit < digitalLines.size(); ++bit) {
      const uint64_t level = (std::stoull(digital) >> bit) & 1u;
      const auto source = boardsim::currentValue(digitalLines[bit].first);
      const auto invert = boardsim::currentValue(digitalLines[bit].second);
      EXPECT_TRUE(source && source->integer == 5 && invert && invert->integer == level)
          << digitalLines[bit].first << ": the digital output's level " << level;
    }
    x().Fg_FreeGrabber(cell);
    *cell = nullptr;
  }
}

}  // namespace
}  // namespace applettest
