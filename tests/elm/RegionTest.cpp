// elm's triple-tap camera type and ROI-operator region: the frame buffer's
// line length, where the x offset goes by camera type, the extraction switch
// by camera type and image source, the Bayer phase, the limits, and failing
// design writes.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::findTreeNode;
using applettest::lastWrite;
using applettest::pn;
using namespace qx;

class ElmRegion : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_ELM_PLUGIN; }

  int64_t nodeMax(void** cell, int id, int port) {
    const ParameterInfoNode* node = findTreeNode(x().Fg_getParameterInfo(cell, port), id);
    EXPECT_NE(nullptr, node) << id;
    return node != nullptr ? static_cast<int64_t>(node->data.i32.max) : -1;
  }
  uint64_t written(const std::string& key, int port) { return lastWrite(pn(port, key), port).integer; }
  int32_t get(void** cell, int id, int port) {
    int32_t v = -1;
    EXPECT_EQ(0, getInt(cell, id, &v, port)) << id;
    return v;
  }
};

TEST_F(ElmRegion, LineLengthFollowsTheCameraTypeAndTheRegion) {
  const struct {
    int32_t camType, x, w;
    uint64_t line;
  } cases[] = {
      {120, 0, 1024, 684},  {120, 0, 1032, 688}, {120, 0, 8192, 5464}, {120, 0, 8, 8},
      {120, 64, 1024, 728},  // s = 1088: 4s is no multiple of 6
      {120, 4, 8, 8},        // s = 12: 4s / 6
      {112, 0, 1024, 1024},  {112, 64, 1000, 1000}, {108, 8, 8184, 8184},
  };
  for (const auto& c : cases) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("type " + std::to_string(c.camType) + " x " + std::to_string(c.x) + " w " +
                   std::to_string(c.w) + " port " + std::to_string(port));
      ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, c.camType, port));
      ASSERT_EQ(0, setInt(cell, FG_WIDTH, 8, port));
      ASSERT_EQ(0, setInt(cell, FG_XOFFSET, c.x, port));
      ASSERT_EQ(0, setInt(cell, FG_WIDTH, c.w, port));
      EXPECT_EQ(static_cast<uint64_t>(c.w), written("ROI_X_Length", port));
      EXPECT_EQ(c.line, written("Buffer_0_DRAM_A_0_XLength", port));
    }
  }
}

TEST_F(ElmRegion, CameraTypeRoutesTheOffsetAndSwitchesTheExtraction) {
  // (camera type, image source) -> extraction switch, and where the x offset goes.
  const struct {
    int32_t camType, genEnable;
    uint64_t select, trash, roiOffset, bufferOffset, format;
  } cases[] = {
      {120, 0, 1, 0, 64, 0, 7}, {120, 1, 0, 1, 64, 0, 7}, {112, 0, 0, 1, 0, 64, 7},
      {112, 1, 0, 1, 0, 64, 7}, {108, 0, 0, 1, 0, 64, 5}, {8, 1, 0, 1, 0, 64, 0},
  };
  for (const auto& c : cases) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_EQ(0, setInt(cell, FG_GEN_ENABLE, c.genEnable, 0));
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("type " + std::to_string(c.camType) + " generator " +
                   std::to_string(c.genEnable) + " port " + std::to_string(port));
      ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 64, port));
      boardsim::clearLog();
      ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, c.camType, port));
      EXPECT_EQ(c.select, written("TripleTapExtraction_EnableTripleTap_SelectSource", port));
      EXPECT_EQ(c.trash, written("TripleTapExtraction_VirtualTrash_EnableTrash_Value", port));
      EXPECT_EQ(c.roiOffset, written("ROI_X_Offset", port));
      EXPECT_EQ(c.bufferOffset, written("Buffer_0_DRAM_A_0_XOffset", port));
      EXPECT_EQ(c.format, written("Camera_Format", port));
      // The format code is the last write of the change.
      const std::vector<boardsim::LogEntry> sets = boardsim::log(boardsim::Op::DesignSet);
      ASSERT_FALSE(sets.empty());
      EXPECT_EQ(pn(port, "Camera_Format"), sets.back().path);
      EXPECT_EQ(c.camType, get(cell, FG_CAMERA_LINK_CAMTYPE, port));
    }
  }
}

TEST_F(ElmRegion, ImageSourceSwitchesPortZerosExtractionOnly) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, 120, port));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_GEN_ENABLE, 1, 0));
  EXPECT_EQ(0u, written("TripleTapExtraction_EnableTripleTap_SelectSource", 0));
  EXPECT_EQ(1u, written("TripleTapExtraction_VirtualTrash_EnableTrash_Value", 0));
  EXPECT_TRUE(applettest::designSets(pn(1, "TripleTapExtraction_EnableTripleTap_SelectSource")).empty());
}

TEST_F(ElmRegion, BayerPhaseFollowsTheYOffsetParity) {
  const struct {
    int32_t pattern, y;
    uint64_t code;
  } cases[] = {{2, 1, 0}, {2, 2, 2}, {3, 1, 1}, {0, 3, 2}, {1, 0, 1}};
  for (const auto& c : cases) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("pattern " + std::to_string(c.pattern) + " y " + std::to_string(c.y));
      ASSERT_EQ(0, setInt(cell, FG_BAYERINIT, c.pattern, port));
      ASSERT_EQ(0, setInt(cell, FG_YOFFSET, c.y, port));
      EXPECT_EQ(c.code, written("Bayer_White_BayerInit", port));
      EXPECT_EQ(c.code, written("Bayer_Bayer_BayerInit", port));
      EXPECT_EQ(c.pattern, get(cell, FG_BAYERINIT, port));
    }
  }
}

TEST_F(ElmRegion, LimitsOfTheHighResolutionRegion) {
  struct Step {
    int id;
    int32_t value;
    int code;
  };
  const std::vector<std::vector<Step>> sequences = {
      {{FG_WIDTH, 8192, 0}, {FG_WIDTH, 8196, -6000}, {FG_WIDTH, 8186, -7080}, {FG_WIDTH, 4, -6000},
       {FG_WIDTH, 1024, 0}, {FG_XOFFSET, 4, 0}, {FG_WIDTH, 8188, 0}, {FG_WIDTH, 8190, -6000}},
      {{FG_HEIGHT, 65535, 0}, {FG_YOFFSET, 1, -6000}, {FG_HEIGHT, 1, 0}, {FG_HEIGHT, 0, -6000},
       {FG_YOFFSET, 65534, 0}, {FG_HEIGHT, 2, -6000}, {FG_YOFFSET, -1, -6000}},
  };
  for (size_t s = 0; s < sequences.size(); ++s) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (const Step& step : sequences[s]) {
      SCOPED_TRACE("sequence " + std::to_string(s) + " id " + std::to_string(step.id) + " value " +
                   std::to_string(step.value));
      const int32_t before = get(cell, step.id, 1);
      EXPECT_EQ(step.code, setInt(cell, step.id, step.value, 1));
      EXPECT_EQ(step.code == 0 ? step.value : before, get(cell, step.id, 1));
    }
  }
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 100, 0));
  EXPECT_EQ(8092, nodeMax(cell, FG_WIDTH, 0));
  ASSERT_EQ(0, setInt(cell, FG_HEIGHT, 1000, 0));
  EXPECT_EQ(64535, nodeMax(cell, FG_YOFFSET, 0));
  EXPECT_EQ(8192, nodeMax(cell, FG_WIDTH, 1));
  EXPECT_EQ(64511, nodeMax(cell, FG_YOFFSET, 1));
}

// Every design write of the camera type and region: a failure passes the
// host's code and keeps the parameter's old value.
TEST_F(ElmRegion, AFailingWriteKeepsTheOldValue) {
  const struct {
    const char* key;
    int id;
    int32_t value;
  } cases[] = {
      {"TripleTapExtraction_EnableTripleTap_SelectSource", FG_CAMERA_LINK_CAMTYPE, 120},
      {"TripleTapExtraction_VirtualTrash_EnableTrash_Value", FG_CAMERA_LINK_CAMTYPE, 120},
      {"ROI_X_Offset", FG_CAMERA_LINK_CAMTYPE, 120},
      {"ROI_X_Length", FG_CAMERA_LINK_CAMTYPE, 120},
      {"Buffer_0_DRAM_A_0_XLength", FG_CAMERA_LINK_CAMTYPE, 120},
      {"Buffer_0_DRAM_A_0_XOffset", FG_CAMERA_LINK_CAMTYPE, 120},
      {"Bayer_Bayer_BayerInit", FG_CAMERA_LINK_CAMTYPE, 120},
      {"Camera_Format", FG_CAMERA_LINK_CAMTYPE, 120},
      {"ROI_X_Length", FG_WIDTH, 512},
      {"Buffer_0_DRAM_A_0_XLength", FG_WIDTH, 512},
      {"Buffer_0_DRAM_A_0_YLength", FG_HEIGHT, 512},
      {"ROI_X_Offset", FG_XOFFSET, 64},
      {"ROI_X_Length", FG_XOFFSET, 64},
      {"Buffer_0_DRAM_A_0_XOffset", FG_XOFFSET, 64},
      {"Bayer_White_BayerInit", FG_XOFFSET, 64},
      {"Buffer_0_DRAM_A_0_YOffset", FG_YOFFSET, 3},
      {"Bayer_Bayer_BayerInit", FG_YOFFSET, 3},
  };
  for (const auto& c : cases) {
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE(std::string(c.key) + " id " + std::to_string(c.id) + " port " +
                   std::to_string(port));
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      const int32_t before = get(cell, c.id, port);
      const int64_t widthMax = nodeMax(cell, FG_WIDTH, port);
      boardsim::failPath(pn(port, c.key), -4242, 1, boardsim::Access::Write);
      EXPECT_EQ(-4242, setInt(cell, c.id, c.value, port));
      boardsim::clearFailures();
      EXPECT_EQ(before, get(cell, c.id, port));
      EXPECT_EQ(widthMax, nodeMax(cell, FG_WIDTH, port));
    }
  }
}

}  // namespace
