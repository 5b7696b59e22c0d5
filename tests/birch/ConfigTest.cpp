// birch's configuration loads of files that differ from a save.
#include <fstream>
#include <string>
#include <vector>

#include "BirchTables.h"
#include "BirchTestSupport.h"
#include "params/ParameterIds.h"

namespace birchtest {
namespace {

using namespace qx;

using frametest::readFile;

class Config : public BirchTest {
 protected:
  frametest::TempDir dir_;
};

// A gain correction mode no setter takes can only come from a file.  It has
// no target level: the apply at the end of the port refuses it instead of
// loading an all-black gain plane, and the mode reads what it was before.
// A mode outside the mode table is refused when it is read: the mode keeps
// its value and the shading apply runs with the file's other values.
TEST_F(Config, AnInvalidGainCorrectionModeKeepsItsValue) {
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
  EXPECT_LT(loadsBefore, boardsim::counters().coefficientLoads);
  int32_t mode = -1;
  ASSERT_EQ(0, getInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, &mode, 0));
  EXPECT_EQ(2, mode);
}

TEST_F(Config, AMissingPortOneKeyFailsTheLoadBeforePortZero) {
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
  // Port 0's width differs from what the object holds, so an apply would show.
  const std::string widthLine = "FG_WIDTH=1024;";
  text.replace(text.find(widthLine), widthLine.size(), "FG_WIDTH=512;");
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  EXPECT_EQ(-5000, x().Fg_loadConfig(cell, path.c_str()));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_WIDTH, &v, 0));
  EXPECT_EQ(1024, v);  // nothing applied
}

}  // namespace
}  // namespace birchtest
