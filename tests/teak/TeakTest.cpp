// What only teak has, through its exports against the simulated board:
// birch's carried parameter table as it stands, the Full camera's mode and DVAL
// switches, the output format and alignment only stored, the image source
// without a triple-tap stage, the fill level of the two banks and the
// generator width in units of eight pixels.  Its high-resolution region in
// steps of 16 pixels over both frame-buffer banks, with the limits it leaves,
// is rows of its record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "CarriedPair.h"
#include "TeakTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/TableParts.h"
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

class Teak : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_TEAK_PLUGIN; }

  static Writes writes() { return applettest::designWrites(); }
};

TEST(TeakTables, AreBirchsCarriedTablesAsTheyStand) {
  const AppletProfile& profile = teak::profile();
  const std::vector<ParameterDef> parameters = birch::parameters(profile);
  const std::vector<HelpTextDef> helpTexts = area::standardHelpTable<birch::parameters>(profile);
  const std::vector<EventNameDef> events = area::areaCameraEvents(profile);
  const std::vector<ConfigKey> configKeys = area::areaConfigKeys(profile);
  const std::vector<ParameterStateStep> parameterStates = area::areaParameterStates(profile);
  AppletTables birch;
  birch.parameters = tableOf(parameters);
  birch.helpTexts = tableOf(helpTexts);
  birch.events = tableOf(events);
  birch.configKeys = tableOf(configKeys);
  birch.parameterStates = tableOf(parameterStates);
  EXPECT_EQ("", applettest::carriedPairFaults(birch, *thisApplet().tables, nullptr, 0));
  EXPECT_EQ("", thisApplet().tables->faults);
}

// The Full camera's mode and DVAL switches; the output format and the
// alignment are only stored, and the image source switches the generator
// alone (no triple-tap stage).
TEST_F(Teak, CameraModeAndDvalAreWrittenFormatAlignmentAndSourceOnlyTheirOwn) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Case {
    int id;
    int32_t value;
    Writes expected;
    size_t registerWrites;
  };
  const Case cases[] = {
      {FG_CAMERA_LINK_CAMTYPE, 310, {{camera("Camera_FullMode"), 1}}, 0},
      {FG_CAMERA_LINK_CAMTYPE, 308, {{camera("Camera_FullMode"), 0}}, 0},
      {FG_USEDVAL, 0, {{camera("Camera_DvalMode"), 0}}, 0},
      {FG_FORMAT, 2, {}, 0},
      {FG_BITALIGNMENT, 0, {}, 0},
      {FG_GEN_ENABLE, 1, {}, 1},
      {FG_GEN_ENABLE, 0, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    EXPECT_EQ(c.expected, writes());
    EXPECT_EQ(c.registerWrites, boardsim::log(Op::RegisterWrite).size());
    int32_t back = -1;
    ASSERT_EQ(0, getInt(cell, c.id, &back, 0));
    EXPECT_EQ(c.value, back);
  }
  for (const auto& bad : {std::pair<int, int32_t>{FG_CAMERA_LINK_CAMTYPE, 108},
                          {FG_CAMERA_LINK_CAMTYPE, 120}, {FG_FORMAT, 6}, {FG_BITALIGNMENT, 2}}) {
    boardsim::clearLog();
    EXPECT_EQ(-6000, setInt(cell, bad.first, bad.second, 0));
    EXPECT_TRUE(writes().empty());
  }
  int32_t type = 0;
  ASSERT_EQ(0, getInt(cell, FG_CAMERA_LINK_CAMTYPE, &type, 0));
  EXPECT_EQ(308, type);
}

// FG_FILLLEVEL is the fuller of the two banks teak binds (DRAM_A_0 and
// DRAM_A_1), or 100 after an overflow.
TEST_F(Teak, FillLevelIsTheFullerOfTheTwoBanks) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const struct {
    uint32_t overflow, bank0, bank1, level;
  } cases[] = {{0, 30, 70, 70}, {0, 70, 30, 70}, {0, 0, 0, 0}, {1, 30, 70, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.bank0) + " " + std::to_string(c.bank1));
    boardsim::scriptValue(camera("Overflow_OverflowOccurred"), boardsim::Value::u(c.overflow));
    boardsim::scriptValue(camera("Buffer_0_DRAM_A_0_FillLevel"), boardsim::Value::u(c.bank0));
    boardsim::scriptValue(camera("Buffer_0_DRAM_A_1_FillLevel"), boardsim::Value::u(c.bank1));
    int32_t level = -1;
    ASSERT_EQ(0, getInt(cell, FG_FILLLEVEL, &level, 0));
    EXPECT_EQ(static_cast<int32_t>(c.level), level);
  }
}

// The generator counts eight pixels per clock: (2 x width) / 16.
TEST_F(Teak, GeneratorWidthCountsEightPixels) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_GEN_LINE_GAP, 4, 0));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, 1024, 0));
  const auto regs = boardsim::log(Op::RegisterWrite);
  ASSERT_EQ(2u, regs.size());
  EXPECT_EQ(128u, regs[0].registerValue);  // AAGenWidth
  EXPECT_EQ(128u, regs[1].registerValue);  // AAGenLineWidth: 2056 / 16
  EXPECT_EQ(-6000, setInt(cell, FG_GEN_WIDTH, 65536, 0));
}

}  // namespace
