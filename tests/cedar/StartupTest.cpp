// Start-up of cedar: the order of the hardware writes.
#include <string>
#include <vector>

#include "CedarTestSupport.h"
#include "params/ParameterIds.h"

namespace cedartest {
namespace {

using boardsim::LogEntry;
using boardsim::Op;
using namespace qx;

TEST_F(CedarTest, StartUpWritesTheStatesThenTheDefaultsOfEachPort) {
  // After the parameter states (see the shared start-up suite).
  const std::vector<LogEntry> log = startUpWrites();
  const long gain1 = portOneStates(log);
  ASSERT_GT(gain1, 0);

  // Defaults: the generator registers zeroed first, then port 0's timeout.
  const long firstRegister = findLog(log, Op::RegisterWrite, "");
  ASSERT_GT(firstRegister, gain1);
  const long timeout0 = findLog(log, Op::HostSet, "");
  ASSERT_GT(timeout0, firstRegister + 8);
  EXPECT_EQ(FG_TIMEOUT, log[timeout0].id);
  for (long i = firstRegister; i < firstRegister + 9; ++i) {
    ASSERT_EQ(Op::RegisterWrite, log[static_cast<size_t>(i)].op);
    EXPECT_EQ(0u, log[static_cast<size_t>(i)].registerValue);
  }

  // Port 0's camera: triple-tap routing off, dual tap 8 bit (code 5), gray 8 bit.
  EXPECT_EQ(0u, lastWrite(p0("TripleTapExtraction_EnableTripleTap_SelectSource"), 0).integer);
  EXPECT_EQ(1u, lastWrite(p0("TripleTapExtraction_VirtualTrash_EnableTrash_Value"), 0).integer);
  EXPECT_EQ(5u, lastWrite(p0("Camera_Format"), 0).integer);
  EXPECT_EQ(1u, lastWrite(p0("OutputFormat_FG_FORMAT_SelectSource"), 0).integer);
  EXPECT_EQ(1u, lastWrite(p0("OutputFormat_FG_BITALIGNMENT_Value"), 0).integer);

  // The identity gray table of port 0 goes out whole, after the generator.
  const long lut0 = findLog(log, Op::DesignSet, p0("LookupTable_LookupTable_LUTcontent"));
  ASSERT_GT(lut0, firstRegister);
  EXPECT_EQ(0x1000, log[lut0].valueType);
  ASSERT_EQ(4096u, log[lut0].value.elementCount());
  for (size_t i = 0; i < 4096; ++i) ASSERT_EQ(i, log[lut0].value.intElements[i]);

  // Noise filter and dead-pixel replacement start off, in the design too.
  for (int port = 0; port < 2; ++port) {
    EXPECT_EQ(boardsim::Value::Kind::Integer,
              lastWrite(pn(port, "NoiseFilter_Select_Value"), port).kind) << port;
    EXPECT_EQ(0u, lastWrite(pn(port, "NoiseFilter_Select_Value"), port).integer);
    EXPECT_EQ(boardsim::Value::Kind::Integer,
              lastWrite(pn(port, "NoiseFilter_EnableDeadPixelReplacement_Value"), port).kind);
    EXPECT_EQ(0u, lastWrite(pn(port, "NoiseFilter_EnableDeadPixelReplacement_Value"), port).integer);
  }

  // Port 1's defaults follow port 0's and write no generator register.
  const long port1 = findLog(log, Op::DesignSet, p1("Camera_Format"));
  ASSERT_GT(port1, lut0);
  EXPECT_EQ(-1, findLog(log, Op::RegisterWrite, "", static_cast<size_t>(port1)));
  const long lut1 = findLog(log, Op::DesignSet, p1("LookupTable_LookupTable_LUTcontent"), port1);
  ASSERT_GT(lut1, port1);
  EXPECT_EQ(1, log[lut1].dma);
}

}  // namespace
}  // namespace cedartest
