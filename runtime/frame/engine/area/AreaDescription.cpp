// The description tree blocks the area applets share.
//
// A fixed limit that a setter checks comes from the constant the setter uses.
// Steps written as the exact double 2^-52.  Units: "\xB5s" is the micro sign
// (one byte 0xB5) followed by "s".
#include "frame/engine/area/AreaTables.h"

#include <cmath>
#include <string>

#include "frame/engine/NamePool.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/WhiteBalanceOrder.h"
#include "params/Bayer.h"
#include "params/Camera.h"
#include "params/Generator.h"
#include "params/Lut.h"
#include "params/ParameterIds.h"
#include "params/Region.h"
#include "params/Trigger.h"
#include "profile/AppletProfile.h"

namespace qx {
namespace area {

namespace {

// One LUT table per colour, or the one gray table, as wide and as deep as the
// profile says.
constexpr DescLimit kLutSize = profileLimit(LimitSource::LutEntries);
// Besides bounding the LUT values, this limit is the top of the dead-pixel threshold in
// shadingDescription, so a change to it affects both.
constexpr DescLimit kLutMax = profileLimit(LimitSource::LutMaxValue);

}  // namespace

// The tree is a flat list: the first argument of each row is its depth, and a node belongs to the
// nearest shallower category above it. FG_USEDVAL has to stay the last row before "ROI", since
// tapSortingAreaDescription inserts its category right after it. The region limits come from the
// profile because they differ between applets. The vertical offset stops one below the maximum
// height, so a maximum of 1024 lines would give 1023.
std::vector<DescriptionRow> cameraPortDescription(const AppletProfile& profile) {
  return {
      categoryRow(0, "Camera Link"),
      enumRow(1, "Input Format", QX_NODE(FG_CAMERA_LINK_CAMTYPE), profile.camTypes.table, kReadWrite, 1, ""),
      enumRow(1, "Use DVAL", QX_NODE(FG_USEDVAL), yesNoTable, kReadWrite, 1, ""),
      categoryRow(0, "ROI"),
      integerRow(1, "Width", QX_NODE(FG_WIDTH), profileLimit(LimitSource::MinWidth), profileLimit(LimitSource::MaxWidth), profileLimit(LimitSource::WidthStep), kReadWriteUnflagged, 2, "pixel"),
      integerRow(1, "Height", QX_NODE(FG_HEIGHT), profileLimit(LimitSource::MinHeight), profileLimit(LimitSource::MaxHeight), profileLimit(LimitSource::HeightStep), kReadWriteUnflagged, 2, "pixel"),
      integerRow(1, "XOffset", QX_NODE(FG_XOFFSET), fixedLimit(0), profileLimit(LimitSource::MaxWidthLessMinWidth), profileLimit(LimitSource::XOffsetStep), kReadWriteUnflagged, 2, "pixel"),
      integerRow(1, "YOffset", QX_NODE(FG_YOFFSET), fixedLimit(0), profileLimit(LimitSource::MaxHeight, -1), profileLimit(LimitSource::YOffsetStep), kReadWriteUnflagged, 2, "pixel"),
  };
}

// Builds the whole trigger branch in three parts: a fixed list up to the digital output
// statistics, one row for each output line of the layout, and the closing rows. The order matters
// because depth alone ties a node to its category. A phase is limited to the largest divider less
// one, which is only the outer bound: the phase must also fit the divider in force, so a divider
// of 4 leaves phases 0 to 3. The 0.016 µs step of the pulse times is the period of 62.5 MHz, the
// upper limit shown for the input frequencies.
std::vector<DescriptionRow> areaTriggerDescription(const AppletProfile& profile) {
  const AreaLayout layout = areaLayoutOf(profile);
  std::vector<DescriptionRow> rows = {
      categoryRow(0, "Trigger"),
      categoryRow(1, "Legacy"),
      enumRow(2, "FG_TRIGGERMODE", QX_NODE(FG_TRIGGERMODE), triggerModeTable, kReadWrite, 1, ""),
      enumRow(2, "FG_EXSYNCON", QX_NODE(FG_EXSYNCON), onOffTable, kReadWrite, 1, ""),
      enumRow(2, "FG_FLASHON", QX_NODE(FG_FLASHON), onOffTable, kReadWrite, 1, ""),
      integerRow(2, "FG_EXPOSURE", QX_NODE(FG_EXPOSURE), kExposureMin, kExposureMax, kExposureStep, kReadWrite, 1, ""),
      doubleRow(2, "FG_EXSYNCDELAY", QX_NODE(FG_EXSYNCDELAY), 0, kLegacyDelayMax, 10, kReadWrite, 2, "\xB5s"),
      enumRow(2, "FG_EXSYNCPOLARITY", QX_NODE(FG_EXSYNCPOLARITY), lowHighTable, kReadWrite, 1, ""),
      doubleRow(2, "FG_STROBEPULSEDELAY", QX_NODE(FG_STROBEPULSEDELAY), 0, kLegacyDelayMax, 10, kReadWrite, 2, "\xB5s"),
      enumRow(2, "FG_FLASH_POLARITY", QX_NODE(FG_FLASH_POLARITY), lowHighTable, kReadWrite, 1, ""),
      doubleRow(2, "FG_PRESCALER", QX_NODE(FG_PRESCALER), kPrescalerMin, kPrescalerMax, 0.016, kReadWrite, 1, "\xB5s"),
      enumRow(2, "FG_CCSEL0", QX_NODE(FG_CCSEL0), ccSelTable, kReadWrite, 1, ""),
      enumRow(2, "FG_CCSEL1", QX_NODE(FG_CCSEL1), ccSelTable, kReadWrite, 1, ""),
      enumRow(2, "FG_CCSEL2", QX_NODE(FG_CCSEL2), ccSelTable, kReadWrite, 1, ""),
      enumRow(2, "FG_CCSEL3", QX_NODE(FG_CCSEL3), ccSelTable, kReadWrite, 1, ""),
      integerRow(2, "FG_DIGIO_OUTPUT", QX_NODE(FG_DIGIO_OUTPUT), 0, kDigIoOutputMax, 1, kReadWrite, 1, ""),
      categoryRow(1, "Trigger Input"),
      categoryRow(2, "External"),
      doubleRow(3, "Input Debounce", QX_NODE(FG_TRIGGERIN_DEBOUNCE), kDebounceMin, kDebounceMax, 0.048, kReadWrite, 1, "\xB5s"),
      integerRow(3, "Digital Input", QX_NODE(FG_DIGIO_INPUT), 0, 255, 1, kReadOnly, 1, ""),
      enumRow(3, "Source", QX_NODE(FG_TRIGGERIN_SRC), triggerInSrcTable, kReadWrite, 1, ""),
      enumRow(3, "Polarity", QX_NODE(FG_TRIGGERIN_POLARITY), activeLevelTable, kReadWrite, 1, ""),
      integerRow(3, "Input Downscale", QX_NODE(FG_TRIGGERIN_DOWNSCALE), 1, kTriggerInDownscaleMax, 1, kReadWrite, 2, ""),
      integerRow(3, "Downscale Phase", QX_NODE(FG_TRIGGERIN_DOWNSCALE_PHASE), 0, kTriggerInDownscaleMax - 1, 1, kReadWrite, 2, ""),
      enumRow(3, "Bypass Source", QX_NODE(FG_TRIGGERIN_BYPASS_SRC), triggerInSrcTable, kReadWrite, 1, ""),
      categoryRow(2, "Software Trigger"),
      integerRow(3, "Send Pulses", QX_NODE(FG_SENDSOFTWARETRIGGER), 1, 1, 1, kReadWrite, 2, "pulses"),
      enumRow(3, "Software Trigger Busy", QX_NODE(FG_SOFTWARETRIGGER_IS_BUSY), busyTable, kReadOnly, 1, ""),
      integerRow(3, "Software Trigger Queue Filllevel", QX_NODE(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL), 0, kTriggerQueueDepth, 1, kReadOnly, 2, "pulses"),
      categoryRow(2, "Statistics"),
      integerRow(3, "Input Pulses", QX_NODE(FG_TRIGGERIN_STATS_PULSECOUNT), 0, 65535, 1, kReadOnly, 1, "pulses"),
      enumRow(3, "Clear Pulse Count", QX_NODE(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR), applyTable, kReadWrite, 1, ""),
      doubleRow(3, "Current Frequency", QX_NODE(FG_TRIGGERIN_STATS_FREQUENCY), 0, 62500000, 2.220446049250313e-16, kReadOnly, 1, "Hz"),
      doubleRow(3, "Minimum Frequency", QX_NODE(FG_TRIGGERIN_STATS_MINFREQUENCY), 0, 62500000, 2.220446049250313e-16, kReadOnly, 1, "Hz"),
      doubleRow(3, "Maximum Frequency", QX_NODE(FG_TRIGGERIN_STATS_MAXFREQUENCY), 0, 62500000, 2.220446049250313e-16, kReadOnly, 1, "Hz"),
      enumRow(3, "Clear MinMax Frequency", QX_NODE(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR), applyTable, kReadWrite, 1, ""),
      categoryRow(1, "Sequencer"),
      integerRow(2, "Upscale Trigger Pulses", QX_NODE(FG_TRIGGER_MULTIPLY_PULSES), 1, kMultiplyPulsesMax, 1, kReadWrite, 1, ""),
      categoryRow(1, "Queue"),
      enumRow(2, "Queue Mode", QX_NODE(FG_TRIGGERQUEUE_MODE), onOffTable, kReadWrite, 1, ""),
      integerRow(2, "Filllevel", QX_NODE(FG_TRIGGERQUEUE_FILLLEVEL), 0, kTriggerQueueDepth, 1, kReadOnly, 1, "pulses"),
      integerRow(2, "Queue Fill Level Event On Threshold", QX_NODE(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD), kFillLevelThresholdMin, kFillLevelThresholdMax, 1, kReadWrite, 1, "pulses"),
      integerRow(2, "Queue Fill Level Event Off Threshold", QX_NODE(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD), kFillLevelThresholdMin, kFillLevelThresholdMax, 1, kReadWrite, 1, "pulses"),
      categoryRow(1, "Pulse Form Generator 0"),
      integerRow(2, "Downscale", QX_NODE(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE), 1, kPulseFormDownscaleMax, 1, kReadWrite, 2, ""),
      integerRow(2, "Phase", QX_NODE(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE), 0, kPulseFormDownscaleMax - 1, 1, kReadWrite, 2, ""),
      doubleRow(2, "Delay", QX_NODE(FG_TRIGGER_PULSEFORMGEN0_DELAY), 0, kPulseFormDelayMax, 0.016, kReadWrite, 1, "\xB5s"),
      doubleRow(2, "Signal Width", QX_NODE(FG_TRIGGER_PULSEFORMGEN0_WIDTH), kPulseFormWidthMin, kPulseFormWidthMax, 0.016, kReadWrite, 1, "\xB5s"),
      categoryRow(1, "Pulse Form Generator 1"),
      integerRow(2, "Downscale", QX_NODE(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE), 1, kPulseFormDownscaleMax, 1, kReadWrite, 2, ""),
      integerRow(2, "Phase", QX_NODE(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE), 0, kPulseFormDownscaleMax - 1, 1, kReadWrite, 2, ""),
      doubleRow(2, "Delay", QX_NODE(FG_TRIGGER_PULSEFORMGEN1_DELAY), 0, kPulseFormDelayMax, 0.016, kReadWrite, 1, "\xB5s"),
      doubleRow(2, "Signal Width", QX_NODE(FG_TRIGGER_PULSEFORMGEN1_WIDTH), kPulseFormWidthMin, kPulseFormWidthMax, 0.016, kReadWrite, 1, "\xB5s"),
      categoryRow(1, "Pulse Form Generator 2"),
      integerRow(2, "Downscale", QX_NODE(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE), 1, kPulseFormDownscaleMax, 1, kReadWrite, 2, ""),
      integerRow(2, "Phase", QX_NODE(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE), 0, kPulseFormDownscaleMax - 1, 1, kReadWrite, 2, ""),
      doubleRow(2, "Delay", QX_NODE(FG_TRIGGER_PULSEFORMGEN2_DELAY), 0, kPulseFormDelayMax, 0.016, kReadWrite, 1, "\xB5s"),
      doubleRow(2, "Signal Width", QX_NODE(FG_TRIGGER_PULSEFORMGEN2_WIDTH), kPulseFormWidthMin, kPulseFormWidthMax, 0.016, kReadWrite, 1, "\xB5s"),
      categoryRow(1, "Pulse Form Generator 3"),
      integerRow(2, "Downscale", QX_NODE(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE), 1, kPulseFormDownscaleMax, 1, kReadWrite, 2, ""),
      integerRow(2, "Phase", QX_NODE(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE), 0, kPulseFormDownscaleMax - 1, 1, kReadWrite, 2, ""),
      doubleRow(2, "Delay", QX_NODE(FG_TRIGGER_PULSEFORMGEN3_DELAY), 0, kPulseFormDelayMax, 0.016, kReadWrite, 1, "\xB5s"),
      doubleRow(2, "Signal Width", QX_NODE(FG_TRIGGER_PULSEFORMGEN3_WIDTH), kPulseFormWidthMin, kPulseFormWidthMax, 0.016, kReadWrite, 1, "\xB5s"),
      categoryRow(1, "CC Signal Mapping"),
      enumRow(2, "CC0", QX_NODE(FG_TRIGGERCC_SELECT0), triggerCcSelectTable, kReadWrite, 1, ""),
      enumRow(2, "CC1", QX_NODE(FG_TRIGGERCC_SELECT1), triggerCcSelectTable, kReadWrite, 1, ""),
      enumRow(2, "CC2", QX_NODE(FG_TRIGGERCC_SELECT2), triggerCcSelectTable, kReadWrite, 1, ""),
      enumRow(2, "CC3", QX_NODE(FG_TRIGGERCC_SELECT3), triggerCcSelectTable, kReadWrite, 1, ""),
      categoryRow(1, "Digital Output"),
      categoryRow(2, "Statistics"),
      enumRow(3, "Trigger Exceeded Period Limits", QX_NODE(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS), yesNoTable, kReadOnly, 1, ""),
      enumRow(3, "Clear Exceeded Period Limits Register", QX_NODE(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR), applyTable, kReadWrite, 1, ""),
      enumRow(3, "Source", QX_NODE(FG_TRIGGEROUT_STATS_SOURCE), pulseGenTable, kReadWrite, 1, ""),
      integerRow(3, "Pulse Count", QX_NODE(FG_TRIGGEROUT_STATS_PULSECOUNT), 0, 65535, 1, kReadOnly, 1, "pulses"),
      enumRow(3, "Clear pulse counter", QX_NODE(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR), applyTable, kReadWrite, 1, ""),
      enumRow(3, "Missing Camera Frame Response", QX_NODE(FG_MISSING_CAMERA_FRAME_RESPONSE), yesNoTable, kReadOnly, 1, ""),
      enumRow(3, "Clear Frame Response Register", QX_NODE(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR), applyTable, kReadWrite, 1, ""),
  };
  // Taken before the first output row is added, this is the base from which the loop numbers the
  // lines. Rows inserted into the fixed list above therefore do not disturb the output labels.
  const int firstOutput = static_cast<int>(rows.size());
  // The lines come from the same triggerOutputParameters list that the defaults and the
  // configuration keys walk, so an output added to the layout shows up in all three without an
  // edit here.
  for (const ParameterDef& output : triggerOutputParameters(layout)) {
    const int line = static_cast<int>(rows.size()) - firstOutput;
    // The label is put together at run time, and the concatenated std::string is a temporary that
    // ends with this statement, so the name goes through internName instead of being passed as a
    // pointer into that string. At depth 2 the outputs sit directly under "Digital Output", beside
    // its "Statistics" category. The node name and id are taken from the parameter row because
    // QX_NODE needs an identifier fixed at compile time.
    rows.push_back(enumRow(2, internName("Output " + std::to_string(line)), output.name, output.id, triggerOutSelectTable, kReadWrite, 1, ""));
  }
  // After the event select the depth returns to 1, which places the mode, state, rate and legacy
  // switch directly under "Trigger" and not under "Output Event". The area trigger mode is the one
  // row here with two value tables, since port 1 offers its own set of modes.
  rows.insert(rows.end(), {
      categoryRow(1, "Output Event"),
      enumRow(2, "Output Event Select", QX_NODE(FG_TRIGGER_OUTPUT_EVENT_SELECT), pulseGenTable, kReadWrite, 1, ""),
      enumRowPerPort(1, "Area Trigger Mode", QX_NODE(FG_AREATRIGGERMODE), areaTriggerModeTable, port1AreaTriggerModeTable, kReadWrite, 1, ""),
      enumRow(1, "Trigger State", QX_NODE(FG_TRIGGERSTATE), triggerStateTable, kReadWrite, 1, ""),
      doubleRow(1, "Frames/Sec", QX_NODE(FG_TRIGGER_FRAMESPERSECOND), kTriggerRateMin, kTriggerRateMax, 2.220446049250313e-16, kReadWrite, 2, "Hz"),
      enumRow(1, "Trigger Legacy Mode", QX_NODE(FG_TRIGGER_LEGACY_MODE), onOffTable, kReadWrite, 1, ""),
  });
  return rows;
}

// Holds the image selector as well as the buffer state, and takes no profile because its limits
// are the same for every area applet. The selector limits are fixed bounds for each value on its
// own; they do not express how the selected image relates to the period currently set.
std::vector<DescriptionRow> bufferDescription() {
  return {
      categoryRow(0, "Overflow"),
      integerRow(1, "Buffer fill level", QX_NODE(FG_FILLLEVEL), 0, 100, 1, kReadOnly, 1, "%"),
      integerRow(1, "Buffer overflow", QX_NODE(FG_OVERFLOW), 0, 1, 1, kReadOnly, 1, ""),
      categoryRow(0, "Image Selector"),
      integerRow(1, "Image select period", QX_NODE(FG_IMG_SELECT_PERIOD), 1, kMaxImgSelectPeriod, 1, kReadWrite, 1, "image"),
      integerRow(1, "Image select", QX_NODE(FG_IMG_SELECT), 0, kMaxImgSelect, 1, kReadWrite, 1, "image"),
  };
}

// White balance and Bayer are independent blocks, and each brings its own category row, so a
// profile with neither gets an empty list and no empty heading. Here the gains come before the
// Bayer row, whereas the defaults and the configuration keys put the Bayer row first. The order in
// this method is that of the tree, not the order in which values are written.
std::vector<DescriptionRow> whiteBalanceDescription(const AppletProfile& profile) {
  std::vector<DescriptionRow> rows;
  if (profile.hasWhiteBalance) {
    // The three rows are built under fixed names first, so that their order can be decided
    // separately by gainsInStageOrder. They share one range and step, and a gain of 0 is within
    // it.
    const DescriptionRow red = doubleRow(1, "Red Gain", QX_NODE(FG_SCALINGFACTOR_RED), 0, kMaxScalingFactor, kScalingFactorStep, kReadWrite, 1, "");
    const DescriptionRow green = doubleRow(1, "Green Gain", QX_NODE(FG_SCALINGFACTOR_GREEN), 0, kMaxScalingFactor, kScalingFactorStep, kReadWrite, 1, "");
    const DescriptionRow blue = doubleRow(1, "Blue Gain", QX_NODE(FG_SCALINGFACTOR_BLUE), 0, kMaxScalingFactor, kScalingFactorStep, kReadWrite, 1, "");
    // The heading has to be pushed before the gains, because rows at depth 1 attach to the
    // category that precedes them.
    rows.push_back(categoryRow(0, "White Balance"));
    const std::vector<DescriptionRow> gains = gainsInStageOrder(profile, red, green, blue);
    rows.insert(rows.end(), gains.begin(), gains.end());
  }
  // Tested outside the white balance block, so an applet with a Bayer filter but no gains still
  // shows its start pattern.
  if (profile.hasBayer) {
    rows.insert(rows.end(), {
        categoryRow(0, "Bayer Filter"),
        enumRow(1, "Bayer Init Value", QX_NODE(FG_BAYERINIT), bayerInitTable, kReadWriteUnflagged, 1, ""),
    });
  }
  return rows;
}

// The category and its only node carry the same label but differ in depth, 0 for the heading and 1
// for the switch. A profile without the filter gets neither.
std::vector<DescriptionRow> noiseFilterDescription(const AppletProfile& profile) {
  if (!profile.hasNoiseFilter) return {};
  return {
      categoryRow(0, "Noise Filter"),
      enumRow(1, "Noise Filter", QX_NODE(FG_NOISEFILTER), onOffTable, kReadWrite, 1, ""),
  };
}

// Lists the files, mode, normalisation value and apply command at depth 2 under the automatic
// correction, and the on/off switches at depth 1 beside it. The normalisation step follows the
// coefficient format of the profile: with 14 fraction bits it would be 1/16384, about 0.000061.
// Its upper limit, shadingNormalizationMax, is also the value it starts with in
// shadingKeptDefaults, so the two change together in the profile.
std::vector<DescriptionRow> shadingDescription(const AppletProfile& profile) {
  if (!profile.hasShading) return {};
  const bool dead = profile.shadingDeadPixels;
  // One gain coefficient unit: 2^-fraction bits, an exact double.
  const double step = std::ldexp(1.0, -profile.shadingGainFractionBits);
  std::vector<DescriptionRow> rows = {
      categoryRow(0, "Shading Correction"),
      categoryRow(1, "Auto Shading Correction"),
      stringRow(2, "Black Image", QX_NODE(FG_SHADING_BLACK_FILENAME), "*.tif *.tiff", kReadWrite, 1, ""),
      stringRow(2, "Gray Image", QX_NODE(FG_SHADING_GRAY_FILENAME), "*.tif *.tiff", kReadWrite, 1, ""),
      enumRow(2, "Gain Correction Mode ", QX_NODE(FG_SHADING_GAIN_CORRECTION_MODE), gainCorrectionModeTable, kReadWrite, 1, ""),
      doubleRow(2, "Gain Normalization Value", QX_NODE(FG_SHADING_GAIN_NORMALIZATION_VALUE), 0, profile.shadingNormalizationMax, step, kReadWrite, 1, ""),
  };
  // Pushed between the two fixed parts so that the threshold appears with the other settings that
  // the apply command takes up, just above that command. Its upper limit depends on the profile,
  // which is why the plain bounds 0 and 1 are wrapped in fixedLimit to match.
  if (dead) {
    rows.push_back(integerRow(2, "Dead Pixel Interpolation Threshold", QX_NODE(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), fixedLimit(0), kLutMax, fixedLimit(1), kReadWrite, 1, ""));
  }
  // The apply command ends the depth 2 rows. The enables that follow drop to depth 1, which takes
  // them out of "Auto Shading Correction" and puts them directly under "Shading Correction".
  rows.insert(rows.end(), {
      enumRow(2, "Apply Settings ", QX_NODE(FG_SHADING_APPLY_SETTINGS), applyTable, kReadWriteUnflagged, 1, ""),
      enumRow(1, "Offset Enable", QX_NODE(FG_SHADING_OFFSET_ENABLE), onOffTable, kReadWrite, 1, ""),
      enumRow(1, "Gain Enable", QX_NODE(FG_SHADING_GAIN_ENABLE), onOffTable, kReadWrite, 1, ""),
  });
  // This switch belongs with the offset and gain enables, so it needs a second test of the same
  // flag at the end of the list. The threshold and the switch appear together or not at all.
  if (dead) {
    rows.push_back(enumRow(1, "Dead Pixel Interpolation ", QX_NODE(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE), onOffTable, kReadWrite, 1, ""));
  }
  return rows;
}

// Chooses between three shapes of the lookup table branch. The knee layout returns its own
// complete list; the RGB and single-table layouts share a common head and tail and differ only in
// the value arrays between them. A node added to the shared part therefore does not reach the knee
// layout and has to be added there too.
std::vector<DescriptionRow> lutDescription(const AppletProfile& profile) {
  const LutLayout layout = lutLayoutOf(profile);
  // The knee form is kept apart because nearly every row differs: it reports base points where the
  // others report input and output bits, its values are doubles from 0 to 1 where the others hold
  // integers, and its type, values and load file start with a different access.
  if (layout == LutLayout::Knee) {
    // Type, values and load file start read/write without the hand-on bit;
    // the LUT type setter switches type-dependent access afterwards.
    return {
        categoryRow(0, "Lookup Table"),
        categoryRow(1, "Applet Properties"),
        enumRow(2, "LUT Implementation Type", QX_NODE(FG_LUT_IMPLEMENTATION_TYPE), lutImplementationTable, kReadOnly, 1, ""),
        integerRow(2, "KneeLUT Base Points", QX_NODE(FG_LUT_BASEPOINTS), 0, 0, 0, kReadOnly, 1, ""),
        enumRow(1, "Type", QX_NODE(FG_LUT_TYPE), lutTypeTable, kReadWriteUnflagged, 1, ""),
        doubleArrayRow(1, "LUT Values", QX_NODE(FG_LUT_VALUE), profileLimit(LimitSource::KneePoints), fixedLimit(0), fixedLimit(1), fixedLimit(2.220446049250313e-16), kReadWriteUnflagged, 1, ""),
        stringRow(1, "Load File", QX_NODE(FG_LUT_CUSTOM_FILE), "*.lut", kReadWriteUnflagged, 1, ""),
        stringRow(1, "Save File", QX_NODE(FG_LUT_SAVE_FILE), "*.lut", kReadWrite, 1, ""),
    };
  }
  // The bit widths are read-only, and their rows pass 0 for minimum, maximum and step. The usable
  // size and depth of the table are given by kLutSize and kLutMax on the array rows instead.
  std::vector<DescriptionRow> rows = {
      categoryRow(0, "Lookup Table"),
      categoryRow(1, "Applet Properties"),
      enumRow(2, "LUT Implementation Type", QX_NODE(FG_LUT_IMPLEMENTATION_TYPE), lutImplementationTable, kReadOnly, 1, ""),
      integerRow(2, "LUT In Bits", QX_NODE(FG_LUT_IN_BITS), 0, 0, 0, kReadOnly, 1, "bit"),
      integerRow(2, "LUT Out Bits", QX_NODE(FG_LUT_OUT_BITS), 0, 0, 0, kReadOnly, 1, "bit"),
      enumRow(1, "Type", QX_NODE(FG_LUT_TYPE), lutTypeTable, kReadWrite, 1, ""),
  };
  // Each colour has a full table of its own: all three arrays use kLutSize as their length, so the
  // entries are not divided among the colours. The nodes are three separate parameters, and
  // FG_LUT_VALUE does not appear in this layout.
  if (layout == LutLayout::Rgb) {
    rows.insert(rows.end(), {
        integerArrayRow(1, "Red LUT Values", QX_NODE(FG_LUT_VALUE_RED), kLutSize, fixedLimit(0), kLutMax, fixedLimit(1), kReadWrite, 1, ""),
        integerArrayRow(1, "Green LUT Values", QX_NODE(FG_LUT_VALUE_GREEN), kLutSize, fixedLimit(0), kLutMax, fixedLimit(1), kReadWrite, 1, ""),
        integerArrayRow(1, "Blue LUT Values", QX_NODE(FG_LUT_VALUE_BLUE), kLutSize, fixedLimit(0), kLutMax, fixedLimit(1), kReadWrite, 1, ""),
    });
  } else {
    // This branch takes every layout that is neither knee nor RGB, so a new LutLayout value would
    // silently be described as a single table unless it gets a case of its own.
    rows.insert(rows.end(), {
        integerArrayRow(1, "LUT Values", QX_NODE(FG_LUT_VALUE), kLutSize, fixedLimit(0), kLutMax, fixedLimit(1), kReadWrite, 1, ""),
    });
  }
  // Added after the branch so that the file rows close the list for both layouts. Loading and
  // saving share the same file filter.
  rows.insert(rows.end(), {
      stringRow(1, "Load File", QX_NODE(FG_LUT_CUSTOM_FILE), "*.lut", kReadWrite, 1, ""),
      stringRow(1, "Save File", QX_NODE(FG_LUT_SAVE_FILE), "*.lut", kReadWrite, 1, ""),
  });
  return rows;
}

// The block is present for every profile; only the access and the gain limit vary. One access
// value serves all four rows, so they start out open or closed together, and a row that needs
// different access must not use this variable. The step of 2^-52 is the gap between 1.0 and the
// next larger double, so in practice it puts no coarser grid on the values.
std::vector<DescriptionRow> processingDescription(const AppletProfile& profile) {
  // A knee LUT starts with the custom LUT type's read-only nodes.
  const int32_t access = profile.kneeLut ? 3 : 7;
  // Only the gain takes its upper limit from the profile; offset and gamma use the constants that
  // their setters check against.
  const double gainMax = profile.processingGainMax;
  return {
      categoryRow(0, "Processing"),
      doubleRow(1, "Offset", QX_NODE(FG_PROCESSING_OFFSET), kProcessingOffsetMin, kProcessingOffsetMax, 2.220446049250313e-16, access, 1, ""),
      doubleRow(1, "Gain", QX_NODE(FG_PROCESSING_GAIN), 0, gainMax, 2.220446049250313e-16, access, 1, ""),
      doubleRow(1, "Gamma", QX_NODE(FG_PROCESSING_GAMMA), kProcessingGammaMin, kProcessingGammaMax, 2.220446049250313e-16, access, 1, ""),
      enumRow(1, "Invert", QX_NODE(FG_PROCESSING_INVERT), onOffTable, access, 1, ""),
  };
}

// The list of formats comes from the same profile.formats entry that supplies the default format
// in cameraPortDefaults, so an applet's choices and its start value are maintained in one place.
// The pixel depth is read-only here and has no row in the defaults or the configuration keys.
std::vector<DescriptionRow> outputFormatDescription(const AppletProfile& profile) {
  return {
      categoryRow(0, "Output Format"),
      enumRow(1, "Output Format", QX_NODE(FG_FORMAT), profile.formats.table, kReadWriteUnflagged, 1, ""),
      enumRow(1, "Alignment", QX_NODE(FG_BITALIGNMENT), bitAlignmentTable, kReadWrite, 1, ""),
      integerRow(1, "Pixel Depth", QX_NODE(FG_PIXELDEPTH), 0, 128, 1, kReadOnly, 1, "bit"),
  };
}

namespace {

// Describes the image generator and is called only where the profile has one. The rows carry no
// port restriction, unlike the matching configuration keys, which are marked port 0 only. The last
// three nodes are read-only, and neither the defaults nor the configuration list has a row for
// them. The default frequency of 40.0 lies on the grid given here, which starts at 3 and moves in
// steps of 1 MHz.
std::vector<DescriptionRow> generatorDescription() {
  return {
      categoryRow(0, "Camera Simulator"),
      enumRow(1, "Image Source", QX_NODE(FG_GEN_ENABLE), genSourceTable, kReadWrite, 1, ""),
      enumRow(1, "Image Start", QX_NODE(FG_GEN_START), onOffTable, kReadWrite, 1, ""),
      integerRow(1, "Width", QX_NODE(FG_GEN_WIDTH), 0, kGenSizeMax, 1, kReadWrite, 1, "pixel"),
      integerRow(1, "Height", QX_NODE(FG_GEN_HEIGHT), 0, kGenSizeMax, 1, kReadWrite, 1, "pixel"),
      integerRow(1, "Line Gap", QX_NODE(FG_GEN_LINE_GAP), 0, kGenSizeMax, 1, kReadWrite, 1, "pixel"),
      doubleRow(1, "Frequency", QX_NODE(FG_GEN_FREQ), 3, kGenFrequencyMax, 1, kReadWrite, 2, "MHz"),
      integerRow(1, "Accuracy", QX_NODE(FG_GEN_ACCURACY), 1, kGenAccuracyMax, 1, kReadWrite, 2, ""),
      enumRow(1, "Tap 1", QX_NODE(FG_GEN_TAP1), onOffTable, kReadWrite, 1, ""),
      enumRow(1, "Tap 2", QX_NODE(FG_GEN_TAP2), onOffTable, kReadWrite, 1, ""),
      enumRow(1, "Tap 3", QX_NODE(FG_GEN_TAP3), onOffTable, kReadWrite, 1, ""),
      enumRow(1, "Tap 4", QX_NODE(FG_GEN_TAP4), onOffTable, kReadWrite, 1, ""),
      integerRow(1, "Roll", QX_NODE(FG_GEN_ROLL), 0, kGenRollMax, 1, kReadWrite, 1, ""),
      integerRow(1, "Active", QX_NODE(FG_GEN_ACTIVE), 0, 65535, 1, kReadOnly, 1, ""),
      integerRow(1, "Passive", QX_NODE(FG_GEN_PASSIVE), 0, 65535, 1, kReadOnly, 1, ""),
      integerRow(1, "Line Width", QX_NODE(FG_GEN_LINE_WIDTH), 0, 65535, 1, kReadOnly, 1, "pixel"),
  };
}

// These rows are the same for every area applet, so the method takes no profile. Only the timeout
// and the DMA mode can be written, and they are also the only two with rows in the defaults and
// the configuration keys. The others report state or identity.
std::vector<DescriptionRow> miscDescription() {
  return {
      categoryRow(0, "Miscellaneous"),
      integerRow(1, "Timeout", QX_NODE(FG_TIMEOUT), kTimeoutMin, kTimeoutMax, 1, kReadWrite, 1, "seconds"),
      integerRow(1, "Turbo DMA Mode", QX_NODE(FG_TURBO_DMA_MODE), 0, kTurboDmaModeMax, 1, kReadWriteUnflagged, 1, ""),
      integerRow(1, "Applet version", QX_NODE(FG_APPLET_VERSION), 0, 0, 0, kReadOnly, 1, ""),
      integerRow(1, "Applet revision", QX_NODE(FG_APPLET_REVISION), 0, 0, 0, kReadOnly, 1, ""),
      integerRow(1, "Applet Id", QX_NODE(FG_APPLET_ID), 0, 0, 0, kReadOnly, 1, ""),
      stringRow(1, "HAP file", QX_NODE(FG_HAP_FILE), "*.hap", kReadOnly, 1, ""),
      integerRow(1, "DMA Status", QX_NODE(FG_DMASTATUS), 0, 0, 0, kReadOnly, 1, ""),
      integerRow(1, "Camera Status", QX_NODE(FG_CAMSTATUS), 0, 1, 1, kReadOnly, 1, ""),
      integerRow(1, "Camera Status Extended", QX_NODE(FG_CAMSTATUS_EXTENDED), 0, 255, 1, kReadOnly, 1, ""),
  };
}

}  // namespace

// Joins the optional generator block to the block that is always there. Without a generator the
// list starts empty and the result is just the miscellaneous rows, so the caller needs no test of
// its own.
std::vector<DescriptionRow> generatorAndMiscDescription(const AppletProfile& profile) {
  std::vector<DescriptionRow> rows;
  if (profile.hasGenerator) rows = generatorDescription();
  const std::vector<DescriptionRow> misc = miscDescription();
  rows.insert(rows.end(), misc.begin(), misc.end());
  return rows;
}

// Reuses the complete area tree and adds one block to it, so any change to areaDescription reaches
// the tap-sorting applets as well. The position is found by the node name "FG_USEDVAL", a string
// the compiler does not check: if that row is renamed, this call has to be changed with it.
std::vector<DescriptionRow> tapSortingAreaDescription(const AppletProfile& profile) {
  // "Camera Link", then "Tap Geometry" before "ROI"
  return insertAfterName(areaDescription(profile), "FG_USEDVAL", tapSortingDescription(profile));
}

// The order of the calls is the order of the top-level categories in the tree. Blocks whose
// feature the profile lacks return an empty list and leave no gap. This order is separate from
// that of the defaults and the configuration keys, so moving a block here does not alter the
// sequence in which values are written or loaded.
std::vector<DescriptionRow> areaDescription(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      cameraPortDescription(profile),
      areaTriggerDescription(profile),
      bufferDescription(),
      shadingDescription(profile),
      noiseFilterDescription(profile),
      whiteBalanceDescription(profile),
      lutDescription(profile),
      processingDescription(profile),
      outputFormatDescription(profile),
      generatorAndMiscDescription(profile),
  });
}

}  // namespace area
}  // namespace qx
