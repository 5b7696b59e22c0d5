// Start-up of alder: the order of the hardware writes, slave start-up, and
// what the object answers right after it.
#include <cstring>
#include <string>

#include "AlderTables.h"
#include "AlderTestSupport.h"
#include "fabload.h"
#include "params/ParameterIds.h"

namespace qx {
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace aldertest {
namespace {

using boardsim::LogEntry;
using boardsim::Op;

const char* const kGenRegisters[] = {"AAGenEnable", "AAGenStart",  "AAGenWidth",
                                     "AAGenLineWidth", "AAGenHeight", "AAGenActive",
                                     "AAGenPassive", "AAGenMask",   "AAGenRoll"};

std::string p0(const std::string& rest) { return "Device1_Process0_" + rest; }
std::string p1(const std::string& rest) { return "Device1_Process1_" + rest; }
std::string trig(const std::string& rest) { return "Device1_Process2_Trigger_" + rest; }

// Log without the name lookups of the start-up.
std::vector<LogEntry> writesOf(const std::vector<LogEntry>& all) {
  std::vector<LogEntry> out;
  for (const auto& e : all)
    if (e.op == Op::DesignSet || e.op == Op::RegisterWrite || e.op == Op::HostSet) out.push_back(e);
  return out;
}

long find(const std::vector<LogEntry>& log, Op op, const std::string& path, size_t from = 0) {
  return findLog(log, from, op, path);
}

std::vector<uint32_t> registerAddresses() {
  std::vector<uint32_t> out;
  void* hap = loadHapFromMemory(qx::kHapImage, qx::kHapImageSize, 1);
  EXPECT_NE(nullptr, hap);
  for (const char* name : kGenRegisters) out.push_back(getRegisterAddress(hap, name));
  releaseHap(hap);
  return out;
}

TEST_F(AlderTest, StartsAgainstTheSimulatedBoard) {
  int error = 777;
  void** cell = open(0, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
}

TEST_F(AlderTest, StartUpWritesInTheOrderOfStatesThenDefaults) {
  void** cell = open(0);
  ASSERT_NE(nullptr, *cell);
  const std::vector<LogEntry> log = writesOf(boardsim::log());
  ASSERT_FALSE(log.empty());

  // Parameter states first: port 0's default gain, its outputs, then port 1.
  const long gain0 = find(log, Op::DesignSet, p0("Shading_EnableGain_Default_Value"));
  const long gain1 = find(log, Op::DesignSet, p1("Shading_EnableGain_Default_Value"));
  ASSERT_EQ(0, gain0);
  ASSERT_GT(gain1, gain0);
  EXPECT_EQ(4096u, log[gain0].value.integer);
  EXPECT_EQ(0, log[gain0].dma);
  EXPECT_EQ(4096u, log[gain1].value.integer);
  EXPECT_EQ(1, log[gain1].dma);
  const long out0 = find(log, Op::DesignSet, trig("TriggerCam0_TriggerOutput_Select0_Select_Select"));
  ASSERT_GT(out0, gain0);
  EXPECT_LT(out0, gain1);
  EXPECT_EQ(2u, designSets(p0("Shading_EnableGain_Default_Value")).size() +
                    designSets(p1("Shading_EnableGain_Default_Value")).size());

  // Then the defaults: port 0 from its first row, the generator registers
  // zeroed before they are written with the generator's defaults.
  const long timeout0 = find(log, Op::HostSet, "");
  ASSERT_GT(timeout0, gain1);
  EXPECT_EQ(qx::FG_TIMEOUT, log[timeout0].id);
  EXPECT_EQ(1000000u, log[timeout0].value.integer);
  const std::vector<uint32_t> addresses = registerAddresses();
  const long firstRegister = find(log, Op::RegisterWrite, "");
  ASSERT_GT(firstRegister, timeout0);
  for (size_t i = 0; i < addresses.size(); ++i) {
    const LogEntry& e = log[static_cast<size_t>(firstRegister) + i];
    ASSERT_EQ(Op::RegisterWrite, e.op) << kGenRegisters[i];
    EXPECT_EQ(addresses[i], e.address) << kGenRegisters[i];
    EXPECT_EQ(0u, e.registerValue) << kGenRegisters[i];
  }
  long genWidth = -1;
  for (size_t i = static_cast<size_t>(firstRegister) + 9; i < log.size() && genWidth < 0; ++i)
    if (log[i].op == Op::RegisterWrite && log[i].address == addresses[2]) genWidth = static_cast<long>(i);
  ASSERT_GT(genWidth, 0);
  EXPECT_NE(0u, log[genWidth].registerValue);

  // Identity LUT of port 0 (whole tables), Bayer code, minimum period, the
  // output selects, then port 1's rows without any generator register.
  const long lutR0 = find(log, Op::DesignSet, p0("LookupTable_R_LUTcontent"));
  ASSERT_GT(lutR0, genWidth);
  EXPECT_EQ(0x1000, log[lutR0].valueType);
  ASSERT_EQ(256u, log[lutR0].value.elementCount());
  for (size_t i = 0; i < 256; ++i) EXPECT_EQ(i, log[lutR0].value.intElements[i]);
  const long lutB0 = find(log, Op::DesignSet, p0("LookupTable_B_LUTcontent"), lutR0);
  const long bayer0 = find(log, Op::DesignSet, p0("Bayer_Bayer_BayerInit"), lutB0);
  const long period0 = find(log, Op::DesignSet, trig("TriggerCam0_Generators_Generator_MinimumPeriod_Number"), bayer0);
  const long select0 = find(log, Op::DesignSet, trig("TriggerCam0_TriggerOutput_Select0_Select_Select"), period0);
  ASSERT_GT(lutB0, lutR0);
  ASSERT_GT(bayer0, lutB0);
  EXPECT_EQ(2u, log[bayer0].value.integer);
  ASSERT_GT(period0, bayer0);
  ASSERT_GT(select0, period0);
  const long port1 = find(log, Op::DesignSet, p1("Camera_Format"));
  ASSERT_GT(port1, select0);
  const long lutR1 = find(log, Op::DesignSet, p1("LookupTable_R_LUTcontent"), port1);
  ASSERT_GT(lutR1, port1);
  EXPECT_EQ(1, log[lutR1].dma);
  EXPECT_EQ(-1, find(log, Op::RegisterWrite, "", port1));
}

// Getters that answer what the design holds rather than the stored value.
bool readBackFromDesign(int id) {
  if (id == qx::FG_TRIGGERIN_DEBOUNCE) return true;
  for (int g = 0; g < 4; ++g) {
    const int delay = qx::FG_TRIGGER_PULSEFORMGEN0_DELAY + 4 * g;
    if (id == delay || id == delay + 1) return true;  // delay and width
  }
  return false;
}

// The design quantises the debounce time to steps of 48 ns.
double toleranceOf(int id) { return id == qx::FG_TRIGGERIN_DEBOUNCE ? 0.024 : 1e-9; }

TEST_F(AlderTest, SlaveStartUpWritesNothingAndAnswersTheConstructorValues) {
  void** cell = open(1);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0u, boardsim::log(Op::DesignSet).size());
  EXPECT_EQ(0u, boardsim::log(Op::RegisterWrite).size());
  EXPECT_EQ(0u, boardsim::log(Op::HostSet).size());

  // Every row of the default table answers its initial value on both ports.
  for (const qx::DefaultStep& step : qx::alder::defaults()) {
    if (step.op != qx::DefaultOp::Value || step.field.kind == qx::FieldKind::None) continue;
    if (readBackFromDesign(step.id)) continue;  // the hardware is another process's
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("id " + std::to_string(step.id) + " port " + std::to_string(port));
      if (step.field.kind == qx::FieldKind::F64) {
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
  EXPECT_EQ(0, getInt(cell, qx::FG_GEN_ACTIVE, &active, 0));
  EXPECT_EQ(0, getInt(cell, qx::FG_GEN_PASSIVE, &passive, 1));
  EXPECT_EQ(4, active);
  EXPECT_EQ(30, passive);
}

TEST_F(AlderTest, AfterStartUpEveryDefaultAnswersItsWrittenValue) {
  void** cell = open(0);
  ASSERT_NE(nullptr, *cell);
  for (const qx::DefaultStep& step : qx::alder::defaults()) {
    if (step.op != qx::DefaultOp::Value || step.field.kind == qx::FieldKind::None) continue;
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("id " + std::to_string(step.id) + " port " + std::to_string(port));
      if (step.field.kind == qx::FieldKind::F64) {
        double v = -1;
        ASSERT_EQ(0, getDouble(cell, step.id, &v, port));
        EXPECT_NEAR(step.write ? step.written.d : step.initial.d, v, toleranceOf(step.id));
      } else {
        int32_t v = -1;
        ASSERT_EQ(0, getInt(cell, step.id, &v, port));
        EXPECT_EQ(step.write ? step.written.i : step.initial.i, v);
      }
    }
  }
}

TEST_F(AlderTest, LegacyTriggerParametersAreDescribedReadOnlyAfterStartUp) {
  void** cell = open(0);
  ASSERT_NE(nullptr, *cell);
  const int ids[] = {qx::FG_TRIGGERMODE, qx::FG_EXSYNCON, qx::FG_FLASHON, qx::FG_EXPOSURE,
                     qx::FG_EXSYNCDELAY, qx::FG_EXSYNCPOLARITY, qx::FG_STROBEPULSEDELAY,
                     qx::FG_FLASH_POLARITY, qx::FG_PRESCALER, qx::FG_CCSEL0, qx::FG_CCSEL1,
                     qx::FG_CCSEL2, qx::FG_CCSEL3, qx::FG_DIGIO_OUTPUT,
                     qx::FG_SHADING_GAIN_NORMALIZATION_VALUE};
  for (int port = 0; port < 2; ++port) {
    ParameterInfoNode* root = x().Fg_getParameterInfo(cell, port);
    if (root == nullptr) GTEST_SKIP() << "no description tree";
    for (int id : ids) {
      // Walk the tree for the node of the identifier.
      std::vector<ParameterInfoNode*> stack{root};
      ParameterInfoNode* found = nullptr;
      while (!stack.empty() && found == nullptr) {
        ParameterInfoNode* n = stack.back();
        stack.pop_back();
        if (n == nullptr) continue;
        if (n->kind == PI_CATEGORY) {
          for (int i = 0; i < n->data.category.childCount; ++i)
            stack.push_back(n->data.category.children[i]);
          if (n->nextRoot != nullptr) stack.push_back(n->nextRoot);
        } else if (n->id == id) {
          found = n;
        }
      }
      if (found == nullptr) continue;  // described elsewhere
      EXPECT_EQ(1, found->accessMode) << "id " << id << " port " << port;
    }
  }
}

TEST_F(AlderTest, ARefusedDefaultGainStopsTheStatesButNotTheStartUp) {
  boardsim::failPath(p0("Shading_EnableGain_Default_Value"), -77, -1, boardsim::Access::Write);
  int error = 1;
  void** cell = open(0, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  // Neither port 0's outputs nor port 1's states were touched.
  EXPECT_TRUE(designSets(p1("Shading_EnableGain_Default_Value")).empty());
  const auto log = writesOf(boardsim::log());
  const long timeout0 = find(log, Op::HostSet, "");
  ASSERT_GE(timeout0, 0);
  const long firstSelect =
      find(log, Op::DesignSet, trig("TriggerCam0_TriggerOutput_Select0_Select_Select"));
  EXPECT_TRUE(firstSelect == -1 || firstSelect > timeout0);
}

}  // namespace
}  // namespace aldertest
