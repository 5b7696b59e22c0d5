// Design keys: interning and the rule that derives key and port from a path.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "design/Design.h"
#include "probe/ProbePaths.h"

namespace qxtest {
extern const qx::DesignPath kTwoCameraAreaPaths[];
extern const size_t kTwoCameraAreaPathCount;
}  // namespace qxtest

namespace {

using qx::DesignKey;
using qx::DesignPath;
using qx::deriveDesignKey;
using qx::firstInconsistentDesignRow;

TEST(DesignKey, SameTextSameIndexOtherTextOtherIndex) {
  const DesignKey a("KeyTest_Alpha");
  const DesignKey b("KeyTest_Beta");
  const DesignKey a2(std::string("KeyTest_") .append("Alpha").c_str());
  EXPECT_EQ(a.index(), a2.index());
  EXPECT_NE(a.index(), b.index());
  EXPECT_EQ(a.name(), "KeyTest_Alpha");
  EXPECT_EQ(b.name(), "KeyTest_Beta");
  EXPECT_GE(a.index(), 0);
  EXPECT_LT(a.index(), DesignKey::count());
  EXPECT_LT(b.index(), DesignKey::count());
}

TEST(DesignKey, ConcurrentInterningAgreesOnIndices) {
  constexpr int kThreads = 8;
  constexpr int kKeys = 200;
  std::vector<std::vector<int>> seen(kThreads, std::vector<int>(kKeys, -1));
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      while (!go.load()) std::this_thread::yield();
      // Every thread walks the names in a different order.
      for (int n = 0; n < kKeys; ++n) {
        const int k = (n * 7 + t * 13) % kKeys;
        const std::string name = "Concurrent_" + std::to_string(k);
        const DesignKey key(name.c_str());
        seen[static_cast<size_t>(t)][static_cast<size_t>(k)] = key.index();
        EXPECT_EQ(key.name(), name);
      }
    });
  }
  go = true;
  for (auto& th : threads) th.join();
  std::vector<int> first = seen[0];
  for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[static_cast<size_t>(t)], first);
  std::sort(first.begin(), first.end());
  EXPECT_EQ(std::unique(first.begin(), first.end()), first.end()) << "two names share an index";
}

struct KeyCase {
  const char* path;
  const char* key;
  int port;
};

const KeyCase kKeyCases[] = {
    {"Device1_Process0_Camera_Format", "Camera_Format", 0},
    {"Device1_Process1_Camera_Format", "Camera_Format", 1},
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", "Buffer_0_DRAM_A_0_XLength", 1},
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
     "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 0},
    {"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0",
     "Shading_ShadingBuffer_CoefficientFile0", 0},
    {"Device1_Process1_Shading_ShadingBuffer_CoefficientFile 1",
     "Shading_ShadingBuffer_CoefficientFile1", 1},
    // the trigger system of a two-camera design
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select",
     "Trigger_TriggerCam_TriggerMode_SelectExternal_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select",
     "Trigger_TriggerCam_Synchronize_SlaveMode_Select", 1},
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode",
     "Trigger_Monitoring_CheckForMissingFrame_Cam_ResetMissing_Mode", 1},
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode",
     "Trigger_Monitoring_ClearMissingFrame_Cam_Mode", 0},
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode",
     "Trigger_Monitoring_ClearOverrideCam_Mode", 1},
    {"Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status",
     "Trigger_Monitoring_ReadQueueStatus_Status", -1},
    {"Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period",
     "Trigger_TriggerInput_Debounce8_Prescale_Period", -1},
    // a single-camera design keeps its trigger system in process 1
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Select",
     "Trigger_TriggerCam_InputSelect_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerInput_InputStatus_Status",
     "Trigger_TriggerInput_InputStatus_Status", -1},
    {"Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status",
     "Trigger_Monitoring_ReadQueueStatus_Status", -1},
    {"Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode",
     "Trigger_Monitoring_ClearOverrideCam_Mode", 0},
    // a line-scan design has one trigger system per camera process
    {"Device1_Process0_Trigger_ExsyncEnable", "Trigger_ExsyncEnable", 0},
    {"Device1_Process1_Trigger_ExsyncEnable", "Trigger_ExsyncEnable", 1},
    // "Cam" followed by a digit inside a level name stays as it is
    {"Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override",
     "Trigger_Monitoring_MonitoringEvents_Cam0Override", -1},
    {"Device1_Process0_Camera_UseDval", "Camera_UseDval", 0},
    {"Device1_Process12_Thing_Value", "Thing_Value", -1},
    // not a design path: itself, no port
    {"Camera_Format", "Camera_Format", -1},
    {"Device1_ProcessX_Camera_Format", "Device1_ProcessX_Camera_Format", -1},
    {"Device1_Process0", "Device1_Process0", -1},
    {"", "", -1},
};

TEST(DeriveDesignKey, KeyAndPortOfEachPathForm) {
  for (const KeyCase& c : kKeyCases) {
    int port = 99;
    EXPECT_EQ(deriveDesignKey(c.path, &port), c.key) << c.path;
    EXPECT_EQ(port, c.port) << c.path;
    EXPECT_EQ(deriveDesignKey(c.path, nullptr), c.key) << c.path;
  }
  int port = 99;
  EXPECT_EQ(deriveDesignKey(nullptr, &port), "");
  EXPECT_EQ(port, -1);
}

TEST(DesignTable, CompleteTwoCameraListIsConsistent) {
  ASSERT_EQ(qxtest::kTwoCameraAreaPathCount, 202u);
  EXPECT_EQ(firstInconsistentDesignRow(qxtest::kTwoCameraAreaPaths,
                                       qxtest::kTwoCameraAreaPathCount),
            -1);
  for (size_t i = 0; i < qxtest::kTwoCameraAreaPathCount; ++i) {
    const DesignPath& row = qxtest::kTwoCameraAreaPaths[i];
    int port = 99;
    EXPECT_EQ(deriveDesignKey(row.path, &port), row.key) << row.path;
    EXPECT_EQ(port, row.port) << row.path;
  }
}

TEST(DesignTable, BrokenRowsAreFound) {
  struct Broken {
    const char* what;
    DesignPath row;
  };
  const Broken cases[] = {
      {"wrong port", {"Device1_Process1_Camera_UseDval", "Camera_UseDval", 0}},
      {"wrong key", {"Device1_Process1_Camera_UseDval", "Camera_UseDVal", 1}},
      {"port digit kept", {"Device1_Process2_Trigger_TriggerCam1_Downscale_Clear_Mode",
                           "Trigger_TriggerCam1_Downscale_Clear_Mode", 1}},
      {"repeated pair", {"Device1_Process0_Camera_Format", "Camera_Format", 0}},
      {"null path", {nullptr, "Camera_Format", 0}},
  };
  for (const Broken& c : cases) {
    const DesignPath table[] = {
        {"Device1_Process0_Camera_Format", "Camera_Format", 0},
        {"Device1_Process1_Camera_Format", nullptr, 1},
        c.row,
        {"Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status", nullptr, -1},
    };
    EXPECT_EQ(firstInconsistentDesignRow(table, 4), 2) << c.what;
    EXPECT_EQ(firstInconsistentDesignRow(table, 2), -1) << c.what;
  }
  EXPECT_EQ(firstInconsistentDesignRow(nullptr, 3), -1);
}

TEST(DesignTable, ProbeTableIsConsistent) {
  EXPECT_EQ(firstInconsistentDesignRow(probe::kPaths, probe::kPathCount), -1);
}

}  // namespace
