// Start-up of birch: the chain's order as the board saw it, the parameter
// states, the defaults, slave start-up, and what the object answers after it.
#include <cstdlib>
#include <string>
#include <vector>

#include "BirchTables.h"
#include "BirchTestSupport.h"
#include "params/ParameterIds.h"

namespace birchtest {
namespace {

using boardsim::LogEntry;
using boardsim::Op;
using namespace qx;

long find(const std::vector<LogEntry>& log, Op op, const std::string& path, size_t from = 0) {
  return findLog(log, from, op, path);
}

TEST_F(BirchTest, StartUpResolvesEveryDesignPathInTableOrderThenTheGeneratorRegisters) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::vector<LogEntry> log = boardsim::log();
  // The hardware applet is loaded from memory, then the grabber is made.
  const long hap = find(log, Op::HapLoad, "");
  const long init = find(log, Op::Init, "");
  ASSERT_GE(hap, 0);
  ASSERT_GT(init, hap);
  std::vector<std::string> asked;
  for (const LogEntry& e : log)
    if (e.op == Op::IdLookup && e.function == "Fg_getParameterIdByName") asked.push_back(e.path);
  const TableRef<DesignPath> paths = birch::designPaths();
  ASSERT_EQ(200u, paths.count);
  ASSERT_GE(asked.size(), paths.count);
  for (size_t i = 0; i < paths.count; ++i) EXPECT_EQ(paths.rows[i].path, asked[i]) << i;
  EXPECT_EQ(-1, firstInconsistentDesignRow(paths.rows, paths.count));
  // Port 1 has the one node port 0 lacks; a path with a blank is asked with it.
  EXPECT_EQ(trig("TriggerCam1_Synchronize_SlaveMode_Select"), asked[41]);
  EXPECT_EQ(pn(0, "Shading_ShadingBuffer_CoefficientFile 1"), asked[5]);
}

TEST_F(BirchTest, StartsAndAnswersWithItsDefaults) {
  int error = 777;
  void** cell = open(0, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  struct Expected {
    int id;
    int32_t value;
  };
  const Expected ints[] = {{FG_CAMERA_LINK_CAMTYPE, 500}, {FG_FORMAT, 2},     {FG_WIDTH, 1024},
                           {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 8}, {FG_LUT_IN_BITS, 8},
                           {FG_LUT_OUT_BITS, 8},          {FG_LUT_TYPE, 3},   {FG_TRIGGER_LEGACY_MODE, 0},
                           {FG_EXPOSURE, 4000},           {FG_TRIGGERMODE, 0}, {FG_GEN_WIDTH, 1024},
                           {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_APPLET_VERSION, 2},
                           {FG_APPLET_REVISION, 4}, {FG_APPLET_ID, 0}};
  for (int port = 0; port < 2; ++port) {
    for (const Expected& e : ints) {
      int32_t v = -1;
      ASSERT_EQ(0, getInt(cell, e.id, &v, port)) << e.id;
      EXPECT_EQ(e.value, v) << e.id << " port " << port;
    }
    double norm = 0;
    ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, port));
    EXPECT_EQ(255.0, norm);
    EXPECT_EQ("birch.hap", getText(cell, FG_HAP_FILE, port));
    // The identity curve of the processing defaults, in each colour.
    for (int id : {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE})
      for (uint32_t i = 0; i < 256; i += 51) EXPECT_EQ(i, getEntry(cell, id, i, port)) << id;
  }
}

TEST_F(BirchTest, StartUpWritesTheStatesThenTheDefaults) {
  void** cell = open(0);
  ASSERT_NE(nullptr, *cell);
  const std::vector<LogEntry> log = writesOf(boardsim::log());
  ASSERT_FALSE(log.empty());

  // Parameter states: port 0's default gain first (three bytes of 64 in a
  // 64-bit value), its trigger outputs, then port 1's.
  const long gain0 = find(log, Op::DesignSet, pn(0, "Shading_EnableGain_Default_Value"));
  const long gain1 = find(log, Op::DesignSet, pn(1, "Shading_EnableGain_Default_Value"));
  ASSERT_EQ(0, gain0);
  ASSERT_GT(gain1, gain0);
  for (long at : {gain0, gain1}) {
    EXPECT_EQ(0x404040u, log[at].value.integer);
    EXPECT_EQ(4, log[at].valueType);
  }
  EXPECT_EQ(1, log[gain1].dma);
  const long out0 = find(log, Op::DesignSet, trig("TriggerCam0_TriggerOutput_Select0_Select_Select"));
  ASSERT_GT(out0, gain0);
  EXPECT_LT(out0, gain1);

  // Defaults: the nine generator registers are cleared first, then port 0's
  // timeout goes to the host.
  const long firstRegister = find(log, Op::RegisterWrite, "", static_cast<size_t>(gain1));
  ASSERT_GT(firstRegister, gain1);
  for (long i = firstRegister; i < firstRegister + 9; ++i) {
    ASSERT_EQ(Op::RegisterWrite, log[static_cast<size_t>(i)].op);
    EXPECT_EQ(0u, log[static_cast<size_t>(i)].registerValue);
  }
  const long timeout0 = find(log, Op::HostSet, "", static_cast<size_t>(firstRegister));
  ASSERT_GT(timeout0, firstRegister + 8);
  EXPECT_EQ(FG_TIMEOUT, log[timeout0].id);

  // No camera-format stage; colour 24 bit selects source 1; left aligned.
  for (int port = 0; port < 2; ++port) {
    EXPECT_EQ(1u, lastWrite(pn(port, "OutputFormat_FG_FORMAT_SelectSource"), port).integer);
    EXPECT_EQ(1u, lastWrite(pn(port, "OutputFormat_FG_BITALIGNMENT_Value"), port).integer);
    EXPECT_EQ(1.0, lastWrite(pn(port, "WhiteBalance_White_RedCoefficient"), port).real);
    EXPECT_EQ(1024u, lastWrite(pn(port, "Buffer_0_DRAM_A_0_XLength"), port).integer);
  }
  for (const LogEntry& e : log) EXPECT_EQ(std::string::npos, e.path.find("Camera_Format"));

  // The generator's width registers count two units per pixel.
  const auto regs = boardsim::log(Op::RegisterWrite);
  uint64_t width = 0, lineWidth = 0;
  for (const LogEntry& e : regs) {
    if (e.address == 0x2008) width = e.registerValue;      // AAGenWidth
    if (e.address == 0x200c) lineWidth = e.registerValue;  // AAGenLineWidth
  }
  EXPECT_EQ(2048u, width);
  EXPECT_EQ(2056u, lineWidth);

  // Port 1's defaults follow port 0's and write no generator register.
  const long port1 = find(log, Op::DesignSet, pn(1, "OutputFormat_FG_FORMAT_SelectSource"));
  ASSERT_GT(port1, timeout0);
  EXPECT_EQ(-1, find(log, Op::RegisterWrite, "", static_cast<size_t>(port1)));
  // Both shading file names are empty: nothing was loaded.
  EXPECT_TRUE(boardsim::coefficientLoads().empty());
}

// A slave leaves the hardware as the master configured it: neither the
// defaults nor the start-up design values of the parameter states are
// written; the description still starts with its read-only nodes.
TEST_F(BirchTest, ASlaveWritesNothingButStillDescribesItsParameters) {
  int error = 777;
  void** cell = open(1, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  EXPECT_TRUE(writesOf(boardsim::log()).empty());
  for (int port = 0; port < 2; ++port) {
    const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, port);
    ASSERT_NE(nullptr, roots);
    for (int id : {FG_TRIGGERMODE, FG_EXPOSURE, FG_CCSEL0, FG_DIGIO_OUTPUT,
                   FG_SHADING_GAIN_NORMALIZATION_VALUE}) {
      const ParameterInfoNode* node = findTreeNode(roots, id);
      ASSERT_NE(nullptr, node) << id;
      EXPECT_EQ(1, node->accessMode) << id;
    }
  }
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_WIDTH, &v, 1));
  EXPECT_EQ(1024, v);
}

TEST_F(BirchTest, TheLegacyTriggerParametersAndTheNormalisationStartReadOnly) {
  void** cell = open(0);
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, port);
    for (int id : {FG_TRIGGERMODE, FG_EXSYNCON, FG_FLASHON, FG_EXPOSURE, FG_EXSYNCDELAY,
                   FG_EXSYNCPOLARITY, FG_STROBEPULSEDELAY, FG_FLASH_POLARITY, FG_PRESCALER,
                   FG_CCSEL0, FG_CCSEL1, FG_CCSEL2, FG_CCSEL3, FG_DIGIO_OUTPUT,
                   FG_SHADING_GAIN_NORMALIZATION_VALUE}) {
      const ParameterInfoNode* node = findTreeNode(roots, id);
      ASSERT_NE(nullptr, node) << id;
      EXPECT_EQ(1, node->accessMode) << id;
    }
  }
}

TEST_F(BirchTest, TheForcedExternalImageIsBirchsHapFile) {
  setenv("__KOVA_FORCE_EXTERNAL_HAP", "", 1);
  boardsim::clearLog();
  void** cell = open(0);
  unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
  bool asked = false;
  for (const auto& e : boardsim::log(Op::HapLoad))
    if (e.function == "loadHapFromFile" && e.path.find("birch.hap") != std::string::npos) asked = true;
  EXPECT_TRUE(asked);
  (void)cell;
}

}  // namespace
}  // namespace birchtest
