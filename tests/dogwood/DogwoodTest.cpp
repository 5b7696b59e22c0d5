// dogwood's own cases: the tables it takes over from alder (built for its
// profile without shading, so without the shading rows; with the tap-sorting
// rows), the Bayer phase of the offsets on
// both ports, the camera size and tap geometry writes, the fill level of the
// one bank each port binds and the synchronised trigger mode of port 1.  The
// region bounded by the camera size, a camera made smaller than the region
// included, is rows of its record.
#include <cstring>
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "DogwoodTables.h"
#include "alder/tables/AlderCarried.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/Region.h"

namespace {

using applettest::findTreeNode;
using applettest::lastWrite;
using applettest::pn;
using boardsim::LogEntry;
using namespace qx;

class Dogwood : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_DOGWOOD_PLUGIN; }

  int32_t get(void** cell, int id, int port) {
    int32_t v = -1;
    EXPECT_EQ(0, getInt(cell, id, &v, port)) << id;
    return v;
  }
  uint64_t written(const std::string& key, int port) { return lastWrite(pn(port, key), port).integer; }
};

// ---- tables taken over from alder

std::vector<int> idsOf(const std::vector<ParameterDef>& t) {
  std::vector<int> ids;
  for (const ParameterDef& p : t) ids.push_back(p.id);
  return ids;
}

bool isShading(const char* name) { return name != nullptr && std::strncmp(name, "FG_SHADING_", 11) == 0; }

TEST(DogwoodTables, AreAldersWithoutShadingWithTapSortingAfterTheHeight) {
  const AppletProfile& profile = dogwood::profile();
  // alder's tables as they are with shading: dogwood's profile says it has
  // none, which alone takes the shading rows out of them.
  AppletProfile withShading = profile;
  withShading.hasShading = true;
  const std::vector<ParameterDef> aldersParameters = alder::parameters(withShading);
  const std::vector<HelpTextDef> aldersTexts = area::standardHelpTable<alder::parameters>(withShading);
  // Parameters: alder's rows and order, the tap-sorting rows after FG_HEIGHT.
  std::vector<int> expected;
  for (const ParameterDef& row : aldersParameters) {
    const int id = row.id;
    if (!isShading(row.name)) expected.push_back(id);
    if (id == FG_HEIGHT) {
      expected.insert(expected.end(), {FG_CAMERA_WIDTH, FG_CAMERA_HEIGHT, FG_DEVICETAPGEOMETRY});
    }
  }
  EXPECT_EQ(expected, idsOf(dogwood::parameters(profile)));
  // Every row but the region's four keeps alder's handlers, form and field.
  for (const ParameterDef& d : dogwood::parameters(profile)) {
    if (d.id == FG_CAMERA_WIDTH || d.id == FG_CAMERA_HEIGHT || d.id == FG_DEVICETAPGEOMETRY) continue;
    const ParameterDef* a = nullptr;
    for (const ParameterDef& r : aldersParameters)
      if (r.id == d.id) a = &r;
    ASSERT_NE(nullptr, a) << d.id;
    EXPECT_STREQ(a->name, d.name);
    EXPECT_EQ(a->form, d.form) << d.name;
    EXPECT_EQ(a->get, d.get) << d.name;
    const bool region = d.id == FG_WIDTH || d.id == FG_HEIGHT || d.id == FG_XOFFSET || d.id == FG_YOFFSET;
    if (!region) {
      EXPECT_EQ(a->set, d.set) << d.name;
    }
  }
  EXPECT_EQ(setWidthCameraBounded, dogwood::parameters(profile)[18].set);

  // Help texts: alder's by name, but the tap-sorting applets' own wording.
  const char* const own[] = {"FG_WIDTH", "FG_HEIGHT", "FG_CAMERA_WIDTH", "FG_CAMERA_HEIGHT",
                             "FG_DEVICETAPGEOMETRY", "FG_OVERFLOW"};
  const std::vector<HelpTextDef> texts = area::tapSortingHelpTable<dogwood::parameters>(profile);
  ASSERT_EQ(dogwood::parameters(profile).size(), texts.size());
  for (const HelpTextDef& h : texts) {
    bool isOwn = false;
    for (const char* o : own) isOwn = isOwn || std::strcmp(o, h.name) == 0;
    if (isOwn) continue;
    const HelpTextDef* a = nullptr;
    for (const HelpTextDef& r : aldersTexts)
      if (std::strcmp(r.name, h.name) == 0) a = &r;
    ASSERT_NE(nullptr, a) << h.name;
    EXPECT_STREQ(a->text, h.text) << h.name;
  }

  // Events: alder's table.
  const TableRef<EventNameDef> events = thisApplet().tables->events;
  const std::vector<EventNameDef> aldersEvents = alder::events(profile);
  ASSERT_EQ(aldersEvents.size(), events.count);
  for (size_t i = 0; i < events.count; ++i) {
    EXPECT_EQ(aldersEvents[i].fgName, events.rows[i].fgName) << i;
    EXPECT_EQ(aldersEvents[i].designName, events.rows[i].designName) << i;
  }

  // Configuration keys: alder's keys (the area applets' whole list) without
  // the shading ones and the closing shading apply, the tap-sorting keys
  // after FG_HEIGHT.
  const TableRef<ConfigKey> configKeys = thisApplet().tables->configKeys;
  std::vector<std::string> keys, aldersKeys;
  for (const ConfigKey& k : configKeys) keys.push_back(k.key != nullptr ? k.key : "");
  for (const ConfigKey& k : area::areaConfigKeys(withShading)) {
    if (k.key == nullptr || isShading(k.key)) continue;
    aldersKeys.push_back(k.key);
    if (std::strcmp(k.key, "FG_HEIGHT") == 0)
      aldersKeys.insert(aldersKeys.end(), {"FG_CAMERA_WIDTH", "FG_CAMERA_HEIGHT", "FG_DEVICETAPGEOMETRY"});
  }
  EXPECT_EQ(aldersKeys, keys);
  for (const ConfigKey& k : configKeys) EXPECT_NE(FG_SHADING_APPLY_SETTINGS, k.id);
  // The shading rows were there to leave out.
  EXPECT_EQ(aldersParameters.size() - 7 + 3, dogwood::parameters(profile).size());
}

// ---- region, camera size and tap geometry

// Every accepted offset re-applies the port's Bayer pattern: an odd Y
// offset flips bit 1 of the code, written to both Bayer stages of that port
// only (port 0's Y offset takes the same path as port 1's).
TEST_F(Dogwood, OffsetsReapplyTheBayerPattern) {
  const struct {
    int32_t pattern;
    int id;
    int32_t offset;
    uint64_t code;
  } cases[] = {
      {2, FG_YOFFSET, 3, 0},  {2, FG_YOFFSET, 4, 2},  {0, FG_YOFFSET, 1, 2}, {3, FG_YOFFSET, 1, 1},
      {1, FG_YOFFSET, 24, 1}, {2, FG_XOFFSET, 8, 2},  {1, FG_XOFFSET, 16, 1},
  };
  for (const auto& c : cases) {
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("pattern " + std::to_string(c.pattern) + " id " + std::to_string(c.id) + " offset " +
                   std::to_string(c.offset) + " port " + std::to_string(port));
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      ASSERT_EQ(0, setInt(cell, FG_BAYERINIT, c.pattern, port));
      ASSERT_EQ(0, setInt(cell, c.id == FG_YOFFSET ? FG_HEIGHT : FG_WIDTH, 1000 - 1000 % 8, port));
      boardsim::clearLog();
      ASSERT_EQ(0, setInt(cell, c.id, c.offset, port));
      EXPECT_EQ(c.code, written("Bayer_White_BayerInit", port));
      EXPECT_EQ(c.code, written("Bayer_Bayer_BayerInit", port));
      for (const LogEntry& e : boardsim::log(boardsim::Op::DesignSet))
        EXPECT_EQ(std::string::npos, e.path.find(pn(1 - port, ""))) << e.path;
      EXPECT_EQ(c.pattern, get(cell, FG_BAYERINIT, port));
    }
  }
}

// The design writes of a set of the camera size and of the tap geometry, on
// port 1 (port 0 alike, shared with the two-tap form's own tests).
TEST_F(Dogwood, CameraSizeAndTapGeometryWrites) {
  const struct {
    int id;
    int32_t value;
    std::vector<std::pair<const char*, uint64_t>> writes;
  } cases[] = {
      {FG_CAMERA_WIDTH, 8192,
       {{"Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageWidth", 1024}, {"Buffer_0_Width_LineLength", 8192},
        {"Buffer_0_verticalTS_RightLeft_WidthDiv8Minus1_Value", 1023}}},
      {FG_CAMERA_HEIGHT, 7,
       {{"Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageHeight", 7},
        {"Buffer_0_verticalTS_Height_AppendNumber", 7},
        {"Buffer_0_verticalTS_TopBottom_HeightDiv2_TopBottom_Divisor", 3},
        {"Buffer_0_verticalTS_TopBottom_HeightDiv2_TopDownSplit_Number", 3},
        {"Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value", 2}}},
      {FG_DEVICETAPGEOMETRY, 36,
       {{"Buffer_0_SelectTaps_Tap0_SELECT_Value", 0}, {"Buffer_0_SelectTaps_Tap1_SELECT_Value", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("id " + std::to_string(c.id));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 1));
    for (const auto& w : c.writes) EXPECT_EQ(w.second, written(w.first, 1)) << w.first;
    for (const LogEntry& e : boardsim::log(boardsim::Op::DesignSet))
      EXPECT_EQ(0u, e.path.find("Device1_Process1_")) << e.path;
  }
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(-6000, setInt(cell, FG_DEVICETAPGEOMETRY, 44, 1));
  EXPECT_EQ(40, get(cell, FG_DEVICETAPGEOMETRY, 1));
}

// The getters of the tap-sorting parameters: the port's stored value, -2070
// for a null pointer.
TEST_F(Dogwood, TapSortingGettersAnswerThePortsValue) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_CAMERA_WIDTH, 2048, 1));
  ASSERT_EQ(0, setInt(cell, FG_CAMERA_HEIGHT, 777, 1));
  ASSERT_EQ(0, setInt(cell, FG_DEVICETAPGEOMETRY, 32, 1));
  const struct {
    int id;
    int32_t port0, port1;
  } cases[] = {{FG_CAMERA_WIDTH, 1024, 2048}, {FG_CAMERA_HEIGHT, 1024, 777}, {FG_DEVICETAPGEOMETRY, 40, 32}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.port0, get(cell, c.id, 0)) << c.id;
    EXPECT_EQ(c.port1, get(cell, c.id, 1)) << c.id;
    EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, c.id, nullptr, 1, 1)) << c.id;
  }
}

// ---- fill level, status, trigger mode, Info

// The fill level of the one bank a port binds: its level, 100 on overflow; no
// other fill level is read, so the status answers never fail on it.
TEST_F(Dogwood, FillLevelReadsOnlyTheBankThePortBinds) {
  const struct {
    uint32_t overflow, level, answer, statusBits;
  } cases[] = {{0, 30, 30, 1u << 6}, {0, 0, 0, 0}, {0, 55, 55, 2u << 6}, {0, 80, 80, 3u << 6},
               {1, 30, 100, (3u << 6) | (1u << 5)}};
  for (const auto& c : cases) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("overflow " + std::to_string(c.overflow) + " level " + std::to_string(c.level) +
                   " port " + std::to_string(port));
      boardsim::scriptValue(pn(port, "Overflow_OverflowOccurred"), boardsim::Value::u(c.overflow));
      boardsim::scriptValue(pn(port, "Buffer_0_FrameBuffer_Buffer_0_FillLevel"), boardsim::Value::u(c.level));
      boardsim::clearLog();
      EXPECT_EQ(static_cast<int32_t>(c.answer), get(cell, FG_FILLLEVEL, port));
      int32_t extended = -1, status = -1;
      EXPECT_EQ(0, getInt(cell, FG_CAMSTATUS_EXTENDED, &extended, port));
      EXPECT_EQ(c.statusBits, static_cast<uint32_t>(extended) & 0xE0u);
      EXPECT_EQ(0, getInt(cell, FG_CAMSTATUS, &status, port));
      for (const LogEntry& e : boardsim::log(boardsim::Op::DesignGet)) {
        EXPECT_EQ(0u, e.path.find(pn(port, ""))) << e.path;
        EXPECT_EQ(std::string::npos, e.path.find("Buffer_1")) << e.path;
        EXPECT_EQ(std::string::npos, e.path.find("DRAM")) << e.path;
      }
    }
  }
  // A failing read passes the host's code.
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  boardsim::scriptValue(pn(1, "Overflow_OverflowOccurred"), boardsim::Value::u(0));
  boardsim::failPath(pn(1, "Buffer_0_FrameBuffer_Buffer_0_FillLevel"), -4242, 1, boardsim::Access::Read);
  int32_t level = 0;
  EXPECT_EQ(-4242, getInt(cell, FG_FILLLEVEL, &level, 1));
  boardsim::clearFailures();
}

// Port 1 follows port 0's trigger in the synchronised mode; port 0 has no
// such mode, and its description offers three entries to port 1's four.
TEST_F(Dogwood, OnlyPortOneTakesTheSynchronisedTriggerMode) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(-6000, setInt(cell, FG_AREATRIGGERMODE, 3, 0));
  EXPECT_EQ(1, get(cell, FG_AREATRIGGERMODE, 0));
  EXPECT_EQ(0, setInt(cell, FG_AREATRIGGERMODE, 3, 1));
  EXPECT_EQ(3, get(cell, FG_AREATRIGGERMODE, 1));
  for (int port = 0; port < 2; ++port) {
    const ParameterInfoNode* node = findTreeNode(x().Fg_getParameterInfo(cell, port), FG_AREATRIGGERMODE);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(port == 0 ? 3 : 4, node->data.enumeration.entryCount) << port;
  }
}

}  // namespace
