// alder's lookup tables through the exports: names, identifiers, indexes,
// help texts, events, and the direct register and direct design entries.
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "AlderTables.h"
#include "AlderTestSupport.h"
#include "params/ParameterIds.h"

namespace aldertest {
namespace {

constexpr int kStandardCount = 139;

TEST_F(AlderTest, TheTablesHoldTheStandardParameters) {
  EXPECT_EQ(static_cast<size_t>(kStandardCount), qx::alder::parameters().count);
  EXPECT_EQ(static_cast<size_t>(kStandardCount), qx::alder::helpTexts().count);
  EXPECT_EQ(202u, qx::alder::designPaths().count);
  int index = 0;
  for (const qx::ParameterDef& def : qx::alder::parameters()) {
    EXPECT_STREQ(def.name, qx::alder::helpTexts().rows[index].name) << index;
    ++index;
  }
}

TEST_F(AlderTest, DesignPathsAreResolvedInTableOrderAndKnownToTheImage) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  std::vector<std::string> lookups;
  for (const auto& e : boardsim::log(boardsim::Op::IdLookup))
    if (e.path.compare(0, 15, "Device1_Process") == 0) lookups.push_back(e.path);
  const auto paths = qx::alder::designPaths();
  ASSERT_EQ(paths.count, lookups.size());
  for (size_t i = 0; i < paths.count; ++i) {
    EXPECT_EQ(paths.rows[i].path, lookups[i]) << i;
    EXPECT_NE(0, boardsim::designIdOf(paths.rows[i].path)) << paths.rows[i].path;
  }
}

TEST_F(AlderTest, EveryStandardNameMapsToItsIdentifierAndBack) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(kStandardCount, x().Fg_getNrOfParameter(cell));
  int index = 0;
  for (const qx::ParameterDef& def : qx::alder::parameters()) {
    SCOPED_TRACE(def.name);
    EXPECT_EQ(def.id, x().Fg_getParameterIdByName(cell, def.name));
    const char* name = x().Fg_getParameterName(cell, index);
    ASSERT_NE(nullptr, name);
    EXPECT_STREQ(def.name, name);
    EXPECT_EQ(def.id, x().Fg_getParameterId(cell, index));
    ++index;
  }
  EXPECT_EQ(nullptr, x().Fg_getParameterName(cell, kStandardCount));
  EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
  EXPECT_STREQ("FG_TIMEOUT", x().Fg_getParameterName(cell, 0));
  EXPECT_STREQ("FG_DIGIO_OUTPUT", x().Fg_getParameterName(cell, 138));
  EXPECT_EQ(100, x().Fg_getParameterIdByName(cell, "FG_WIDTH"));
  EXPECT_EQ(-2070, x().Fg_getParameterIdByName(cell, "FG_NOT_A_PARAMETER"));
}

TEST_F(AlderTest, HelpTextReplacesTheNameOnBothPorts) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const qx::HelpTextDef& row : qx::alder::helpTexts()) {
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE(std::string(row.name) + " port " + std::to_string(port));
      char buffer[256];
      std::memset(buffer, 'x', sizeof buffer);
      std::strcpy(buffer, row.name);
      ASSERT_EQ(0, x().Fg_getParameterWithType(cell, qx::FG_PARAMETER_HELP_TEXT, buffer, port, 6));
      EXPECT_STREQ(row.text, buffer);
    }
  }
  char buffer[256] = "FG_WIDTH";
  ASSERT_EQ(0, x().Fg_getParameterWithType(cell, qx::FG_PARAMETER_HELP_TEXT, buffer, 1, 6));
  EXPECT_STREQ("Image width of the acquisition ROI.", buffer);
  std::strcpy(buffer, "FG_TRIGGERMODE");
  ASSERT_EQ(0, x().Fg_getParameterWithType(cell, qx::FG_PARAMETER_HELP_TEXT, buffer, 0, 6));
  EXPECT_STREQ("FG_TRIGGERMODE", buffer);
  std::strcpy(buffer, "FG_GEN_START");
  ASSERT_EQ(0, x().Fg_getParameterWithType(cell, qx::FG_PARAMETER_HELP_TEXT, buffer, 0, 6));
  EXPECT_STREQ("", buffer);
  std::strcpy(buffer, "FG_UNKNOWN");
  EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, qx::FG_PARAMETER_HELP_TEXT, buffer, 0, 6));
  EXPECT_STREQ("FG_UNKNOWN", buffer);
  std::strcpy(buffer, "FG_WIDTH");
  EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, qx::FG_PARAMETER_HELP_TEXT, buffer, 2, 6));
  // Not settable.
  EXPECT_EQ(-12, x().Fg_setParameterWithType(cell, qx::FG_PARAMETER_HELP_TEXT, buffer, 0, 6));
}

TEST_F(AlderTest, EventsAnswerTheirStandardNames) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // alder's image numbers its events in the order of the event table.
  uint64_t mask = 1;
  for (const qx::EventNameDef& row : qx::alder::events()) {
    SCOPED_TRACE(row.fgName);
    EXPECT_EQ(mask, x().Fg_getEventMask(cell, row.fgName));
    EXPECT_EQ(mask, x().Fg_getEventMask(cell, row.designName));
    const char* name = x().Fg_getEventName(cell, mask);
    ASSERT_NE(nullptr, name);
    EXPECT_STREQ(row.fgName, name);
    mask <<= 1;
  }
  EXPECT_EQ(0u, x().Fg_getEventMask(cell, "FG_NO_SUCH_EVENT"));
  EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
  EXPECT_EQ(nullptr, x().Fg_getEventName(cell, mask));
}

TEST_F(AlderTest, DirectRegisterAccessAddsOneEntryPerRegister) {
  frametest::ScopedEnv dra("KOVA_ENABLE_DRA", "On");
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(kStandardCount + 9, x().Fg_getNrOfParameter(cell));
  EXPECT_STREQ("DRA_AAGenEnable", x().Fg_getParameterName(cell, kStandardCount));
  EXPECT_STREQ("DRA_AAGenRoll", x().Fg_getParameterName(cell, kStandardCount + 8));
  const int id = x().Fg_getParameterIdByName(cell, "DRA_AAGenRoll");
  EXPECT_GT(id, 1000000);
  EXPECT_EQ(id, x().Fg_getParameterId(cell, kStandardCount + 8));
}

TEST_F(AlderTest, DirectDesignAccessForEveryValueParameter) {
  frametest::ScopedEnv dqea("KOVA_ENABLE_DQEA", "oN");
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // Every design parameter but the six LUT tables (array kinds).
  const int total = x().Fg_getNrOfParameter(cell);
  EXPECT_EQ(kStandardCount + 202 - 6, total);
  // Indexes in ascending byte order of the design names.
  std::string previous;
  for (int i = kStandardCount; i < total; ++i) {
    const char* name = x().Fg_getParameterName(cell, i);
    ASSERT_NE(nullptr, name) << i;
    ASSERT_EQ(0, std::strncmp(name, "DQEA_", 5)) << name;
    EXPECT_LT(previous, std::string(name));
    previous = name;
    // Direct design names are listed, but their identifiers are not looked up by name.
    EXPECT_EQ(-2070, x().Fg_getParameterIdByName(cell, name));
  }
}

TEST_F(AlderTest, SwitchValuesOtherThanTheFourLeaveDirectAccessOff) {
  for (const char* value : {"2", " on", "yes!", "", "off"}) {
    frametest::ScopedEnv dra("KOVA_ENABLE_DRA", value);
    frametest::ScopedEnv dqea("KOVA_ENABLE_DQEA", value);
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    EXPECT_EQ(kStandardCount, x().Fg_getNrOfParameter(cell)) << "'" << value << "'";
  }
}

TEST_F(AlderTest, InspectConfSelectsDirectDesignParameters) {
  // A copy of the plug-in in a directory of its own, beside its inspect.conf.
  frametest::TempDir dir;
  const std::string copy = dir.file("alder.so");
  {
    std::ifstream in(QX_ALDER_PLUGIN, std::ios::binary);
    std::ofstream out(copy, std::ios::binary);
    out << in.rdbuf();
  }
  frametest::writeFile(dir.file("inspect.conf"),
                       "[other]\n"
                       "Device1_Process0_Camera_Format = yes\n"
                       "[alder]\n"
                       "Device1_Process1_Camera_UseDval = yes   # B\n"
                       "Device1_Process0_Camera_UseDval = TRUE\n"
                       "Device1_Process0_Unknown_Path = on\n"
                       "Device1_Process1_Camera_Format = off\n"
                       "Device1_Process0_Camera_Format = y\n");
  plugin_.reset();
  plugin_ = std::make_unique<frametest::Plugin>(copy);
  ASSERT_TRUE(plugin_->loaded()) << plugin_->error();
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(kStandardCount + 2, x().Fg_getNrOfParameter(cell));
  EXPECT_STREQ("DQEA_Device1_Process0_Camera_UseDval", x().Fg_getParameterName(cell, 139));
  EXPECT_STREQ("DQEA_Device1_Process1_Camera_UseDval", x().Fg_getParameterName(cell, 140));
  EXPECT_EQ(nullptr, x().Fg_getParameterName(cell, 141));
}

}  // namespace
}  // namespace aldertest
