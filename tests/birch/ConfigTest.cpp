// birch's configuration lists: the keys a save writes per port section, a
// reload of what was saved, and loads of files that differ from a save.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "BirchTables.h"
#include "BirchTestSupport.h"
#include "params/ParameterIds.h"

namespace birchtest {
namespace {

using namespace qx;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The keys of one section, in file order.
std::vector<std::string> sectionKeys(const std::string& text, const std::string& section) {
  std::vector<std::string> keys;
  std::istringstream in(text);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') {
      inside = line == section;
      continue;
    }
    const size_t eq = line.find('=');
    if (inside && eq != std::string::npos) keys.push_back(line.substr(0, eq));
  }
  return keys;
}

class Config : public BirchTest {
 protected:
  frametest::TempDir dir_;
};

TEST_F(Config, ASaveWritesTheKeyListsOfBothPorts) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string path = dir_.file("birch.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  const std::string text = readFile(path);
  const std::vector<std::string> a = sectionKeys(text, "[Port A]");
  const std::vector<std::string> b = sectionKeys(text, "[Port B]");
  ASSERT_EQ(93u, a.size());
  ASSERT_EQ(81u, b.size());
  // Both lists are the table's keys in table order; port 1 has no generator keys.
  std::vector<std::string> expectA, expectB;
  for (const ConfigKey& k : birch::configKeys()) {
    if (k.key == nullptr) continue;
    expectA.push_back(k.key);
    if (!k.port0Only) expectB.push_back(k.key);
  }
  EXPECT_EQ(expectA, a);
  EXPECT_EQ(expectB, b);
  EXPECT_EQ("FG_TIMEOUT", a.front());
  EXPECT_EQ("FG_DIGIO_OUTPUT", a.back());
  for (const std::string& k : b) EXPECT_NE(0u, k.rfind("FG_GEN_", 0) == 0 ? 0u : 1u) << k;
  EXPECT_NE(std::string::npos, text.find("Typ='birch';"));
  EXPECT_NE(std::string::npos, text.find("FG_CAMERA_LINK_CAMTYPE=500;"));
  EXPECT_NE(std::string::npos, text.find("FG_SCALINGFACTOR_BLUE=1;"));
}

TEST_F(Config, WhatWasSavedLoadsBackIntoAFreshObject) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_WIDTH, 640, 1));
  ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 64, 1));
  ASSERT_EQ(0, setInt(cell, FG_FORMAT, 6, 0));
  ASSERT_EQ(0, setDouble(cell, FG_SCALINGFACTOR_RED, 1.25, 1));
  ASSERT_EQ(0, setInt(cell, FG_GEN_LINE_GAP, 12, 0));
  ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAMMA, 2.0, 0));
  const std::string path = dir_.file("saved.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  x().Fg_FreeGrabber(cell);

  void** fresh = open();
  ASSERT_NE(nullptr, *fresh);
  ASSERT_EQ(0, x().Fg_loadConfig(fresh, path.c_str()));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(fresh, FG_WIDTH, &v, 1));
  EXPECT_EQ(640, v);
  ASSERT_EQ(0, getInt(fresh, FG_XOFFSET, &v, 1));
  EXPECT_EQ(64, v);
  ASSERT_EQ(0, getInt(fresh, FG_FORMAT, &v, 0));
  EXPECT_EQ(6, v);
  ASSERT_EQ(0, getInt(fresh, FG_GEN_LINE_GAP, &v, 1));
  EXPECT_EQ(12, v);
  double d = 0;
  ASSERT_EQ(0, getDouble(fresh, FG_SCALINGFACTOR_RED, &d, 1));
  EXPECT_EQ(1.25, d);
  ASSERT_EQ(0, getDouble(fresh, FG_PROCESSING_GAMMA, &d, 0));
  EXPECT_EQ(2.0, d);
  EXPECT_EQ(640u, lastWrite(pn(1, "Buffer_0_DRAM_A_0_XLength"), 1).integer);
  EXPECT_EQ(1.25, lastWrite(pn(1, "WhiteBalance_White_RedCoefficient"), 1).real);
  // A second save of the loaded object writes the same file.
  const std::string again = dir_.file("again.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(fresh, again.c_str()));
  EXPECT_EQ(readFile(path), readFile(again));
}

// A gain correction mode no setter takes can only come from a file.  It has
// no target level: the apply at the end of the port refuses it instead of
// loading an all-black gain plane, and the mode reads what it was before.
TEST_F(Config, AnInvalidGainCorrectionModeLoadsNoCoefficients) {
  const std::string gray = dir_.file("gray.tif");
  ASSERT_TRUE(writeRgbImage(gray, 4, 4, 8, [](int, int, int) -> uint32_t { return 200; }));
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, 2, 0));
  const std::string path = dir_.file("mode.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  std::string text = readFile(path);
  const std::string modeLine = "FG_SHADING_GAIN_CORRECTION_MODE=2;";
  const size_t at = text.find(modeLine);
  ASSERT_NE(std::string::npos, at);
  text.replace(at, modeLine.size(), "FG_SHADING_GAIN_CORRECTION_MODE=7;");
  const std::string grayLine = "FG_SHADING_GRAY_FILENAME='';";
  const size_t g = text.find(grayLine);
  ASSERT_NE(std::string::npos, g);
  text.replace(g, grayLine.size(), "FG_SHADING_GRAY_FILENAME='" + gray + "';");
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

  boardsim::setCoefficientHistoryLimit(1);
  const auto loadsBefore = boardsim::counters().coefficientLoads;
  ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
  EXPECT_EQ(loadsBefore, boardsim::counters().coefficientLoads);
  int32_t mode = -1;
  ASSERT_EQ(0, getInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, &mode, 0));
  EXPECT_EQ(2, mode);
}

TEST_F(Config, AMissingPortOneKeyFailsTheLoadAfterPortZero) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string path = dir_.file("short.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  std::string text = readFile(path);
  const size_t portB = text.find("[Port B]");
  ASSERT_NE(std::string::npos, portB);
  const size_t key = text.find("FG_TRIGGERIN_DEBOUNCE=", portB);
  ASSERT_NE(std::string::npos, key);
  text.erase(key, text.find('\n', key) - key + 1);
  // Port 0's width differs from what the object holds, so its apply shows.
  const std::string widthLine = "FG_WIDTH=1024;";
  text.replace(text.find(widthLine), widthLine.size(), "FG_WIDTH=512;");
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  EXPECT_EQ(-5000, x().Fg_loadConfig(cell, path.c_str()));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_WIDTH, &v, 0));
  EXPECT_EQ(512, v);
}

}  // namespace
}  // namespace birchtest
