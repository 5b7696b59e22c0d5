// The carried-table pair larch -> larchtwin: the twin's tables are larch's
// except exactly the handlers it names, and each of those is reached by a
// set, a get and a configuration load through the twin's exports.
#include <gtest/gtest.h>

#include <string>

#include "AppletTestSupport.h"
#include "CarriedPair.h"
#include "LarchTables.h"
#include "TwinHandlers.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "params/ParameterIds.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
const AppletDefinition& thisApplet();
}

namespace {

using namespace qx;
using applettest::lastWrite;
using applettest::p0;

class Twin : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_LARCHTWIN_PLUGIN; }
};

TEST(TwinTables, AreLarchsButTheNamedHandlers) {
  const AppletTables relative = collectAppletTables(
      {larch::parameters, area::standardHelpTable<larch::parameters>, larch::designPaths, area::areaDefaults, larch::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      larch::profile());
  size_t count = 0;
  const HandlerOverride* own = twin::ownHandlers(&count);
  EXPECT_EQ("", applettest::carriedPairFaults(relative, *thisApplet().tables, own, count));
  EXPECT_EQ("", thisApplet().tables->faults);
}

TEST_F(Twin, EachOwnHandlerIsReachedBySetGetAndConfigurationLoad) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string select = p0("OutputFormat_FG_FORMAT_SelectSource");
  const std::string trash = p0("OutputFormat_VirtualTrash_EnableTrash_Value");

  // Set: the twin's setter writes the format as it stands and no trash switch.
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_FORMAT, 6, 0));
  EXPECT_EQ(6u, lastWrite(select, 0).integer);
  EXPECT_TRUE(applettest::designSets(trash).empty());
  EXPECT_EQ(-6000, setInt(cell, FG_FORMAT, 3, 0));

  // Get: the twin's constant.
  int32_t depth = 0;
  ASSERT_EQ(0, getInt(cell, FG_PIXELDEPTH, &depth, 0));
  EXPECT_EQ(8, depth);
  EXPECT_EQ(-12, setInt(cell, FG_PIXELDEPTH, 8, 0));

  // Configuration load: the same setter applies the file's format.
  frametest::TempDir dir;
  const std::string path = dir.file("twin.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  void** fresh = open();
  ASSERT_NE(nullptr, *fresh);
  boardsim::clearLog();
  ASSERT_EQ(0, x().Fg_loadConfig(fresh, path.c_str()));
  EXPECT_EQ(6u, lastWrite(select, 0).integer);
  EXPECT_TRUE(applettest::designSets(trash).empty());
  int32_t format = 0;
  ASSERT_EQ(0, getInt(fresh, FG_FORMAT, &format, 0));
  EXPECT_EQ(6, format);

  // The handlers it does not name are larch's: the width reaches both banks.
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_WIDTH, 512, 0));
  EXPECT_EQ(512u, lastWrite(p0("Buffer_0_DRAM_A_1_XLength"), 0).integer);
  EXPECT_EQ(128u, lastWrite(p0("Shading_ShadingBuffer_1_XLength"), 0).integer);
}

}  // namespace
