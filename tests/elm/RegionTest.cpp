// elm's triple-tap camera type and ROI-operator region: the frame buffer's
// line length, where the x offset goes by camera type, the extraction switch
// by camera type and image source, and the Bayer phase.  The region's limits
// and failing design writes are rows of its record.
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using applettest::lastWrite;
using applettest::pn;
using namespace qx;

// Drives elm through its public setters on both ports and checks the values that reach the
// simulated design. A test opens the applet, sets camera type, region or image source, and then
// looks up the last write to a design path of that port. Order matters: where a test clears the
// log, it does so after the preparing sets, so that what it finds comes from the change under
// test.
class ElmRegion : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_ELM_PLUGIN; }

  uint64_t written(const std::string& key, int port) { return lastWrite(pn(port, key), port).integer; }
  // The -1 stands out from the values expected here if the read fails and leaves v untouched.
  int32_t get(void** cell, int id, int port) {
    int32_t v = -1;
    EXPECT_EQ(0, getInt(cell, id, &v, port)) << id;
    return v;
  }
};

// For type 120 the line follows s = x + w: 4s / 6, rounded up to a multiple of 4. With x 64 and w
// 1024, 4 * 1088 / 6 = 725.3 gives 728; with s = 1032 it is exactly 688. The other types use the
// width alone, so x 64 and w 1000 stay at 1000.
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
      // Shrinking to the minimum width first leaves the offset its widest range. The final width
      // comes last, so its writes are made with the new offset in place.
      ASSERT_EQ(0, setInt(cell, FG_WIDTH, 8, port));
      ASSERT_EQ(0, setInt(cell, FG_XOFFSET, c.x, port));
      ASSERT_EQ(0, setInt(cell, FG_WIDTH, c.w, port));
      EXPECT_EQ(static_cast<uint64_t>(c.w), written("ROI_X_Length", port));
      EXPECT_EQ(c.line, written("Buffer_0_DRAM_A_0_XLength", port));
    }
  }
}

// The extraction is on for type 120 with the generator off, and the trash switch is its
// complement. The offset depends on the type alone: 64 goes to the ROI operator for 120 and to the
// buffer otherwise.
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
    // Set through port 0 only, yet the rows hold for both ports: a camera type set afterwards on
    // port 1 takes this value into account as well.
    ASSERT_EQ(0, setInt(cell, FG_GEN_ENABLE, c.genEnable, 0));
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("type " + std::to_string(c.camType) + " generator " +
                   std::to_string(c.genEnable) + " port " + std::to_string(port));
      ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 64, port));
      // Drops the writes of the offset set just before, so the offsets found below must have been
      // written again by the camera type.
      boardsim::clearLog();
      ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, c.camType, port));
      EXPECT_EQ(c.select, written("TripleTapExtraction_EnableTripleTap_SelectSource", port));
      EXPECT_EQ(c.trash, written("TripleTapExtraction_VirtualTrash_EnableTrash_Value", port));
      EXPECT_EQ(c.roiOffset, written("ROI_X_Offset", port));
      EXPECT_EQ(c.bufferOffset, written("Buffer_0_DRAM_A_0_XOffset", port));
      EXPECT_EQ(c.format, written("Camera_Format", port));
      // The format code is the last write of the change.
      const std::vector<boardsim::LogEntry> sets = boardsim::log(boardsim::Op::DesignSet);
      // Has to stop the test here, since back() on an empty vector is undefined.
      ASSERT_FALSE(sets.empty());
      EXPECT_EQ(pn(port, "Camera_Format"), sets.back().path);
      EXPECT_EQ(c.camType, get(cell, FG_CAMERA_LINK_CAMTYPE, port));
    }
  }
}

// Both ports get type 120 first, because with another type the extraction is off already and the
// switch would show no difference. Unlike a camera type change, changing the source leaves port
// 1's switch unwritten.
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

// An odd y offset flips bit 1 of the pattern: 2 becomes 0 at y 1, 3 becomes 1, and 0 becomes 2 at
// y 3, while y 2 leaves 2 as it is. The parameter still reads back the pattern that was set, so
// the flip lives in the design value alone.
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

}  // namespace
