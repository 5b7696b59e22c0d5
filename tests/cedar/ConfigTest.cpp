// cedar's configuration loads of files that differ from a save.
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

using frametest::readFile;
using frametest::writeFile;

// Port 0 gives "[Port A]" and port 1 "[Port B]". The outer char conversion matters: 'A' + port is
// an int, which cannot be appended to a string.
std::string sectionLine(int port) { return std::string("[Port ") + char('A' + port) + "]"; }

// Replaces the value of a key's line in a port's section.
std::string editKey(const std::string& text, int port, const std::string& key,
                    const std::string& value) {
  std::string out;
  bool inside = false;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Each header line decides anew, so a key of the same name in another port's section keeps its
    // value.
    if (!line.empty() && line[0] == '[') inside = line == sectionLine(port);
    // rfind with position 0 tests for a prefix. The "=" belongs to it, so a key does not match a
    // longer name that starts the same way.
    if (inside && line.rfind(key + "=", 0) == 0) line = key + "=" + value + ";";
    out += line + "\n";
  }
  return out;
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

  // The copied list shares ownership of the earlier loads, so the address in before stays valid
  // and cannot be reused by a load made later.
  const auto earlier = boardsim::coefficientLoads();
  const boardsim::CoefficientLoad* before = earlier.empty() ? nullptr : earlier.back().get();
  // The load itself succeeds although the file holds mode 7. The mode read back is the 2 set
  // before the save.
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

TEST_F(CedarTest, ALoadWithAMissingKeyFailsBeforeAnythingChanges) {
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
  // A second object is needed: the first already holds 1 for port 0, so a half-applied load would
  // not show there. Here port 0 starts at 0, and a 1 would mean that the load wrote port 0 before
  // it missed port 1's key.
  void** fresh = open();
  EXPECT_EQ(-5000, x().Fg_loadConfig(fresh, file.c_str()));
  int32_t v = -1;
  ASSERT_EQ(0, getInt(fresh, FG_NOISEFILTER, &v, 0));
  EXPECT_EQ(0, v);  // port 0's value was not applied either
}

}  // namespace
}  // namespace cedartest
