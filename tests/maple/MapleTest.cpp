// What only maple has, through its exports against the simulated board: its
// tables are larch's with no handler of its own; the nine Base camera types
// with the triple-tap extraction switch; the generator width in units of two
// pixels, with the width register put back when the line width fails; the
// upload of both planes through one buffer (two files, one load); and the
// Bayer pattern that re-runs the shading apply: the old pattern written back
// when the apply fails, and one apply only, at the end, during a
// configuration load.  Its region in one frame-buffer bank and one shading
// buffer (x in units of four pixels, each value followed by the buffer's
// UpdateROI) is rows of its record.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "CarriedPair.h"
#include "MapleTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "params/ParameterIds.h"
#include "pictio.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
const AppletDefinition& thisApplet();
}

namespace {

using namespace qx;
using boardsim::Op;

using Writes = std::vector<std::pair<std::string, uint64_t>>;

std::string camera(const std::string& rest) { return "Device1_Process0_" + rest; }

const char* const kFile0 = "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0";
const char* const kFile1 = "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1";
const char* const kLoad = "Device1_Process0_Shading_ShadingBuffer_LoadCoefficients";
constexpr uint32_t kGenWidthRegister = 0x2008;      // AAGenWidth in maple.hapsrc
constexpr uint32_t kGenLineWidthRegister = 0x200c;  // AAGenLineWidth

class Maple : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_MAPLE_PLUGIN; }

  static Writes writes() { return applettest::designWrites(); }

  int apply(void** cell, const std::string& black, const std::string& gray) {
    if (setText(cell, FG_SHADING_BLACK_FILENAME, black, 0) != 0) return -1;
    if (setText(cell, FG_SHADING_GRAY_FILENAME, gray, 0) != 0) return -1;
    return setInt(cell, FG_SHADING_APPLY_SETTINGS, 1, 0);
  }
};

// A reference image of 16 x 8 pixels, every pixel alike (8-bit samples).
std::string reference(const frametest::TempDir& dir, const std::string& name,
                      std::vector<uint8_t> pixel) {
  const int channels = static_cast<int>(pixel.size());
  const std::string path = dir.file(name);
  std::vector<uint8_t> px;
  for (int i = 0; i < 16 * 8; ++i) px.insert(px.end(), pixel.begin(), pixel.end());
  return writeImageFile(path.c_str(), px.data(), 16, 8, 8, channels) == 0 ? path : "";
}

// The offset of pixel (x, y) in the last one-buffer load (16-bit words, low
// byte first, 8192 bytes per row); -1 when the last load is not that form.
long lastOffset(uint32_t x, uint32_t y) {
  const auto loads = boardsim::coefficientLoads();
  if (loads.empty() || loads.back()->triggerPath != kLoad || loads.back()->fileCount != 2)
    return -1;
  const boardsim::CoefficientImage& img = loads.back()->files[0];
  const size_t i = (size_t(y) * 4096 + x) * 2;
  return img.bytes[i] | (long(img.bytes[i + 1]) << 8);
}

Writes bayer(uint64_t code) {
  return {{camera("Bayer_White_BayerInit"), code}, {camera("Bayer_Bayer_BayerInit"), code}};
}
Writes join(Writes a, const Writes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(MapleTables, AreLarchsWithNoHandlerOfItsOwn) {
  // larch's carryable tables beside maple's own design paths, defaults,
  // description, Info and profile.
  const AppletTables relative = collectAppletTables(
      {larch::parameters, area::standardHelpTable<larch::parameters>, maple::designPaths, area::areaDefaults, maple::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      maple::profile());
  EXPECT_EQ("", applettest::carriedPairFaults(relative, *thisApplet().tables, nullptr, 0));
  EXPECT_EQ("", thisApplet().tables->faults);
}

// Each camera type: the triple-tap extraction switch (only the triple-tap
// type with the camera as image source passes it), then the camera format.
TEST_F(Maple, CameraTypesSwitchTheTripleTapExtraction) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string select = camera("TripleTapExtraction_EnableTripleTap_SelectSource");
  const std::string trash = camera("TripleTapExtraction_VirtualTrash_EnableTrash_Value");
  const std::pair<int32_t, uint64_t> types[] = {{8, 0},   {10, 1},  {12, 2},  {14, 3}, {16, 4},
                                                {108, 5}, {110, 6}, {112, 7}, {120, 7}};
  for (const auto& t : types) {
    SCOPED_TRACE(t.first);
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, t.first, 0));
    const bool through = t.first == 120;
    EXPECT_EQ((Writes{{select, through ? 1u : 0u}, {trash, through ? 0u : 1u},
                      {camera("Camera_Format"), t.second}}),
              writes());
  }
  // The generator as image source takes the triple-tap camera out again.
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_GEN_ENABLE, 1, 0));
  EXPECT_EQ((Writes{{select, 0}, {trash, 1}}), writes());
  for (int32_t bad : {0, 9, 208, 121}) {
    boardsim::clearLog();
    EXPECT_EQ(-6000, setInt(cell, FG_CAMERA_LINK_CAMTYPE, bad, 0));
    EXPECT_TRUE(writes().empty());
  }
}

// Widths count two pixels.  A line width the board refuses puts the width
// register back: the parameter, the register cache and the board agree.
TEST_F(Maple, GeneratorWidthsCountTwoPixelsAndAFailedLineWidthPutsTheWidthBack) {
  constexpr int kCode = -3121;
  struct Case {
    int id;
    int32_t value;
    uint32_t failing;  // register that refuses (0: none)
    int rc;
    std::vector<uint64_t> expected;  // register values written, in order
  };
  // Start-up: width 1024, line gap 4.
  const Case cases[] = {
      {FG_GEN_WIDTH, 640, 0, 0, {320, 322}},
      {FG_GEN_LINE_GAP, 64, 0, 0, {512, 544}},
      {FG_GEN_WIDTH, 640, kGenLineWidthRegister, kCode, {320, 322, 512}},
      {FG_GEN_LINE_GAP, 64, kGenLineWidthRegister, kCode, {512, 544, 512}},
      {FG_GEN_WIDTH, 640, kGenWidthRegister, kCode, {320}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value) + " failing " +
                 std::to_string(c.failing));
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    int32_t before = -1;
    ASSERT_EQ(0, getInt(cell, c.id, &before, 0));
    boardsim::clearLog();
    if (c.failing != 0) boardsim::failRegister(c.failing, kCode, 1);
    EXPECT_EQ(c.rc, setInt(cell, c.id, c.value, 0));
    boardsim::clearFailures();
    std::vector<uint64_t> values;
    for (const boardsim::LogEntry& e : boardsim::log(Op::RegisterWrite))
      values.push_back(e.registerValue);
    EXPECT_EQ(c.expected, values);
    int32_t now = -1;
    ASSERT_EQ(0, getInt(cell, c.id, &now, 0));
    EXPECT_EQ(c.rc == 0 ? c.value : before, now);
    // The line width the getter reports is what the registers hold.
    int32_t lineWidth = -1;
    ASSERT_EQ(0, getInt(cell, FG_GEN_LINE_WIDTH, &lineWidth, 0));
    EXPECT_EQ(c.rc == 0 ? (c.id == FG_GEN_WIDTH ? 644 : 1088) : 1028, lineWidth);
  }
}

// Both planes go to the one shading buffer: offsets to file 0, gains to
// file 1, then one load; each image is 8192 bytes wide, 4096 rows, one 8-bit
// channel.  A failure of any of the three writes answers its code, makes no
// later write and leaves no temporary file.
TEST_F(Maple, TheUploadHandsBothFilesToOneBufferAndLoadsOnce) {
  constexpr int kCode = -3122;
  frametest::TempDir dir;
  const std::string black = reference(dir, "black.tif", {10});
  ASSERT_FALSE(black.empty());
  const std::vector<std::string> steps = {kFile0, kFile1, kLoad};
  for (size_t failing = 0; failing <= steps.size(); ++failing) {
    SCOPED_TRACE(failing < steps.size() ? steps[failing] : "no failure");
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    const uint64_t loads = boardsim::counters().coefficientLoads;
    boardsim::clearLog();
    if (failing < steps.size()) boardsim::failPath(steps[failing], kCode, 1);
    EXPECT_EQ(failing < steps.size() ? kCode : 0, apply(cell, black, ""));
    boardsim::clearFailures();
    std::vector<std::string> order;
    for (const boardsim::LogEntry& e : boardsim::log(Op::DesignSet)) {
      order.push_back(e.path);
      if (e.value.kind == boardsim::Value::Kind::String) {
        EXPECT_EQ(nullptr, std::fopen(e.value.text.c_str(), "rb")) << e.value.text;
      }
    }
    const size_t made = failing < steps.size() ? failing + 1 : steps.size();
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + made), order);
    EXPECT_EQ(loads + (failing == steps.size() ? 1 : 0), boardsim::counters().coefficientLoads);
    if (failing == steps.size()) {
      const auto all = boardsim::coefficientLoads();
      ASSERT_FALSE(all.empty());
      for (const boardsim::CoefficientImage& img : all.back()->files) {
        EXPECT_EQ(8192, img.width);
        EXPECT_EQ(4096, img.height);
        EXPECT_EQ(8, img.bitsPerSample);
        EXPECT_EQ(1, img.channels);
      }
      EXPECT_EQ(2560, lastOffset(3, 2));  // 8-bit 10: 12-bit level 160, four fraction bits
    }
  }
}

// A new Bayer pattern is written to both Bayer stages and, with a reference
// set, computes the planes again for the new colours.  When that apply fails
// the set answers its code, FG_BAYERINIT keeps its value and the Bayer
// stages get the old pattern back.
TEST_F(Maple, TheBayerPatternRerunsTheShadingApply) {
  constexpr int kCode = -3123;
  frametest::TempDir dir;
  const std::string rgb = reference(dir, "rgb.tif", {10, 20, 30});  // blue, green, red
  ASSERT_FALSE(rgb.empty());
  struct Case {
    const char* what;
    std::string black;       // black reference path (empty: none)
    const char* failing;     // design path that refuses (null: none)
    int rc;
    long topLeft;            // offset of pixel (0, 0) after the set; -1: nothing loaded
  };
  const Case cases[] = {
      {"no references: no upload", "", nullptr, 0, -1},
      {"three-channel black: the new colours", rgb, nullptr, 0, 20 * 256},  // GreenFollowedByRed
      {"the gain file refused", rgb, kFile1, kCode, -1},
      {"the load refused", rgb, kLoad, kCode, -1},
      {"the reference gone", dir.file("missing.tif"), nullptr, -2076, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, c.black, 0));
    const uint64_t loads = boardsim::counters().coefficientLoads;
    boardsim::clearLog();
    if (c.failing != nullptr) boardsim::failPath(c.failing, kCode, 1);
    EXPECT_EQ(c.rc, setInt(cell, FG_BAYERINIT, 3, 0));
    boardsim::clearFailures();
    int32_t pattern = -1;
    ASSERT_EQ(0, getInt(cell, FG_BAYERINIT, &pattern, 0));
    EXPECT_EQ(c.rc == 0 ? 3 : 2, pattern);
    // The new pattern first; after a failure the old one again.
    Writes bayerWrites;
    for (const auto& w : writes())
      if (w.first.find("BayerInit") != std::string::npos) bayerWrites.push_back(w);
    EXPECT_EQ(c.rc == 0 ? bayer(3) : join(bayer(3), bayer(2)), bayerWrites);
    EXPECT_EQ(loads + (c.topLeft >= 0 ? 1 : 0), boardsim::counters().coefficientLoads);
    if (c.topLeft >= 0) {
      EXPECT_EQ(c.topLeft, lastOffset(0, 0));
      EXPECT_EQ(30 * 256, lastOffset(1, 0));  // red follows green
      EXPECT_EQ(10 * 256, lastOffset(0, 1));  // blue below
    }
    // The x offset re-applies the pattern FG_BAYERINIT holds.
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 4, 0));
    Writes offsetBayer;
    for (const auto& w : writes())
      if (w.first.find("BayerInit") != std::string::npos) offsetBayer.push_back(w);
    EXPECT_EQ(bayer(static_cast<uint64_t>(pattern)), offsetBayer);
  }
}

// During a configuration load a new pattern waits for the load's shading
// step: the planes are computed and loaded once, after the Bayer stages
// have the file's pattern, and they hold that pattern's colours.
TEST_F(Maple, ALoadAppliesTheShadingOnceAfterTheBayerPattern) {
  frametest::TempDir dir;
  const std::string rgb = reference(dir, "rgb.tif", {10, 20, 30});
  ASSERT_FALSE(rgb.empty());
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, rgb, 0));
  ASSERT_EQ(0, setInt(cell, FG_BAYERINIT, 1, 0));
  const std::string path = dir.file("a.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  bool found = false;
  const std::string text =
      applettest::editConfigKey(frametest::readFile(path), 0, "FG_BAYERINIT", "0", &found);
  ASSERT_TRUE(found);
  const std::string edited = dir.file("b.qcf");
  frametest::writeFile(edited, text);

  void** other = open();
  ASSERT_NE(nullptr, *other);
  const uint64_t loads = boardsim::counters().coefficientLoads;
  boardsim::clearLog();
  ASSERT_EQ(0, x().Fg_loadConfig(other, edited.c_str()));
  EXPECT_EQ(loads + 1, boardsim::counters().coefficientLoads);
  const auto log = boardsim::log();
  const long lastBayer = [&] {
    long at = -1;
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].op == Op::DesignSet && log[i].path == camera("Bayer_Bayer_BayerInit")) at = long(i);
    return at;
  }();
  ASSERT_GE(lastBayer, 0);
  EXPECT_EQ(0u, log[size_t(lastBayer)].value.integer);
  EXPECT_GT(applettest::findLog(log, Op::DesignSet, kLoad, size_t(lastBayer)), lastBayer);
  EXPECT_EQ(20 * 256, lastOffset(0, 0));  // GreenFollowedByBlue: green
  EXPECT_EQ(10 * 256, lastOffset(1, 0));  // then blue
}

}  // namespace
