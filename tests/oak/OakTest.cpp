// What only oak has, through its exports against the simulated board: the
// Medium RGB camera's format code, the colour output format without a trash
// switch, the generator's width in pixels, the three 4096-entry 12-bit LUTs
// with a processing gain up to 4096, and the packed default gain of the three
// colours.  Its region, written to both frame-buffer banks and both shading
// buffers in pixels, is rows of its record.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "OakTestSupport.h"
#include "params/ParameterIds.h"

namespace oaktest {
namespace {

using namespace qx;
using boardsim::Op;

TEST_F(OakTest, CameraTypeWritesItsFormatCodeAndFormatOnlyItsSelector) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Case {
    int id;
    int32_t value;
    Writes expected;
  };
  const Case cases[] = {
      {FG_CAMERA_LINK_CAMTYPE, 218, {{camera("Camera_Format"), 2}}},
      {FG_CAMERA_LINK_CAMTYPE, 216, {{camera("Camera_Format"), 1}}},
      // No virtual trash follows the output format in this design.
      {FG_FORMAT, 6, {{camera("OutputFormat_FG_FORMAT_SelectSource"), 0}}},
      {FG_FORMAT, 2, {{camera("OutputFormat_FG_FORMAT_SelectSource"), 1}}},
      {FG_USEDVAL, 0, {{camera("Camera_UseDval"), 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " = " + std::to_string(c.value));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, c.id, c.value, 0));
    EXPECT_EQ(c.expected, writes());
  }
  // Values outside the tables (a Medium gray type, the Base RGB type, a gray
  // format) change nothing.
  for (const auto& bad : {std::pair<int, int32_t>{FG_CAMERA_LINK_CAMTYPE, 212},
                          {FG_CAMERA_LINK_CAMTYPE, 500}, {FG_FORMAT, 3}, {FG_FORMAT, 1}}) {
    SCOPED_TRACE(bad.second);
    boardsim::clearLog();
    EXPECT_EQ(-6000, setInt(cell, bad.first, bad.second, 0));
    EXPECT_TRUE(writes().empty());
  }
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_CAMERA_LINK_CAMTYPE, &v, 0));
  EXPECT_EQ(216, v);
  EXPECT_EQ(-2070, setInt(cell, FG_BAYERINIT, 2, 0));
  EXPECT_EQ(-2070, getInt(cell, FG_BAYERINIT, &v, 0));
}

TEST_F(OakTest, GeneratorWidthCountsPixels) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_GEN_LINE_GAP, 64, 0));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, 1024, 0));
  const auto regs = boardsim::log(Op::RegisterWrite);
  ASSERT_EQ(2u, regs.size());
  EXPECT_EQ(1024u, regs[0].registerValue);  // AAGenWidth
  EXPECT_EQ(1088u, regs[1].registerValue);  // AAGenLineWidth
  int32_t lineWidth = 0;
  ASSERT_EQ(0, getInt(cell, FG_GEN_LINE_WIDTH, &lineWidth, 0));
  EXPECT_EQ(1088, lineWidth);
  EXPECT_EQ(-6000, setInt(cell, FG_GEN_WIDTH, 65536, 0));
}

// Three tables of 4096 twelve-bit entries, one per colour, each to its own
// design table; the processing curve takes a gain up to 4096.
TEST_F(OakTest, ThreeTwelveBitTablesOfFourThousandEntries) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const struct {
    int id;
    const char* table;
  } colours[] = {{FG_LUT_VALUE_RED, "LookupTable_R_LUTcontent"},
                 {FG_LUT_VALUE_GREEN, "LookupTable_G_LUTcontent"},
                 {FG_LUT_VALUE_BLUE, "LookupTable_B_LUTcontent"}};
  for (const auto& c : colours) {
    SCOPED_TRACE(c.table);
    boardsim::clearLog();
    ASSERT_EQ(0, setEntry(cell, c.id, 4095, 4095));
    const auto sets = boardsim::log(Op::DesignSet);
    ASSERT_EQ(1u, sets.size());
    EXPECT_EQ(camera(c.table), sets[0].path);
    EXPECT_EQ(4095u, getEntry(cell, c.id, 4095));
    EXPECT_EQ(-6000, setEntry(cell, c.id, 4096, 1));   // no entry 4096
    EXPECT_EQ(-6000, setEntry(cell, c.id, 0, 4096));   // 12-bit values
  }
  struct Curve {
    double gain;
    uint32_t index, value;
  };
  // value = (index / 4095 * gain) * 4095 + 0.5, limited to 4095.
  const Curve curves[] = {{1.0, 1000, 1000}, {2.0, 2047, 4094}, {2.0, 2048, 4095},
                          {4096.0, 1, 4095}, {4096.0, 0, 0},     {0.5, 4095, 2048}};
  for (const Curve& k : curves) {
    SCOPED_TRACE(std::to_string(k.gain) + " at " + std::to_string(k.index));
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, k.gain, 0));
    for (const auto& c : colours) EXPECT_EQ(k.value, getEntry(cell, c.id, k.index));
    const boardsim::Value table = applettest::lastWrite(camera("LookupTable_B_LUTcontent"), 0);
    ASSERT_EQ(4096u, table.intElements.size());
    EXPECT_EQ(k.value, table.intElements[k.index]);
  }
  EXPECT_EQ(-6000, setDouble(cell, FG_PROCESSING_GAIN, 4096.5, 0));

  // A single entry the board refuses answers its code and keeps the old value.
  constexpr int kInjected = -4242;
  for (const auto& c : colours) {
    SCOPED_TRACE(c.table);
    ASSERT_EQ(0, setEntry(cell, c.id, 17, 300));
    boardsim::failPath(camera(c.table), kInjected, 1, boardsim::Access::Write);
    EXPECT_EQ(kInjected, setEntry(cell, c.id, 17, 301));
    EXPECT_EQ(300u, getEntry(cell, c.id, 17));
    boardsim::clearFailures();
  }
}

// The tree of the one port: white balance red, blue, green; two RGB camera
// types; the region in steps of 4; the normalisation up to 4095 in steps of
// 2^-12; the processing gain up to 4096; the colour LUTs of 4096 entries.
TEST_F(OakTest, TheTreeDescribesTheRgbMediumCamera) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, 0);
  ASSERT_NE(nullptr, roots);
  const ParameterInfoNode* white = nullptr;
  for (const ParameterInfoNode* r = roots; r != nullptr; r = r->nextRoot)
    if (std::string(r->displayName) == "White Balance") white = r;
  ASSERT_NE(nullptr, white);
  ASSERT_EQ(3, white->data.category.childCount);
  EXPECT_STREQ("Red Gain", white->data.category.children[0]->displayName);
  EXPECT_STREQ("Blue Gain", white->data.category.children[1]->displayName);
  EXPECT_STREQ("Green Gain", white->data.category.children[2]->displayName);

  const ParameterInfoNode* camType = applettest::findTreeNode(roots, FG_CAMERA_LINK_CAMTYPE);
  ASSERT_NE(nullptr, camType);
  ASSERT_EQ(2, camType->data.enumeration.entryCount);
  EXPECT_EQ(216, camType->data.enumeration.entryValues[0]);
  EXPECT_EQ(218, camType->data.enumeration.entryValues[1]);
  EXPECT_STREQ("36bit RGB Medium", camType->data.enumeration.entryNames[1]);
  EXPECT_EQ(nullptr, applettest::findTreeNode(roots, FG_BAYERINIT));

  const ParameterInfoNode* width = applettest::findTreeNode(roots, FG_WIDTH);
  ASSERT_NE(nullptr, width);
  EXPECT_EQ(4u, width->data.u32.min);
  EXPECT_EQ(4096u, width->data.u32.max);
  EXPECT_EQ(4u, width->data.u32.inc);
  const ParameterInfoNode* norm = applettest::findTreeNode(roots, FG_SHADING_GAIN_NORMALIZATION_VALUE);
  ASSERT_NE(nullptr, norm);
  EXPECT_EQ(4095.0, norm->data.dbl.max);
  EXPECT_EQ(0.000244140625, norm->data.dbl.inc);
  const ParameterInfoNode* gain = applettest::findTreeNode(roots, FG_PROCESSING_GAIN);
  ASSERT_NE(nullptr, gain);
  EXPECT_EQ(4096.0, gain->data.dbl.max);
  for (int id : {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE}) {
    const ParameterInfoNode* lut = applettest::findTreeNode(roots, id);
    ASSERT_NE(nullptr, lut) << id;
    EXPECT_EQ(4096, lut->data.intArray.size) << id;
  }
}

// Keys are found by name: a file with the white-balance keys in another
// order and a Bayer-pattern line oak does not have loads the same values.
TEST_F(OakTest, AConfigurationLoadFindsKeysByName) {
  frametest::TempDir dir;
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setDouble(cell, FG_SCALINGFACTOR_RED, 1.25, 0));
  ASSERT_EQ(0, setDouble(cell, FG_SCALINGFACTOR_BLUE, 0.5, 0));
  ASSERT_EQ(0, setDouble(cell, FG_SCALINGFACTOR_GREEN, 2.0, 0));
  const std::string saved = dir.file("oak.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, saved.c_str()));
  std::string text = frametest::readFile(saved);
  // Green first, then red and blue, with a Bayer pattern between them.
  const std::string red = "FG_SCALINGFACTOR_RED=1.25;\n";
  const std::string blue = "FG_SCALINGFACTOR_BLUE=0.5;\n";
  const std::string green = "FG_SCALINGFACTOR_GREEN=2;\n";
  const size_t at = text.find(red + blue + green);
  ASSERT_NE(std::string::npos, at) << text;
  text.replace(at, red.size() + blue.size() + green.size(),
               green + red + "FG_BAYERINIT=1;\n" + blue);
  const std::string edited = dir.file("edited.qcf");
  frametest::writeFile(edited, text);

  void** fresh = open();
  ASSERT_NE(nullptr, *fresh);
  ASSERT_EQ(0, x().Fg_loadConfig(fresh, edited.c_str()));
  const struct {
    int id;
    double value;
  } expected[] = {{FG_SCALINGFACTOR_RED, 1.25}, {FG_SCALINGFACTOR_BLUE, 0.5}, {FG_SCALINGFACTOR_GREEN, 2.0}};
  for (const auto& e : expected) {
    double v = 0;
    ASSERT_EQ(0, getDouble(fresh, e.id, &v, 0));
    EXPECT_EQ(e.value, v) << e.id;
  }
  EXPECT_EQ(0.5, applettest::lastWrite(camera("WhiteBalance_White_BlueCoefficient"), 0).real);
}

// The start-up gain of all three colours is one 64-bit design value: 4096
// (1.0 with 12 fraction bits) in bits 0-15, 16-31 and 32-47, nothing above.
TEST_F(OakTest, DefaultGainIsOnePackedSixtyFourBitValue) {
  const auto log = startUpWrites();
  std::vector<boardsim::LogEntry> gains;
  for (const auto& e : log)
    if (e.path == camera("Shading_EnableGain_Default_Value")) gains.push_back(e);
  ASSERT_EQ(1u, gains.size());
  EXPECT_EQ(4, gains[0].valueType);
  const uint64_t v = gains[0].value.integer;
  for (int field = 0; field < 3; ++field) EXPECT_EQ(4096u, (v >> (16 * field)) & 0xFFFFu) << field;
  EXPECT_EQ(0u, v >> 48);
}

}  // namespace
}  // namespace oaktest
