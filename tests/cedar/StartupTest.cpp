// Start-up of cedar: the order of the hardware writes, slave start-up, and
// what the object answers right after it.
#include <string>
#include <vector>

#include "CedarTestSupport.h"
#include "fabload.h"
#include "params/ParameterIds.h"

namespace qx {
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace cedartest {
namespace {

using boardsim::LogEntry;
using boardsim::Op;
using namespace qx;

long find(const std::vector<LogEntry>& log, Op op, const std::string& path, size_t from = 0) {
  return findLog(log, from, op, path);
}

TEST_F(CedarTest, StartsAndAnswersWithItsDefaults) {
  int error = 777;
  void** cell = open(0, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  struct Expected {
    int id;
    int32_t value;
  };
  const Expected ints[] = {{FG_CAMERA_LINK_CAMTYPE, 108}, {FG_FORMAT, 3},      {FG_WIDTH, 1024},
                           {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 12}, {FG_LUT_IN_BITS, 12},
                           {FG_LUT_OUT_BITS, 12},         {FG_NOISEFILTER, 0}, {FG_LUT_TYPE, 3},
                           {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0},
                           {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0},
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
    EXPECT_EQ(4095.0, norm);
    EXPECT_EQ("cedar.hap", getText(cell, FG_HAP_FILE, port));
    // The identity curve of the processing defaults.
    for (uint32_t i = 0; i < 4096; i += 1) {
      int rc = -1;
      ASSERT_EQ(i, getEntry(cell, i, port, &rc)) << i;
      ASSERT_EQ(0, rc);
    }
  }
}

TEST_F(CedarTest, StartUpWritesTheStatesThenTheDefaultsOfEachPort) {
  void** cell = open(0);
  ASSERT_NE(nullptr, *cell);
  const std::vector<LogEntry> log = writesOf(boardsim::log());
  ASSERT_FALSE(log.empty());

  // Parameter states: port 0's default gain first, its outputs, then port 1's.
  const long gain0 = find(log, Op::DesignSet, p0("Shading_EnableGain_Default_Value"));
  const long gain1 = find(log, Op::DesignSet, p1("Shading_EnableGain_Default_Value"));
  ASSERT_EQ(0, gain0);
  ASSERT_GT(gain1, gain0);
  EXPECT_EQ(4096u, log[gain0].value.integer);
  EXPECT_EQ(4096u, log[gain1].value.integer);
  EXPECT_EQ(1, log[gain1].dma);
  const long out0 = find(log, Op::DesignSet, trig("TriggerCam0_TriggerOutput_Select0_Select_Select"));
  ASSERT_GT(out0, gain0);
  EXPECT_LT(out0, gain1);

  // Defaults: port 0's timeout, then the generator registers zeroed.
  const long timeout0 = find(log, Op::HostSet, "");
  ASSERT_GT(timeout0, gain1);
  EXPECT_EQ(FG_TIMEOUT, log[timeout0].id);
  const long firstRegister = find(log, Op::RegisterWrite, "");
  ASSERT_GT(firstRegister, timeout0);
  for (long i = firstRegister; i < firstRegister + 9; ++i) {
    ASSERT_EQ(Op::RegisterWrite, log[static_cast<size_t>(i)].op);
    EXPECT_EQ(0u, log[static_cast<size_t>(i)].registerValue);
  }

  // Port 0's camera: triple-tap routing off, dual tap 8 bit (code 5), gray 8 bit.
  EXPECT_EQ(0u, lastWrite(p0("TripleTapExtraction_EnableTripleTap_SelectSource"), 0).integer);
  EXPECT_EQ(1u, lastWrite(p0("TripleTapExtraction_VirtualTrash_EnableTrash_Value"), 0).integer);
  EXPECT_EQ(5u, lastWrite(p0("Camera_Format"), 0).integer);
  EXPECT_EQ(1u, lastWrite(p0("OutputFormat_FG_FORMAT_SelectSource"), 0).integer);
  EXPECT_EQ(1u, lastWrite(p0("OutputFormat_FG_BITALIGNMENT_Value"), 0).integer);

  // The identity gray table of port 0 goes out whole, after the generator.
  const long lut0 = find(log, Op::DesignSet, p0("LookupTable_LookupTable_LUTcontent"));
  ASSERT_GT(lut0, firstRegister);
  EXPECT_EQ(0x1000, log[lut0].valueType);
  ASSERT_EQ(4096u, log[lut0].value.elementCount());
  for (size_t i = 0; i < 4096; ++i) ASSERT_EQ(i, log[lut0].value.intElements[i]);

  // Noise filter and dead-pixel replacement start off, in the design too.
  for (int port = 0; port < 2; ++port) {
    EXPECT_EQ(boardsim::Value::Kind::Integer,
              lastWrite(pn(port, "NoiseFilter_Select_Value"), port).kind) << port;
    EXPECT_EQ(0u, lastWrite(pn(port, "NoiseFilter_Select_Value"), port).integer);
    EXPECT_EQ(boardsim::Value::Kind::Integer,
              lastWrite(pn(port, "NoiseFilter_EnableDeadPixelReplacement_Value"), port).kind);
    EXPECT_EQ(0u, lastWrite(pn(port, "NoiseFilter_EnableDeadPixelReplacement_Value"), port).integer);
  }

  // Port 1's defaults follow port 0's and write no generator register.
  const long port1 = find(log, Op::DesignSet, p1("Camera_Format"));
  ASSERT_GT(port1, lut0);
  EXPECT_EQ(-1, find(log, Op::RegisterWrite, "", static_cast<size_t>(port1)));
  const long lut1 = find(log, Op::DesignSet, p1("LookupTable_LookupTable_LUTcontent"), port1);
  ASSERT_GT(lut1, port1);
  EXPECT_EQ(1, log[lut1].dma);
}

TEST_F(CedarTest, ASlaveWritesNothingButStillDescribesItsParameters) {
  int error = 777;
  void** cell = open(1, &error);
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  EXPECT_TRUE(writesOf(boardsim::log()).empty());
  for (int port = 0; port < 2; ++port) {
    const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, port);
    ASSERT_NE(nullptr, roots);
    for (int id : {FG_TRIGGERMODE, FG_EXSYNCON, FG_DIGIO_OUTPUT, FG_SHADING_GAIN_NORMALIZATION_VALUE}) {
      const ParameterInfoNode* node = findNode(roots, id);
      ASSERT_NE(nullptr, node) << id;
      EXPECT_EQ(1, node->accessMode) << id;
    }
  }
  // The constructor's values, not the board's.
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_CAMERA_LINK_CAMTYPE, &v, 1));
  EXPECT_EQ(108, v);
}

TEST_F(CedarTest, TheLegacyTriggerParametersStartReadOnly) {
  void** cell = open(0);
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, port);
    for (int id : {FG_TRIGGERMODE, FG_EXSYNCON, FG_FLASHON, FG_EXPOSURE, FG_EXSYNCDELAY,
                   FG_EXSYNCPOLARITY, FG_STROBEPULSEDELAY, FG_FLASH_POLARITY, FG_PRESCALER,
                   FG_CCSEL0, FG_CCSEL1, FG_CCSEL2, FG_CCSEL3, FG_DIGIO_OUTPUT}) {
      const ParameterInfoNode* node = findNode(roots, id);
      ASSERT_NE(nullptr, node) << id;
      EXPECT_EQ(1, node->accessMode) << id;
    }
  }
}

TEST_F(CedarTest, TheForcedExternalImageIsCedarsHapFile) {
  setenv("__KOVA_FORCE_EXTERNAL_HAP", "", 1);
  boardsim::clearLog();
  void** cell = open(0);
  unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
  // The simulated board finds cedar.hap beside the plug-in only when the test
  // runs there; either way the file name asked for is cedar's.
  bool asked = false;
  for (const auto& e : boardsim::log(Op::HapLoad))
    if (e.function == "loadHapFromFile" && e.path.find("cedar.hap") != std::string::npos) asked = true;
  EXPECT_TRUE(asked);
  (void)cell;
}

}  // namespace
}  // namespace cedartest
