// What only sumac has, through its exports against the simulated board: its
// tables are birch's with no handler of its own; the three Medium camera
// types; the generator width in units of four pixels, with the width register
// put back when the line width fails.  Its high-resolution region in both
// frame-buffer banks (widths and x offsets in steps of 16, heights from 4
// lines, the Bayer phase re-applied by the offsets) is rows of its record.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "CarriedPair.h"
#include "SumacTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "params/ParameterIds.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
const AppletDefinition& thisApplet();
}

namespace {

using namespace qx;
using boardsim::Op;

using Writes = std::vector<std::pair<std::string, uint64_t>>;

std::string camera(const std::string& rest) { return "Device1_Process0_" + rest; }

constexpr uint32_t kGenWidthRegister = 0x2008;      // AAGenWidth in sumac.hapsrc
constexpr uint32_t kGenLineWidthRegister = 0x200c;  // AAGenLineWidth

class Sumac : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_SUMAC_PLUGIN; }
  static Writes writes() { return applettest::designWrites(); }
};

TEST(SumacTables, AreBirchsWithNoHandlerOfItsOwn) {
  // birch's carryable parameter table beside sumac's own design paths, defaults,
  // description, Info and profile.
  const AppletTables relative = collectAppletTables(
      {birch::parameters, area::standardHelpTable<birch::parameters>, sumac::designPaths, area::areaDefaults, sumac::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      sumac::profile());
  EXPECT_EQ("", applettest::carriedPairFaults(relative, *thisApplet().tables, nullptr, 0));
  EXPECT_EQ("", thisApplet().tables->faults);
}

TEST_F(Sumac, MediumCameraTypesWriteTheirFormatCode) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const auto& t : {std::pair<int32_t, uint64_t>{212, 2}, {210, 1}, {208, 0}}) {
    SCOPED_TRACE(t.first);
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, t.first, 0));
    EXPECT_EQ((Writes{{camera("Camera_Format"), t.second}}), writes());
  }
  for (int32_t bad : {8, 108, 120, 209, -208}) {
    SCOPED_TRACE(bad);
    boardsim::clearLog();
    EXPECT_EQ(-6000, setInt(cell, FG_CAMERA_LINK_CAMTYPE, bad, 0));
    EXPECT_TRUE(writes().empty());
    int32_t now = -1;
    ASSERT_EQ(0, getInt(cell, FG_CAMERA_LINK_CAMTYPE, &now, 0));
    EXPECT_EQ(208, now);
  }
}

// Widths count four pixels.  A line width the board refuses puts the width
// register back: the parameter, the register cache and the board agree.
TEST_F(Sumac, GeneratorWidthsCountFourPixelsAndAFailedLineWidthPutsTheWidthBack) {
  constexpr int kCode = -3131;
  struct Case {
    std::vector<std::pair<int, int32_t>> pre;
    int id;
    int32_t value;
    uint32_t failing;  // register that refuses (0: none)
    int rc;
    std::vector<uint64_t> expected;  // register values written, in order
  };
  const Case cases[] = {
      {{{FG_GEN_LINE_GAP, 32}}, FG_GEN_WIDTH, 1024, 0, 0, {256, 264}},
      {{{FG_GEN_LINE_GAP, 32}}, FG_GEN_WIDTH, 1023, 0, 0, {255, 263}},
      {{}, FG_GEN_WIDTH, 65536, 0, -6000, {}},
      {{}, FG_GEN_WIDTH, -4, 0, -6000, {}},
      {{}, FG_GEN_LINE_GAP, 64, 0, 0, {256, 272}},
      {{}, FG_GEN_WIDTH, 640, kGenLineWidthRegister, kCode, {160, 161, 256}},
      {{}, FG_GEN_LINE_GAP, 64, kGenLineWidthRegister, kCode, {256, 272, 256}},
      {{}, FG_GEN_WIDTH, 640, kGenWidthRegister, kCode, {160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value) + " failing " +
                 std::to_string(c.failing));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (const auto& p : c.pre) ASSERT_EQ(0, setInt(cell, p.first, p.second, 0));
    int32_t before = -1;
    ASSERT_EQ(0, getInt(cell, c.id, &before, 0));
    boardsim::clearLog();
    if (c.failing != 0) boardsim::failRegister(c.failing, kCode, 1);
    EXPECT_EQ(c.rc, setInt(cell, c.id, c.value, 0));
    boardsim::clearFailures();
    std::vector<uint64_t> values;
    for (const boardsim::LogEntry& e : boardsim::log(Op::RegisterWrite))
      values.push_back(e.registerValue);
    EXPECT_EQ(c.expected, values);
    int32_t now = -1;
    ASSERT_EQ(0, getInt(cell, c.id, &now, 0));
    EXPECT_EQ(c.rc == 0 ? c.value : before, now);
  }
}

}  // namespace
