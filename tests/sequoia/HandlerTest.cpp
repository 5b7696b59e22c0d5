// sequoia's own handlers as they reach the design: the line trigger system,
// the image trigger and I/O, the line-scan region and the LUT switches.
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "SequoiaTestSupport.h"
#include "params/ParameterIds.h"

namespace sequoiatest {
namespace {

using namespace qx;
using boardsim::Op;

// One expected design write. Integer codes and real times share the double; the largest code used,
// 65535, is exact in it, so casting back for integer writes loses nothing.
struct Write {
  std::string rest;  // design path after the port's process ("Trigger_..."), or a full path
  double value;
};
// One set and the design writes it must cause. The value is what the caller passes and also what
// the getter must return afterwards; the codes that reach the design stand in writes and may
// differ from it.
struct WriteCase {
  int id;
  double value;
  bool isDouble;
  std::vector<Write> writes;  // in order; empty: nothing written
  std::vector<boardsim::Value> unused = {};
  // Applied in the listed order before the log is cleared. Aggregate initialisation goes by
  // position, so a row that needs these gives {} for the member before.
  std::vector<std::pair<int, int32_t>> pre = {};  // integer values set first, not logged
};

// rfind with position 0 can match only at the start, so this is a prefix test.
// Trigger_ExsyncPeriod gets the port's process in front, while
// Device1_Process2_Trigger_SetOut3_Mode is returned as it stands for both ports. Process2 also
// matches neither Process0 nor Process1, so these shared outputs pass the check that the other
// port is left alone.
std::string pathOf(const Write& w, int port) {
  return w.rest.rfind("Device1_", 0) == 0 ? w.rest : pn(port, w.rest);
}

// Runs each row on a newly opened board, once per port, and compares the complete list of design
// writes: their number, order, path, port, type and value. A setter that gains, loses or reorders
// a write fails here, so its row has to change with it.
TEST_F(SequoiaTest, EachSetterWritesItsDesignValuesInOrder) {
  // Expected values rest on the state of a fresh board, such as width and height 1024 and both
  // offsets 0. Image trigger modes 2 and 8 share mode code 1 and differ in the last write,
  // ImageHeight 65535 against 1024; modes 5 and 6 share code 2 and differ in the gated height flag
  // and both lengths.
  const WriteCase cases[] = {
      // Every row of the line trigger mode's table: value, then design code.
      {FG_LINETRIGGERMODE, 1, false, {{"Trigger_LineTriggerMode", 0}}},
      {FG_LINETRIGGERMODE, 2, false, {{"Trigger_LineTriggerMode", 1}}},
      {FG_LINETRIGGERMODE, 6, false, {{"Trigger_LineTriggerMode", 2}}},
      {FG_LINETRIGGERMODE, 5, false, {{"Trigger_LineTriggerMode", 3}}},
      {FG_LINEPERIODE, 4194.288, true, {{"Trigger_ExsyncPeriod", 4194.288}}},
      {FG_LINEEXPOSURE, 200.0, true, {{"Trigger_ExsyncExposure", 200.0}}},
      {FG_EXSYNCON, 0, false, {{"Trigger_ExsyncEnable", 0}}},
      {FG_EXSYNCPOLARITY, 0, false, {{"Trigger_ExsyncPolarity", 1}}},
      {FG_EXSYNCPOLARITY, 1, false, {{"Trigger_ExsyncPolarity", 0}}},
      // Trigger inputs 0 to 3 keep their number, 4 to 7 skip the software
      // trigger's code 4.
      {FG_LINETRIGGERINSRC, 0, false, {{"Trigger_LineTrgInSourceA", 0}}},
      {FG_LINETRIGGERINSRC, 1, false, {{"Trigger_LineTrgInSourceA", 1}}},
      {FG_LINETRIGGERINSRC, 2, false, {{"Trigger_LineTrgInSourceA", 2}}},
      {FG_LINETRIGGERINSRC, 3, false, {{"Trigger_LineTrgInSourceA", 3}}},
      {FG_LINETRIGGERINSRC, 4, false, {{"Trigger_LineTrgInSourceA", 5}}},
      {FG_LINETRIGGERINSRC, 5, false, {{"Trigger_LineTrgInSourceA", 6}}},
      {FG_LINETRIGGERINSRC, 6, false, {{"Trigger_LineTrgInSourceA", 7}}},
      {FG_LINETRIGGERINSRC, 7, false, {{"Trigger_LineTrgInSourceA", 8}}},
      {FG_LINETRIGGERINPOLARITY, 0, false, {{"Trigger_LineTrgInPolarity", 0}}},
      {FG_LINETRIGGERINPOLARITY, 1, false, {{"Trigger_LineTrgInPolarity", 1}}},
      {FG_LINETRIGGERDEBOUNCING, 30.0, true, {{"Trigger_LineTrgDebouncingTime", 30.0}}},
      {FG_LINETRIGGERDELAY, 2097.136, true, {{"Trigger_Exsync2Delay", 2097.136}}},
      {FG_LINE_DOWNSCALE, 255, false, {{"Trigger_LineTrgDownscaler", 255}}},
      {FG_LINE_DOWNSCALEINIT, 1, false, {{"Trigger_LineTrgPhase", 1}}},
      {FG_SHAFTENCODERMODE, 3, false, {}},  // the encoder is off: only kept
      {FG_SHAFTENCODERON, 1, false, {{"Trigger_EncoderABMode", 1}}},
      {FG_SHAFTENCODERON, 1, false, {{"Trigger_EncoderABMode", 2}}, {}, {{FG_SHAFTENCODERMODE, 2}}},
      {FG_SHAFTENCODERON, 0, false, {{"Trigger_EncoderABMode", 0}}, {}, {{FG_SHAFTENCODERON, 1}}},
      // While the encoder is on, each filter mode is written as it is.
      {FG_SHAFTENCODERMODE, 1, false, {{"Trigger_EncoderABMode", 1}}, {},
       {{FG_SHAFTENCODERMODE, 3}, {FG_SHAFTENCODERON, 1}}},
      {FG_SHAFTENCODERMODE, 2, false, {{"Trigger_EncoderABMode", 2}}, {}, {{FG_SHAFTENCODERON, 1}}},
      {FG_SHAFTENCODERMODE, 3, false, {{"Trigger_EncoderABMode", 3}}, {}, {{FG_SHAFTENCODERON, 1}}},
      {FG_SHAFTENCODERINSRC, 0, false, {{"Trigger_LineTrgInSourceB", 0}}},
      {FG_SHAFTENCODERINSRC, 3, false, {{"Trigger_LineTrgInSourceB", 3}}},
      {FG_SHAFTENCODERINSRC, 4, false, {{"Trigger_LineTrgInSourceB", 5}}},
      {FG_SHAFTENCODERINSRC, 7, false, {{"Trigger_LineTrgInSourceB", 8}}},
      {FG_SHAFTENCODERLEADING, 1, false, {{"Trigger_EncoderABLead", 1}}},
      {FG_SHAFTENCODERLEADING, 0, false, {{"Trigger_EncoderABLead", 0}}},
      // Each sensor readout preset is written as it is.
      {FG_SENSORREADOUT, 0, false, {{"Buffer_0_DRAM_A_0_SensorCorrection", 0}}},
      {FG_SENSORREADOUT, 3, false, {{"Buffer_0_DRAM_A_0_SensorCorrection", 3}}},
      {FG_SENSORREADOUT, 1, false, {{"Buffer_0_DRAM_A_0_SensorCorrection", 1}}},
      {FG_SENSORREADOUT, 4, false, {{"Buffer_0_DRAM_A_0_SensorCorrection", 4}}},
      {FG_SENSORREADOUT, 6, false, {{"Buffer_0_DRAM_A_0_SensorCorrection", 6}}},
      // Every row of the image trigger mode's table: value, then mode code.
      {FG_IMGTRIGGERMODE, 0, false,
       {{"Trigger_ImgTriggerMode", 0}, {"Trigger_MaxGatedHeight", 0}, {"Trigger_YOffset", 0},
        {"Trigger_YLength", 1024}, {"ImageHeight_ImageHeight", 65535}}},
      {FG_IMGTRIGGERMODE, 2, false,
       {{"Trigger_ImgTriggerMode", 1}, {"Trigger_MaxGatedHeight", 0}, {"Trigger_YOffset", 0},
        {"Trigger_YLength", 1024}, {"ImageHeight_ImageHeight", 65535}}},
      {FG_IMGTRIGGERMODE, 8, false,
       {{"Trigger_ImgTriggerMode", 1}, {"Trigger_MaxGatedHeight", 0}, {"Trigger_YOffset", 0},
        {"Trigger_YLength", 1024}, {"ImageHeight_ImageHeight", 1024}}},
      {FG_IMGTRIGGERMODE, 6, false,
       {{"Trigger_ImgTriggerMode", 2}, {"Trigger_MaxGatedHeight", 1}, {"Trigger_YOffset", 0},
        {"Trigger_YLength", 65535}, {"ImageHeight_ImageHeight", 1024}}},
      {FG_IMGTRIGGERMODE, 5, false,
       {{"Trigger_ImgTriggerMode", 2}, {"Trigger_MaxGatedHeight", 0}, {"Trigger_YOffset", 0},
        {"Trigger_YLength", 1024}, {"ImageHeight_ImageHeight", 65535}}},
      {FG_IMGTRIGGER_ASYNC_HEIGHT, 4096, false, {}},  // written only in the multi-buffer trigger
      {FG_IMGTRIGGERON, 0, false, {{"Trigger_ImgTriggerEnable", 0}}},
      {FG_IMGTRIGGERON, 1, false, {{"Trigger_ImgTriggerEnable", 1}}},
      {FG_FLASHON, 0, false, {{"Trigger_FlashEnable", 0}}},
      {FG_FLASHON, 1, false, {{"Trigger_FlashEnable", 1}}},
      {FG_IMGTRIGGERINSRC, -1, false, {{"Trigger_ImgTrgInSource", 4}}},
      {FG_IMGTRIGGERINSRC, 0, false, {{"Trigger_ImgTrgInSource", 0}}},
      {FG_IMGTRIGGERINSRC, 3, false, {{"Trigger_ImgTrgInSource", 3}}},
      {FG_IMGTRIGGERINSRC, 4, false, {{"Trigger_ImgTrgInSource", 5}}},
      {FG_IMGTRIGGERINSRC, 7, false, {{"Trigger_ImgTrgInSource", 8}}},
      {FG_IMGTRIGGERINPOLARITY, 1, false, {{"Trigger_ImgTrgInPolarity", 1}}},
      {FG_IMGTRIGGERINPOLARITY, 0, false, {{"Trigger_ImgTrgInPolarity", 0}}},
      {FG_IMGTRIGGERGATEDELAY, 4095, false, {{"Trigger_ImgTrgDelay", 4095}}},
      {FG_IMGTRIGGERDEBOUNCING, 0.016, true, {{"Trigger_ImgTrgDebouncingTime", 0.016}}},
      {FG_FLASH_POLARITY, 0, false, {{"Trigger_FlashPolarity", 1}}},
      {FG_FLASH_POLARITY, 1, false, {{"Trigger_FlashPolarity", 0}}},
      {FG_STROBEPULSEDELAY, 4095, false, {{"Trigger_FlashDelay", 4095}}},
      {FG_SENDSOFTWARETRIGGER, 1, false, {{"Trigger_SoftwareTrgPulse", 1}}},
      {FG_SETSOFTWARETRIGGER, 1, false, {{"Trigger_SoftwareTrgInput", 1}}},
      {FG_SETSOFTWARETRIGGER, 0, false, {{"Trigger_SoftwareTrgInput", 0}}},
      {FG_EXSYNCON, 1, false, {{"Trigger_ExsyncEnable", 1}}},
      // Every row of the camera-control table: select, then output code
      // (code 6 is never written).
      {FG_CCSEL1, 0, false, {{"Trigger_CC2output", 0}}},
      {FG_CCSEL0, 6, false, {{"Trigger_CC1output", 1}}},
      {FG_CCSEL2, 1, false, {{"Trigger_CC3output", 2}}},
      {FG_CCSEL1, 7, false, {{"Trigger_CC2output", 3}}},
      {FG_CCSEL2, 8, false, {{"Trigger_CC3output", 5}}},
      {FG_CCSEL3, 4, false, {{"Trigger_CC4output", 7}}},
      {FG_CCSEL3, 5, false, {{"Trigger_CC4output", 8}}},
      {FG_CCSEL0, 2, false, {{"Trigger_CC1output", 4}}},
      {FG_DIGIO_OUTPUT, 2, false,
       {{"Device1_Process2_Trigger_SetOut3_Mode", 0}, {"Device1_Process2_Trigger_SetOut7_Mode", 1}}},
      {FG_LUT_ENABLE, 1, false, {{"LookupTable_EnableLUT_Value", 1}}},
      {FG_HEIGHT, 100, false,
       {{"Buffer_0_DRAM_A_0_YLength", 100}, {"Trigger_YOffset", 0}, {"Trigger_YLength", 100},
        {"ImageHeight_ImageHeight", 65535}}},
      {FG_YOFFSET, 16, false,
       {{"Trigger_YOffset", 16}, {"Trigger_YLength", 1024}, {"ImageHeight_ImageHeight", 65535}}},
      {FG_WIDTH, 2048, false, {{"ROI_X_Length", 2048}, {"Buffer_0_DRAM_A_0_XLength", 2048}}},
      {FG_XOFFSET, 16, false,
       {{"ROI_X_Offset", 0}, {"ROI_X_Length", 1024}, {"Buffer_0_DRAM_A_0_XLength", 1024},
        {"Buffer_0_DRAM_A_0_XOffset", 16}}},
  };
  for (int port = 0; port < 2; ++port) {
    for (const WriteCase& c : cases) {
      SCOPED_TRACE("id " + std::to_string(c.id) + " value " + std::to_string(c.value) + " port " +
                   std::to_string(port));
      // A new board per row keeps the rows independent: the shaft encoder rows, for instance,
      // expect the encoder to be off unless their own pre list switches it on.
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      // These sets write to the design too, so they have to come before the log is cleared.
      for (const auto& p : c.pre) ASSERT_EQ(0, setInt(cell, p.first, p.second, port)) << p.first;
      boardsim::clearLog();
      ASSERT_EQ(0, set(cell, c.id, c.value, port, c.isDouble));
      const auto sets = boardsim::log(Op::DesignSet);
      // This stops the test on a mismatch because the loop below indexes the expected writes by
      // the size of the log; with more writes logged than expected it would run past the end. For
      // a row with an empty list it proves that nothing was written.
      ASSERT_EQ(c.writes.size(), sets.size());
      for (size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(pathOf(c.writes[i], port), sets[i].path) << i;
        // The port is passed along with the write even where the path is shared, as for the
        // digital outputs under Process2.
        EXPECT_EQ(port, sets[i].dma) << i;
        if (c.isDouble) {
          // Times reach the design as type 5 with the value in real; switches, codes and sizes go
          // as type 2 with the value in integer.
          EXPECT_EQ(5, sets[i].valueType);
          EXPECT_DOUBLE_EQ(c.writes[i].value, sets[i].value.real);
        } else {
          EXPECT_EQ(2, sets[i].valueType);
          EXPECT_EQ(static_cast<uint64_t>(c.writes[i].value), sets[i].value.integer) << i;
        }
      }
      // The other port is not touched.
      for (const auto& s : sets)
        EXPECT_EQ(std::string::npos, s.path.find("Process" + std::to_string(1 - port))) << s.path;
      // The getter gives back the caller's value and not the design code: FG_EXSYNCPOLARITY 0 is
      // written as 1 and reads 0, and FG_LINETRIGGERINSRC 4 is written as 5 and reads 4.
      EXPECT_DOUBLE_EQ(c.value, get(cell, c.id, port, c.isDouble));
      x().Fg_FreeGrabber(cell);
    }
  }
}

// A refused value must give -6000, write nothing to the design and leave the stored value alone,
// on both ports.
TEST_F(SequoiaTest, OutOfTableValuesAreRefusedAndChangeNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Bad {
    int id;
    double value;
    bool isDouble;
  };
  // Many rows lie just outside a limit, and some limits depend on other values. FG_YOFFSET 64512
  // is one too many for the height of 1024, since 65535 - 1024 = 64511. FG_LINEEXPOSURE 200.016 is
  // in range for the hardware but longer than the line period of 200 that a fresh board has.
  const Bad cases[] = {
      {FG_LINETRIGGERMODE, 3, false},     {FG_LINETRIGGERMODE, 0, false},
      {FG_LINEPERIODE, 1.023, true},      {FG_LINEPERIODE, 4194.289, true},
      {FG_LINEEXPOSURE, 1.0, true},       {FG_LINEEXPOSURE, 200.016, true},
      {FG_EXSYNCPOLARITY, 2, false},      {FG_LINETRIGGERINSRC, 8, false},
      {FG_LINETRIGGERINSRC, -1, false},   {FG_LINE_DOWNSCALE, 256, false},
      {FG_LINE_DOWNSCALEINIT, 0, false},  {FG_SHAFTENCODERMODE, 0, false},
      {FG_SENSORREADOUT, 2, false},       {FG_SENSORREADOUT, 5, false},
      {FG_IMGTRIGGERMODE, 1, false},      {FG_IMGTRIGGER_ASYNC_HEIGHT, 7, false},
      {FG_IMGTRIGGER_ASYNC_HEIGHT, 16777217, false}, {FG_IMGTRIGGERINSRC, 8, false},
      {FG_IMGTRIGGERINSRC, -2, false},    {FG_IMGTRIGGERGATEDELAY, 4096, false},
      {FG_IMGTRIGGERGATEDELAY, -1, false}, {FG_STROBEPULSEDELAY, -1, false},
      {FG_SENDSOFTWARETRIGGER, 0, false}, {FG_SENDSOFTWARETRIGGER, 2, false},
      {FG_CCSEL2, 3, false},              {FG_DIGIO_OUTPUT, 4, false},
      {FG_DIGIO_OUTPUT, -1, false},       {FG_LUT_ENABLE, 2, false},
      {FG_CUSTOM_BIT_SHIFT_RIGHT, 16, false}, {FG_CUSTOM_BIT_SHIFT_RIGHT, -1, false},
      {FG_FORMAT, 2, false},              {FG_FORMAT, 23, false},
      {FG_WIDTH, 4, false},               {FG_WIDTH, 32772, false},
      {FG_HEIGHT, 7, false},              {FG_YOFFSET, 64512, false},
      // Every time refuses NaN and infinities.
      {FG_LINEPERIODE, nan, true},        {FG_LINEPERIODE, inf, true},
      {FG_LINEEXPOSURE, nan, true},       {FG_LINEEXPOSURE, -inf, true},
      {FG_LINETRIGGERDEBOUNCING, nan, true}, {FG_LINETRIGGERDEBOUNCING, inf, true},
      {FG_LINETRIGGERDELAY, nan, true},   {FG_LINETRIGGERDELAY, inf, true},
      {FG_IMGTRIGGERDEBOUNCING, nan, true}, {FG_IMGTRIGGERDEBOUNCING, inf, true},
  };
  // One board serves all rows because none of them may change anything. If a refused value did get
  // stored, the limits that later rows rely on could move as well.
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const Bad& c : cases) {
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("id " + std::to_string(c.id) + " value " + std::to_string(c.value) + " port " +
                   std::to_string(port));
      // Read before the log is cleared, so that the emptiness check below covers the set alone.
      const double before = get(cell, c.id, port, c.isDouble);
      boardsim::clearLog();
      EXPECT_EQ(-6000, set(cell, c.id, c.value, port, c.isDouble));
      EXPECT_TRUE(boardsim::log(Op::DesignSet).empty());
      // Compared exactly, as the stored value must be the same one. This also catches a stored
      // NaN, which is unequal to itself and to the earlier value.
      EXPECT_EQ(before, get(cell, c.id, port, c.isDouble));
    }
  }
  // These values are within the range but not a multiple of four, which gives a code of its own:
  // 1026 leaves 2 and is refused, while 1028 is accepted in the triple tap test.
  EXPECT_EQ(-7080, setInt(cell, FG_WIDTH, 1026, 0));
  EXPECT_EQ(-7080, setInt(cell, FG_XOFFSET, 6, 1));
}

// The exposure limit is the smaller of the line period and 2097.136 while the grabber generates
// the lines, and 2097.136 alone with an external trigger. The steps build on each other, so their
// order matters.
TEST_F(SequoiaTest, TheExposureFollowsTheModeAndThePeriod) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // Reads the maximum from the parameter's description, which has to follow the mode and the
  // period just as the check inside the setter does.
  auto maxOf = [&](int port) { return node(cell, FG_LINEEXPOSURE, port)->data.dbl.max; };
  for (int port = 0; port < 2; ++port) {
    // Grabber controlled: the period bounds the exposure.
    EXPECT_DOUBLE_EQ(200.0, maxOf(port));
    // The limit is inclusive: an exposure equal to the period of 200 is accepted, and 200.016 is
    // not.
    EXPECT_EQ(0, setDouble(cell, FG_LINEEXPOSURE, 200.0, port));
    EXPECT_EQ(-6000, setDouble(cell, FG_LINEEXPOSURE, 200.016, port));
    // Leaves an exposure that the next, shorter period of 100 will undercut.
    EXPECT_EQ(0, setDouble(cell, FG_LINEEXPOSURE, 150.0, port));
    // A shorter period is taken; the stored exposure stays, the maximum follows.
    EXPECT_EQ(0, setDouble(cell, FG_LINEPERIODE, 100.0, port));
    // Shortening the period does not clamp the exposure, so the stored 150 now lies above its own
    // maximum of 100.
    EXPECT_DOUBLE_EQ(150.0, get(cell, FG_LINEEXPOSURE, port, true));
    EXPECT_DOUBLE_EQ(100.0, maxOf(port));
    // Even the value already stored is refused now, because a set is checked against the current
    // maximum and not against what was there before.
    EXPECT_EQ(-6000, setDouble(cell, FG_LINEEXPOSURE, 150.0, port));
    EXPECT_EQ(0, setDouble(cell, FG_LINEPERIODE, 4194.288, port));
    // With the longest period, 4194.288, the period no longer decides: the smaller of 4194.288 and
    // 2097.136 is 2097.136.
    EXPECT_DOUBLE_EQ(2097.136, maxOf(port));
    // External triggers: the longest exposure whatever the period.
    EXPECT_EQ(0, setDouble(cell, FG_LINEPERIODE, 200.0, port));
    // The period goes back to 200 before this switch, while it is still described as writable. The
    // maximum then has to rise from 200 to 2097.136 through the mode change alone.
    EXPECT_EQ(0, setInt(cell, FG_LINETRIGGERMODE, 2, port));
    EXPECT_DOUBLE_EQ(2097.136, maxOf(port));
    EXPECT_EQ(0, setDouble(cell, FG_LINEEXPOSURE, 2097.136, port));
    EXPECT_EQ(-6000, setDouble(cell, FG_LINEEXPOSURE, 2097.137, port));
  }
}

// Access flags are 7 for a writable parameter and 1 for a read-only one. Each group switches a
// mode on one port and checks that the other port keeps its flags.
TEST_F(SequoiaTest, ModesSwitchTheDescribedAccessOfTheirPortOnly) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(7, access(cell, FG_LINEPERIODE, 0));
  EXPECT_EQ(1, access(cell, FG_LINETRIGGERINSRC, 0));
  ASSERT_EQ(0, setInt(cell, FG_LINETRIGGERMODE, 2, 0));
  EXPECT_EQ(1, access(cell, FG_LINEPERIODE, 0));
  EXPECT_EQ(7, access(cell, FG_LINETRIGGERINSRC, 0));
  EXPECT_EQ(7, access(cell, FG_LINETRIGGERINPOLARITY, 0));
  // Port 1 is still in its initial mode, so its period stays writable and its trigger input
  // read-only.
  EXPECT_EQ(7, access(cell, FG_LINEPERIODE, 1));
  EXPECT_EQ(1, access(cell, FG_LINETRIGGERINSRC, 1));

  // These four open and close together with the image trigger mode; the height for the
  // multi-buffer trigger has a condition of its own and is checked separately.
  const int inputs[] = {FG_IMGTRIGGERINSRC, FG_IMGTRIGGERINPOLARITY, FG_IMGTRIGGERGATEDELAY,
                        FG_IMGTRIGGERDEBOUNCING};
  for (int id : inputs) EXPECT_EQ(1, access(cell, id, 1)) << id;
  ASSERT_EQ(0, setInt(cell, FG_IMGTRIGGERMODE, 8, 1));
  for (int id : inputs) EXPECT_EQ(7, access(cell, id, 1)) << id;
  EXPECT_EQ(7, access(cell, FG_IMGTRIGGER_ASYNC_HEIGHT, 1));
  EXPECT_EQ(1, access(cell, FG_IMGTRIGGER_ASYNC_HEIGHT, 0));
  // Mode 2 still uses the trigger input but not the multi-buffer height, so the height has to
  // close again when mode 8 is left.
  ASSERT_EQ(0, setInt(cell, FG_IMGTRIGGERMODE, 2, 1));
  EXPECT_EQ(1, access(cell, FG_IMGTRIGGER_ASYNC_HEIGHT, 1));

  // These are writable only while the lookup table is enabled and is not of the custom type, so
  // both conditions are switched in turn below.
  const int processing[] = {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET,
                            FG_PROCESSING_INVERT};
  for (int id : processing) EXPECT_EQ(1, access(cell, id, 0)) << id;
  ASSERT_EQ(0, setInt(cell, FG_LUT_ENABLE, 1, 0));
  for (int id : processing) EXPECT_EQ(7, access(cell, id, 0)) << id;
  for (int id : processing) EXPECT_EQ(1, access(cell, id, 1)) << id;
  // The table stays enabled here. Type 0 alone closes the four processing values and opens the
  // file name in their place.
  ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, 0));  // no custom file: nothing loaded
  for (int id : processing) EXPECT_EQ(1, access(cell, id, 0)) << id;
  EXPECT_EQ(7, access(cell, FG_LUT_CUSTOM_FILE, 0));
}

// Every mode of the two mode tables in turn, each one switching away from the
// access the mode before left: the line trigger modes driven by the line
// generator make the period writable and the line trigger input read-only and
// bound the exposure by the period; the external ones the other way round.
// Every image trigger mode but free run opens the image trigger input; only
// the multi-buffer trigger opens its height.
TEST_F(SequoiaTest, EachModeSetsTheDescribedAccessOfItsPort) {
  constexpr int kRO = 1, kRW = 7;
  struct Access {
    int id;
    int flags;
  };
  // One step of the sequence: the mode to set, the flags expected right after it and, for line
  // trigger modes, the exposure limit.
  struct ModeCase {
    int id;
    int32_t value;
    std::vector<Access> access;
    double exposureMax;  // 0: not looked at
  };
  // The internal limit of 200.0 is the period of a fresh board. It holds because no step of this
  // test sets the period; one that did would need other numbers here.
  auto line = [](int32_t mode, bool internal) {
    return ModeCase{FG_LINETRIGGERMODE, mode,
                    {{FG_LINEPERIODE, internal ? kRW : kRO},
                     {FG_LINETRIGGERINSRC, internal ? kRO : kRW},
                     {FG_LINETRIGGERINPOLARITY, internal ? kRO : kRW}},
                    internal ? 200.0 : 2097.136};
  };
  // The flags are passed in separately because the inputs and the height do not move together: in
  // modes 2, 5 and 6 the inputs are writable and the height is read-only.
  auto image = [](int32_t mode, int inputs, int asyncHeight) {
    return ModeCase{FG_IMGTRIGGERMODE, mode,
                    {{FG_IMGTRIGGERINSRC, inputs},
                     {FG_IMGTRIGGERINPOLARITY, inputs},
                     {FG_IMGTRIGGERGATEDELAY, inputs},
                     {FG_IMGTRIGGERDEBOUNCING, inputs},
                     {FG_IMGTRIGGER_ASYNC_HEIGHT, asyncHeight}},
                    0.0};
  };
  // The order is part of the test. The line trigger modes alternate between external and internal,
  // and neighbouring image trigger modes differ, so a flag that a mode forgets to set shows up as
  // the one left by the step before.
  const ModeCase cases[] = {
      line(2, false), line(1, true),   line(5, false), line(6, true),  line(2, false),
      image(2, kRW, kRO), image(0, kRO, kRO), image(5, kRW, kRO), image(8, kRW, kRW),
      image(6, kRW, kRO), image(0, kRO, kRO), image(6, kRW, kRO), image(8, kRW, kRW),
      image(5, kRW, kRO), image(8, kRW, kRW), image(2, kRW, kRO), image(0, kRO, kRO),
  };
  for (int port = 0; port < 2; ++port) {
    // Opened once per port and kept for the whole sequence; a new board for each step would hide
    // flags left over from the previous mode.
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (const ModeCase& c : cases) {
      SCOPED_TRACE("id " + std::to_string(c.id) + " mode " + std::to_string(c.value) + " port " +
                   std::to_string(port));
      ASSERT_EQ(0, setInt(cell, c.id, c.value, port));
      for (const Access& a : c.access) EXPECT_EQ(a.flags, access(cell, a.id, port)) << a.id;
      // Image trigger steps carry 0 and skip this check. A real limit is never 0 here, so the
      // value is free to mean that.
      if (c.exposureMax != 0.0) {
        EXPECT_DOUBLE_EQ(c.exposureMax, node(cell, FG_LINEEXPOSURE, port)->data.dbl.max);
      }
    }
    x().Fg_FreeGrabber(cell);
  }
}

// A failed design write keeps the old value, and the described access of the
// old mode.
TEST_F(SequoiaTest, AFailedWriteKeepsTheOldValueAndAccess) {
  // One set with one of its design writes made to fail. A row tells something only if its value
  // differs from the one a fresh board has, since otherwise keeping the old value could not be
  // told from storing the new one.
  struct Fault {
    int id;
    double value;
    bool isDouble;
    std::string rest;
    int accessId;  // a node whose access the set would switch (0: none)
  };
  // The failing write need not be the first. Mode 8 fails at ImageHeight, the last of its five
  // writes, so neither the value nor the access may be switched until all of them have succeeded.
  // FG_HEIGHT fails at the third of four, FG_XOFFSET at the last of four.
  const Fault cases[] = {
      {FG_LINETRIGGERMODE, 2, false, "Trigger_LineTriggerMode", FG_LINEPERIODE},
      {FG_IMGTRIGGERMODE, 2, false, "Trigger_ImgTriggerMode", FG_IMGTRIGGERINSRC},
      {FG_IMGTRIGGERMODE, 8, false, "ImageHeight_ImageHeight", FG_IMGTRIGGER_ASYNC_HEIGHT},
      {FG_LUT_ENABLE, 1, false, "LookupTable_EnableLUT_Value", FG_PROCESSING_GAIN},
      {FG_LINEPERIODE, 100.0, true, "Trigger_ExsyncPeriod", 0},
      {FG_LINEEXPOSURE, 100.0, true, "Trigger_ExsyncExposure", 0},
      {FG_EXSYNCPOLARITY, 0, false, "Trigger_ExsyncPolarity", 0},
      {FG_SHAFTENCODERON, 1, false, "Trigger_EncoderABMode", 0},
      {FG_LINETRIGGERDEBOUNCING, 1.0, true, "Trigger_LineTrgDebouncingTime", 0},
      {FG_IMGTRIGGERINSRC, 3, false, "Trigger_ImgTrgInSource", 0},
      {FG_STROBEPULSEDELAY, 9, false, "Trigger_FlashDelay", 0},
      {FG_CCSEL1, 0, false, "Trigger_CC2output", 0},
      {FG_DIGIO_OUTPUT, 1, false, "Device1_Process2_Trigger_SetOut3_Mode", 0},
      {FG_HEIGHT, 512, false, "Trigger_YLength", 0},
      {FG_XOFFSET, 8, false, "Buffer_0_DRAM_A_0_XOffset", 0},
      {FG_SENSORREADOUT, 3, false, "Buffer_0_DRAM_A_0_SensorCorrection", 0},
      {FG_FORMAT, 1, false, "OutputFormat_FG_FORMAT_SelectSource", 0},
  };
  for (int port = 0; port < 2; ++port) {
    for (const Fault& c : cases) {
      SCOPED_TRACE(c.rest + " port " + std::to_string(port));
      // A new board per row is needed because the set succeeds at the end of each one. Line
      // trigger mode 2 kept from the first row, for instance, would leave the period read-only for
      // the row that sets it.
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      const double before = get(cell, c.id, port, c.isDouble);
      const int accessBefore = c.accessId != 0 ? access(cell, c.accessId, port) : 0;
      // Only the path of this temporary matters; its value of 0 is not used.
      boardsim::failPath(pathOf(Write{c.rest, 0}, port), -77, 1, boardsim::Access::Write);
      // The code of the failed design write comes back to the caller unchanged and is not turned
      // into a range error.
      EXPECT_EQ(-77, set(cell, c.id, c.value, port, c.isDouble));
      EXPECT_EQ(before, get(cell, c.id, port, c.isDouble));
      if (c.accessId != 0) {
        EXPECT_EQ(accessBefore, access(cell, c.accessId, port));
      }
      boardsim::clearFailures();
      // The same set works once the fault is gone, so the failure has left no state behind that
      // blocks a retry.
      EXPECT_EQ(0, set(cell, c.id, c.value, port, c.isDouble));
      x().Fg_FreeGrabber(cell);
    }
  }
}

// With an ordinary camera the horizontal offset is applied when reading from memory; with the
// triple tap camera, type 120, it moves to the region stage before the memory. The memory line
// length changes its unit along with it, and switching back has to undo both.
TEST_F(SequoiaTest, TheTripleTapCameraMovesTheOffsetAndShortensTheMemoryLine) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    // A non-zero offset is needed to see it move: the 8 appears in one of the two offset registers
    // while the other gets 0.
    ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 8, port));
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, 120, port));
    EXPECT_EQ(1u, lastWrite(pn(port, "TripleTapExtraction_EnableTripleTap_SelectSource"), port).integer);
    EXPECT_EQ(8u, lastWrite(pn(port, "ROI_X_Offset"), port).integer);
    EXPECT_EQ(0u, lastWrite(pn(port, "Buffer_0_DRAM_A_0_XOffset"), port).integer);
    // s is offset plus width, 8 + 1024 = 1032, and the memory line is two thirds of it: 1032 * 2 /
    // 3 = 688.
    EXPECT_EQ(688u, lastWrite(pn(port, "Buffer_0_DRAM_A_0_XLength"), port).integer);  // s = 1032
    EXPECT_EQ(7u, lastWrite(pn(port, "Camera_Format"), port).integer);
    ASSERT_EQ(0, setInt(cell, FG_WIDTH, 1028, port));
    // Setting the width recomputes the length by the same rule, with s = 8 + 1028. Two thirds of
    // 1036 is about 690.7, which is rounded up to 692.
    EXPECT_EQ(692u, lastWrite(pn(port, "Buffer_0_DRAM_A_0_XLength"), port).integer);  // s = 1036
    // Back to an ordinary camera, the length is the plain width of 1028 again, without the offset.
    ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, 112, port));
    EXPECT_EQ(0u, lastWrite(pn(port, "ROI_X_Offset"), port).integer);
    EXPECT_EQ(8u, lastWrite(pn(port, "Buffer_0_DRAM_A_0_XOffset"), port).integer);
    EXPECT_EQ(1028u, lastWrite(pn(port, "Buffer_0_DRAM_A_0_XLength"), port).integer);
  }
  // The limits follow the other axis.
  ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 100, 0));
  // Offset and width share 32768 pixels, so port 0 has 32768 - 100 = 32668 left. Port 1 still has
  // the offset of 8 from the loop above, which gives 32760.
  EXPECT_EQ(32668u, node(cell, FG_WIDTH, 0)->data.u32.max);
  EXPECT_EQ(32760u, node(cell, FG_WIDTH, 1)->data.u32.max);
  ASSERT_EQ(0, setInt(cell, FG_HEIGHT, 8, 0));
  // Offset and height share 65535 lines: 65535 - 8 = 65527.
  EXPECT_EQ(65527u, node(cell, FG_YOFFSET, 0)->data.u32.max);
}

// The outputs exist once for the board, so the last write wins in the design, whereas each port
// keeps the value it was given. The value is a bit mask: 2 is binary 10, which writes 0 to SetOut3
// and 1 to SetOut7.
TEST_F(SequoiaTest, BothPortsDriveTheSharedDigitalOutputs) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_DIGIO_OUTPUT, 1, 0));
  ASSERT_EQ(0, setInt(cell, FG_DIGIO_OUTPUT, 2, 1));
  EXPECT_EQ(0u, boardsim::lastValue("Device1_Process2_Trigger_SetOut3_Mode")->integer);
  EXPECT_EQ(1u, boardsim::lastValue("Device1_Process2_Trigger_SetOut7_Mode")->integer);
  int32_t v = 0;
  // Port 0 still reads its own 1 although port 1 has since changed the outputs, so this getter
  // does not report their present state.
  ASSERT_EQ(0, getInt(cell, FG_DIGIO_OUTPUT, &v, 0));
  EXPECT_EQ(1, v);
  boardsim::scriptValue("Device1_Process2_Trigger_InputStatus_Status", boardsim::Value::u(0x5A));
  // The input status is read from the design at the time of the call, and port 1 sees the same
  // shared path.
  ASSERT_EQ(0, getInt(cell, FG_DIGIO_INPUT, &v, 1));
  EXPECT_EQ(0x5A, v);
  EXPECT_EQ(-12, setInt(cell, FG_DIGIO_INPUT, 1, 0));
}

// The digital input status is saved for the reader of the file and never
// read back: a file without it loads all its other values.
TEST_F(SequoiaTest, AFileWithoutTheDigitalInputStatusStillLoads) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // A status other than zero; 0x5A is 90 in decimal.
  boardsim::scriptValue("Device1_Process2_Trigger_InputStatus_Status", boardsim::Value::u(0x5A));
  frametest::TempDir dir;
  const std::string path = dir.file("status.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  std::string text = frametest::readFile(path);
  bool found = false;
  for (int port = 0; port < 2; ++port) {
    // The returned text is dropped on purpose: this call is made to learn whether the key is
    // present, and the file content stays as saved.
    editConfigKey(text, port, "FG_DIGIO_INPUT", "90", &found);
    EXPECT_TRUE(found) << port;  // saved from the design's status in each section
  }
  text = dropConfigKey(text, "FG_DIGIO_INPUT");
  // Two changed values, one in each port's section, show how far loading gets. Without them a load
  // that stopped at the missing key could pass unnoticed, as the file would otherwise hold what
  // the board already has.
  text = editConfigKey(text, 0, "FG_LINE_DOWNSCALE", "7");
  text = editConfigKey(text, 1, "FG_DIGIO_OUTPUT", "2", &found);
  ASSERT_TRUE(found);
  frametest::writeFile(path, text);

  // Cleared after the save, so the check for writes to the input status covers the load alone.
  boardsim::clearLog();
  ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_LINE_DOWNSCALE, &v, 0));
  EXPECT_EQ(7, v);
  ASSERT_EQ(0, getInt(cell, FG_DIGIO_OUTPUT, &v, 1));
  EXPECT_EQ(2, v);  // the last key the section is read for
  // The loaded value has to reach the design too, not just the stored parameter: 2 sets SetOut7 to
  // 1.
  EXPECT_EQ(1u, boardsim::lastValue("Device1_Process2_Trigger_SetOut7_Mode")->integer);
  // Nothing tries to write the input status.
  EXPECT_TRUE(designSets("Device1_Process2_Trigger_InputStatus_Status").empty());
}

}  // namespace
}  // namespace sequoiatest
