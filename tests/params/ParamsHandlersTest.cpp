// Camera, region, image generator, LUT and Bayer handlers through the
// exported calls of the test applet on the simulated board; the trigger
// select families against the profile's line counts.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ParamsTestApplet.h"
#include "ParamsTestSupport.h"
#include "capcore5.h"
#include "params/Lut.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace paramstest {
namespace {

using namespace qx;

// The node pointer is dereferenced unchecked, so id must name a parameter that exists on that
// port.
uint32_t nodeMax(FgQeWrapperImpl& a, int port, int id) { return a.parameterNode(port, id)->data.u32.max; }

class Region : public AppletTest {};

// Range before step; coupled limits follow a successful set on that port only.
TEST_F(Region, RangeStepAndCoupledLimits) {
  // The rows run in order against port 1 and build on each other. Width 1024 leaves an offset
  // maximum of 4096 - 1024 = 3072, so 3076 is out of range, while 2 is in range but off the step
  // of 4 and gets the other code. Offset 3072 then caps the width at 1024, which is why 1028 is
  // refused. Reordering the rows changes the expected codes.
  struct Case {
    int id;
    int32_t value;
    int code;
    int limitId;        // node whose maximum the set changes (0: none)
    uint32_t limitMax;  // expected maximum afterwards
  } cases[] = {
      {FG_WIDTH, 4, -6000, 0, 0},
      {FG_WIDTH, 4094, -7080, 0, 0},
      {FG_WIDTH, 4100, -6000, 0, 0},
      {FG_WIDTH, -4, -6000, 0, 0},
      {FG_WIDTH, 4096, 0, FG_XOFFSET, 0},
      {FG_WIDTH, 1024, 0, FG_XOFFSET, 3072},
      {FG_XOFFSET, 3076, -6000, 0, 0},
      {FG_XOFFSET, 2, -7080, 0, 0},
      {FG_XOFFSET, 3072, 0, FG_WIDTH, 1024},
      {FG_WIDTH, 1028, -6000, 0, 0},
      {FG_HEIGHT, 1, -6000, 0, 0},
      {FG_HEIGHT, 2, 0, FG_YOFFSET, 4094},
      {FG_YOFFSET, 4095, -6000, 0, 0},
      {FG_YOFFSET, 1, 0, FG_HEIGHT, 4095},
      {FG_YOFFSET, -1, -6000, 0, 0},
  };
  for (const Case& c : cases) {
    // Port 0's limit is sampled before each set, so the comparison below catches a coupling that
    // leaks from port 1 to the other port.
    uint32_t otherPortBefore = c.limitId ? nodeMax(applet(), 0, c.limitId) : 0;
    EXPECT_EQ(setInt(c.id, c.value, 1), c.code) << c.id << " = " << c.value;
    if (c.limitId) {
      EXPECT_EQ(nodeMax(applet(), 1, c.limitId), c.limitMax) << c.id << " = " << c.value;
      EXPECT_EQ(nodeMax(applet(), 0, c.limitId), otherPortBefore);
    }
  }
  // The refused sets in the table must leave the stored values alone, so each read gives the last
  // accepted value.
  EXPECT_EQ(getInt(FG_WIDTH, 1), 1024);
  EXPECT_EQ(getInt(FG_XOFFSET, 1), 3072);
  EXPECT_EQ(getInt(FG_YOFFSET, 1), 1);
}

TEST_F(Region, WindowWrites) {
  ASSERT_EQ(setInt(FG_WIDTH, 4096), 0);
  EXPECT_EQ(lastInt(portPath(0, "Buffer_0_DRAM_A_0_XLength")), 4096u);
  // The shading buffer takes horizontal values in units of four pixels: 4096 / 4 = 1024 here, and
  // offset 4088 / 4 = 1022 below. The DRAM buffer takes the width in pixels.
  EXPECT_EQ(lastInt(portPath(0, "Shading_ShadingBuffer_XLength")), 1024u);
  EXPECT_EQ(lastInt(portPath(0, "Shading_ShadingBuffer_UpdateROI")), 1u);
  // The width has to shrink first. At 4096 the offset maximum is 0; at 8 it becomes 4096 - 8 =
  // 4088, just enough for the next set.
  ASSERT_EQ(setInt(FG_WIDTH, 8), 0);
  ASSERT_EQ(setInt(FG_XOFFSET, 4088), 0);
  EXPECT_EQ(lastInt(portPath(0, "Shading_ShadingBuffer_XOffset")), 1022u);
  ASSERT_EQ(setInt(FG_HEIGHT, 2), 0);
  // Vertical offsets are not scaled, so both buffers receive 4094. Height 2 set before it is what
  // makes 4094 the highest permitted offset.
  ASSERT_EQ(setInt(FG_YOFFSET, 4094), 0);
  EXPECT_EQ(lastInt(portPath(0, "Shading_ShadingBuffer_YOffset")), 4094u);
  EXPECT_EQ(lastInt(portPath(0, "Buffer_0_DRAM_A_0_YOffset")), 4094u);
  EXPECT_TRUE(writesOf(portPath(1, "Buffer_0_DRAM_A_0_XLength")).empty());
}

TEST_F(Region, FailedWriteRestoresAndKeepsLimit) {
  // With the offset at 0 the width may go up to 4096, so the 2048 below passes the range check and
  // gets as far as the register writes.
  ASSERT_EQ(setInt(FG_XOFFSET, 0), 0);
  uint32_t before = nodeMax(applet(), 0, FG_XOFFSET);
  // The DRAM length is written before the shading length, so failing the second write leaves the
  // first one done. The test pins the resulting state: the stored width returns to 1024 and the
  // offset limit is not recomputed, but the DRAM register keeps 2048.
  boardsim::failPath(portPath(0, "Shading_ShadingBuffer_XLength"), -77, 1);
  EXPECT_EQ(setInt(FG_WIDTH, 2048), -77);
  EXPECT_EQ(getInt(FG_WIDTH), 1024);
  EXPECT_EQ(lastInt(portPath(0, "Buffer_0_DRAM_A_0_XLength")), 2048u);  // stays in effect
  EXPECT_EQ(nodeMax(applet(), 0, FG_XOFFSET), before);
}

TEST_F(Region, ImageSelector) {
  // Selector and period bound each other: the selected image must be below the period. Period 1
  // therefore refuses image 1, and once image 3 is selected under period 4 the period cannot drop
  // to 3.
  EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 1), 0);
  EXPECT_EQ(setInt(FG_IMG_SELECT, 1), -6000);
  EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 257), -6000);
  EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 4), 0);
  EXPECT_EQ(setInt(FG_IMG_SELECT, 3), 0);
  EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 3), -6000);
  EXPECT_EQ(getInt(FG_IMG_SELECT_PERIOD), 4);
  EXPECT_EQ(lastInt(portPath(0, "ImageSelector_FG_IMG_SELECT_PHASE_Number")), 3u);
}

class Camera : public AppletTest {};

TEST_F(Camera, Values) {
  // The timeout is refused at both ends: 1 lies below the minimum, which is 2 or less than that
  // plus nothing, and the largest int32 lies above the maximum.
  EXPECT_EQ(setInt(FG_TIMEOUT, 1), -6000);
  EXPECT_EQ(setInt(FG_TIMEOUT, 2147483647), -6000);
  EXPECT_EQ(setInt(FG_TIMEOUT, 2), 0);
  EXPECT_EQ(setInt(FG_TURBO_DMA_MODE, -1), -6000);
  EXPECT_EQ(setInt(FG_CAMERA_LINK_CAMTYPE, 9), -6000);
  EXPECT_EQ(setInt(FG_CAMERA_LINK_CAMTYPE, 108), 0);
  // The register gets a format code chosen for the camera type, not the parameter value: 108 is
  // written as 5.
  EXPECT_EQ(lastInt(portPath(0, "Camera_Format")), 5u);
  EXPECT_EQ(setInt(FG_FORMAT, 3), -6000);
  EXPECT_EQ(getInt(FG_PIXELDEPTH), 8);
  char name[64] = {};
  ASSERT_EQ(Fg_getParameterWithType(&cell_, FG_HAP_FILE, name, 1, 6), 0);
  EXPECT_STREQ(name, "paramstest.hap");
}

TEST_F(Camera, FillLevelAndStatus) {
  // The fill class on both sides of each boundary; a level read as a
  // negative number is a large one.
  struct Case { uint32_t overflow, fill; int32_t level, fillClass; } cases[] = {
      {0, 0, 0, 0},   {0, 24, 24, 0}, {0, 25, 25, 1}, {0, 49, 49, 1},
      {0, 50, 50, 2}, {0, 74, 74, 2}, {0, 75, 75, 3}, {0, 100, 100, 3},
      {0, 0x80000000u, std::numeric_limits<int32_t>::min(), 3}, {1, 10, 100, 3}};
  // The host supplies the low five bits of the extended status. The handler adds overflow as bit 5
  // and the fill class as bits 6 and 7. Fill 50 without overflow gives 0x1F + (2 << 6) = 0x9F in
  // the low byte; an overflow with fill 10 gives 0xFF, because overflow forces level 100 and class
  // 3.
  boardsim::scriptHostParameter(FG_CAMSTATUS_EXTENDED, 0x1F);
  for (const Case& c : cases) {
    SCOPED_TRACE("fill level " + std::to_string(c.fill) + ", overflow " + std::to_string(c.overflow));
    boardsim::scriptValue(portPath(0, "Overflow_OverflowOccurred"), boardsim::Value::u(c.overflow));
    boardsim::scriptValue(portPath(0, "Buffer_0_DRAM_A_0_FillLevel"), boardsim::Value::u(c.fill));
    EXPECT_EQ(getInt(FG_FILLLEVEL), c.level);
    int32_t ext = getInt(FG_CAMSTATUS_EXTENDED);
    EXPECT_EQ((ext >> 6) & 3, c.fillClass);
    EXPECT_EQ((ext >> 5) & 1, int32_t(c.overflow));
    EXPECT_EQ(ext & 0x1F, 0x1F);
    EXPECT_EQ(getInt(FG_CAMSTATUS), 1);
  }
  // A null destination is answered with an error code rather than written through.
  EXPECT_EQ(Fg_getParameterWithType(&cell_, FG_FILLLEVEL, nullptr, 0, 2), -2070);
}

class Generator : public AppletTest {};

TEST_F(Generator, FrequencyTicksAndLimits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The frequency reads back as stored; the tick counts as written.  At
  // 125 MHz every tick is active: the passive register holds no ticks less
  // one, all bits set, and FG_GEN_PASSIVE reads 0.
  struct Case { double f; int code; int32_t active, passive; double stored; } cases[] = {
      {40.0, 0, 8, 17, 40.0}, {125.0, 0, 25, 0, 125.0}, {100.0, 0, 20, 5, 100.0},
      {122.5, 0, 25, 0, 122.5}, {120.0, 0, 24, 1, 120.0}, {2.9, -6000, 24, 1, 120.0},
      {nan, -2075, 24, 1, 120.0}, {125.0001, -6000, 24, 1, 120.0},
      {std::numeric_limits<double>::infinity(), -6000, 24, 1, 120.0}};
  // Each set goes through port 1 and each read through port 0, so the loop also shows that the
  // generator values are shared. Active ticks are 25 * f / 125, rounded: 40 gives 8, and 122.5
  // gives 24.5, hence 25. Passive is the rest of the 25. The refused rows at the end must still
  // read the state left by 120. NaN has its own code, while infinity is an ordinary range error.
  for (const Case& c : cases) {
    EXPECT_EQ(setDouble(FG_GEN_FREQ, c.f, 1), c.code) << c.f;
    EXPECT_EQ(getInt(FG_GEN_ACTIVE), c.active) << c.f;
    EXPECT_EQ(getInt(FG_GEN_PASSIVE), c.passive) << c.f;
    EXPECT_EQ(getDouble(FG_GEN_FREQ), c.stored) << c.f;
  }
  // Registers hold ticks less one, so the single passive tick left by 120 MHz is stored as 0.
  EXPECT_EQ(reg("AAGenPassive"), 0u);
  EXPECT_EQ(applet().parameterNode(1, FG_GEN_ACCURACY)->data.u32.min, 1u);  // ceil(62.5 / 120)
  EXPECT_EQ(setInt(FG_GEN_ACCURACY, 0), -6000);
  // At 120 MHz one tick in total gives 120 / 125 = 0.96, which rounds to one active tick and
  // leaves none passive.
  EXPECT_EQ(setInt(FG_GEN_ACCURACY, 1), 0);  // one tick, active
  EXPECT_EQ(getInt(FG_GEN_ACTIVE), 1);
  EXPECT_EQ(getInt(FG_GEN_PASSIVE), 0);
  EXPECT_EQ(reg("AAGenActive"), 0u);
  EXPECT_EQ(reg("AAGenPassive"), ~uint64_t{0});
  ASSERT_EQ(setInt(FG_GEN_ACCURACY, 25), 0);
  ASSERT_EQ(setDouble(FG_GEN_FREQ, 125.0), 0);
  EXPECT_EQ(reg("AAGenActive"), 24u);
  EXPECT_EQ(reg("AAGenPassive"), ~uint64_t{0});
  EXPECT_EQ(applet().parameterNode(0, FG_GEN_ACCURACY)->data.u32.min, 1u);
  ASSERT_EQ(setDouble(FG_GEN_FREQ, 40.0), 0);
  // The lowest accuracy follows the frequency as ceil(62.5 / f): 62.5 / 40 = 1.56 gives 2, so an
  // accuracy of 1, accepted at 120 MHz, is now refused.
  EXPECT_EQ(applet().parameterNode(0, FG_GEN_ACCURACY)->data.u32.min, 2u);
  EXPECT_EQ(setInt(FG_GEN_ACCURACY, 1), -6000);
  EXPECT_EQ(setInt(FG_GEN_ACCURACY, 2), 0);
  EXPECT_EQ(reg("AAGenActive"), 0u);
  EXPECT_EQ(setInt(FG_GEN_ACCURACY, 63), 0);
  // The limit works the other way too: ceil(62.5 / 63) = 1, so a finer accuracy lowers the minimum
  // frequency.
  EXPECT_EQ(applet().parameterNode(1, FG_GEN_FREQ)->data.dbl.min, 1.0);
}

TEST_F(Generator, SizesTapsAndSharedValues) {
  ASSERT_EQ(setInt(FG_GEN_LINE_GAP, 4), 0);
  ASSERT_EQ(setInt(FG_GEN_WIDTH, 1023, 1), 0);
  EXPECT_EQ(reg("AAGenWidth"), 511u);
  EXPECT_EQ(reg("AAGenLineWidth"), 513u);
  // The line width is the width plus the gap, 1023 + 4 = 1027, and is read on port 0 although the
  // width was set on port 1.
  EXPECT_EQ(getInt(FG_GEN_LINE_WIDTH, 0), 1027);
  EXPECT_EQ(getInt(FG_GEN_WIDTH, 0), 1023);
  ASSERT_EQ(setInt(FG_GEN_HEIGHT, 0), 0);
  // The register holds the height less one, so height 0 wraps to all 32 bits set.
  EXPECT_EQ(reg("AAGenHeight"), 4294967295u);
  ASSERT_EQ(setInt(FG_GEN_TAP2, 0), 0);
  // Clearing tap 2 drops bit 1 of the four-bit mask: 15 - 2 = 13.
  EXPECT_EQ(reg("AAGenMask"), 13u);
  EXPECT_EQ(setInt(FG_GEN_ROLL, 256), -6000);
  EXPECT_EQ(setInt(FG_GEN_WIDTH, 65536), -6000);
  // The write fails once. The failed set must leave the stored roll at 0, and the same set
  // repeated must then reach the register.
  boardsim::failRegister(applet().handlerContext().genRegisters().address(GenReg::Roll), -55, 1);
  EXPECT_EQ(setInt(FG_GEN_ROLL, 5), -55);
  EXPECT_EQ(getInt(FG_GEN_ROLL), 0);
  EXPECT_EQ(setInt(FG_GEN_ROLL, 5), 0);
  EXPECT_EQ(reg("AAGenRoll"), 5u);
}

class Lut : public AppletTest {
 protected:
  // Returns the last table content recorded for one colour, or an empty vector if there is none,
  // so an empty result stands for "never uploaded".
  std::vector<uint64_t> table(int port, char colour) {
    auto v = boardsim::lastValue(portPath(port, std::string("LookupTable_") + colour + "_LUTcontent"));
    return v ? v->intElements : std::vector<uint64_t>();
  }
};

TEST_F(Lut, ProcessedCurveUploadedToAllTables) {
  ASSERT_EQ(setDouble(FG_PROCESSING_GAMMA, 2.0), 0);
  std::vector<uint32_t> expected(256);
  // The expected curve comes from the same function the handler's module offers, so the loop
  // checks the upload to all three tables. The fixed entry 64 checks the curve itself: 255 *
  // sqrt(64 / 255) = 127.7, rounded to 128.
  computeLutCurve(expected.data(), 8, 8, 1.0, 2.0, 0.0, 0);
  for (char colour : {'R', 'G', 'B'}) {
    auto t = table(0, colour);
    ASSERT_EQ(t.size(), 256u) << colour;
    for (size_t i = 0; i < 256; ++i) EXPECT_EQ(t[i], expected[i]) << colour << i;
    EXPECT_EQ(t[64], 128u);
  }
  // The record is value first, then index: this asks for entry 64, and the get fills in the value.
  FieldEntryRecord entry{0, 64};
  ASSERT_EQ(Fg_getParameterWithType(&cell_, FG_LUT_VALUE_GREEN, &entry, 0, 0x1002), 0);
  EXPECT_EQ(entry.value, 128u);
  ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
  EXPECT_EQ(table(0, 'B')[0], 255u);
  ASSERT_EQ(setDouble(FG_PROCESSING_GAMMA, 0.0), 0);
  EXPECT_EQ(table(0, 'R')[254], 255u);  // inverted: 255 - 0
  // Port 0's changes must not upload anything to port 1.
  EXPECT_TRUE(table(1, 'R').empty());
}

TEST_F(Lut, RefusedValuesChangeNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN is a plain range error here, unlike for the generator frequency, where it has its own
  // code.
  struct Case { int id; double v; } cases[] = {
      {FG_PROCESSING_GAMMA, nan}, {FG_PROCESSING_GAIN, -0.1}, {FG_PROCESSING_GAIN, 256.5},
      {FG_PROCESSING_OFFSET, std::numeric_limits<double>::infinity()}, {FG_PROCESSING_OFFSET, -1.5}};
  for (const Case& c : cases) {
    double before = getDouble(c.id);
    EXPECT_EQ(setDouble(c.id, c.v), -6000);
    EXPECT_EQ(getDouble(c.id), before);
  }
  // A refused value must be stopped before any register write, not merely rolled back afterwards.
  EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty());
  // Value 256 does not fit an 8-bit entry, so it is refused although index 3 exists. The next
  // record uses the highest value and the highest index together.
  FieldEntryRecord bad{256, 3};
  EXPECT_EQ(Fg_setParameterWithType(&cell_, FG_LUT_VALUE_GREEN, &bad, 0, 0x1002), -6000);
  FieldEntryRecord good{255, 255};
  EXPECT_EQ(Fg_setParameterWithType(&cell_, FG_LUT_VALUE_GREEN, &good, 0, 0x1002), 0);
  EXPECT_EQ(values(0).lut[1][255], 255u);
}

TEST_F(Lut, CustomTypeAndFiles) {
  // Switching to the custom type with no file set succeeds and uploads nothing. It also swaps
  // which parameters are open: the custom file gets access mode 7 and the processing values drop
  // to 1.
  ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
  EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty());
  EXPECT_EQ(applet().parameterNode(0, FG_LUT_CUSTOM_FILE)->accessMode, 7);
  EXPECT_EQ(applet().parameterNode(0, FG_PROCESSING_GAMMA)->accessMode, 1);
  // Missing file while custom: -2076, path unchanged.
  std::string missing = tempDir_ + "/missing.lut";
  EXPECT_EQ(setText(FG_LUT_CUSTOM_FILE, missing.c_str()), -2076);
  EXPECT_EQ(values(0).lutCustomFile, "");
  // Save an inverted curve, load it back on port 1.
  ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
  ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
  std::string saved = tempDir_ + "/saved.lut";
  ASSERT_EQ(setText(FG_LUT_SAVE_FILE, saved.c_str()), 0);
  // Port 1 is not yet of the custom type, so this only has to accept the path; the table is
  // checked after the type switch below.
  ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, saved.c_str(), 1), 0);
  boardsim::clearLog();
  ASSERT_EQ(setInt(FG_LUT_TYPE, 0, 1), 0);
  EXPECT_EQ(table(1, 'G')[0], 255u);
  EXPECT_EQ(table(1, 'G')[255], 0u);
  // A save that fails keeps the path of the last successful one.
  EXPECT_EQ(setText(FG_LUT_SAVE_FILE, (tempDir_ + "/no/dir.lut").c_str()), -5001);
  EXPECT_EQ(values(0).lutSaveFile, saved);
  unlink(saved.c_str());
}

class Bayer : public AppletTest {};

TEST_F(Bayer, CodeFollowsOffsetsOnBothTargets) {
  struct Case { int id; int32_t value; int32_t code; } cases[] = {
      {FG_BAYERINIT, 3, 3}, {FG_XOFFSET, 4, 3}, {FG_YOFFSET, 1, 1}, {FG_BAYERINIT, 1, 3},
      {FG_XOFFSET, 8, 3}, {FG_YOFFSET, 2, 1}};
  // A window of 1024 by 1024 leaves room for the offsets set in the loop.
  ASSERT_EQ(setInt(FG_WIDTH, 1024), 0);
  ASSERT_EQ(setInt(FG_HEIGHT, 1024), 0);
  // The rows accumulate. An odd vertical offset flips bit 1 of the code: init 3 with offset 1
  // gives 1, and init 1 with offset 1 gives 3. Offset 2 restores the plain init value. Horizontal
  // offsets move in steps of 4, so they never change the code, yet each still rewrites both
  // targets exactly once.
  for (const Case& c : cases) {
    boardsim::clearLog();
    ASSERT_EQ(setInt(c.id, c.value), 0) << c.id;
    auto white = writesOf(portPath(0, "Bayer_White_BayerInit"));
    auto bayer = writesOf(portPath(0, "Bayer_Bayer_BayerInit"));
    ASSERT_EQ(white.size(), 1u);
    ASSERT_EQ(bayer.size(), 1u);
    EXPECT_EQ(white[0].integer, uint64_t(c.code)) << c.id << "=" << c.value;
    EXPECT_EQ(bayer[0].integer, uint64_t(c.code));
  }
  EXPECT_EQ(getInt(FG_BAYERINIT), 1);
}

TEST_F(Bayer, WhiteBalanceFactorsAsDoubles) {
  // The upper bound is 4095 / 1024 = 3.9990234375 and is itself allowed; a value 1e-10 higher is
  // refused. The factor reaches the design as a double, not converted to an integer.
  EXPECT_EQ(setDouble(FG_SCALINGFACTOR_RED, 3.9990234375), 0);
  auto v = boardsim::lastValue(portPath(0, "Bayer_White_RedCoefficient"));
  ASSERT_TRUE(v);
  EXPECT_EQ(v->kind, boardsim::Value::Kind::Double);
  EXPECT_EQ(v->real, 3.9990234375);
  EXPECT_EQ(setDouble(FG_SCALINGFACTOR_RED, 3.9990234376), -6000);
  EXPECT_EQ(setDouble(FG_SCALINGFACTOR_BLUE, -0.0001), -6000);
  EXPECT_EQ(setDouble(FG_SCALINGFACTOR_GREEN, std::nan("")), -6000);
  EXPECT_EQ(getDouble(FG_SCALINGFACTOR_RED), 3.9990234375);
  EXPECT_EQ(setDouble(FG_SCALINGFACTOR_GREEN, 0.5, 1), 0);
  EXPECT_EQ(boardsim::lastValue(portPath(1, "Bayer_White_GreenCoefficient"))->real, 0.5);
}

// The select families of the trigger outputs and camera-control lines,
// started with the line counts of each case's profile.
class TriggerLines : public AppletTest {
 protected:
  // Changes the line counts in the profile and restarts with it, so each case begins with an
  // applet built for those counts.
  void restart(int outputs, int ccLines) {
    restartWith([&](AppletProfile& p) {
      p.triggerOutputs = outputs;
      p.cameraControlLines = ccLines;
    });
  }
  // The code a handler raises (0: none).
  template <typename F>
  static int codeOf(F&& f) {
    // Only int is caught, the type the handlers raise their codes as. Any other exception passes
    // through and fails the test.
    try {
      f();
    } catch (int code) {
      return code;
    }
    return 0;
  }
};

// A line of the profile reaches the value check (12 is no select value:
// -6000); a line the profile has not is an invalid parameter (-2070), for the
// set and the get alike, and nothing is stored.
TEST_F(TriggerLines, SelectsTakeOnlyTheProfilesLines) {
  struct Case {
    bool cameraControl;  // else a trigger output
    int outputs, ccLines;
    int line;
    int code;  // of a set of 12; a get answers 0 where the set answers -6000
  } cases[] = {
      {true, 4, 4, 3, -6000},  {true, 4, 4, 4, -2070},  {true, 4, 4, -1, -2070},
      {true, 4, 3, 2, -6000},  {true, 4, 3, 3, -2070},  {true, 4, 0, 0, -2070},
      {true, 8, 3, 3, -2070},  {false, 4, 3, 3, -6000}, {false, 4, 4, 4, -2070},
      {false, 8, 3, 7, -6000}, {false, 8, 3, 8, -2070}, {false, 4, 4, -1, -2070},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cameraControl ? "camera-control" : "output") + " line " +
                 std::to_string(c.line) + " of " + std::to_string(c.outputs) + " outputs, " +
                 std::to_string(c.ccLines) + " camera-control lines");
    restart(c.outputs, c.ccLines);
    HandlerContext& context = applet().handlerContext();
    // The copies span the full array capacity rather than the profile's count, so a write to a
    // line beyond the profile would show up in the comparison as well.
    const std::vector<int32_t> cc(values(1).triggerCcSelect,
                                  values(1).triggerCcSelect + kCameraControlLines);
    const std::vector<int32_t> outputs(values(1).triggerOutSelect,
                                       values(1).triggerOutSelect + kMaxTriggerOutputs);
    const int set = codeOf([&] {
      (c.cameraControl ? setTriggerCcSelect : setTriggerOutSelect)(context, 1, c.line,
                                                                   ParamValue::ofInt(12), true);
    });
    EXPECT_EQ(c.code, set);
    int32_t out = -1;
    const int get = codeOf([&] {
      (c.cameraControl ? getTriggerCcSelect : getTriggerOutSelect)(context, 1, c.line, &out);
    });
    // A get has no value to check, so where the set got past the line check the get must succeed.
    EXPECT_EQ(c.code == -6000 ? 0 : c.code, get);
    EXPECT_EQ(cc, std::vector<int32_t>(values(1).triggerCcSelect,
                                       values(1).triggerCcSelect + kCameraControlLines));
    EXPECT_EQ(outputs, std::vector<int32_t>(values(1).triggerOutSelect,
                                            values(1).triggerOutSelect + kMaxTriggerOutputs));
  }
}

// Parking the outputs writes the constant level to every line of the
// profile and no other; applying them again writes each line's source and
// polarity, and both succeed whatever the line counts.
TEST_F(TriggerLines, OutputsParkAndApplyTheProfilesLines) {
  struct Case {
    int outputs, ccLines;
  } cases[] = {{4, 4}, {8, 4}, {4, 3}, {8, 1}, {4, 0}};
  // Design writes of port 1 to one kind of select since the last clearLog.
  auto writes = [](const char* kind, const char* field) {
    // Turns each matching write into "line=value", for example "3=5". The line number is taken as
    // the single character after the head, which holds for up to ten lines.
    std::vector<std::string> out;
    const std::string head = portPath(1, std::string("Trigger_TriggerCam_") + kind + "_Select");
    for (const auto& e : boardsim::log(boardsim::Op::DesignSet))
      if (e.path.rfind(head, 0) == 0 && e.path.find(field) != std::string::npos)
        out.push_back(e.path.substr(head.size(), 1) + "=" + std::to_string(e.value.integer));
    return out;
  };
  // Builds the expected list in ascending order, so comparing it demands exactly one write per
  // line in that order. For zero lines it is empty, which means no write at all is allowed.
  auto lines = [](int n, uint64_t value) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(std::to_string(i) + "=" + std::to_string(value));
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outputs) + " outputs, " + std::to_string(c.ccLines) +
                 " camera-control lines");
    restart(c.outputs, c.ccLines);
    HandlerContext& context = applet().handlerContext();
    // Whole arrays are filled directly, past the profile's count too, so every slot holds a valid
    // select and only the profile decides which lines are written.
    for (int32_t& v : values(1).triggerCcSelect) v = 10;   // input bypass: source 4
    for (int32_t& v : values(1).triggerOutSelect) v = 11;  // inverted: source 4, invert 1
    boardsim::clearLog();
    EXPECT_EQ(0, codeOf([&] { enableTriggerOutputs(context, 1, false); }));
    EXPECT_EQ(lines(c.ccLines, 5), writes("CameraControl", "_Select_Select"));
    EXPECT_EQ(lines(c.outputs, 5), writes("TriggerOutput", "_Select_Select"));
    // Dropping the parking writes here keeps them out of the lists compared after the outputs are
    // enabled again.
    boardsim::clearLog();
    EXPECT_EQ(0, codeOf([&] { enableTriggerOutputs(context, 1, true); }));
    EXPECT_EQ(lines(c.ccLines, 4), writes("CameraControl", "_Select_Select"));
    EXPECT_EQ(lines(c.ccLines, 0), writes("CameraControl", "_Polarity_Invert"));
    EXPECT_EQ(lines(c.outputs, 4), writes("TriggerOutput", "_Select_Select"));
    EXPECT_EQ(lines(c.outputs, 1), writes("TriggerOutput", "_Polarity_Invert"));
  }
}

}  // namespace
}  // namespace paramstest
