// What only rowan has, through its exports against the simulated board: the
// four-tap top-bottom sorting (tap tables written per element, the selects,
// the camera size and its design values, a geometry failing part-way), the
// fill level of the two frame buffers, the Medium camera codes, the generator
// widths in four-pixel units and the 12-bit colour LUT on 4096 entries.  The
// region inside the camera image with the limits that follow (never below 0
// after a smaller camera), its writes and failing design writes are rows of
// its record.
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::designSets;
using applettest::lastWrite;
using applettest::p0;
using boardsim::LogEntry;
using namespace qx;

using Records = std::vector<std::pair<uint64_t, uint32_t>>;

const char kTopDown[] = "Buffer_0_verticalTS_TopBottomMode_TapSetting_TopDown_LUTcontent";
const char kMirror[] = "Buffer_0_verticalTS_RightLeftMode_TapMirrorMode_LUTcontent";
const char kCompensation[] = "Buffer_0_MirrorParCompensation_TapMirrorMode_LUTcontent";

class Rowan : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_ROWAN_PLUGIN; }

  void** fresh() {
    void** cell = open();
    EXPECT_NE(nullptr, *cell);
    return cell;
  }
  uint64_t written(const std::string& key) { return lastWrite(p0(key), 0).integer; }
  int32_t get(void** cell, int id) {
    int32_t v = -1;
    EXPECT_EQ(0, getInt(cell, id, &v, 0)) << id;
    return v;
  }
  // The {value, index} records written to a tap table, in order.
  Records entries(const std::string& key) {
    Records out;
    for (const LogEntry& e : designSets(p0(key))) {
      EXPECT_EQ(0x1002, e.valueType);
      out.push_back({e.value.integer, e.value.index});
    }
    return out;
  }
};

TEST_F(Rowan, EachGeometryWritesItsTapTablesElementByElementThenTheSelects) {
  const struct {
    int32_t geometry;
    Records topDown, mirror;
  } cases[] = {
      {58570, {{1, 0}, {1, 1}, {0, 2}, {0, 3}}, {{0, 0}, {1, 1}, {0, 2}, {1, 3}}},  // 2XE-2YE
      {58560, {{1, 0}, {1, 1}, {0, 2}, {0, 3}}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},  // 2X-2YE
      {58565, {{1, 0}, {1, 1}, {0, 2}, {0, 3}}, {{1, 0}, {0, 1}, {1, 2}, {0, 3}}},  // 2XM-2YE
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("geometry " + std::to_string(c.geometry));
    void** cell = fresh();
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_DEVICETAPGEOMETRY, c.geometry, 0));
    EXPECT_EQ(c.topDown, entries(kTopDown));
    EXPECT_EQ(c.mirror, entries(kMirror));
    EXPECT_EQ(c.mirror, entries(kCompensation));
    // Per tap: TopDown, then both mirror tables; the four selects last.
    const std::vector<LogEntry> sets = boardsim::log(boardsim::Op::DesignSet);
    ASSERT_EQ(16u, sets.size());
    for (int tap = 0; tap < 4; ++tap) {
      EXPECT_EQ(p0(kTopDown), sets[3 * tap].path);
      EXPECT_EQ(p0(kMirror), sets[3 * tap + 1].path);
      EXPECT_EQ(p0(kCompensation), sets[3 * tap + 2].path);
      const std::string select = "Buffer_0_SelectTaps_Tap" + std::to_string(tap) + "_SELECT_Value";
      EXPECT_EQ(p0(select), sets[12 + tap].path);
      EXPECT_EQ(2, sets[12 + tap].valueType);
      EXPECT_EQ(static_cast<uint64_t>(tap), written(select));
    }
    EXPECT_EQ(c.geometry, get(cell, FG_DEVICETAPGEOMETRY));
  }
  void** cell = fresh();
  boardsim::clearLog();
  // fir's geometries, neighbours of rowan's, and values beyond 16 bits
  for (int32_t bad : {58571, 40, 0, -58570, 58570 + 65536})
    EXPECT_EQ(-6000, setInt(cell, FG_DEVICETAPGEOMETRY, bad, 0)) << bad;
  EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty());
  EXPECT_EQ(58570, get(cell, FG_DEVICETAPGEOMETRY));
}

TEST_F(Rowan, CameraSizeWritesTheSortingStage) {
  const struct {
    int id;
    int32_t value;
    int code;
    std::vector<std::pair<const char*, uint64_t>> writes;
  } cases[] = {
      {FG_CAMERA_WIDTH, 2048, 0,
       {{"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageWidth", 128}, {"Buffer_0_WidthDIV2_LineLength", 1024},
        {"Buffer_0_verticalTS_RightLeft_WidthDiv16Minus1_Value", 127}}},
      {FG_CAMERA_WIDTH, 16, 0,
       {{"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageWidth", 1}, {"Buffer_0_WidthDIV2_LineLength", 8},
        {"Buffer_0_verticalTS_RightLeft_WidthDiv16Minus1_Value", 0}}},
      {FG_CAMERA_WIDTH, 8192, 0,
       {{"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageWidth", 512}, {"Buffer_0_WidthDIV2_LineLength", 4096},
        {"Buffer_0_verticalTS_RightLeft_WidthDiv16Minus1_Value", 511}}},
      {FG_CAMERA_WIDTH, 8, -6000, {}},
      {FG_CAMERA_WIDTH, 0, -6000, {}},
      {FG_CAMERA_WIDTH, 8200, -6000, {}},
      {FG_CAMERA_WIDTH, -16, -6000, {}},
      {FG_CAMERA_WIDTH, 1000, -7080, {}},
      {FG_CAMERA_WIDTH, 1032, -7080, {}},
      {FG_CAMERA_HEIGHT, 3, 0,
       {{"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageHeight", 6},
        {"Buffer_0_verticalTS_TopBottom_Height_TopBottom_Divisor", 3},
        {"Buffer_0_verticalTS_TopBottom_Height_TopDownSplit_Number", 3},
        {"Buffer_0_verticalTS_Heightx2_AppendNumber", 3},
        {"Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value", 0}}},
      {FG_CAMERA_HEIGHT, 8192, 0,
       {{"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageHeight", 16384},
        {"Buffer_0_verticalTS_TopBottom_Height_TopBottom_Divisor", 8192},
        {"Buffer_0_verticalTS_Heightx2_AppendNumber", 8192},
        {"Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value", 4095}}},
      {FG_CAMERA_HEIGHT, 1, -6000, {}},
      {FG_CAMERA_HEIGHT, 8193, -6000, {}},
      {FG_CAMERA_HEIGHT, -2, -6000, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("id " + std::to_string(c.id) + " value " + std::to_string(c.value));
    void** cell = fresh();
    boardsim::clearLog();
    EXPECT_EQ(c.code, setInt(cell, c.id, c.value, 0));
    EXPECT_EQ(c.code == 0 ? c.value : 1024, get(cell, c.id));
    if (c.code != 0) {
      EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty());
    } else {
      EXPECT_EQ(c.writes.size() == 3 ? 3u : 5u, boardsim::log(boardsim::Op::DesignSet).size());
    }
    for (const auto& w : c.writes) EXPECT_EQ(w.second, written(w.first)) << w.first;
  }
}

TEST_F(Rowan, FillLevelIsTheFullerFrameBufferOrAHundredOnOverflow) {
  const struct {
    uint32_t overflow, buffer0, buffer1, level;
  } cases[] = {{0, 30, 70, 70}, {0, 70, 30, 70}, {0, 0, 0, 0}, {1, 30, 70, 100}, {2, 10, 5, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE("overflow " + std::to_string(c.overflow));
    void** cell = fresh();
    boardsim::scriptValue(p0("Overflow_OverflowOccurred"), boardsim::Value::u(c.overflow));
    boardsim::scriptValue(p0("Buffer_0_FrameBuffer_Buffer_0_FillLevel"), boardsim::Value::u(c.buffer0));
    boardsim::scriptValue(p0("Buffer_0_FrameBuffer_Buffer_1_FillLevel"), boardsim::Value::u(c.buffer1));
    boardsim::clearLog();
    EXPECT_EQ(static_cast<int32_t>(c.level), get(cell, FG_FILLLEVEL));
    // Only the buffers rowan binds are read.
    for (const LogEntry& e : boardsim::log(boardsim::Op::DesignGet))
      EXPECT_EQ(std::string::npos, e.path.find("DRAM")) << e.path;
  }
  for (const char* key : {"Overflow_OverflowOccurred", "Buffer_0_FrameBuffer_Buffer_0_FillLevel",
                          "Buffer_0_FrameBuffer_Buffer_1_FillLevel"}) {
    SCOPED_TRACE(key);
    void** cell = fresh();
    boardsim::scriptValue(p0("Overflow_OverflowOccurred"), boardsim::Value::u(0));
    boardsim::failPath(p0(key), -4242, 1, boardsim::Access::Read);
    int32_t level = 0;
    EXPECT_EQ(-4242, getInt(cell, FG_FILLLEVEL, &level, 0));
    boardsim::clearFailures();
  }
}

TEST_F(Rowan, MediumCameraCodesAndGeneratorWidthsInFourPixelUnits) {
  const struct {
    int32_t camType;
    int code;
    int64_t format;  // Camera_Format written, -1: nothing
  } camTypes[] = {{208, 0, 0}, {210, 0, 1}, {212, 0, 2}, {216, -6000, -1}, {108, -6000, -1}};
  for (const auto& c : camTypes) {
    SCOPED_TRACE("camera type " + std::to_string(c.camType));
    void** cell = fresh();
    boardsim::clearLog();
    EXPECT_EQ(c.code, setInt(cell, FG_CAMERA_LINK_CAMTYPE, c.camType, 0));
    if (c.format >= 0) {
      EXPECT_EQ(static_cast<uint64_t>(c.format), written("Camera_Format"));
    } else {
      EXPECT_TRUE(designSets(p0("Camera_Format")).empty());
      EXPECT_EQ(208, get(cell, FG_CAMERA_LINK_CAMTYPE));
    }
  }
  const struct {
    int32_t width, gap;
    uint64_t genWidth, genLineWidth;
  } gens[] = {{1024, 4, 256, 257}, {1026, 0, 256, 256}, {2048, 0, 512, 512}};
  for (const auto& g : gens) {
    SCOPED_TRACE("generator width " + std::to_string(g.width));
    void** cell = fresh();
    ASSERT_EQ(0, setInt(cell, FG_GEN_LINE_GAP, g.gap, 0));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, g.width, 0));
    const auto regs = boardsim::log(boardsim::Op::RegisterWrite);
    ASSERT_EQ(2u, regs.size());
    EXPECT_EQ(g.genWidth, regs[0].registerValue);      // AAGenWidth
    EXPECT_EQ(g.genLineWidth, regs[1].registerValue);  // AAGenLineWidth
  }
}

// A tap geometry failing part-way through its sixteen writes: the code is
// passed, the stored geometry stays, the elements written before the failing
// one keep their new entries and nothing after it is written.
TEST_F(Rowan, ATapGeometryFailingPartWayRestoresItsValue) {
  for (int failing : {1, 5, 9, 12, 13, 16}) {
    SCOPED_TRACE("failing write " + std::to_string(failing));
    void** cell = fresh();
    boardsim::clearLog();
    boardsim::failNthCall(static_cast<uint64_t>(failing), -4242);
    EXPECT_EQ(-4242, setInt(cell, FG_DEVICETAPGEOMETRY, 58565, 0));
    boardsim::clearFailures();
    EXPECT_EQ(58570, get(cell, FG_DEVICETAPGEOMETRY));
    // The log holds the writes made and the refused one, nothing after it.
    const std::vector<LogEntry> sets = boardsim::log(boardsim::Op::DesignSet);
    EXPECT_EQ(static_cast<size_t>(failing), sets.size());
    // The first tap's mirror entry is 1 in 2XM-2YE (0 in 2XE-2YE).
    if (failing > 2) {
      EXPECT_EQ(1u, entries(kMirror).front().first);
    }
    // Set again, the geometry writes all sixteen.
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_DEVICETAPGEOMETRY, 58565, 0));
    EXPECT_EQ(16u, boardsim::log(boardsim::Op::DesignSet).size());
  }
}

}  // namespace
