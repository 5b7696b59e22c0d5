// Start-up of birch: the order of the parameter states and the defaults as
// the board saw it.
#include <string>
#include <vector>

#include "BirchTables.h"
#include "BirchTestSupport.h"
#include "params/ParameterIds.h"

namespace birchtest {
namespace {

using boardsim::LogEntry;
using boardsim::Op;
using namespace qx;

TEST_F(BirchTest, StartUpWritesTheStatesThenTheDefaults) {
  // After the parameter states (see the shared start-up suite).
  const std::vector<LogEntry> log = startUpWrites();
  const long gain1 = portOneStates(log);
  ASSERT_GT(gain1, 0);

  // Defaults: the nine generator registers are cleared first, then port 0's
  // timeout goes to the host.
  const long firstRegister = findLog(log, Op::RegisterWrite, "", static_cast<size_t>(gain1));
  ASSERT_GT(firstRegister, gain1);
  for (long i = firstRegister; i < firstRegister + 9; ++i) {
    ASSERT_EQ(Op::RegisterWrite, log[static_cast<size_t>(i)].op);
    EXPECT_EQ(0u, log[static_cast<size_t>(i)].registerValue);
  }
  const long timeout0 = findLog(log, Op::HostSet, "", static_cast<size_t>(firstRegister));
  ASSERT_GT(timeout0, firstRegister + 8);
  EXPECT_EQ(FG_TIMEOUT, log[timeout0].id);

  // No camera-format stage; colour 24 bit selects source 1; left aligned.
  for (int port = 0; port < 2; ++port) {
    EXPECT_EQ(1u, lastWrite(pn(port, "OutputFormat_FG_FORMAT_SelectSource"), port).integer);
    EXPECT_EQ(1u, lastWrite(pn(port, "OutputFormat_FG_BITALIGNMENT_Value"), port).integer);
    EXPECT_EQ(1.0, lastWrite(pn(port, "WhiteBalance_White_RedCoefficient"), port).real);
    EXPECT_EQ(1024u, lastWrite(pn(port, "Buffer_0_DRAM_A_0_XLength"), port).integer);
  }
  for (const LogEntry& e : log) EXPECT_EQ(std::string::npos, e.path.find("Camera_Format"));

  // The generator's width registers count two units per pixel.
  const auto regs = boardsim::log(Op::RegisterWrite);
  uint64_t width = 0, lineWidth = 0;
  for (const LogEntry& e : regs) {
    if (e.address == 0x2008) width = e.registerValue;      // AAGenWidth
    if (e.address == 0x200c) lineWidth = e.registerValue;  // AAGenLineWidth
  }
  EXPECT_EQ(2048u, width);
  EXPECT_EQ(2056u, lineWidth);

  // Port 1's defaults follow port 0's and write no generator register.
  const long port1 = findLog(log, Op::DesignSet, pn(1, "OutputFormat_FG_FORMAT_SelectSource"));
  ASSERT_GT(port1, timeout0);
  EXPECT_EQ(-1, findLog(log, Op::RegisterWrite, "", static_cast<size_t>(port1)));
  // Both shading file names are empty: nothing was loaded.
  EXPECT_TRUE(boardsim::coefficientLoads().empty());
}

}  // namespace
}  // namespace birchtest
