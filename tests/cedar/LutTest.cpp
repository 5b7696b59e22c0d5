// cedar's 4096-entry gray lookup table: the computed curve, gray LUT files
// ("[gray]" section) written and read back, and the whole-table upload.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CedarTestSupport.h"
#include "SaveTargets.h"
#include "params/ParameterIds.h"

namespace cedartest {
namespace {

using namespace qx;

// Binary mode keeps the line ends as they are in the file, which the exact comparison of size and
// text relies on. A file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Returns the elements of the latest table write logged for this port, that is, what the board
// received rather than what the applet reports.
std::vector<uint64_t> lastUpload(int port) {
  const boardsim::Value v = lastWrite(pn(port, "LookupTable_LookupTable_LUTcontent"), port);
  return v.intElements;
}

// Inverting maps entry i to 4095 - i, so entry 37 becomes 4058. The applet's table and the
// uploaded one are both checked, as either could be stale.
TEST_F(CedarTest, InvertingTheProcessingCurveMirrorsTheTable) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_PROCESSING_INVERT, 1, 1));
  const std::vector<uint64_t> up = lastUpload(1);
  ASSERT_EQ(4096u, up.size());
  for (uint32_t i = 0; i < 4096; i += 37) {
    EXPECT_EQ(4095u - i, getEntry(cell, i, 1)) << i;
    EXPECT_EQ(4095u - i, up[i]) << i;
  }
  // Steps of 37 end at 4070, so the last entry needs a check of its own.
  EXPECT_EQ(0u, getEntry(cell, 4095, 1));
  EXPECT_EQ(5u, getEntry(cell, 5, 0));  // port 0 keeps its curve
  // Gain reaches 4096; beyond, the value is refused.
  EXPECT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 4096.0, 0));
  EXPECT_EQ(-6000, setDouble(cell, FG_PROCESSING_GAIN, 4096.5, 0));
  // Entry 1 times 4096 is 4096, which is cut to the twelve-bit maximum 4095. The refused 4096.5
  // has left this curve in place.
  EXPECT_EQ(4095u, getEntry(cell, 1, 0));
}

TEST_F(CedarTest, AGrayLutFileRoundTripsAllEntries) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  // Every fifth entry leaves the straight curve, for example entry 5 becomes 5 * 7 + 3 = 38. The
  // modulo keeps the values within twelve bits. Without such changes, a load that did nothing
  // would look like a good one.
  for (uint32_t i = 0; i < 4096; i += 5) ASSERT_EQ(0, setEntry(cell, i, (i * 7 + 3) % 4096, 0));
  std::vector<uint32_t> table(4096);
  for (uint32_t i = 0; i < 4096; ++i) table[i] = getEntry(cell, i, 0);

  const std::string file = dir.file("gray.lut");
  ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, file, 0));
  const std::string text = readFile(file);
  std::string expected = "# Lut data file v1.1\n\n\n\n[gray]\n\nid=3;\nnrOfElements=4096;\nformat=0;\nnumber=0;\n";
  for (uint32_t i = 0; i < 4096; ++i)
    expected += std::to_string(i) + "," + std::to_string(table[i]) + ";\n";
  // The sizes are compared first and the texts through a plain bool, so a mismatch prints 120
  // characters rather than 4096 lines.
  ASSERT_EQ(expected.size(), text.size());
  EXPECT_TRUE(expected == text) << text.substr(0, 120);

  // Port 1 loads it as its custom table and uploads it whole.
  ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, 1));
  boardsim::clearLog();
  ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, file, 1));
  for (uint32_t i = 0; i < 4096; ++i) ASSERT_EQ(table[i], getEntry(cell, i, 1)) << i;
  const auto uploads = designSets(p1("LookupTable_LookupTable_LUTcontent"));
  // One upload carries the whole table. A write for each entry would show up here as 4096 of them.
  ASSERT_EQ(1u, uploads.size());
  EXPECT_EQ(0x1000, uploads[0].valueType);
  ASSERT_EQ(4096u, uploads[0].value.elementCount());
  for (uint32_t i = 0; i < 4096; ++i) ASSERT_EQ(table[i], uploads[0].value.intElements[i]);
}

// A LUT save meets links, hard links, FIFOs, folders and files it may not
// write the way every save does (tests/support/SaveTargets.h).
TEST_F(CedarTest, ALutSaveMeetsEveryKindOfTarget) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // A file name parameter takes at most 1023 characters.
  savetargets::checkTargets(
      [&](const std::string& path) { return setText(cell, FG_LUT_SAVE_FILE, path, 0); }, ".lut",
      -5001, 1023);
}

// Two objects with different tables saving to one file at once: the file
// holds one whole table after every round.
TEST_F(CedarTest, TwoLutSavesToOneFileAtOnceLeaveOneWholeTable) {
  void** one = open();
  void** two = open();
  ASSERT_NE(nullptr, *one);
  ASSERT_NE(nullptr, *two);
  // The gain makes the second table differ from the first. With equal tables, a file mixed from
  // both saves would still look whole.
  ASSERT_EQ(0, setDouble(two, FG_PROCESSING_GAIN, 2.0, 0));
  savetargets::checkConcurrentSaves(
      [&](const std::string& path) { return setText(one, FG_LUT_SAVE_FILE, path, 0); },
      [&](const std::string& path) { return setText(two, FG_LUT_SAVE_FILE, path, 0); }, ".lut");
}

TEST_F(CedarTest, ALutSaveMeetsTargetsAsItsCallerMay) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string skipped = savetargets::checkCallerTargets(
      [&](const std::string& path) { return setText(cell, FG_LUT_SAVE_FILE, path, 0); }, ".lut",
      -5001);
  // A non-empty answer is the reason why the check could not run here, so the test is reported as
  // skipped rather than passed.
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(CedarTest, AShortGrayLutFileReplacesOnlyItsEntries) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string file = dir.file("short.lut");
  {
    std::ofstream out(file);
    out << "# Lut data file v1.1\n\n\n\n[gray]\n\nid=3;\nnrOfElements=256;\nformat=0;\nnumber=0;\n";
    for (int i = 0; i < 256; ++i) out << i << "," << 4000 << ";\n";
  }
  ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, 0));
  ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, file, 0));
  EXPECT_EQ(4000u, getEntry(cell, 0, 0));
  EXPECT_EQ(4000u, getEntry(cell, 255, 0));
  // The file ends at entry 255. From 256 on the entries keep the straight curve they had, where
  // entry i holds i.
  EXPECT_EQ(256u, getEntry(cell, 256, 0));
  EXPECT_EQ(4095u, getEntry(cell, 4095, 0));
}

TEST_F(CedarTest, MissingLutFilesMatterOnlyForTheCustomType) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string missing = dir.file("missing.lut");
  EXPECT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, missing, 0));  // type 3: nothing read
  ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, "", 0));
  ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, 0));
  // Under type 0 the file is read as soon as its name is set. When that fails, the call returns
  // -2076 and the parameter keeps its previous text.
  EXPECT_EQ(-2076, setText(cell, FG_LUT_CUSTOM_FILE, missing, 0));
  EXPECT_EQ("", getText(cell, FG_LUT_CUSTOM_FILE, 0));
  // An empty save path writes nothing.
  EXPECT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, "", 0));
}

}  // namespace
}  // namespace cedartest

namespace cedartest {
namespace {

TEST_F(CedarTest, ALongGrayLutFileGivesItsFirstEntries) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string file = dir.file("long.lut");
  {
    std::ofstream out(file);
    // The header announces 5000 elements, 904 more than the table holds. The load still succeeds,
    // and the surplus lines are dropped.
    out << "# Lut data file v1.1\n\n\n\n[gray]\n\nid=3;\nnrOfElements=5000;\nformat=0;\nnumber=0;\n";
    for (int i = 0; i < 5000; ++i) out << i << "," << (i % 7) << ";\n";
  }
  ASSERT_EQ(0, setInt(cell, qx::FG_LUT_TYPE, 0, 1));
  ASSERT_EQ(0, setText(cell, qx::FG_LUT_CUSTOM_FILE, file, 1));
  // 4095 is 585 * 7, so the last entry becomes 0. On the straight curve it would be 4095, which
  // shows that the file reached the end of the table.
  EXPECT_EQ(4095u % 7, getEntry(cell, 4095, 1));
  EXPECT_EQ(3u, getEntry(cell, 10, 1));
}

}  // namespace
}  // namespace cedartest
