// Design-parameter access end to end: the probe plug-in is loaded like the
// host loads an applet, and every call is checked in the simulated board's log.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boardsim.h"
#include "capcore5.h"
#include "kova_hw.h"
#include "probe/ProbeOps.h"
#include "probe/ProbePaths.h"

namespace {

using boardsim::LogEntry;
using boardsim::Op;

const char* const kRegisterNames[9] = {"AAGenEnable", "AAGenStart",   "AAGenWidth",
                                       "AAGenLineWidth", "AAGenHeight", "AAGenActive",
                                       "AAGenPassive", "AAGenMask",  "AAGenRoll"};
const uint32_t kRegisterAddresses[9] = {0x100, 0x104, 0x108, 0x10c, 0x110,
                                        0x114, 0x118, 0x11c, 0x120};
const uint64_t kInitialCache[9] = {0, 1, 2048, 2080, 1024, 3, 29, 15, 1};

// The exports of the plug-in.
struct Plugin {
  void* module = nullptr;
  void* (*stdEntry)(void*, int*, int) = nullptr;
  int (*freeGrabber)(void**) = nullptr;
  int (*setParameter)(void**, int, const void*, int, int) = nullptr;
  int (*getParameter)(void**, int, void*, int, int) = nullptr;

  Plugin() {
    module = dlopen(QX_DESIGN_PROBE_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return;
    stdEntry = reinterpret_cast<decltype(stdEntry)>(dlsym(module, "Std_entry"));
    freeGrabber = reinterpret_cast<decltype(freeGrabber)>(dlsym(module, "Fg_FreeGrabber"));
    setParameter =
        reinterpret_cast<decltype(setParameter)>(dlsym(module, "Fg_setParameterWithType"));
    getParameter =
        reinterpret_cast<decltype(getParameter)>(dlsym(module, "Fg_getParameterWithType"));
  }
  ~Plugin() {
    if (module != nullptr) dlclose(module);
  }
};

Plugin& plugin() {
  static Plugin p;
  return p;
}

class DesignProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    boardsim::reset();
    ASSERT_NE(plugin().module, nullptr) << dlerror();
    ASSERT_NE(plugin().stdEntry, nullptr);
  }
  void TearDown() override {
    if (cell_ != nullptr) plugin().freeGrabber(&cell_);
    boardsim::clearFailures();
  }

  // Starts an applet object; false when Std_entry refused.
  bool start(int slave = 0) {
    int error = 12345;
    cell_ = plugin().stdEntry(&board_, &error, slave);
    entryError_ = error;
    return cell_ != nullptr;
  }

  int set(int id, const void* value, int port, int type = FG_VT_UINT32) {
    return plugin().setParameter(&cell_, id, value, port, type);
  }
  int setU32(int id, uint32_t v, int port) { return set(id, &v, port); }
  int setU64(int id, uint64_t v, int port) { return set(id, &v, port, FG_VT_UINT64); }
  int setDouble(int id, double v, int port) { return set(id, &v, port, FG_VT_DOUBLE); }
  int get(int id, void* out, int port, int type = FG_VT_UINT32) {
    return plugin().getParameter(&cell_, id, out, port, type);
  }
  uint64_t getU64(int id, int port = 0) {
    uint64_t v = 0;
    EXPECT_EQ(get(id, &v, port, FG_VT_UINT64), 0) << id;
    return v;
  }
  int32_t getI32(int id, int port = 0) {
    int32_t v = 0;
    EXPECT_EQ(get(id, &v, port), 0) << id;
    return v;
  }

  static std::vector<LogEntry> since(size_t mark, Op op) {
    std::vector<LogEntry> all = boardsim::log();
    std::vector<LogEntry> out;
    for (size_t i = mark; i < all.size(); ++i) {
      if (all[i].op == op) out.push_back(all[i]);
    }
    return out;
  }

  int board_ = 0;
  void* cell_ = nullptr;
  int entryError_ = 0;
};

// ---------------------------------------------------------------- resolution

TEST_F(DesignProbe, PathsAreLookedUpInTableOrderAndAnswersKept) {
  ASSERT_TRUE(start()) << "Std_entry: " << entryError_;
  EXPECT_EQ(entryError_, 0);
  std::vector<LogEntry> lookups = boardsim::log(Op::IdLookup);
  ASSERT_EQ(lookups.size(), probe::kPathCount);
  for (size_t i = 0; i < probe::kPathCount; ++i) {
    const std::string path = probe::kPaths[i].path;
    EXPECT_EQ(lookups[i].path, path) << i;
    const int stored = getI32(probe::kResolvedId + static_cast<int>(i));
    EXPECT_EQ(stored, lookups[i].result) << path;
    EXPECT_EQ(stored, boardsim::designIdOf(path)) << path;
  }
  // The unknown paths keep the host's answer, 0.
  EXPECT_EQ(getI32(probe::kResolvedId + 4), 0);
  EXPECT_EQ(getI32(probe::kResolvedId + 5), 0);
  EXPECT_NE(getI32(probe::kResolvedId + 0), 0);
}

TEST_F(DesignProbe, SlaveStartResolvesAllTheSameAndWritesNoRegister) {
  ASSERT_TRUE(start(1)) << "Std_entry: " << entryError_;
  EXPECT_EQ(boardsim::log(Op::IdLookup).size(), probe::kPathCount);
  EXPECT_TRUE(boardsim::log(Op::RegisterWrite).empty());
  for (int r = 0; r < 9; ++r) {
    EXPECT_EQ(getU64(probe::kGenRegister + r), kInitialCache[r]) << kRegisterNames[r];
    EXPECT_EQ(static_cast<uint32_t>(getI32(probe::kGenAddress + r)), kRegisterAddresses[r])
        << kRegisterNames[r];
  }
}

// ---------------------------------------------------------------- writes

TEST_F(DesignProbe, WritePassesItsPathsIdentifierAndTheCallersPort) {
  ASSERT_TRUE(start(1)) << "Std_entry: " << entryError_;
  struct Case {
    int op;
    int port;
    const char* path;
  };
  const Case cases[] = {
      {probe::kCameraFormat, 0, "Device1_Process0_Camera_Format"},
      {probe::kCameraFormat, 1, "Device1_Process1_Camera_Format"},
      {probe::kSlaveMode, 1, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"},
      // the path follows the accessor's port, the DMA index the caller
      {probe::kOutputSelectOfPort0, 1,
       "Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select"},
      {probe::kOutputSelectOfPort0, 0,
       "Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select"},
  };
  uint32_t value = 40;
  for (const Case& c : cases) {
    const size_t mark = boardsim::logSize();
    ++value;
    ASSERT_EQ(setU32(c.op, value, c.port), 0) << c.path;
    const auto sets = since(mark, Op::DesignSet);
    ASSERT_EQ(sets.size(), 1u) << c.path;
    EXPECT_EQ(sets[0].path, c.path);
    EXPECT_EQ(sets[0].id, boardsim::designIdOf(c.path));
    EXPECT_EQ(sets[0].dma, c.port);
    EXPECT_EQ(sets[0].valueType, FG_VT_UINT32);
    EXPECT_EQ(sets[0].value.integer, value);
    const auto stored = boardsim::lastValue(c.path, c.port);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->integer, value);
  }
}

TEST_F(DesignProbe, PathOfOnePortOnlyIsRefusedForTheOther) {
  ASSERT_TRUE(start(1)) << "Std_entry: " << entryError_;
  const size_t mark = boardsim::logSize();
  EXPECT_EQ(setU32(probe::kSlaveMode, 1, 0), -2075);
  EXPECT_EQ(setU32(probe::kMissingPortSilent, 1, 0), 0);
  EXPECT_TRUE(since(mark, Op::DesignSet).empty());
}

TEST_F(DesignProbe, ValueTypesAndRecordsReachTheHost) {
  ASSERT_TRUE(start(1)) << "Std_entry: " << entryError_;
  using boardsim::Value;

  ASSERT_EQ(setU32(probe::kLutTable, 7, 0), 0);
  auto lut0 = boardsim::lastValue("Device1_Process0_LookupTable_R_LUTcontent");
  ASSERT_TRUE(lut0.has_value());
  ASSERT_EQ(lut0->elementCount(), 256u);
  EXPECT_EQ(lut0->intElements[0], 7u);
  EXPECT_EQ(lut0->intElements[255], 262u);

  ASSERT_EQ(setU32(probe::kLutTable, 1, 1), 0);
  auto lut1 = boardsim::lastValue("Device1_Process1_LookupTable_R_LUTcontent", 1);
  ASSERT_TRUE(lut1.has_value());
  ASSERT_EQ(lut1->elementCount(), 4096u);
  EXPECT_EQ(lut1->intElements[4095], 4096u);

  const uint32_t entry[2] = {77, 12};  // value, index
  ASSERT_EQ(set(probe::kLutEntry, entry, 0, 0x1002), 0);
  auto lutAfter = boardsim::currentValue("Device1_Process0_LookupTable_R_LUTcontent");
  ASSERT_TRUE(lutAfter.has_value());
  EXPECT_EQ(lutAfter->intElements[12], 77u);
  EXPECT_EQ(lutAfter->intElements[11], 18u);

  ASSERT_EQ(setDouble(probe::kRedCoefficient, 1.75, 1), 0);
  EXPECT_EQ(boardsim::lastValue("Device1_Process1_Bayer_White_RedCoefficient", 1),
            Value::d(1.75));
  double back = 0;
  ASSERT_EQ(get(probe::kRedCoefficient, &back, 1, FG_VT_DOUBLE), 0);
  EXPECT_EQ(back, 1.75);

  const char* file = "/tmp/coefficients 0.tiff";
  ASSERT_EQ(set(probe::kCoefficientFile, file, 0, FG_VT_STRING), 0);
  EXPECT_EQ(boardsim::lastValue("Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0"),
            Value::s(file));
  // a row whose key was derived from its path
  ASSERT_EQ(set(probe::kCoefficientFile, "other", 1, FG_VT_STRING), 0);
  EXPECT_EQ(boardsim::lastValue("Device1_Process1_Shading_ShadingBuffer_CoefficientFile 0"),
            Value::s("other"));

  ASSERT_EQ(setU64(probe::kCounter, 0x123456789ABCDEF0ull, 0), 0);
  auto counterLog = boardsim::log(Op::DesignSet).back();
  EXPECT_EQ(counterLog.valueType, FG_VT_UINT64);
  EXPECT_EQ(counterLog.value.integer, 0x123456789ABCDEF0ull);

  ASSERT_EQ(setDouble(probe::kKneeTable, 0.5, 0), 0);
  auto knee = boardsim::lastValue("Device1_Process0_LookupTable_LookupTable_StartBasePoints");
  ASSERT_TRUE(knee.has_value());
  ASSERT_EQ(knee->elementCount(), 1024u);
  EXPECT_EQ(knee->realElements[1023], 1023.5);

  KneeLutPoint point{-2.25, 1000, 0};
  ASSERT_EQ(set(probe::kKneePoint, &point, 0, FG_VT_KNEE_POINT), 0);
  auto pointLog = boardsim::log(Op::DesignSet).back();
  EXPECT_EQ(pointLog.valueType, FG_VT_KNEE_POINT);
  auto kneeAfter = boardsim::currentValue("Device1_Process0_LookupTable_LookupTable_StartBasePoints");
  ASSERT_TRUE(kneeAfter.has_value());
  EXPECT_EQ(kneeAfter->realElements[1000], -2.25);
  EXPECT_EQ(kneeAfter->realElements[999], 999.5);
}

TEST_F(DesignProbe, UnknownPathStartsAndFailsOnlyItsOwnWrites) {
  ASSERT_TRUE(start()) << "Std_entry: " << entryError_;
  EXPECT_EQ(entryError_, 0);
  const size_t mark = boardsim::logSize();
  // Never written or read with the identifier 0 the host gave: the access
  // fails with the host's code for the failed look-up.
  const int rc = setU32(probe::kUnknownPath, 5, 0);
  EXPECT_EQ(rc, QXSIM_ERR_UNKNOWN_PARAMETER);
  uint32_t out = 0;
  EXPECT_EQ(get(probe::kUnknownPath, &out, 1), rc);
  EXPECT_TRUE(since(mark, Op::DesignSet).empty());
  EXPECT_TRUE(since(mark, Op::DesignGet).empty());
  EXPECT_EQ(setU32(probe::kCameraFormat, 5, 0), 0);
}

TEST_F(DesignProbe, HostCodesAreRaisedUnchanged) {
  ASSERT_TRUE(start(1)) << "Std_entry: " << entryError_;
  boardsim::failPath("Device1_Process0_Camera_Format", -4711, 1);
  EXPECT_EQ(setU32(probe::kCameraFormat, 3, 0), -4711);
  EXPECT_EQ(setU32(probe::kCameraFormat, 3, 0), 0);
  boardsim::failPath("Device1_Process1_Camera_Format", -4712, 1, boardsim::Access::Read);
  uint32_t out = 0;
  EXPECT_EQ(get(probe::kCameraFormat, &out, 1), -4712);
  EXPECT_EQ(get(probe::kCameraFormat, &out, 0), 0);
  EXPECT_EQ(out, 3u);
}

TEST_F(DesignProbe, NullValueRaisesOnlyWhenAskedAndNeverReachesTheHost) {
  ASSERT_TRUE(start(1)) << "Std_entry: " << entryError_;
  const size_t mark = boardsim::logSize();
  EXPECT_EQ(setU32(probe::kNullValueThrowing, 0, 0), -2070);
  EXPECT_EQ(setU32(probe::kNullValueSilent, 0, 1), 0);
  EXPECT_TRUE(since(mark, Op::DesignSet).empty());
  EXPECT_TRUE(since(mark, Op::DesignGet).empty());
}

TEST_F(DesignProbe, StatusOfNoPortIsReadAtEitherPort) {
  ASSERT_TRUE(start(1)) << "Std_entry: " << entryError_;
  const char* path = "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status";
  boardsim::scriptValue(path, boardsim::Value::u(0x2A));
  for (int port : {0, 1}) {
    const size_t mark = boardsim::logSize();
    EXPECT_EQ(getI32(probe::kQueueStatus, port), 0x2A);
    const auto gets = since(mark, Op::DesignGet);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].path, path);
    EXPECT_EQ(gets[0].dma, port);
  }
}

// ---------------------------------------------------------------- setter rule

TEST_F(DesignProbe, FailedWriteRestoresTheValueAndKeepsEarlierWrites) {
  ASSERT_TRUE(start(1)) << "Std_entry: " << entryError_;
  const char* useDval = "Device1_Process0_Camera_UseDval";
  ASSERT_EQ(setU32(probe::kStoredThrowing, 3, 0), 0);
  EXPECT_EQ(getI32(probe::kStoredThrowing, 0), 3);

  boardsim::failPath("Device1_Process0_Camera_Format", -4242);
  EXPECT_EQ(setU32(probe::kStoredThrowing, 9, 0), -4242);
  EXPECT_EQ(getI32(probe::kStoredThrowing, 0), 3);
  EXPECT_EQ(boardsim::lastValue(useDval)->integer, 9u);  // the write before the failure stays

  EXPECT_EQ(setU32(probe::kStoredSilent, 11, 0), 0);
  EXPECT_EQ(getI32(probe::kStoredSilent, 0), 3);
  EXPECT_EQ(boardsim::lastValue(useDval)->integer, 11u);

  // a refused value changes nothing and writes nothing
  const size_t mark = boardsim::logSize();
  EXPECT_EQ(setU32(probe::kStoredThrowing, 5000, 0), -6000);
  EXPECT_EQ(setU32(probe::kStoredSilent, 5000, 0), 0);
  EXPECT_TRUE(since(mark, Op::DesignSet).empty());
  EXPECT_EQ(getI32(probe::kStoredThrowing, 0), 3);

  // port 1 is untouched by all of this
  boardsim::clearFailures();
  EXPECT_EQ(getI32(probe::kStoredThrowing, 1), 0);
}

// ---------------------------------------------------------------- registers

TEST_F(DesignProbe, StartZeroesEveryRegisterThenWritesDefaults) {
  ASSERT_TRUE(start()) << "Std_entry: " << entryError_;
  const auto writes = boardsim::log(Op::RegisterWrite);
  ASSERT_EQ(writes.size(), 18u);
  for (int r = 0; r < 9; ++r) {
    EXPECT_EQ(writes[static_cast<size_t>(r)].address, kRegisterAddresses[r]);
    EXPECT_EQ(writes[static_cast<size_t>(r)].registerValue, 0u);
    EXPECT_EQ(writes[static_cast<size_t>(9 + r)].address, kRegisterAddresses[r]);
    EXPECT_EQ(writes[static_cast<size_t>(9 + r)].registerValue, probe::kGenDefaults[r]);
    EXPECT_EQ(writes[static_cast<size_t>(r)].board, static_cast<void*>(&board_));
    EXPECT_EQ(getU64(probe::kGenRegister + r), probe::kGenDefaults[r]) << kRegisterNames[r];
  }
}

TEST_F(DesignProbe, ZeroingNeverRaisesAndARefusingRegisterKeepsItsCache) {
  boardsim::failRegister(kRegisterAddresses[2], KOVA_ERR_READ_ONLY_REGISTER);
  ASSERT_TRUE(start()) << "Std_entry: " << entryError_;
  EXPECT_EQ(entryError_, 0);
  const auto writes = boardsim::log(Op::RegisterWrite);
  ASSERT_EQ(writes.size(), 18u);  // the refusal stopped none of the others
  EXPECT_EQ(writes[2].result, KOVA_ERR_READ_ONLY_REGISTER);
  for (int r = 0; r < 9; ++r) {
    const uint64_t expected = r == 2 ? kInitialCache[2] : probe::kGenDefaults[r];
    EXPECT_EQ(getU64(probe::kGenRegister + r), expected) << kRegisterNames[r];
  }
  const size_t mark = boardsim::logSize();
  EXPECT_EQ(setU32(probe::kGenZeroAll, 0, 0), 0);
  EXPECT_EQ(since(mark, Op::RegisterWrite).size(), 9u);
  EXPECT_EQ(getU64(probe::kGenRegister + 2), kInitialCache[2]);
  EXPECT_EQ(getU64(probe::kGenRegister + 3), 0u);
}

TEST_F(DesignProbe, FailingRegisterWriteKeepsThePreviousCachedValue) {
  ASSERT_TRUE(start(1)) << "Std_entry: " << entryError_;
  const int roll = probe::kGenRegister + 8;
  ASSERT_EQ(setU64(roll, 5, 0), 0);
  EXPECT_EQ(getU64(roll), 5u);
  EXPECT_EQ(boardsim::registerValue(&board_, kRegisterAddresses[8]), 5u);

  boardsim::failRegister(kRegisterAddresses[8], -31337, 1);
  EXPECT_EQ(setU64(roll, 9, 1), -31337);
  EXPECT_EQ(getU64(roll), 5u);
  EXPECT_EQ(getU64(roll, 1), 5u);  // one generator for both ports
  EXPECT_EQ(setU64(roll, 0xFFFFFFFF00000001ull, 0), 0);  // the full 64 bits reach the register
  EXPECT_EQ(getU64(roll), 0xFFFFFFFF00000001ull);
}

}  // namespace
