// Start-up of every applet: the design paths it resolves, the values it
// answers afterwards, what a slave writes and describes, and the image file a
// forced external load asks for.
#include <cstdlib>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using boardsim::LogEntry;
using boardsim::Op;
using namespace qx;

TEST_P(StartupSuite, StartsAndAnswersWithItsDefaults) {
  int error = 777;
  void** cell = open(0, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  for (int port = 0; port < applet().ports; ++port) {
    for (const IdValue& e : applet().startValues) {
      int rc = -1;
      const double v = getNumber(cell, e.id, port, &rc);
      ASSERT_EQ(0, rc) << e.id;
      EXPECT_EQ(e.value, v) << e.id << " port " << port;
    }
    if (applet().shading && row(FG_SHADING_GAIN_NORMALIZATION_VALUE) != nullptr) {
      double norm = 0;
      ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, port));
      EXPECT_EQ(applet().startNormalisation, norm);
    }
    EXPECT_EQ(applet().name + ".hap", getText(cell, FG_HAP_FILE, port));
    // The identity curve of the processing defaults, in each channel.
    struct Entry {
      uint32_t value, index;
    };
    const uint64_t n = applet().lutEntries;
    const uint64_t max = applet().lutMaxValue != 0 ? applet().lutMaxValue : n - 1;
    for (int id : applet().lutIds) {
      for (uint32_t i = 0; i < n; ++i) {
        Entry e{0xDEADu, i};
        ASSERT_EQ(0, x().Fg_getParameterWithType(cell, id, &e, port, 0x1002)) << id << " " << i;
        // i scaled from the input range to the output range, rounded
        ASSERT_EQ((2 * i * max + (n - 1)) / (2 * (n - 1)), e.value) << id << " port " << port;
      }
    }
  }
}

TEST_P(StartupSuite, StartUpResolvesEveryDesignPathInTableOrder) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::vector<LogEntry> log = boardsim::log();
  // The hardware applet is loaded from memory, then the grabber is made.
  const long hap = findLog(log, 0, Op::HapLoad, "");
  const long init = findLog(log, 0, Op::Init, "");
  ASSERT_GE(hap, 0);
  ASSERT_GT(init, hap);
  std::vector<std::string> asked, processPaths;
  for (const LogEntry& e : log) {
    if (e.op != Op::IdLookup) continue;
    if (e.function == "Fg_getParameterIdByName") asked.push_back(e.path);
    if (e.path.compare(0, 15, "Device1_Process") == 0) processPaths.push_back(e.path);
  }
  const TableRef<DesignPath> paths = applet().designPaths();
  ASSERT_EQ(applet().designPathCount, paths.count);
  ASSERT_EQ(paths.count + applet().designLookupsAfterPaths, processPaths.size());
  ASSERT_GE(asked.size(), paths.count);
  for (size_t i = 0; i < paths.count; ++i) {
    EXPECT_EQ(paths.rows[i].path, asked[i]) << i;
    EXPECT_EQ(paths.rows[i].path, processPaths[i]) << i;
    EXPECT_NE(0, boardsim::designIdOf(paths.rows[i].path)) << paths.rows[i].path;
  }
  EXPECT_EQ(-1, firstInconsistentDesignRow(paths.rows, paths.count));
  for (const IndexedName& n : applet().designPathsAsked) EXPECT_EQ(n.name, asked.at(n.index)) << n.index;
}

// The parameter states come first: port 0's default gain (with shading) or
// trigger outputs, then port 1's states.
TEST_P(StartupSuite, StartUpWritesEachPortsParameterStatesFirst) {
  const std::vector<LogEntry> log = startUpWrites();
  ASSERT_FALSE(log.empty());
  if (row(FG_AREATRIGGERMODE) == nullptr) {
    // No parameter states write the hardware: the default writer's generator
    // clear comes first.
    EXPECT_EQ(Op::RegisterWrite, log.front().op);
    return;
  }
  // The path of port 0's first trigger output, in the applet's own layout.
  std::string output0Path;
  for (const qx::DesignPath& row : applet().designPaths()) {
    const std::string path = row.path;
    if (path.find("TriggerCam0_TriggerOutput_Select0_Select_Select") != std::string::npos)
      output0Path = path;
  }
  const long out0 = findLog(log, Op::DesignSet, trig("TriggerCam0_TriggerOutput_Select0_Select_Select"));
  if (!applet().shading && applet().ports < 2) {
    // One camera: its camera-control and trigger outputs are written first,
    // in its own trigger process.
    long control0 = -1, output0 = -1;
    for (const qx::DesignPath& row : applet().designPaths()) {
      const std::string path = row.path;
      if (path.find("TriggerCam0_CameraControl_Select0_Select_Select") != std::string::npos)
        control0 = findLog(log, Op::DesignSet, path);
      if (path.find("TriggerCam0_TriggerOutput_Select0_Select_Select") != std::string::npos)
        output0 = findLog(log, Op::DesignSet, path);
    }
    ASSERT_EQ(0, control0);
    EXPECT_GT(output0, control0);
    EXPECT_EQ(0, log[control0].dma);
    EXPECT_EQ(0u, designSets(p0("Shading_EnableGain_Default_Value")).size());
    return;
  }
  if (!applet().shading) {
    // The camera-control and trigger outputs of port 0 are written first.
    const long first0 = findLog(log, Op::DesignSet, trig("TriggerCam0_CameraControl_Select0_Select_Select"));
    const long first1 = findLog(log, Op::DesignSet, trig("TriggerCam1_CameraControl_Select0_Select_Select"));
    ASSERT_EQ(0, first0);
    ASSERT_GT(out0, first0);
    EXPECT_LT(out0, first1);
    EXPECT_EQ(0, log[first0].dma);
    EXPECT_EQ(1, log[first1].dma);
    EXPECT_EQ(0u, designSets(p0("Shading_EnableGain_Default_Value")).size());
    return;
  }
  const long gain0 = findLog(log, Op::DesignSet, p0("Shading_EnableGain_Default_Value"));
  if (applet().ports < 2) {
    // One camera: its states, then its outputs.
    ASSERT_EQ(0, gain0);
    EXPECT_EQ(0, log[gain0].dma);
    EXPECT_EQ(applet().stateGain, log[gain0].value.integer);
    EXPECT_EQ(applet().stateGainType, log[gain0].valueType);
    EXPECT_EQ(1u, designSets(p0("Shading_EnableGain_Default_Value")).size());
    EXPECT_GT(findLog(log, Op::DesignSet, output0Path), gain0);
    return;
  }
  const long gain1 = portOneStates(log);
  ASSERT_EQ(0, gain0);
  ASSERT_GT(gain1, gain0);
  EXPECT_EQ(0, log[gain0].dma);
  EXPECT_EQ(1, log[gain1].dma);
  for (long at : {gain0, gain1}) {
    EXPECT_EQ(applet().stateGain, log[at].value.integer);
    EXPECT_EQ(applet().stateGainType, log[at].valueType);
  }
  EXPECT_EQ(2u, designSets(p0("Shading_EnableGain_Default_Value")).size() +
                    designSets(p1("Shading_EnableGain_Default_Value")).size());
  ASSERT_GT(out0, gain0);
  EXPECT_LT(out0, gain1);
}

// A slave leaves the hardware as the master configured it: neither the
// defaults nor the start-up design values of the parameter states are
// written; it answers its constructor's values and still describes its
// parameters.
TEST_P(StartupSuite, ASlaveWritesNothingButStillDescribesItsParameters) {
  int error = 777;
  if (applet().ports < 2) {
    // One camera has no master to follow: the slave entry is refused before
    // anything is loaded.
    void** refused = open(1, &error);
    EXPECT_EQ(nullptr, *refused);
    EXPECT_EQ(-2070, error);
    EXPECT_TRUE(writesOf(boardsim::log()).empty());
    return;
  }
  void** cell = open(1, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  EXPECT_TRUE(writesOf(boardsim::log()).empty());
  for (int port = 0; port < applet().ports; ++port) {
    const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, port);
    ASSERT_NE(nullptr, roots);
    for (int id : applet().slaveReadOnly) {
      const ParameterInfoNode* node = findTreeNode(roots, id);
      ASSERT_NE(nullptr, node) << id;
      EXPECT_EQ(1, node->accessMode) << id;
    }
  }
  int rc = -1;
  EXPECT_EQ(applet().slaveValue.value, getNumber(cell, applet().slaveValue.id, 1, &rc));
  EXPECT_EQ(0, rc);
  // Every row of the default table answers its initial value on both ports
  // (but the getters that read the hardware, which is another process's).
  const AppletTables& tables = collectedTables(applet());
  for (size_t row = 0; row < tables.defaults.count; ++row) {
    const DefaultStep& step = tables.defaults.rows[row];
    const FieldKind kind = defaultFieldKind(tables, row);
    if (step.op != DefaultOp::Value || kind == FieldKind::None) continue;
    bool fromDesign = false;
    for (int id : applet().readBackFromDesign) fromDesign = fromDesign || id == step.id;
    if (fromDesign) continue;
    for (int port = 0; port < applet().ports; ++port) {
      SCOPED_TRACE("id " + std::to_string(step.id) + " port " + std::to_string(port));
      if (kind == FieldKind::F64) {
        double v = -1;
        ASSERT_EQ(0, getDouble(cell, step.id, &v, port));
        EXPECT_DOUBLE_EQ(step.initial.d, v);
      } else {
        int32_t v = -1;
        ASSERT_EQ(0, getInt(cell, step.id, &v, port));
        EXPECT_EQ(step.initial.i, v);
      }
    }
  }
  // The generator's read-only values come from the registers' power-up cache.
  int32_t active = 0, passive = 0;
  EXPECT_EQ(0, getInt(cell, FG_GEN_ACTIVE, &active, 0));
  EXPECT_EQ(0, getInt(cell, FG_GEN_PASSIVE, &passive, 1));
  EXPECT_EQ(4, active);
  EXPECT_EQ(30, passive);
}

TEST_P(StartupSuite, AfterStartUpEveryDefaultAnswersItsWrittenValue) {
  void** cell = open(0);
  ASSERT_NE(nullptr, *cell);
  const AppletTables& tables = collectedTables(applet());
  for (size_t row = 0; row < tables.defaults.count; ++row) {
    const DefaultStep& step = tables.defaults.rows[row];
    const FieldKind kind = defaultFieldKind(tables, row);
    if (step.op != DefaultOp::Value || kind == FieldKind::None) continue;
    double tolerance = 1e-9;
    for (const IdValue& t : applet().defaultTolerance)
      if (t.id == step.id) tolerance = t.value;
    for (int port = 0; port < applet().ports; ++port) {
      SCOPED_TRACE("id " + std::to_string(step.id) + " port " + std::to_string(port));
      if (kind == FieldKind::F64) {
        double v = -1;
        ASSERT_EQ(0, getDouble(cell, step.id, &v, port));
        EXPECT_NEAR(step.write ? step.written.d : step.initial.d, v, tolerance);
      } else {
        int32_t v = -1;
        ASSERT_EQ(0, getInt(cell, step.id, &v, port));
        EXPECT_EQ(step.write ? step.written.i : step.initial.i, v);
      }
    }
  }
}

// The image generator's registers are cleared before any other default is
// written (an applet without the clear has no generator).
TEST_P(StartupSuite, TheGeneratorRegistersAreClearedBeforeAnyOtherDefault) {
  const AppletTables& tables = collectedTables(applet());
  bool clears = false;
  for (size_t row = 0; row < tables.defaults.count; ++row) {
    if (tables.defaults.rows[row].op != DefaultOp::ZeroGenRegisters) continue;
    clears = true;
    EXPECT_EQ(0u, row);
  }
  if (!clears) GTEST_SKIP() << "no generator";
  const std::vector<LogEntry> log = startUpWrites();
  const long firstRegister = findLog(log, Op::RegisterWrite, "");
  const long firstHostSet = findLog(log, Op::HostSet, "");
  ASSERT_GE(firstRegister, 0);
  ASSERT_GE(firstHostSet, 0);
  EXPECT_LT(firstRegister, firstHostSet);
  for (long i = firstRegister; i < static_cast<long>(log.size()) && i < firstHostSet; ++i) {
    if (log[static_cast<size_t>(i)].op == Op::RegisterWrite) {
      EXPECT_EQ(0u, log[static_cast<size_t>(i)].registerValue);
    }
  }
}

TEST_P(StartupSuite, TheLegacyTriggerParametersStartReadOnly) {
  void** cell = open(0);
  ASSERT_NE(nullptr, *cell);
  std::vector<int> ids;
  if (row(FG_TRIGGER_LEGACY_MODE) != nullptr)
    ids = {FG_TRIGGERMODE, FG_EXSYNCON, FG_FLASHON, FG_EXPOSURE, FG_EXSYNCDELAY,
           FG_EXSYNCPOLARITY, FG_STROBEPULSEDELAY, FG_FLASH_POLARITY, FG_PRESCALER,
           FG_CCSEL0, FG_CCSEL1, FG_CCSEL2, FG_CCSEL3, FG_DIGIO_OUTPUT};
  ids.insert(ids.end(), applet().startReadOnly.begin(), applet().startReadOnly.end());
  for (int port = 0; port < applet().ports; ++port) {
    const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, port);
    ASSERT_NE(nullptr, roots);
    for (int id : ids) {
      const ParameterInfoNode* node = findTreeNode(roots, id);
      ASSERT_NE(nullptr, node) << id;
      EXPECT_EQ(1, node->accessMode) << "id " << id << " port " << port;
    }
  }
}

TEST_P(StartupSuite, TheForcedExternalImageIsTheAppletsHapFile) {
  setenv("__KOVA_FORCE_EXTERNAL_HAP", "", 1);
  boardsim::clearLog();
  void** cell = open(0);
  unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
  // The simulated board finds the image beside the plug-in only when the test
  // runs there; either way the file name asked for is the applet's.
  bool asked = false;
  for (const auto& e : boardsim::log(Op::HapLoad))
    if (e.function == "loadHapFromFile" && e.path.find(applet().name + ".hap") != std::string::npos)
      asked = true;
  EXPECT_TRUE(asked);
  (void)cell;
}

}  // namespace
}  // namespace applettest
