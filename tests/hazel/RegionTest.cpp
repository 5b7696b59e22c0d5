// hazel's region: lines up to 16384 pixels in steps of 8 cut by the region
// operator, frames up to 65535 lines.  With a triple-tap camera the operator
// takes the x offset and the frame buffer's line holds 4 of every 6 pixels
// of offset plus width; with other cameras the buffer takes the offset.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::findTreeNode;
using applettest::lastWrite;
using applettest::pn;
using namespace qx;

class HazelRegion : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_HAZEL_PLUGIN; }

  int64_t nodeMax(void** cell, int id, int port) {
    const ParameterInfoNode* node = findTreeNode(x().Fg_getParameterInfo(cell, port), id);
    EXPECT_NE(nullptr, node) << id;
    return node != nullptr ? static_cast<int64_t>(node->data.u32.max) : -1;
  }
  static int64_t written(const std::string& rest, int port) {
    const boardsim::Value v = lastWrite(pn(port, rest), port);
    return v.kind == boardsim::Value::Kind::Integer ? static_cast<int64_t>(v.integer) : -1;
  }
};

struct Step {
  int id;
  int32_t value;
  int code;
};

TEST_F(HazelRegion, SettersCheckRangeThenStepAgainstThePartner) {
  // Sequences on a fresh object (width 1024 x height 1024, offsets 0).
  const std::vector<std::vector<Step>> sequences = {
      {{FG_WIDTH, 16, 0}, {FG_WIDTH, 16384, 0}, {FG_WIDTH, 8, -6000}, {FG_WIDTH, 1028, -7080},
       {FG_WIDTH, 16392, -6000}, {FG_WIDTH, -8, -6000}},
      {{FG_XOFFSET, 15360, 0}, {FG_WIDTH, 1032, -6000}, {FG_XOFFSET, 4, -7080},
       {FG_XOFFSET, 15368, -6000}, {FG_XOFFSET, -8, -6000}},
      {{FG_HEIGHT, 0, -6000}, {FG_HEIGHT, 1, 0}, {FG_HEIGHT, 65535, 0}, {FG_YOFFSET, 1, -6000},
       {FG_HEIGHT, 1024, 0}, {FG_YOFFSET, 3, 0}, {FG_YOFFSET, 64511, 0},
       {FG_YOFFSET, 64512, -6000}, {FG_HEIGHT, 1025, -6000}},
  };
  for (size_t s = 0; s < sequences.size(); ++s) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < 2; ++port) {
      for (const Step& step : sequences[s]) {
        SCOPED_TRACE("sequence " + std::to_string(s) + " port " + std::to_string(port) + " id " +
                     std::to_string(step.id) + " value " + std::to_string(step.value));
        int32_t before = 0;
        ASSERT_EQ(0, getInt(cell, step.id, &before, port));
        EXPECT_EQ(step.code, setInt(cell, step.id, step.value, port));
        int32_t now = 0;
        ASSERT_EQ(0, getInt(cell, step.id, &now, port));
        EXPECT_EQ(step.code == 0 ? step.value : before, now);
      }
    }
  }
  // After width 1024 at x offset 15360 the width's maximum reads 1024.
  void** cell = open();
  ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 15360, 1));
  EXPECT_EQ(1024, nodeMax(cell, FG_WIDTH, 1));
  EXPECT_EQ(15360, nodeMax(cell, FG_XOFFSET, 1));
}

TEST_F(HazelRegion, TripleTapCamerasNarrowTheBufferLine) {
  const struct {
    const char* name;
    int32_t camType, xOffset, width;
    int64_t roiOffset, roiLength, bufferOffset, bufferLength;
  } cases[] = {
      {"triple tap, 1024 at 0", 120, 0, 1024, 0, 1024, 0, 684},
      {"triple tap, 1032 at 0", 120, 0, 1032, 0, 1032, 0, 688},
      {"triple tap, 1024 at 8", 120, 8, 1024, 8, 1024, 0, 688},
      {"triple tap, 16384 at 0", 120, 0, 16384, 0, 16384, 0, 10924},
      {"triple tap, 16 at 16368", 120, 16368, 16, 16368, 16, 0, 10924},
      {"dual tap, 1024 at 8", 108, 8, 1024, 0, 1024, 8, 1024},
      {"single tap 16 bit, 16 at 16368", 16, 16368, 16, 0, 16, 16368, 16},
  };
  for (int port = 0; port < 2; ++port) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " port " + std::to_string(port));
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, c.camType, port));
      // Make room for the offset first where the start width leaves none.
      if (c.xOffset + 1024 > 16384) {
        ASSERT_EQ(0, setInt(cell, FG_WIDTH, c.width, port));
      }
      ASSERT_EQ(0, setInt(cell, FG_XOFFSET, c.xOffset, port));
      ASSERT_EQ(0, setInt(cell, FG_WIDTH, c.width, port));
      EXPECT_EQ(c.roiOffset, written("ROI_X_Offset", port));
      EXPECT_EQ(c.roiLength, written("ROI_X_Length", port));
      EXPECT_EQ(c.bufferOffset, written("Buffer_0_DRAM_A_0_XOffset", port));
      EXPECT_EQ(c.bufferLength, written("Buffer_0_DRAM_A_0_XLength", port));
    }
  }
}

TEST_F(HazelRegion, TheCameraTypeRewritesTheBufferLineWithoutAWidthCall) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, 120, port));
    EXPECT_EQ(684, written("Buffer_0_DRAM_A_0_XLength", port));
    EXPECT_EQ(7, written("Camera_Format", port));
    EXPECT_EQ(1, written("TripleTapExtraction_EnableTripleTap_SelectSource", port));
    ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, 108, port));
    EXPECT_EQ(1024, written("Buffer_0_DRAM_A_0_XLength", port));
    EXPECT_EQ(5, written("Camera_Format", port));
    EXPECT_EQ(0, written("TripleTapExtraction_EnableTripleTap_SelectSource", port));
  }
}

}  // namespace
