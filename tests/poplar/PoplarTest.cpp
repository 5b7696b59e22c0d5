// What only poplar has, through its exports against the simulated board: the
// Full camera's mode, the output format with its trash switch, the
// generator's width in units of 8 pixels, the one camera port and a refused
// region value in a configuration file.  Its region, written to both
// frame-buffer banks and both shading buffers (each followed by its own
// UpdateROI), is rows of its record.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "FrameTestSupport.h"
#include "params/ParameterIds.h"

namespace {

using namespace qx;
using applettest::designSets;
using applettest::lastWrite;
using applettest::p0;
using boardsim::Op;

using Writes = std::vector<std::pair<std::string, uint64_t>>;

class Poplar : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_POPLAR_PLUGIN; }

  static Writes writes() { return applettest::designWrites(); }
};

std::string camera(const std::string& rest) { return "Device1_Process0_" + rest; }

TEST_F(Poplar, CameraTypeSetsTheFullModeAndFormatItsTrashSwitch) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Case {
    int id;
    int32_t value;
    Writes expected;
  };
  const Case cases[] = {
      {FG_CAMERA_LINK_CAMTYPE, 310, {{camera("Camera_FullMode"), 1}}},
      {FG_CAMERA_LINK_CAMTYPE, 308, {{camera("Camera_FullMode"), 0}}},
      {FG_FORMAT, 1,
       {{camera("OutputFormat_FG_FORMAT_SelectSource"), 0},
        {camera("OutputFormat_VirtualTrash_EnableTrash_Value"), 0}}},
      {FG_FORMAT, 3,
       {{camera("OutputFormat_FG_FORMAT_SelectSource"), 1},
        {camera("OutputFormat_VirtualTrash_EnableTrash_Value"), 1}}},
      {FG_USEDVAL, 0, {{camera("Camera_DvalMode"), 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    EXPECT_EQ(c.expected, writes());
  }
  // Values outside the tables change nothing.
  for (const auto& bad : {std::pair<int, int32_t>{FG_CAMERA_LINK_CAMTYPE, 311},
                          {FG_CAMERA_LINK_CAMTYPE, 108}, {FG_FORMAT, 2}}) {
    boardsim::clearLog();
    EXPECT_EQ(-6000, setInt(cell, bad.first, bad.second, 0));
    EXPECT_TRUE(writes().empty());
  }
}

TEST_F(Poplar, GeneratorWidthCountsEightPixels) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_GEN_LINE_GAP, 4, 0));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, 1023, 0));
  const auto regs = boardsim::log(Op::RegisterWrite);
  ASSERT_EQ(2u, regs.size());
  EXPECT_EQ(127u, regs[0].registerValue);  // AAGenWidth
  EXPECT_EQ(128u, regs[1].registerValue);  // AAGenLineWidth
  EXPECT_EQ(-6000, setInt(cell, FG_GEN_WIDTH, 65536, 0));
  int32_t lineWidth = 0;
  ASSERT_EQ(0, getInt(cell, FG_GEN_LINE_WIDTH, &lineWidth, 0));
  EXPECT_EQ(1027, lineWidth);
}

TEST_F(Poplar, TheOneCameraPortIsTheOnlyPort) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int32_t v = 0;
  EXPECT_EQ(-2070, setInt(cell, FG_WIDTH, 1024, 1));
  EXPECT_EQ(-2070, getInt(cell, FG_WIDTH, &v, 1));
  EXPECT_EQ(nullptr, x().Fg_getParameterInfo(cell, 1));
  EXPECT_EQ(nullptr, x().Fg_AllocShading(cell, 0, 1));
  EXPECT_EQ(0, getInt(cell, FG_PIXELDEPTH, &v, 0));
  EXPECT_EQ(8, v);
  EXPECT_EQ(-12, setInt(cell, FG_PIXELDEPTH, 8, 0));
  // The eight trigger outputs are this port's.
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_TRIGGEROUT_SELECT7, 9, 0));  // NOT_PULSEGEN3
  const std::string out7 = "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select7_";
  EXPECT_EQ((Writes{{out7 + "Select_Select", 3}, {out7 + "Polarity_Invert", 1}}), writes());
}

// A file whose region value the setter refuses loads the rest and keeps
// the value the port had before the load (not the file's), together with the
// limits that follow from it.
TEST_F(Poplar, ARefusedRegionValueKeepsItsPreLoadValue) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_WIDTH, 640, 0));
  frametest::TempDir dir;
  const std::string path = dir.file("poplar.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  const std::string saved = frametest::readFile(path);
  struct Case {
    const char* key;
    const char* value;
    int id;
  } cases[] = {
      {"FG_WIDTH", "8208", FG_WIDTH},     // beyond the plane
      {"FG_WIDTH", "40", FG_WIDTH},       // off the 16-pixel step
      {"FG_XOFFSET", "8", FG_XOFFSET},    // off the step
      {"FG_YOFFSET", "8191", FG_YOFFSET},  // the height would not fit below it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    int32_t before = -1;
    ASSERT_EQ(0, getInt(cell, c.id, &before, 0));
    std::string text = std::regex_replace(saved, std::regex("\n" + std::string(c.key) + "=[^\r\n]*"),
                                          "\n" + std::string(c.key) + "=" + c.value);
    text = std::regex_replace(text, std::regex("\nFG_TIMEOUT=[^\r\n]*"), "\nFG_TIMEOUT=77");
    frametest::writeFile(path, text);
    x().Fg_loadConfig(cell, path.c_str());
    int32_t now = -1, timeout = 0;
    ASSERT_EQ(0, getInt(cell, c.id, &now, 0));
    EXPECT_EQ(before, now);
    ASSERT_EQ(0, getInt(cell, FG_TIMEOUT, &timeout, 0));
    EXPECT_EQ(77, timeout) << "the rest of the file loaded";
    ASSERT_EQ(0, setInt(cell, FG_TIMEOUT, 1000000, 0));
  }
  int32_t width = 0;
  ASSERT_EQ(0, getInt(cell, FG_WIDTH, &width, 0));
  EXPECT_EQ(640, width);
  EXPECT_EQ(nullptr, x().Fg_AllocShading(cell, 0, 1));
  EXPECT_EQ(-1, x().Fg_getLastErrorNumber(cell));
}

}  // namespace
