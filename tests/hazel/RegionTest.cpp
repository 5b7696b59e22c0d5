// hazel's region: lines up to 16384 pixels in steps of 8 cut by the region
// operator, frames up to 65535 lines.  With a triple-tap camera the operator
// takes the x offset and the frame buffer's line holds 4 of every 6 pixels
// of offset plus width; with other cameras the buffer takes the offset.  The
// region's range and step checks against the partner are rows of its record.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::lastWrite;
using applettest::pn;
using namespace qx;

class HazelRegion : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_HAZEL_PLUGIN; }

  static int64_t written(const std::string& rest, int port) {
    const boardsim::Value v = lastWrite(pn(port, rest), port);
    return v.kind == boardsim::Value::Kind::Integer ? static_cast<int64_t>(v.integer) : -1;
  }
};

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
