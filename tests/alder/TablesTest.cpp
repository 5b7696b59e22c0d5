// alder's events and direct design entries through the exports (names,
// identifiers, indexes and help texts are checked by the shared suites).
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

TEST_F(AlderTest, EventsAnswerTheirStandardNames) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // alder's image numbers its events in the order of the event table.
  uint64_t mask = 1;
  for (const qx::EventNameDef& row : qx::alder::events(qx::alder::profile())) {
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
