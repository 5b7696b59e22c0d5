// Start-up of alder: the order of the hardware writes, and a refused state.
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

std::vector<uint32_t> registerAddresses() {
  std::vector<uint32_t> out;
  void* hap = loadHapFromMemory(qx::kHapImage, qx::kHapImageSize, 1);
  EXPECT_NE(nullptr, hap);
  for (const char* name : kGenRegisters) out.push_back(getRegisterAddress(hap, name));
  releaseHap(hap);
  return out;
}

TEST_F(AlderTest, StartUpWritesInTheOrderOfStatesThenDefaults) {
  // After the parameter states (see the shared start-up suite).
  const std::vector<LogEntry> log = startUpWrites();
  const long gain1 = portOneStates(log);
  ASSERT_GT(gain1, 0);

  // Then the defaults: the generator registers zeroed before any other
  // default, then port 0 from its first row; the generator's registers take
  // its defaults later.
  const std::vector<uint32_t> addresses = registerAddresses();
  const long firstRegister = findLog(log, Op::RegisterWrite, "");
  ASSERT_GT(firstRegister, gain1);
  const long timeout0 = findLog(log, Op::HostSet, "");
  ASSERT_GT(timeout0, firstRegister + static_cast<long>(addresses.size()) - 1);
  EXPECT_EQ(qx::FG_TIMEOUT, log[timeout0].id);
  EXPECT_EQ(1000000u, log[timeout0].value.integer);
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
  const long lutR0 = findLog(log, Op::DesignSet, p0("LookupTable_R_LUTcontent"));
  ASSERT_GT(lutR0, genWidth);
  EXPECT_EQ(0x1000, log[lutR0].valueType);
  ASSERT_EQ(256u, log[lutR0].value.elementCount());
  for (size_t i = 0; i < 256; ++i) EXPECT_EQ(i, log[lutR0].value.intElements[i]);
  const long lutB0 = findLog(log, Op::DesignSet, p0("LookupTable_B_LUTcontent"), lutR0);
  const long bayer0 = findLog(log, Op::DesignSet, p0("Bayer_Bayer_BayerInit"), lutB0);
  const long period0 = findLog(log, Op::DesignSet, trig("TriggerCam0_Generators_Generator_MinimumPeriod_Number"), bayer0);
  const long select0 = findLog(log, Op::DesignSet, trig("TriggerCam0_TriggerOutput_Select0_Select_Select"), period0);
  ASSERT_GT(lutB0, lutR0);
  ASSERT_GT(bayer0, lutB0);
  EXPECT_EQ(2u, log[bayer0].value.integer);
  ASSERT_GT(period0, bayer0);
  ASSERT_GT(select0, period0);
  const long port1 = findLog(log, Op::DesignSet, p1("Camera_Format"));
  ASSERT_GT(port1, select0);
  const long lutR1 = findLog(log, Op::DesignSet, p1("LookupTable_R_LUTcontent"), port1);
  ASSERT_GT(lutR1, port1);
  EXPECT_EQ(1, log[lutR1].dma);
  EXPECT_EQ(-1, findLog(log, Op::RegisterWrite, "", port1));
}

TEST_F(AlderTest, ARefusedDefaultGainLeavesTheOtherStatesInPlace) {
  boardsim::failPath(p0("Shading_EnableGain_Default_Value"), -77, -1, boardsim::Access::Write);
  int error = 1;
  void** cell = open(0, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  // Port 0's outputs and port 1's states still ran, before the defaults.
  EXPECT_FALSE(designSets(p1("Shading_EnableGain_Default_Value")).empty());
  const auto log = writesOf(boardsim::log());
  const long timeout0 = findLog(log, Op::HostSet, "");
  ASSERT_GE(timeout0, 0);
  const long firstSelect =
      findLog(log, Op::DesignSet, trig("TriggerCam0_TriggerOutput_Select0_Select_Select"));
  ASSERT_GE(firstSelect, 0);
  EXPECT_LT(firstSelect, timeout0);
}

}  // namespace
}  // namespace aldertest
