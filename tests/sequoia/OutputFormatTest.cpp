// The output-format table sequoia reads from the design at start-up, and the
// three parameters that select an input of it, with designs that describe
// their formats in other ways.
#include <string>
#include <vector>

#include "SequoiaTestSupport.h"
#include "params/ParameterIds.h"

namespace sequoiatest {
namespace {

using namespace qx;
using boardsim::Op;
using boardsim::Value;

std::string formatPath(int port, const std::string& rest) {
  return pn(port, "OutputFormat_" + rest);
}
std::string discardPath(int port, int input) {
  return formatPath(port, "Convert" + std::to_string(input) + "_VirtualTrash_EnableTrash_Value");
}

// A design's description of one port's formats, served to the start-up reads.
struct Variant {
  std::string count, maxBits;
  std::vector<std::pair<std::string, std::string>> inputs;  // name, flag
};
void describe(int port, const Variant& v) {
  boardsim::scriptValue(formatPath(port, "FG_FORMAT_NoOfInputs"), Value::s(v.count));
  boardsim::scriptValue(formatPath(port, "FG_FORMAT_MaxBits"), Value::s(v.maxBits));
  for (size_t i = 0; i < v.inputs.size(); ++i) {
    const std::string n = std::to_string(i);
    boardsim::scriptValue(formatPath(port, "FG_FORMAT_Input" + n), Value::s(v.inputs[i].first));
    boardsim::scriptValue(formatPath(port, "FG_FORMAT_InputFlag" + n), Value::s(v.inputs[i].second));
  }
}

class OutputFormatTest : public SequoiaTest {
 protected:
  // The design writes of one FG_FORMAT / alignment / shift set, as path=value.
  std::vector<std::string> writesOf(void** cell, int id, int32_t value, int port, int* rc) {
    boardsim::clearLog();
    *rc = setInt(cell, id, value, port);
    std::vector<std::string> out;
    for (const auto& s : boardsim::log(Op::DesignSet)) {
      EXPECT_EQ(port, s.dma) << s.path;
      out.push_back(s.path.substr(s.path.find("OutputFormat_") + 13) + "=" +
                    std::to_string(s.value.integer));
    }
    return out;
  }
};

TEST_F(OutputFormatTest, TheImagesTableSelectsInputsAndPlacesTheBits) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Case {
    int id;
    int32_t value;
    int rc;
    std::vector<std::string> writes;
  };
  // Inputs: gray 8, 10, 12 with discard switches, gray 16 without; 16 bits.
  const Case cases[] = {
      {FG_FORMAT, 21, 0,
       {"Convert0_VirtualTrash_EnableTrash_Value=1", "Convert1_VirtualTrash_EnableTrash_Value=0",
        "Convert2_VirtualTrash_EnableTrash_Value=1", "DynamicShift_Shift_Value=6",
        "FG_FORMAT_SelectSource=1"}},
      {FG_FORMAT, 22, 0,
       {"Convert0_VirtualTrash_EnableTrash_Value=1", "Convert1_VirtualTrash_EnableTrash_Value=1",
        "Convert2_VirtualTrash_EnableTrash_Value=0", "DynamicShift_Shift_Value=4",
        "FG_FORMAT_SelectSource=2"}},
      {FG_FORMAT, 1, 0,
       {"Convert0_VirtualTrash_EnableTrash_Value=1", "Convert1_VirtualTrash_EnableTrash_Value=1",
        "Convert2_VirtualTrash_EnableTrash_Value=1", "DynamicShift_Shift_Value=0",
        "FG_FORMAT_SelectSource=3"}},
      {FG_FORMAT, 3, 0,
       {"Convert0_VirtualTrash_EnableTrash_Value=0", "Convert1_VirtualTrash_EnableTrash_Value=1",
        "Convert2_VirtualTrash_EnableTrash_Value=1", "DynamicShift_Shift_Value=8",
        "FG_FORMAT_SelectSource=0"}},
      {FG_CUSTOM_BIT_SHIFT_RIGHT, 7, 0,  // kept; moves nothing while left aligned
       {"Convert0_VirtualTrash_EnableTrash_Value=0", "Convert1_VirtualTrash_EnableTrash_Value=1",
        "Convert2_VirtualTrash_EnableTrash_Value=1", "DynamicShift_Shift_Value=8",
        "FG_FORMAT_SelectSource=0"}},
      {FG_BITALIGNMENT, 2, 0,
       {"Convert0_VirtualTrash_EnableTrash_Value=0", "Convert1_VirtualTrash_EnableTrash_Value=1",
        "Convert2_VirtualTrash_EnableTrash_Value=1", "DynamicShift_Shift_Value=15",
        "FG_FORMAT_SelectSource=0"}},
      // 8 + 16 - 8 leaves 0..15: refused before any write.
      {FG_CUSTOM_BIT_SHIFT_RIGHT, 8, -6000, {}},
      {FG_BITALIGNMENT, 0, 0,
       {"Convert0_VirtualTrash_EnableTrash_Value=0", "Convert1_VirtualTrash_EnableTrash_Value=1",
        "Convert2_VirtualTrash_EnableTrash_Value=1", "DynamicShift_Shift_Value=8",
        "FG_FORMAT_SelectSource=0"}},
  };
  for (int port = 0; port < 2; ++port) {
    for (const Case& c : cases) {
      SCOPED_TRACE("id " + std::to_string(c.id) + " value " + std::to_string(c.value) + " port " +
                   std::to_string(port));
      int rc = 1;
      const auto writes = writesOf(cell, c.id, c.value, port, &rc);
      EXPECT_EQ(c.rc, rc);
      std::vector<std::string> expected;
      for (const std::string& w : c.writes) expected.push_back(w);
      EXPECT_EQ(expected, writes);
    }
    int32_t shift = -1;
    ASSERT_EQ(0, getInt(cell, FG_CUSTOM_BIT_SHIFT_RIGHT, &shift, port));
    EXPECT_EQ(7, shift);
  }
}

TEST_F(OutputFormatTest, EachPortReadsItsOwnTableWithItsOwnDmaIndex) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  size_t reads = 0;
  for (const auto& e : boardsim::log(Op::DesignGet)) {
    if (e.path.find("OutputFormat_FG_FORMAT_") == std::string::npos) continue;
    ++reads;
    EXPECT_EQ(e.path.rfind("Device1_Process1_", 0) == 0 ? 1 : 0, e.dma) << e.path;
    EXPECT_EQ(6, e.valueType) << e.path;
  }
  EXPECT_EQ(2u * (2 + 4 * 2), reads);
  // A discard write of port 1 goes with port 1's DMA index.
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_FORMAT, 22, 1));
  const auto discards = designSets(discardPath(1, 2));
  ASSERT_EQ(1u, discards.size());
  EXPECT_EQ(1, discards[0].dma);
}

// Designs that describe their formats otherwise: what each port then offers.
TEST_F(OutputFormatTest, VariantDesignsGiveTheTablesTheyDescribe) {
  struct Case {
    const char* what;
    Variant port1;           // port 0 keeps the image's own description
    std::vector<int> taken;  // formats port 1 then accepts (the others: -6000)
  };
  const Variant twoInputs{"2", "16", {{"FG_GRAY", "1"}, {"FG_GRAY16", "0"}}};
  const Case cases[] = {
      {"two inputs", twoInputs, {3, 1}},
      {"colour inputs never selected", {"3", "16", {{"FG_COL24", "1"}, {"FG_GRAY", "0"}, {"FG_COL48", "1"}}}, {3}},
      {"count not a digit", {"x", "16", {{"FG_GRAY", "1"}}}, {}},
      {"empty count", {"", "16", {{"FG_GRAY", "1"}}}, {}},
      {"bit width of three digits", {"1", "160", {{"FG_GRAY", "1"}}}, {}},
      {"bit width not a digit", {"1", "-8", {{"FG_GRAY", "1"}}}, {}},
      {"unknown name ends the table", {"3", "16", {{"FG_GRAY", "1"}, {"GRAY10", "1"}, {"FG_GRAY16", "0"}}}, {3}},
      {"the table ends at the first input the design lacks", {"9", "16", {{"FG_GRAY12", "0"}}}, {22, 21, 1}},
      {"one bit width digit", {"1", "8", {{"FG_GRAY", "0"}}}, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boardsim::reset();
    describe(1, c.port1);
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int32_t format : {3, 21, 22, 1}) {
      bool taken = false;
      for (int t : c.taken) taken = taken || t == format;
      boardsim::clearLog();
      EXPECT_EQ(taken ? 0 : -6000, setInt(cell, FG_FORMAT, format, 1)) << format;
      if (!taken) {
        EXPECT_TRUE(boardsim::log(Op::DesignSet).empty()) << format;
      }
    }
    // Port 0 keeps the image's four inputs.
    for (int32_t format : {3, 21, 22, 1}) EXPECT_EQ(0, setInt(cell, FG_FORMAT, format, 0)) << format;
    x().Fg_FreeGrabber(cell);
  }
}

// Every format name a design may report is known, with its format and bit
// depth: a name the table lacks ends the design's table there, a wrong format
// would select another input (the last input of a format wins) or offer a
// format the design does not have, a wrong depth would give another shift.
// The formats the applet does not offer (gray 14 and the colour formats) are
// never selected.  Port 1 reads each design (four inputs at most); the shift
// is that of left-aligned pixels in 16 bits.
TEST_F(OutputFormatTest, EveryFormatNameIsKnownWithItsFormatAndDepth) {
  struct Selected {
    int32_t format;
    int rc;
    uint64_t select, shift;
  };
  struct Case {
    std::vector<std::string> names;
    std::vector<Selected> selected;
  };
  const Case cases[] = {
      {{"FG_GRAY14", "FG_COL24", "FG_COL30", "FG_GRAY16"},
       {{1, 0, 3, 0}, {3, -6000, 0, 0}, {21, -6000, 0, 0}, {22, -6000, 0, 0}}},
      {{"FG_GRAY", "FG_GRAY14", "FG_COL24", "FG_COL30"}, {{3, 0, 0, 8}, {1, -6000, 0, 0}}},
      {{"FG_COL36", "FG_COL42", "FG_COL48", "FG_GRAY"},
       {{3, 0, 3, 8}, {21, -6000, 0, 0}, {22, -6000, 0, 0}, {1, -6000, 0, 0}}},
      {{"FG_GRAY16", "FG_COL36", "FG_COL42", "FG_COL48"}, {{1, 0, 0, 0}, {3, -6000, 0, 0}}},
      {{"FG_GRAY12", "FG_GRAY10", "FG_GRAY16", "FG_GRAY"},
       {{22, 0, 0, 4}, {21, 0, 1, 6}, {1, 0, 2, 0}, {3, 0, 3, 8}}},
  };
  for (const Case& c : cases) {
    std::string what;
    for (const std::string& name : c.names) what += name + " ";
    SCOPED_TRACE(what);
    boardsim::reset();
    Variant v{std::to_string(c.names.size()), "16", {}};
    for (const std::string& name : c.names) v.inputs.push_back({name, "0"});
    describe(1, v);
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (const Selected& s : c.selected) {
      SCOPED_TRACE("format " + std::to_string(s.format));
      boardsim::clearLog();
      EXPECT_EQ(s.rc, setInt(cell, FG_FORMAT, s.format, 1));
      if (s.rc != 0) {
        EXPECT_TRUE(boardsim::log(Op::DesignSet).empty());
        continue;
      }
      EXPECT_EQ(s.select, lastWrite(formatPath(1, "FG_FORMAT_SelectSource"), 1).integer);
      EXPECT_EQ(s.shift, lastWrite(formatPath(1, "DynamicShift_Shift_Value"), 1).integer);
    }
    x().Fg_FreeGrabber(cell);
  }
}

TEST_F(OutputFormatTest, MissingConstantsLeaveTheTableEmptyAndStartUpGoesOn) {
  for (const std::string rest : {"FG_FORMAT_NoOfInputs", "FG_FORMAT_MaxBits"}) {
    SCOPED_TRACE(rest);
    boardsim::reset();
    boardsim::failPath(formatPath(0, rest), -2075, -1, boardsim::Access::Read);
    int error = 1;
    void** cell = open(0, &error);
    ASSERT_NE(nullptr, *cell);
    EXPECT_EQ(0, error);
    EXPECT_EQ(-6000, setInt(cell, FG_FORMAT, 3, 0));
    EXPECT_EQ(0, setInt(cell, FG_FORMAT, 3, 1));  // port 1 reads its own table
    int32_t format = 0;
    ASSERT_EQ(0, getInt(cell, FG_FORMAT, &format, 0));
    EXPECT_EQ(3, format);  // the constructor's value, never taken by the design
    x().Fg_FreeGrabber(cell);
  }
  // An input flag that cannot be read ends the table after the inputs before it.
  boardsim::reset();
  boardsim::failPath(formatPath(0, "FG_FORMAT_InputFlag2"), -2075, -1, boardsim::Access::Read);
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, setInt(cell, FG_FORMAT, 21, 0));
  EXPECT_EQ(-6000, setInt(cell, FG_FORMAT, 22, 0));
  EXPECT_EQ(-6000, setInt(cell, FG_FORMAT, 1, 0));
}

TEST_F(OutputFormatTest, AFailedDiscardWritePassesTheHostsCode) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    boardsim::failPath(discardPath(port, 1), -77, 1, boardsim::Access::Write);
    EXPECT_EQ(-77, setInt(cell, FG_FORMAT, 21, port));
    int32_t format = 0;
    ASSERT_EQ(0, getInt(cell, FG_FORMAT, &format, port));
    EXPECT_EQ(3, format);
  }
}

// The format, the alignment and the custom shift are taken from a file only
// together: a pair that leaves the shift range of the file's format keeps all
// three values the port had before the load, and the design keeps its
// placement.  A valid triple loads as written; the other port loads its own.
TEST_F(OutputFormatTest, AFileWithAnInvalidAlignmentAndShiftKeepsAllThreeValues) {
  struct Case {
    const char* what;
    int32_t format, alignment, shift;
    bool taken;
  };
  const Case cases[] = {
      {"8 bits shifted by 15 more", 3, 2, 15, false},  // 15 + 16 - 8 leaves 0..15
      {"10 bits shifted by 10 more", 21, 2, 10, false},
      {"a valid custom shift", 21, 2, 7, true},
  };
  frametest::TempDir dir;
  const std::string path = dir.file("pair.qcf");
  for (const Case& c : cases) {
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE(std::string(c.what) + " port " + std::to_string(port));
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      // Before the load: gray 12, right aligned, a stored shift of 3.
      for (int p = 0; p < 2; ++p) {
        ASSERT_EQ(0, setInt(cell, FG_FORMAT, 22, p));
        ASSERT_EQ(0, setInt(cell, FG_BITALIGNMENT, 0, p));
        ASSERT_EQ(0, setInt(cell, FG_CUSTOM_BIT_SHIFT_RIGHT, 3, p));
      }
      ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
      std::string text = frametest::readFile(path);
      text = editConfigKey(text, port, "FG_FORMAT", std::to_string(c.format).c_str());
      text = editConfigKey(text, port, "FG_BITALIGNMENT", std::to_string(c.alignment).c_str());
      text = editConfigKey(text, port, "FG_CUSTOM_BIT_SHIFT_RIGHT", std::to_string(c.shift).c_str());
      // The other port's file asks for gray 16, left aligned, shift 5.
      text = editConfigKey(text, 1 - port, "FG_FORMAT", "1");
      text = editConfigKey(text, 1 - port, "FG_BITALIGNMENT", "1");
      text = editConfigKey(text, 1 - port, "FG_CUSTOM_BIT_SHIFT_RIGHT", "5");
      frametest::writeFile(path, text);

      ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
      int32_t format = 0, alignment = 0, shift = 0;
      ASSERT_EQ(0, getInt(cell, FG_FORMAT, &format, port));
      ASSERT_EQ(0, getInt(cell, FG_BITALIGNMENT, &alignment, port));
      ASSERT_EQ(0, getInt(cell, FG_CUSTOM_BIT_SHIFT_RIGHT, &shift, port));
      if (c.taken) {
        EXPECT_EQ(c.format, format);
        EXPECT_EQ(c.alignment, alignment);
        EXPECT_EQ(c.shift, shift);
        EXPECT_EQ(uint64_t(c.shift + 16 - 10), lastWrite(formatPath(port, "DynamicShift_Shift_Value"), port).integer);
        EXPECT_EQ(1u, lastWrite(formatPath(port, "FG_FORMAT_SelectSource"), port).integer);
      } else {
        EXPECT_EQ(22, format);
        EXPECT_EQ(0, alignment);
        EXPECT_EQ(3, shift);
        // Gray 12 right aligned in 16 bits, from input 2.
        EXPECT_EQ(4u, lastWrite(formatPath(port, "DynamicShift_Shift_Value"), port).integer);
        EXPECT_EQ(2u, lastWrite(formatPath(port, "FG_FORMAT_SelectSource"), port).integer);
      }
      const int other = 1 - port;
      ASSERT_EQ(0, getInt(cell, FG_FORMAT, &format, other));
      ASSERT_EQ(0, getInt(cell, FG_BITALIGNMENT, &alignment, other));
      ASSERT_EQ(0, getInt(cell, FG_CUSTOM_BIT_SHIFT_RIGHT, &shift, other));
      EXPECT_EQ(1, format);
      EXPECT_EQ(1, alignment);
      EXPECT_EQ(5, shift);
      EXPECT_EQ(0u, lastWrite(formatPath(other, "DynamicShift_Shift_Value"), other).integer);
      EXPECT_EQ(3u, lastWrite(formatPath(other, "FG_FORMAT_SelectSource"), other).integer);
      x().Fg_FreeGrabber(cell);
    }
  }
}

}  // namespace
}  // namespace sequoiatest
