// What only spruce has, through its exports against the simulated board: the
// triple-tap camera type and the image source switching the extraction, the
// Bayer phase of the offsets, the colour output formats with their trash
// switch, no shading, and pulse-form widths rounded to 32-bit writes.  Its
// region (two frame-buffer banks) and failing design writes are rows of its
// record.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::lastWrite;
using applettest::p0;
using namespace qx;

class Spruce : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_SPRUCE_PLUGIN; }

  uint64_t written(const std::string& key) { return lastWrite(p0(key), 0).integer; }
  int32_t get(void** cell, int id) {
    int32_t v = -1;
    EXPECT_EQ(0, getInt(cell, id, &v, 0)) << id;
    return v;
  }
};

TEST_F(Spruce, CameraTypeAndImageSourceSwitchTheExtraction) {
  // (image source, camera type) -> extraction switch and camera format code.
  const struct {
    int32_t genEnable, camType;
    uint64_t select, trash, format;
  } cases[] = {
      {0, 120, 1, 0, 7}, {1, 120, 0, 1, 7}, {0, 112, 0, 1, 7}, {0, 108, 0, 1, 5},
      {0, 8, 0, 1, 0},   {1, 16, 0, 1, 4},  {0, 110, 0, 1, 6}, {0, 14, 0, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("generator " + std::to_string(c.genEnable) + " type " + std::to_string(c.camType));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_EQ(0, setInt(cell, FG_GEN_ENABLE, c.genEnable, 0));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, c.camType, 0));
    EXPECT_EQ(c.select, written("TripleTapExtraction_EnableTripleTap_SelectSource"));
    EXPECT_EQ(c.trash, written("TripleTapExtraction_VirtualTrash_EnableTrash_Value"));
    EXPECT_EQ(c.format, written("Camera_Format"));
    // The format code is the last write of the change.
    const std::vector<boardsim::LogEntry> sets = boardsim::log(boardsim::Op::DesignSet);
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(p0("Camera_Format"), sets.back().path);
    EXPECT_EQ(c.camType, get(cell, FG_CAMERA_LINK_CAMTYPE));
  }
  // Switching the image source of a triple-tap camera switches the stage.
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, 120, 0));
  for (int32_t source : {1, 0, 1}) {
    ASSERT_EQ(0, setInt(cell, FG_GEN_ENABLE, source, 0));
    EXPECT_EQ(source == 0 ? 1u : 0u, written("TripleTapExtraction_EnableTripleTap_SelectSource"));
    EXPECT_EQ(source == 0 ? 0u : 1u, written("TripleTapExtraction_VirtualTrash_EnableTrash_Value"));
  }
}

TEST_F(Spruce, OffsetsReapplyTheBayerPhase) {
  const struct {
    int32_t pattern;
    int id;
    int32_t offset;
    uint64_t code;
  } cases[] = {{2, FG_YOFFSET, 1, 0}, {2, FG_YOFFSET, 2, 2}, {3, FG_YOFFSET, 1, 1},
               {0, FG_YOFFSET, 3, 2}, {1, FG_YOFFSET, 0, 1}, {2, FG_XOFFSET, 8, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE("pattern " + std::to_string(c.pattern) + " offset " + std::to_string(c.offset));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_EQ(0, setInt(cell, FG_BAYERINIT, c.pattern, 0));
    ASSERT_EQ(0, setInt(cell, c.id, c.offset, 0));
    EXPECT_EQ(c.code, written("Bayer_White_BayerInit"));
    EXPECT_EQ(c.code, written("Bayer_Bayer_BayerInit"));
    EXPECT_EQ(c.pattern, get(cell, FG_BAYERINIT));
  }
}

TEST_F(Spruce, OutputFormatWritesSelectorAndTrash) {
  const struct {
    int32_t format;
    uint64_t select, trash;
  } cases[] = {{6, 0, 0}, {2, 1, 1}};
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    ASSERT_EQ(0, setInt(cell, FG_FORMAT, c.format, 0));
    EXPECT_EQ(c.select, written("OutputFormat_FG_FORMAT_SelectSource"));
    EXPECT_EQ(c.trash, written("OutputFormat_VirtualTrash_EnableTrash_Value"));
    EXPECT_EQ(c.format, get(cell, FG_FORMAT));
  }
  for (int32_t bad : {0, 1, 3, 7}) EXPECT_EQ(-6000, setInt(cell, FG_FORMAT, bad, 0)) << bad;
}

// Without shading: no access object (last error -1), and every shading call
// answers -2130 and stores it as the last error, whatever it is handed.
TEST_F(Spruce, ShadingCallsAnswerThatThereIsNoShading) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port : {0, 1}) {
    EXPECT_EQ(nullptr, x().Fg_AllocShading(cell, 0, port));
    EXPECT_EQ(-1, x().Fg_getLastErrorNumber(cell));
  }
  int dummy = 0;
  for (void* access : {static_cast<void*>(nullptr), static_cast<void*>(&dummy)}) {
    const struct {
      const char* call;
      int result;
    } cases[] = {
        {"Fg_FreeShading", x().Fg_FreeShading(cell, access)},
        {"Shad_GetAccess", x().Shad_GetAccess(cell, access)},
        {"Shad_GetMaxLine", x().Shad_GetMaxLine(cell, access)},
        {"Shad_SetSubValueLine", x().Shad_SetSubValueLine(cell, access, 0, 0, 1.0f)},
        {"Shad_SetMultValueLine", x().Shad_SetMultValueLine(cell, access, 0, 0, 1.0f)},
        {"Shad_SetFixedPatternNoiseLine", x().Shad_SetFixedPatternNoiseLine(cell, access, 0, 0, 1)},
        {"Shad_WriteActLine", x().Shad_WriteActLine(cell, access, 0)},
        {"Shad_FreeAccess", x().Shad_FreeAccess(cell, access)},
    };
    for (const auto& c : cases) EXPECT_EQ(-2130, c.result) << c.call;
    EXPECT_EQ(-2130, x().Fg_getLastErrorNumber(cell));
  }
  // Nothing of a shading stage was touched.
  for (const auto& e : boardsim::log(boardsim::Op::DesignSet))
    EXPECT_EQ(std::string::npos, e.path.find("Shading")) << e.path;
}

// Every pulse-form generator's width goes to the design as a 32-bit value
// (type 2), its tick count rounded half up as generator 0's is; the getter
// answers the design's ticks.
TEST_F(Spruce, PulseFormWidthsAreRoundedThirtyTwoBitWrites) {
  static const int kWidthIds[] = {FG_TRIGGER_PULSEFORMGEN0_WIDTH, FG_TRIGGER_PULSEFORMGEN1_WIDTH,
                                  FG_TRIGGER_PULSEFORMGEN2_WIDTH, FG_TRIGGER_PULSEFORMGEN3_WIDTH};
  const struct {
    double width;
    uint64_t ticks;
  } cases[] = {
      {1.0, 63},        // 62.5 ticks
      {1.007, 63},      // 62.9375
      {1.0072, 63},     // 62.95
      {4.0, 250},
      {1000.0088, 62501},  // 62500.55
      {124999.992, 7812500},
  };
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int generator = 0; generator < 4; ++generator) {
    const std::string path = "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator" +
                             std::to_string(generator) + "_Width_Width";
    for (const auto& c : cases) {
      SCOPED_TRACE("generator " + std::to_string(generator) + " width " + std::to_string(c.width));
      boardsim::clearLog();
      ASSERT_EQ(0, setDouble(cell, kWidthIds[generator], c.width, 0));
      const std::vector<boardsim::LogEntry> sets = applettest::designSets(path);
      ASSERT_EQ(1u, sets.size());
      EXPECT_EQ(2, sets[0].valueType);
      EXPECT_EQ(c.ticks, sets[0].value.integer);
      double now = -1;
      ASSERT_EQ(0, getDouble(cell, kWidthIds[generator], &now, 0));
      EXPECT_DOUBLE_EQ(static_cast<double>(c.ticks) * 16.0 / 1000.0, now);
    }
  }
}

}  // namespace
