// fir's tap sorting: the tap geometry's per-tap table writes, the camera size
// and its design values, and the fill level of the two frame-buffer banks.
// The region against the camera size with the limits that follow, its writes
// and failing design writes are rows of its record.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::designSets;
using applettest::lastWrite;
using applettest::pn;
using boardsim::LogEntry;
using namespace qx;

// Fixture for the fir plug-in. Its helpers take a port as well as a key, because pn builds the
// design path from both, so one expected key can be checked on either port.
class FirTapSorting : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_FIR_PLUGIN; }

  uint64_t written(const std::string& key, int port) { return lastWrite(pn(port, key), port).integer; }
  // The value starts at -1, which no test here expects, so a get that answers without filling its
  // cell still shows up. It uses EXPECT because GoogleTest's ASSERT macros cannot be used in a
  // function that returns a value.
  int32_t get(void** cell, int id, int port) {
    int32_t v = -1;
    EXPECT_EQ(0, getInt(cell, id, &v, port)) << id;
    return v;
  }
  // The {value, index} records written to a tap table, in order.
  std::vector<std::pair<uint64_t, uint32_t>> entries(const std::string& key, int port) {
    // Keeps every write in log order, repeats included, so comparing the whole vector also catches
    // an extra, missing or swapped record.
    std::vector<std::pair<uint64_t, uint32_t>> out;
    for (const LogEntry& e : designSets(pn(port, key))) {
      // Each record must carry this value type as well; the value comes first in the pair and the
      // index second, so {1, 0} means value 1 at index 0.
      EXPECT_EQ(0x1002, e.valueType);
      out.push_back({e.value.integer, e.value.index});
    }
    return out;
  }
};

TEST_F(FirTapSorting, EachGeometryWritesItsTapTablesAndSelects) {
  using Records = std::vector<std::pair<uint64_t, uint32_t>>;
  // One mirror column serves two tables, which must receive the same records. Geometry 40 puts 1
  // at index 0 and 0 at index 1, geometry 36 the reverse, and geometry 32 puts 1 at both, while
  // the mirror records stay 0.
  const struct {
    int32_t geometry;
    Records topDown, mirror;
  } cases[] = {
      {40, {{1, 0}, {0, 1}}, {{0, 0}, {0, 1}}},  // Geometry_1X_2YE
      {32, {{1, 0}, {1, 1}}, {{0, 0}, {0, 1}}},  // Geometry_1X_2Y
      {36, {{0, 0}, {1, 1}}, {{0, 0}, {0, 1}}},  // Geometry_1X_2YM
  };
  for (const auto& c : cases) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("geometry " + std::to_string(c.geometry) + " port " + std::to_string(port));
      // Drops the writes of start-up and of the previous port, so that the count of eight below
      // covers this one set call.
      boardsim::clearLog();
      ASSERT_EQ(0, setInt(cell, FG_DEVICETAPGEOMETRY, c.geometry, port));
      EXPECT_EQ(c.topDown, entries("Buffer_0_verticalTS_TopBottomMode_TapSetting_TopDown_LUTcontent", port));
      EXPECT_EQ(c.mirror, entries("Buffer_0_verticalTS_RightLeftMode_TapMirrorMode_LUTcontent", port));
      EXPECT_EQ(c.mirror, entries("Buffer_0_MirrorParCompensation_TapMirrorMode_LUTcontent", port));
      EXPECT_EQ(0u, written("Buffer_0_SelectTaps_Tap0_SELECT_Value", port));
      EXPECT_EQ(1u, written("Buffer_0_SelectTaps_Tap1_SELECT_Value", port));
      // Per tap: TopDown, then both mirror tables; the selects last.
      const std::vector<LogEntry> sets = boardsim::log(boardsim::Op::DesignSet);
      // Two taps with three tables each, plus two selects, make 8. Index 3 is therefore the second
      // tap's first table and index 7 the last select; the ASSERT also guards the indexing below.
      ASSERT_EQ(8u, sets.size());
      EXPECT_EQ(pn(port, "Buffer_0_verticalTS_TopBottomMode_TapSetting_TopDown_LUTcontent"), sets[3].path);
      EXPECT_EQ(pn(port, "Buffer_0_SelectTaps_Tap1_SELECT_Value"), sets[7].path);
      EXPECT_EQ(c.geometry, get(cell, FG_DEVICETAPGEOMETRY, port));
    }
  }
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  boardsim::clearLog();
  // Values next to accepted ones, zero and a negated accepted value are refused before anything is
  // written to the design.
  for (int32_t bad : {33, 0, 41, -40}) EXPECT_EQ(-6000, setInt(cell, FG_DEVICETAPGEOMETRY, bad, 0));
  EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty());
  // A new object starts at geometry 40, and the four refusals must leave it there.
  EXPECT_EQ(40, get(cell, FG_DEVICETAPGEOMETRY, 0));
}

TEST_F(FirTapSorting, CameraSizeWritesTheSortingStage) {
  // The derived values use whole-number division: width 8192 gives 8192 / 8 = 1024 and 1024 - 1 =
  // 1023, and the odd height 1025 gives 1025 / 2 = 512 and then 511. The writes column names the
  // keys to check, not necessarily the full set; the row for height 2 lists two. Width 1020 lies
  // in range but is no multiple of 8, and gets a code of its own.
  const struct {
    int id;
    int32_t value;
    int code;
    std::vector<std::pair<const char*, uint64_t>> writes;
  } cases[] = {
      {FG_CAMERA_WIDTH, 8, 0,
       {{"Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageWidth", 1}, {"Buffer_0_Width_LineLength", 8},
        {"Buffer_0_verticalTS_RightLeft_WidthDiv8Minus1_Value", 0}}},
      {FG_CAMERA_WIDTH, 8192, 0,
       {{"Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageWidth", 1024}, {"Buffer_0_Width_LineLength", 8192},
        {"Buffer_0_verticalTS_RightLeft_WidthDiv8Minus1_Value", 1023}}},
      {FG_CAMERA_WIDTH, 0, -6000, {}},
      {FG_CAMERA_WIDTH, 8200, -6000, {}},
      {FG_CAMERA_WIDTH, 1020, -7080, {}},
      {FG_CAMERA_WIDTH, -8, -6000, {}},
      {FG_CAMERA_HEIGHT, 1025, 0,
       {{"Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageHeight", 1025},
        {"Buffer_0_verticalTS_Height_AppendNumber", 1025},
        {"Buffer_0_verticalTS_TopBottom_HeightDiv2_TopBottom_Divisor", 512},
        {"Buffer_0_verticalTS_TopBottom_HeightDiv2_TopDownSplit_Number", 512},
        {"Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value", 511}}},
      {FG_CAMERA_HEIGHT, 2, 0,
       {{"Buffer_0_verticalTS_TopBottom_HeightDiv2_TopBottom_Divisor", 1},
        {"Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value", 0}}},
      {FG_CAMERA_HEIGHT, 1, -6000, {}},
      {FG_CAMERA_HEIGHT, 8193, -6000, {}},
  };
  for (const auto& c : cases) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("id " + std::to_string(c.id) + " value " + std::to_string(c.value) + " port " +
                   std::to_string(port));
      boardsim::clearLog();
      EXPECT_EQ(c.code, setInt(cell, c.id, c.value, port));
      // Width and height both start at 1024 in a new object, so a refused value must still read
      // back as 1024.
      EXPECT_EQ(c.code == 0 ? c.value : 1024, get(cell, c.id, port));
      // A refusal has to come before the first design write, otherwise the sorting stage would
      // hold part of a size that was never accepted.
      if (c.code != 0) {
        EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty());
      }
      for (const auto& w : c.writes) EXPECT_EQ(w.second, written(w.first, port)) << w.first;
    }
  }
}

TEST_F(FirTapSorting, FillLevelIsTheFullerBankOrAHundredOnOverflow) {
  // The two middle orders, 30/70 and 70/30, show that either bank can decide the level. Overflow 1
  // lifts it to 100 whatever the banks hold, while overflow 2 leaves the fuller bank's 10.
  const struct {
    uint32_t overflow, bank0, bank1, level;
  } cases[] = {{0, 30, 70, 70}, {0, 70, 30, 70}, {0, 0, 0, 0}, {1, 30, 70, 100}, {2, 10, 5, 10}};
  for (const auto& c : cases) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("overflow " + std::to_string(c.overflow) + " port " + std::to_string(port));
      boardsim::scriptValue(pn(port, "Overflow_OverflowOccurred"), boardsim::Value::u(c.overflow));
      boardsim::scriptValue(pn(port, "Buffer_0_FrameBuffer_Buffer_0_FillLevel"), boardsim::Value::u(c.bank0));
      boardsim::scriptValue(pn(port, "Buffer_0_FrameBuffer_Buffer_1_FillLevel"), boardsim::Value::u(c.bank1));
      // Cleared after scripting, so the reads examined below are those of the one get call.
      boardsim::clearLog();
      EXPECT_EQ(static_cast<int32_t>(c.level), get(cell, FG_FILLLEVEL, port));
      // Only the banks fir binds are read.
      for (const LogEntry& e : boardsim::log(boardsim::Op::DesignGet))
        EXPECT_EQ(std::string::npos, e.path.find("DRAM")) << e.path;
    }
  }
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // Fails the read of the second bank; the design's code must come back as the answer instead of a
  // level worked out from the first bank alone.
  boardsim::failPath(pn(0, "Buffer_0_FrameBuffer_Buffer_1_FillLevel"), -4242, 1, boardsim::Access::Read);
  int32_t level = 0;
  EXPECT_EQ(-4242, getInt(cell, FG_FILLLEVEL, &level, 0));
  // Removes the scripted failure so that it cannot reach a later test.
  boardsim::clearFailures();
}

}  // namespace
