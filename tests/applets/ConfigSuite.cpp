// Every applet's configuration lists through Fg_saveConfig / Fg_loadConfig:
// the keys a save writes per port section and a reload of what was saved.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/TableParts.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace applettest {
namespace {

using namespace qx;

// The keys of one port's section, in file order.
std::vector<std::string> sectionKeys(const std::string& text, int port) {
  std::vector<std::string> keys;
  for (const auto& line : sectionLines(text, port)) keys.push_back(line.first);
  return keys;
}

TEST_P(ConfigSuite, ASaveWritesTheKeyListsOfBothPorts) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string path = dir.file(applet().name + ".qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  const std::string text = frametest::readFile(path);
  const std::vector<std::string> a = sectionKeys(text, 0);
  const std::vector<std::string> b = sectionKeys(text, 1);
  ASSERT_EQ(applet().portAKeys, a.size());
  ASSERT_EQ(applet().portBKeys, b.size());
  // Both lists are the table's keys in table order; port 1 has no generator keys.
  std::vector<std::string> expectA, expectB;
  for (const ConfigKey& k : applet().configKeys()) {
    if (k.key == nullptr) continue;
    expectA.push_back(k.key);
    if (!k.port0Only) expectB.push_back(k.key);
  }
  if (applet().ports < 2) expectB.clear();  // one camera: no second section
  EXPECT_EQ(expectA, a);
  EXPECT_EQ(expectB, b);
  EXPECT_EQ("FG_TIMEOUT", a.front());
  EXPECT_EQ(expectA.back(), a.back());
  for (const std::string& k : b) EXPECT_NE(0u, k.rfind("FG_GEN_", 0)) << k;
  for (const IndexedName& k : applet().keysAt) EXPECT_EQ(k.name, a.at(static_cast<size_t>(k.index)));
  EXPECT_NE(std::string::npos, text.find("Typ='" + applet().name + "';"));
  for (const std::string& line : applet().savedLines) EXPECT_NE(std::string::npos, text.find(line)) << line;
}

// Whether a double needs all twelve significant digits a configuration file
// keeps: with eleven it would read back as another value.
bool needsTwelveDigits(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.11g", v);
  return std::strtod(text, nullptr) != v;
}

// The record's settings and the rows every applet adds where it has the
// parameter and the record leaves it alone on that port: a gamma of twelve
// significant digits on the last port (close to 1, so that the LUT curve the
// records check stays that of gamma 1).
std::vector<Setting> settingsOf(const AppletRecord& a, const TableRef<ConfigKey>& keys) {
  std::vector<Setting> settings = a.settings;
  const int last = a.ports - 1;
  const Setting common[] = {{FG_PROCESSING_GAMMA, last, 1.00000000001, true, last}};
  for (const Setting& c : common) {
    bool saved = false;
    for (const ConfigKey& k : keys) saved = saved || (k.id == c.id && k.key != nullptr);
    bool named = false;
    for (const Setting& s : settings) named = named || sameRow(s, c);
    if (saved && !named) settings.push_back(c);
  }
  return settings;
}

TEST_P(ConfigSuite, WhatWasSavedLoadsBackIntoAFreshObject) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::vector<Setting> settings = settingsOf(applet(), applet().configKeys());
  bool twelveDigits = false;
  for (const Setting& s : settings) twelveDigits = twelveDigits || (s.isDouble && needsTwelveDigits(s.value));
  EXPECT_TRUE(twelveDigits) << "no double setting needs the twelve significant digits a save keeps";
  for (const Setting& s : settings) {
    const int rc = s.isDouble ? setDouble(cell, s.id, s.value, s.port)
                              : setInt(cell, s.id, static_cast<int32_t>(s.value), s.port);
    ASSERT_EQ(0, rc) << s.id;
  }
  const std::string path = dir.file("saved.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  x().Fg_FreeGrabber(cell);

  void** fresh = open();
  ASSERT_NE(nullptr, *fresh);
  boardsim::clearLog();
  ASSERT_EQ(0, x().Fg_loadConfig(fresh, path.c_str()));
  for (const Setting& s : settings) {
    SCOPED_TRACE(std::to_string(s.id) + " port " + std::to_string(s.readPort));
    if (s.isDouble) {
      double v = 0;
      ASSERT_EQ(0, getDouble(fresh, s.id, &v, s.readPort));
      EXPECT_DOUBLE_EQ(s.value, v);
    } else {
      int32_t v = 0;
      ASSERT_EQ(0, getInt(fresh, s.id, &v, s.readPort));
      EXPECT_EQ(static_cast<int32_t>(s.value), v);
    }
  }
  // The design follows.
  for (const DesignValue& d : applet().loadedDesign) {
    SCOPED_TRACE(d.path);
    const boardsim::Value v = lastWrite(d.path, d.dma);
    if (d.element >= 0) {
      ASSERT_LT(static_cast<size_t>(d.element), v.intElements.size());
      EXPECT_EQ(static_cast<uint64_t>(d.value), v.intElements[static_cast<size_t>(d.element)]);
    } else if (d.real) {
      EXPECT_EQ(d.value, v.real);
    } else {
      EXPECT_EQ(boardsim::Value::Kind::Integer, v.kind);
      EXPECT_EQ(static_cast<uint64_t>(d.value), v.integer);
    }
  }
  // A second save of the loaded object writes the same file.
  const std::string again = dir.file("again.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(fresh, again.c_str()));
  EXPECT_EQ(frametest::readFile(path), frametest::readFile(again));
}

// The configuration and default rows name parameters; the parameter table
// alone gives their setter, getter and field.  Every row resolves, and a row
// that names a parameter the applet lacks or cannot set, or that is closed
// by a row not applied first, is a fault that stops the applet from
// starting.
TEST_P(ConfigSuite, EveryConfigurationAndDefaultRowNamesAParameterOfTheApplet) {
  const AppletTables& tables = collectedTables(applet());
  EXPECT_EQ("", tables.faults);
  ASSERT_EQ(tables.configKeys.count, tables.configParameters.size());
  for (size_t i = 0; i < tables.configKeys.count; ++i) {
    const ParameterDef* def = tables.configParameters[i];
    ASSERT_NE(nullptr, def) << tables.configKeys.rows[i].id;
    if (tables.configKeys.rows[i].key != nullptr) {
      EXPECT_STREQ(def->name, tables.configKeys.rows[i].key);
    }
  }

  struct Broken {
    const char* what;
    int32_t id;
    ConfigLoad load;
  };
  const Broken broken[] = {
      {"unknown identifier", 999999, ConfigLoad::ReadApply},
      {"read-only parameter", FG_PIXELDEPTH, ConfigLoad::ReadApply},
      {"parameter without a field", FG_PIXELDEPTH, ConfigLoad::Read},
  };
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.what);
    std::vector<ConfigKey> keys(tables.configKeys.begin(), tables.configKeys.end());
    keys.push_back(configKey("FG_BROKEN", b.id, ConfigFormat::Integer, b.load));
    AppletTables t = tables;
    t.configKeys = tableOf(keys);
    EXPECT_NE(std::string::npos, resolveAppletTables(t).faults.find(std::to_string(b.id)));

    std::vector<DefaultStep> steps(tables.defaults.begin(), tables.defaults.end());
    steps.push_back(portDefault(b.id, 1));
    t = tables;
    t.defaults = tableOf(steps);
    EXPECT_NE(std::string::npos, resolveAppletTables(t).faults.find(std::to_string(b.id)));
  }

  // A row closed by an interface switch names a row that is applied first.
  std::vector<ConfigKey> keys(tables.configKeys.begin(), tables.configKeys.end());
  ASSERT_FALSE(keys.empty());
  keys.front() = closedWhile(keys.front(), FG_WIDTH, 1);
  AppletTables t = tables;
  t.configKeys = tableOf(keys);
  EXPECT_NE(std::string::npos, resolveAppletTables(t).faults.find(std::to_string(keys.front().id)));

  // A load flag on a row it does not suit is a fault, named with the row's
  // key (a closing step's by its parameter's name).
  struct Misused {
    const char* what;
    ConfigKey (*misuse)(ConfigKey);
  };
  const Misused misused[] = {
      {"a switch-again step on a row that is not applied first",
       [](ConfigKey k) { return switchedAgainWhenHeld(k, [](HandlerContext&, int) {}); }},
      {"driven while closed, but closed by no switch",
       [](ConfigKey k) { return drivenWhileClosed(k, [](HandlerContext&, int, bool) {}); }},
      {"mapped where not held, but applied on every load",
       [](ConfigKey k) {
         static const RowMapping kNone{};
         return mappedWhereNotHeld(k, &kNone);
       }},
      {"checked against the file, but given to no setter of its own",
       [](ConfigKey k) {
         k.load = ConfigLoad::Read;
         static const TimingChecks kAnything{[](HandlerContext&, int, int32_t, const LoadTiming&) { return true; }};
         return checkedAgainstFile(k, &kAnything);
       }},
      {"keeps a group's side state, but is in no group",
       [](ConfigKey k) {
         static const GroupSideState kNothing{};
         return keepingSideState(k, &kNothing);
       }},
      {"applied last, but in a group, which would never go back",
       [](ConfigKey k) { return takenWith(alwaysAppliedLast(k), k.id); }},
      {"applied only on a change, but in a group: it goes back alone",
       [](ConfigKey k) { return takenWith(appliedOnChange(k), k.id); }},
      {"a closing step, which carries no other row flag",
       [](ConfigKey k) {
         k = finishStep(k.id, 1);
         return alwaysAppliedLast(k);
       }},
      {"a closing step, which carries no other row flag",
       [](ConfigKey k) {
         static const GroupSideState kNothing{};
         k = finishStep(k.id, 1);
         static const TimingChecks kAnything{[](HandlerContext&, int, int32_t, const LoadTiming&) { return true; }};
         return drivenWhileClosed(checkedAgainstFile(keepingSideState(k, &kNothing), &kAnything),
                                  [](HandlerContext&, int, bool) {});
       }},
      {"a closing step, which carries no other row flag",
       [](ConfigKey k) { return port0Only(finishStep(k.id, 1)); }},
      {"applied last, but not a row of the apply pass",
       [](ConfigKey k) {
         k.load = ConfigLoad::Read;
         return alwaysAppliedLast(k);
       }},
      {"applied only on a change, but not a row of the apply pass",
       [](ConfigKey k) {
         k.load = ConfigLoad::Read;
         return appliedOnChange(k);
       }},
      {"refused to its mapping, but not a closed ReadApply row that a driver applies",
       [](ConfigKey k) {
         k.load = ConfigLoad::ApplyOnly;
         return refusedToItsMapping(drivenWhileClosed(k, [](HandlerContext&, int, bool) {}),
                                    [](HandlerContext&, int, int32_t) {});
       }},
      {"applied last, but not a row of the apply pass",
       [](ConfigKey k) {
         k.load = ConfigLoad::ApplyFirst;
         return alwaysAppliedLast(k);
       }},
      {"checked beside its group's file values, but not a closed grouped row that a driver applies",
       [](ConfigKey k) {
         return checkedBesideFileGroup(takenWith(k, k.id), [](HandlerContext&, int, int32_t) { return true; });
       }},
      {"checked beside its group's file values, but not a closed grouped row that a driver applies",
       [](ConfigKey k) {
         return checkedBesideFileGroup(drivenWhileClosed(k, [](HandlerContext&, int, bool) {}),
                                       [](HandlerContext&, int, int32_t) { return true; });
       }},
      {"checked beside its group's file values, but not a closed grouped row that a driver applies",
       [](ConfigKey k) {
         k.load = ConfigLoad::Read;
         return checkedBesideFileGroup(takenWith(drivenWhileClosed(k, [](HandlerContext&, int, bool) {}), k.id),
                                       [](HandlerContext&, int, int32_t) { return true; });
       }},
      {"a closing step, which carries no other row flag",
       [](ConfigKey k) {
         return checkedBesideFileGroup(finishStep(k.id, 1), [](HandlerContext&, int, int32_t) { return true; });
       }},
      {"a closing step, which carries no other row flag",
       [](ConfigKey k) { return sharedByThePorts(finishStep(k.id, 1)); }},
      {"takes back a row that is not of its group before it",
       [](ConfigKey k) {
         return checkedBesideFileGroup(k, [](HandlerContext&, int, int32_t) { return true; }, k.id);
       }},
      {"takes back a row that is not of its group before it",
       [](ConfigKey k) {
         k.takesBack = k.id;
         return k;
       }},
      {"shared by the ports, but not an applied row that goes back alone by its setter",
       [](ConfigKey k) {
         k.load = ConfigLoad::Read;
         return sharedByThePorts(k);
       }},
      {"shared by the ports, but not an applied row that goes back alone by its setter",
       [](ConfigKey k) { return takenWith(sharedByThePorts(k), k.id); }},
      {"shared by the ports, but not an applied row that goes back alone by its setter",
       [](ConfigKey k) { return appliedOnChange(sharedByThePorts(k)); }},
      {"shared by the ports, but not an applied row that goes back alone by its setter",
       [](ConfigKey k) { return alwaysAppliedLast(sharedByThePorts(k)); }},
  };
  const std::vector<ConfigKey> rows(tables.configKeys.begin(), tables.configKeys.end());
  for (const Misused& m : misused) {
    SCOPED_TRACE(m.what);
    keys = rows;
    keys.front() = m.misuse(keys.front());
    t = tables;
    t.configKeys = tableOf(keys);
    const std::string faults = resolveAppletTables(t).faults;
    EXPECT_NE(std::string::npos,
              faults.find(std::string("configuration row ") + rows.front().key + " (" +
                          std::to_string(keys.front().id) + "): " + m.what))
        << faults;
  }
  // The rows checked against the file share one `keep`, which step 1a runs
  // once per port: a row with another one is a fault, named by its key.
  std::vector<size_t> kept;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].fitsFile != nullptr && rows[i].fitsFile->keep != nullptr) kept.push_back(i);
  if (kept.size() < 2) return;
  const size_t last = kept.back();
  keys = rows;
  static const TimingChecks kOtherKeep{nullptr, nullptr, [](HandlerContext&, int, LoadTiming&) { return true; }};
  keys[last] = checkedAgainstFile(keys[last], &kOtherKeep);
  t = tables;
  t.configKeys = tableOf(keys);
  const std::string faults = resolveAppletTables(t).faults;
  EXPECT_NE(std::string::npos, faults.find(std::string("configuration row ") + rows[last].key + " (" +
                                           std::to_string(rows[last].id) +
                                           "): checked against the file with another `keep` than the rows before it"))
      << faults;
}

// The legacy trigger interface runs the generator at the shortest minimum
// period (10 ticks) in every trigger mode but grabber control, whatever the
// queue does.  Its trigger modes switch the queue off, and so does a load of
// a file that holds one of them with the queue on (a file saved in the new
// interface with the queue on, switched to the legacy interface and edited
// to a trigger mode): the load maps the trigger mode, also into an object
// already running it, since the file's new values disagree with it.  Free
// run leaves the queue on and maps the state alone; a file whose state is
// none that free run reaches (Active here) gets the switch's Sync Stop, in a
// fresh object as in one that ran another trigger mode (the file changes it,
// so the port is first brought to what the switch leaves).  Grabber control
// runs at the rate.
TEST_P(ConfigSuite, TheLegacyInterfaceRunsTheShortestPeriodAlsoWithTheQueueOn) {
  const auto saved = [&](int id) {
    for (const ConfigKey& k : applet().configKeys())
      if (k.id == id && k.key != nullptr) return true;
    return false;
  };
  if (!saved(FG_TRIGGER_LEGACY_MODE) || !saved(FG_TRIGGERQUEUE_MODE))
    GTEST_SKIP() << "no legacy trigger interface";
  const int port = lastPort();
  const std::string suffix =
      "TriggerCam" + std::to_string(port) + "_Generators_Generator_MinimumPeriod_Number";
  std::string period;
  for (const DesignPath& d : applet().designPaths()) {
    const std::string path = d.path;
    const bool ends = path.size() >= suffix.size() &&
                      path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (ends) period = path;
  }
  ASSERT_FALSE(period.empty()) << suffix;
  struct Case {
    const char* what;
    int32_t heldMode;  // legacy trigger mode of the object before the load (-1: new interface)
    int32_t areaMode;  // the file's
    int32_t fileMode;  // the file's legacy trigger mode
    uint64_t period;
    int32_t state, queue;  // after the load
  };
  const Case cases[] = {
      {"free run", -1, ATM_EXTERNAL, 0, 10, TS_SYNC_STOP, 1},
      {"free run, into an object in grabber control", 1, ATM_EXTERNAL, 0, 10, TS_SYNC_STOP, 1},
      {"async external trigger", 2, ATM_EXTERNAL, 2, 10, TS_ACTIVE, 0},
      {"async software trigger", 4, ATM_SOFTWARE, 4, 10, TS_ACTIVE, 0},
      {"grabber controlled", 1, ATM_GENERATOR, 1, 624991, TS_ACTIVE, 0},  // 100 Hz
  };
  frametest::TempDir dir;
  const std::string path = dir.file("queue.qcf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    void** source = open();
    ASSERT_NE(nullptr, *source);
    ASSERT_EQ(0, setInt(source, FG_TRIGGERQUEUE_MODE, 1, port));
    ASSERT_EQ(0, setInt(source, FG_AREATRIGGERMODE, c.areaMode, port));
    ASSERT_EQ(0, setDouble(source, FG_TRIGGER_FRAMESPERSECOND, 100.0, port));
    ASSERT_EQ(0, setInt(source, FG_TRIGGERSTATE, TS_ACTIVE, port));
    ASSERT_EQ(0, x().Fg_saveConfig(source, path.c_str()));
    bool found = false;
    std::string text =
        editConfigKey(frametest::readFile(path), port, "FG_TRIGGER_LEGACY_MODE", "1", &found);
    ASSERT_TRUE(found);
    text = editConfigKey(text, port, "FG_TRIGGERMODE", std::to_string(c.fileMode).c_str(), &found);
    ASSERT_TRUE(found);
    frametest::writeFile(path, text);
    x().Fg_FreeGrabber(source);
    *source = nullptr;

    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    if (c.heldMode >= 0) {
      ASSERT_EQ(0, setInt(cell, FG_TRIGGER_LEGACY_MODE, 1, port));
      ASSERT_EQ(0, setInt(cell, FG_TRIGGERMODE, c.heldMode, port));
    }
    boardsim::clearLog();
    ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
    const struct {
      int id;
      int32_t value;
    } held[] = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, c.fileMode},
                {FG_AREATRIGGERMODE, c.areaMode}, {FG_TRIGGERSTATE, c.state},
                {FG_TRIGGERQUEUE_MODE, c.queue}};
    for (const auto& h : held) {
      int32_t v = -1;
      ASSERT_EQ(0, getInt(cell, h.id, &v, port)) << h.id;
      EXPECT_EQ(h.value, v) << h.id;
    }
    const boardsim::Value written = lastWrite(period, port);
    EXPECT_EQ(boardsim::Value::Kind::Integer, written.kind);
    EXPECT_EQ(c.period, written.integer);
    x().Fg_FreeGrabber(cell);
    *cell = nullptr;
  }
}

}  // namespace
}  // namespace applettest
