// cedar's configuration lists through Fg_saveConfig / Fg_loadConfig.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CedarTables.h"
#include "CedarTestSupport.h"
#include "params/ParameterIds.h"

namespace cedartest {
namespace {

using namespace qx;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string sectionLine(int port) { return std::string("[Port ") + char('A' + port) + "]"; }

// Names of the key lines of a port's section, in order.
std::vector<std::string> sectionKeys(const std::string& text, int port) {
  std::vector<std::string> out;
  bool inside = false;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '[') {
      inside = line == sectionLine(port);
      continue;
    }
    const size_t eq = line.find('=');
    if (inside && eq != std::string::npos) out.push_back(line.substr(0, eq));
  }
  return out;
}

// Replaces the value of a key's line in a port's section.
std::string editKey(const std::string& text, int port, const std::string& key,
                    const std::string& value) {
  std::string out;
  bool inside = false;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '[') inside = line == sectionLine(port);
    if (inside && line.rfind(key + "=", 0) == 0) line = key + "=" + value + ";";
    out += line + "\n";
  }
  return out;
}

TEST_F(CedarTest, SaveWritesTheKeyListsOfBothPorts) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string file = dir.file("cedar.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, file.c_str()));
  const std::string text = readFile(file);
  std::vector<std::string> expected0, expected1;
  for (const ConfigKey& k : cedar::configKeys()) {
    if (k.key == nullptr) continue;
    expected0.push_back(k.key);
    if (!k.port0Only) expected1.push_back(k.key);
  }
  EXPECT_EQ(93u, expected0.size());
  EXPECT_EQ(81u, expected1.size());
  EXPECT_EQ(expected0, sectionKeys(text, 0));
  EXPECT_EQ(expected1, sectionKeys(text, 1));
  EXPECT_EQ("FG_NOISEFILTER", expected0[24]);
  EXPECT_EQ("FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", expected0[33]);
  EXPECT_EQ("FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", expected0[38]);
}

TEST_F(CedarTest, SavedSettingsComeBackOnLoad) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  struct Setting {
    int id;
    int port;
    double value;
    bool isDouble;
  };
  const Setting settings[] = {
      {FG_CAMERA_LINK_CAMTYPE, 0, 120, false}, {FG_CAMERA_LINK_CAMTYPE, 1, 112, false},
      {FG_WIDTH, 1, 2048, false},              {FG_XOFFSET, 1, 64, false},
      {FG_FORMAT, 0, 1, false},                {FG_NOISEFILTER, 1, 1, false},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0, 1, false},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 1, 1234, false},
      {FG_SHADING_GAIN_CORRECTION_MODE, 1, 3, false},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 1, 2000.5, true},
      {FG_PROCESSING_GAIN, 0, 1000.0, true},   {FG_GEN_WIDTH, 0, 640, false},
      {FG_TRIGGERIN_SRC, 1, 5, false},         {FG_SHADING_OFFSET_ENABLE, 1, 1, false},
  };
  for (const Setting& s : settings) {
    const int rc = s.isDouble ? setDouble(cell, s.id, s.value, s.port)
                              : setInt(cell, s.id, static_cast<int32_t>(s.value), s.port);
    ASSERT_EQ(0, rc) << s.id;
  }
  const std::string file = dir.file("saved.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, file.c_str()));

  void** fresh = open();
  ASSERT_NE(nullptr, *fresh);
  boardsim::clearLog();
  ASSERT_EQ(0, x().Fg_loadConfig(fresh, file.c_str()));
  for (const Setting& s : settings) {
    SCOPED_TRACE(std::to_string(s.id) + " port " + std::to_string(s.port));
    if (s.isDouble) {
      double v = 0;
      ASSERT_EQ(0, getDouble(fresh, s.id, &v, s.port));
      EXPECT_DOUBLE_EQ(s.value, v);
    } else {
      int32_t v = 0;
      ASSERT_EQ(0, getInt(fresh, s.id, &v, s.port));
      EXPECT_EQ(static_cast<int32_t>(s.value), v);
    }
  }
  // The design follows: routing of the triple-tap camera, the noise filter,
  // the dead-pixel replacement (applied like the other switches), the LUT.
  EXPECT_EQ(1u, lastWrite(p0("TripleTapExtraction_EnableTripleTap_SelectSource"), 0).integer);
  EXPECT_EQ(1u, lastWrite(p1("NoiseFilter_Select_Value"), 1).integer);
  EXPECT_EQ(1u, lastWrite(p0("NoiseFilter_EnableDeadPixelReplacement_Value"), 0).integer);
  EXPECT_EQ(0u, lastWrite(p1("NoiseFilter_EnableDeadPixelReplacement_Value"), 1).integer);
  EXPECT_EQ(1000u, lastWrite(p0("LookupTable_LookupTable_LUTcontent"), 0).intElements.at(1));
  EXPECT_EQ(4095u, lastWrite(p0("LookupTable_LookupTable_LUTcontent"), 0).intElements.at(5));
}

TEST_F(CedarTest, ALoadedGainModeWithoutTargetIsPutBack) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string gray = dir.file("g.tif");
  ASSERT_TRUE(writeGrayImage(gray, 8, 2, 8, [](int, int) { return 128; }));
  ASSERT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, gray, 0));
  ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, 2, 0));
  const std::string file = dir.file("mode.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, file.c_str()));
  writeFile(file, editKey(readFile(file), 0, "FG_SHADING_GAIN_CORRECTION_MODE", "7"));

  const auto earlier = boardsim::coefficientLoads();
  const boardsim::CoefficientLoad* before = earlier.empty() ? nullptr : earlier.back().get();
  ASSERT_EQ(0, x().Fg_loadConfig(cell, file.c_str()));
  int32_t mode = -1;
  ASSERT_EQ(0, getInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, &mode, 0));
  EXPECT_EQ(2, mode);
  // No all-black gain plane went to the board for port 0.
  for (const auto& load : boardsim::coefficientLoads()) {
    if (load.get() == before || load->dma != 0) continue;
    EXPECT_NE(0, coefficient(load->files[1].bytes, 0, 0));
  }
  // Applied directly, the same mode is refused.
  ASSERT_EQ(-6000, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, 7, 0));
}

TEST_F(CedarTest, ALoadWithAMissingKeyFailsAndKeepsWhatWasApplied) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  ASSERT_EQ(0, setInt(cell, FG_NOISEFILTER, 1, 0));
  const std::string file = dir.file("cut.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, file.c_str()));
  // Drop port 1's FG_NOISEFILTER line.
  std::string text = readFile(file), out;
  bool inside = false;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '[') inside = line == sectionLine(1);
    if (inside && line.rfind("FG_NOISEFILTER=", 0) == 0) continue;
    out += line + "\n";
  }
  writeFile(file, out);
  void** fresh = open();
  EXPECT_EQ(-5000, x().Fg_loadConfig(fresh, file.c_str()));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(fresh, FG_NOISEFILTER, &v, 0));
  EXPECT_EQ(1, v);
}

}  // namespace
}  // namespace cedartest
