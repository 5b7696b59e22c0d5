// The description tree blocks the area applets share.
//
// Steps and limits written as the exact doubles: 2^-52, 2^-12, 2^-10,
// 4 - 2^-10, and the double one unit in the last place below 62500000 / 2^32.
// Units: "\xB5s" is the micro sign (one byte 0xB5) followed by "s".
#include "frame/engine/area/AreaTables.h"

#include <cmath>
#include <string>

#include "params/AppletProfile.h"

namespace qx {
namespace area {

namespace {

// One LUT table per colour, or the one gray table, as wide and as deep as the
// profile says.
constexpr DescLimit kLutSize = profileLimit(LimitSource::LutEntries);
constexpr DescLimit kLutMax = profileLimit(LimitSource::LutMaxValue);

}  // namespace

std::vector<DescriptionRow> cameraPortDescription(const AppletProfile& profile) {
  return {
      categoryRow(0, "Camera Link"),
      enumRow(1, "Input Format", "FG_CAMERA_LINK_CAMTYPE", 11011, profile.camTypes.table, 7, 1, ""),
      enumRow(1, "Use DVAL", "FG_USEDVAL", 5025, yesNoTable, 7, 1, ""),
      categoryRow(0, "ROI"),
      integerRow(1, "Width", "FG_WIDTH", 100, profileLimit(LimitSource::MinWidth),
                 profileLimit(LimitSource::MaxWidth), profileLimit(LimitSource::WidthStep), 3, 2, "pixel"),
      integerRow(1, "Height", "FG_HEIGHT", 200, profileLimit(LimitSource::MinHeight), profileLimit(LimitSource::MaxHeight),
                 profileLimit(LimitSource::HeightStep), 3, 2, "pixel"),
      integerRow(1, "XOffset", "FG_XOFFSET", 300, fixedLimit(0),
                 profileLimit(LimitSource::MaxWidthLessMinWidth),
                 profileLimit(LimitSource::XOffsetStep), 3, 2, "pixel"),
      integerRow(1, "YOffset", "FG_YOFFSET", 400, fixedLimit(0), profileLimit(LimitSource::MaxHeight, -1),
                 profileLimit(LimitSource::YOffsetStep), 3, 2, "pixel"),
  };
}

std::vector<DescriptionRow> areaTriggerDescription(const AppletProfile& profile) {
  const AreaLayout layout = areaLayoutOf(profile);
  std::vector<DescriptionRow> rows = {
      categoryRow(0, "Trigger"),
      categoryRow(1, "Legacy"),
      enumRow(2, "FG_TRIGGERMODE", "FG_TRIGGERMODE", 8100, triggerModeTable, 7, 1, ""),
      enumRow(2, "FG_EXSYNCON", "FG_EXSYNCON", 8300, onOffTable, 7, 1, ""),
      enumRow(2, "FG_FLASHON", "FG_FLASHON", 8600, onOffTable, 7, 1, ""),
      integerRow(2, "FG_EXPOSURE", "FG_EXPOSURE", 10020, 10, 124990, 10, 7, 1, ""),
      doubleRow(2, "FG_EXSYNCDELAY", "FG_EXSYNCDELAY", 8400, 0, 10230, 10, 7, 2, "\xB5s"),
      enumRow(2, "FG_EXSYNCPOLARITY", "FG_EXSYNCPOLARITY", 8420, lowHighTable, 7, 1, ""),
      doubleRow(2, "FG_STROBEPULSEDELAY", "FG_STROBEPULSEDELAY", 8700, 0, 10230, 10, 7, 2, "\xB5s"),
      enumRow(2, "FG_FLASH_POLARITY", "FG_FLASH_POLARITY", 24060, lowHighTable, 7, 1, ""),
      doubleRow(2, "FG_PRESCALER", "FG_PRESCALER", 10050, 0.032, 1048.56, 0.016, 7, 1, "\xB5s"),
      enumRow(2, "FG_CCSEL0", "FG_CCSEL0", 14001, ccSelTable, 7, 1, ""),
      enumRow(2, "FG_CCSEL1", "FG_CCSEL1", 14002, ccSelTable, 7, 1, ""),
      enumRow(2, "FG_CCSEL2", "FG_CCSEL2", 14003, ccSelTable, 7, 1, ""),
      enumRow(2, "FG_CCSEL3", "FG_CCSEL3", 14004, ccSelTable, 7, 1, ""),
      integerRow(2, "FG_DIGIO_OUTPUT", "FG_DIGIO_OUTPUT", 14020, 0, 3, 1, 7, 1, ""),
      categoryRow(1, "Trigger Input"),
      categoryRow(2, "External"),
      doubleRow(3, "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", 300204, 0.096, 3.024, 0.048, 7, 1, "\xB5s"),
      integerRow(3, "Digital Input", "FG_DIGIO_INPUT", 14010, 0, 255, 1, 1, 1, ""),
      enumRow(3, "Source", "FG_TRIGGERIN_SRC", 8110, triggerInSrcTable, 7, 1, ""),
      enumRow(3, "Polarity", "FG_TRIGGERIN_POLARITY", 8116, activeLevelTable, 7, 1, ""),
      integerRow(3, "Input Downscale", "FG_TRIGGERIN_DOWNSCALE", 300205, 1, 4294967295, 1, 7, 2, ""),
      integerRow(3, "Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, 0, 4294967294, 1, 7, 2, ""),
      enumRow(3, "Bypass Source", "FG_TRIGGERIN_BYPASS_SRC", 300243, triggerInSrcTable, 7, 1, ""),
      categoryRow(2, "Software Trigger"),
      integerRow(3, "Send Pulses", "FG_SENDSOFTWARETRIGGER", 8800, 1, 1, 1, 7, 2, "pulses"),
      enumRow(3, "Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", 110075, busyTable, 1, 1, ""),
      integerRow(3, "Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802, 0, 2040, 1, 1, 2, "pulses"),
      categoryRow(2, "Statistics"),
      integerRow(3, "Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", 300207, 0, 65535, 1, 1, 1, "pulses"),
      enumRow(3, "Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, applyTable, 7, 1, ""),
      doubleRow(3, "Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", 300209, 0, 62500000, 2.220446049250313e-16, 1, 1, "Hz"),
      doubleRow(3, "Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", 300210, 0, 62500000, 2.220446049250313e-16, 1, 1, "Hz"),
      doubleRow(3, "Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211, 0, 62500000, 2.220446049250313e-16, 1, 1, "Hz"),
      enumRow(3, "Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212, applyTable, 7, 1, ""),
      categoryRow(1, "Sequencer"),
      integerRow(2, "Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", 300213, 1, 65535, 1, 7, 1, ""),
      categoryRow(1, "Queue"),
      enumRow(2, "Queue Mode", "FG_TRIGGERQUEUE_MODE", 300214, onOffTable, 7, 1, ""),
      integerRow(2, "Filllevel", "FG_TRIGGERQUEUE_FILLLEVEL", 300215, 0, 2040, 1, 1, 1, "pulses"),
      integerRow(2, "Queue Fill Level Event On Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240, 2, 2047, 1, 7, 1, "pulses"),
      integerRow(2, "Queue Fill Level Event Off Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, 2, 2047, 1, 7, 1, "pulses"),
      categoryRow(1, "Pulse Form Generator 0"),
      integerRow(2, "Downscale", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, 1, 7, 1, 7, 2, ""),
      integerRow(2, "Phase", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217, 0, 6, 1, 7, 2, ""),
      doubleRow(2, "Delay", "FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218, 0, 34000000, 0.016, 7, 1, "\xB5s"),
      doubleRow(2, "Signal Width", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, 1, 68000000, 0.016, 7, 1, "\xB5s"),
      categoryRow(1, "Pulse Form Generator 1"),
      integerRow(2, "Downscale", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220, 1, 7, 1, 7, 2, ""),
      integerRow(2, "Phase", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221, 0, 6, 1, 7, 2, ""),
      doubleRow(2, "Delay", "FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, 0, 34000000, 0.016, 7, 1, "\xB5s"),
      doubleRow(2, "Signal Width", "FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, 1, 68000000, 0.016, 7, 1, "\xB5s"),
      categoryRow(1, "Pulse Form Generator 2"),
      integerRow(2, "Downscale", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", 300224, 1, 7, 1, 7, 2, ""),
      integerRow(2, "Phase", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", 300225, 0, 6, 1, 7, 2, ""),
      doubleRow(2, "Delay", "FG_TRIGGER_PULSEFORMGEN2_DELAY", 300226, 0, 34000000, 0.016, 7, 1, "\xB5s"),
      doubleRow(2, "Signal Width", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", 300227, 1, 68000000, 0.016, 7, 1, "\xB5s"),
      categoryRow(1, "Pulse Form Generator 3"),
      integerRow(2, "Downscale", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", 300228, 1, 7, 1, 7, 2, ""),
      integerRow(2, "Phase", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 300229, 0, 6, 1, 7, 2, ""),
      doubleRow(2, "Delay", "FG_TRIGGER_PULSEFORMGEN3_DELAY", 300230, 0, 34000000, 0.016, 7, 1, "\xB5s"),
      doubleRow(2, "Signal Width", "FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231, 1, 68000000, 0.016, 7, 1, "\xB5s"),
      categoryRow(1, "CC Signal Mapping"),
      enumRow(2, "CC0", "FG_TRIGGERCC_SELECT0", 300250, triggerCcSelectTable, 7, 1, ""),
      enumRow(2, "CC1", "FG_TRIGGERCC_SELECT1", 300251, triggerCcSelectTable, 7, 1, ""),
      enumRow(2, "CC2", "FG_TRIGGERCC_SELECT2", 300252, triggerCcSelectTable, 7, 1, ""),
      enumRow(2, "CC3", "FG_TRIGGERCC_SELECT3", 300253, triggerCcSelectTable, 7, 1, ""),
      categoryRow(1, "Digital Output"),
      categoryRow(2, "Statistics"),
      enumRow(3, "Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202, yesNoTable, 1, 1, ""),
      enumRow(3, "Clear Exceeded Period Limits Register", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, applyTable, 7, 1, ""),
      enumRow(3, "Source", "FG_TRIGGEROUT_STATS_SOURCE", 300236, pulseGenTable, 7, 1, ""),
      integerRow(3, "Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, 0, 65535, 1, 1, 1, "pulses"),
      enumRow(3, "Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, applyTable, 7, 1, ""),
      enumRow(3, "Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", 300248, yesNoTable, 1, 1, ""),
      enumRow(3, "Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249, applyTable, 7, 1, ""),
  };
  const int firstOutput = static_cast<int>(rows.size());
  for (const ParameterDef& output : triggerOutputParameters(layout)) {
    const int line = static_cast<int>(rows.size()) - firstOutput;
    rows.push_back(enumRow(2, internName("Output " + std::to_string(line)), output.name, output.id,
                           triggerOutSelectTable, 7, 1, ""));
  }
  rows.insert(rows.end(), {
      categoryRow(1, "Output Event"),
      enumRow(2, "Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, pulseGenTable, 7, 1, ""),
      enumRowPerPort(1, "Area Trigger Mode", "FG_AREATRIGGERMODE", 300200, areaTriggerModeTable,
                     port1AreaTriggerModeTable, 7, 1, ""),
      enumRow(1, "Trigger State", "FG_TRIGGERSTATE", 300201, triggerStateTable, 7, 1, ""),
      doubleRow(1, "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", 90, 0.01455191522836685, 6250000, 2.220446049250313e-16, 7, 2, "Hz"),
      enumRow(1, "Trigger Legacy Mode", "FG_TRIGGER_LEGACY_MODE", 300254, onOffTable, 7, 1, ""),
  });
  return rows;
}

std::vector<DescriptionRow> bufferDescription() {
  return {
      categoryRow(0, "Overflow"),
      integerRow(1, "Buffer fill level", "FG_FILLLEVEL", 110086, 0, 100, 1, 1, 1, "%"),
      integerRow(1, "Buffer overflow", "FG_OVERFLOW", 110087, 0, 1, 1, 1, 1, ""),
      categoryRow(0, "Image Selector"),
      integerRow(1, "Image select period", "FG_IMG_SELECT_PERIOD", 25110, 1, 256, 1, 7, 1, "image"),
      integerRow(1, "Image select", "FG_IMG_SELECT", 25111, 0, 255, 1, 7, 1, "image"),
  };
}

std::vector<DescriptionRow> bayerWhiteBalanceDescription() {
  // Gain steps written as the exact double 2^-10 and limit 4 - 2^-10.
  return {
      categoryRow(0, "White Balance"),
      doubleRow(1, "Green Gain", "FG_SCALINGFACTOR_GREEN", 13030, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
      doubleRow(1, "Red Gain", "FG_SCALINGFACTOR_RED", 13000, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
      doubleRow(1, "Blue Gain", "FG_SCALINGFACTOR_BLUE", 13010, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
      categoryRow(0, "Bayer Filter"),
      enumRow(1, "Bayer Init Value", "FG_BAYERINIT", 13020, bayerInitTable, 3, 1, ""),
  };
}

std::vector<DescriptionRow> rgbWhiteBalanceDescription() {
  // Gain steps written as the exact double 2^-10 and limit 4 - 2^-10.
  return {
      categoryRow(0, "White Balance"),
      doubleRow(1, "Red Gain", "FG_SCALINGFACTOR_RED", 13000, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
      doubleRow(1, "Blue Gain", "FG_SCALINGFACTOR_BLUE", 13010, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
      doubleRow(1, "Green Gain", "FG_SCALINGFACTOR_GREEN", 13030, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
  };
}

std::vector<DescriptionRow> shadingDescription(const AppletProfile& profile) {
  const bool dead = profile.shadingDeadPixels;
  // One gain coefficient unit: 2^-fraction bits, an exact double.
  const double step = std::ldexp(1.0, -profile.shadingGainFractionBits);
  std::vector<DescriptionRow> rows = {
      categoryRow(0, "Shading Correction"),
      categoryRow(1, "Auto Shading Correction"),
      stringRow(2, "Black Image", "FG_SHADING_BLACK_FILENAME", 300103, "*.tif *.tiff", 7, 1, ""),
      stringRow(2, "Gray Image", "FG_SHADING_GRAY_FILENAME", 300101, "*.tif *.tiff", 7, 1, ""),
      enumRow(2, "Gain Correction Mode ", "FG_SHADING_GAIN_CORRECTION_MODE", 300106, gainCorrectionModeTable, 7, 1, ""),
      doubleRow(2, "Gain Normalization Value", "FG_SHADING_GAIN_NORMALIZATION_VALUE", 300108, 0,
                profile.shadingNormalizationMax, step, 7, 1, ""),
  };
  if (dead) {
    rows.push_back(integerRow(2, "Dead Pixel Interpolation Threshold", "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", 300105, fixedLimit(0), kLutMax, fixedLimit(1), 7, 1, ""));
  }
  rows.insert(rows.end(), {
      enumRow(2, "Apply Settings ", "FG_SHADING_APPLY_SETTINGS", 300107, applyTable, 3, 1, ""),
      enumRow(1, "Offset Enable", "FG_SHADING_OFFSET_ENABLE", 300102, onOffTable, 7, 1, ""),
      enumRow(1, "Gain Enable", "FG_SHADING_GAIN_ENABLE", 300100, onOffTable, 7, 1, ""),
  });
  if (dead) {
    rows.push_back(enumRow(1, "Dead Pixel Interpolation ", "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", 300104, onOffTable, 7, 1, ""));
  }
  return rows;
}

std::vector<DescriptionRow> lutDescription(const AppletProfile& profile) {
  const LutLayout layout = lutLayoutOf(profile);
  if (layout == LutLayout::Knee) {
    // Type, values and load file start read/write without the hand-on bit;
    // the LUT type setter switches type-dependent access afterwards.
    return {
        categoryRow(0, "Lookup Table"),
        categoryRow(1, "Applet Properties"),
        enumRow(2, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", 300006, lutImplementationTable, 1, 1, ""),
        integerRow(2, "KneeLUT Base Points", "FG_LUT_BASEPOINTS", 300012, 0, 0, 0, 1, 1, ""),
        enumRow(1, "Type", "FG_LUT_TYPE", 110017, lutTypeTable, 3, 1, ""),
        doubleArrayRow(1, "LUT Values", "FG_LUT_VALUE", 300001, profileLimit(LimitSource::KneePoints),
                       fixedLimit(0), fixedLimit(1), fixedLimit(2.220446049250313e-16), 3, 1, ""),
        stringRow(1, "Load File", "FG_LUT_CUSTOM_FILE", 300000, "*.lut", 3, 1, ""),
        stringRow(1, "Save File", "FG_LUT_SAVE_FILE", 110021, "*.lut", 7, 1, ""),
    };
  }
  std::vector<DescriptionRow> rows = {
      categoryRow(0, "Lookup Table"),
      categoryRow(1, "Applet Properties"),
      enumRow(2, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", 300006, lutImplementationTable, 1, 1, ""),
      integerRow(2, "LUT In Bits", "FG_LUT_IN_BITS", 300007, 0, 0, 0, 1, 1, "bit"),
      integerRow(2, "LUT Out Bits", "FG_LUT_OUT_BITS", 300008, 0, 0, 0, 1, 1, "bit"),
      enumRow(1, "Type", "FG_LUT_TYPE", 110017, lutTypeTable, 7, 1, ""),
  };
  if (layout == LutLayout::Rgb) {
    rows.insert(rows.end(), {
        integerArrayRow(1, "Red LUT Values", "FG_LUT_VALUE_RED", 300009, kLutSize, fixedLimit(0), kLutMax,
                        fixedLimit(1), 7, 1, ""),
        integerArrayRow(1, "Green LUT Values", "FG_LUT_VALUE_GREEN", 300010, kLutSize, fixedLimit(0), kLutMax,
                        fixedLimit(1), 7, 1, ""),
        integerArrayRow(1, "Blue LUT Values", "FG_LUT_VALUE_BLUE", 300011, kLutSize, fixedLimit(0), kLutMax,
                        fixedLimit(1), 7, 1, ""),
    });
  } else {
    rows.insert(rows.end(), {
        integerArrayRow(1, "LUT Values", "FG_LUT_VALUE", 300001, kLutSize, fixedLimit(0), kLutMax,
                        fixedLimit(1), 7, 1, ""),
    });
  }
  rows.insert(rows.end(), {
      stringRow(1, "Load File", "FG_LUT_CUSTOM_FILE", 300000, "*.lut", 7, 1, ""),
      stringRow(1, "Save File", "FG_LUT_SAVE_FILE", 110021, "*.lut", 7, 1, ""),
  });
  return rows;
}

std::vector<DescriptionRow> processingDescription(const AppletProfile& profile) {
  // A knee LUT starts with the custom LUT type's read-only nodes.
  const int32_t access = profile.kneeLut ? 3 : 7;
  const double gainMax = profile.processingGainMax;
  return {
      categoryRow(0, "Processing"),
      doubleRow(1, "Offset", "FG_PROCESSING_OFFSET", 300004, -1, 1, 2.220446049250313e-16, access, 1, ""),
      doubleRow(1, "Gain", "FG_PROCESSING_GAIN", 300002, 0, gainMax, 2.220446049250313e-16, access, 1, ""),
      doubleRow(1, "Gamma", "FG_PROCESSING_GAMMA", 300003, -1000, 1000, 2.220446049250313e-16, access, 1, ""),
      enumRow(1, "Invert", "FG_PROCESSING_INVERT", 300005, onOffTable, access, 1, ""),
  };
}

std::vector<DescriptionRow> outputFormatDescription(const AppletProfile& profile) {
  return {
      categoryRow(0, "Output Format"),
      enumRow(1, "Output Format", "FG_FORMAT", 700, profile.formats.table, 3, 1, ""),
      enumRow(1, "Alignment", "FG_BITALIGNMENT", 4010, bitAlignmentTable, 7, 1, ""),
      integerRow(1, "Pixel Depth", "FG_PIXELDEPTH", 4000, 0, 128, 1, 1, 1, "bit"),
  };
}

namespace {

std::vector<DescriptionRow> generatorDescription() {
  return {
      categoryRow(0, "Camera Simulator"),
      enumRow(1, "Image Source", "FG_GEN_ENABLE", 30099, genSourceTable, 7, 1, ""),
      enumRow(1, "Image Start", "FG_GEN_START", 30113, onOffTable, 7, 1, ""),
      integerRow(1, "Width", "FG_GEN_WIDTH", 30102, 0, 65535, 1, 7, 1, "pixel"),
      integerRow(1, "Height", "FG_GEN_HEIGHT", 30104, 0, 65535, 1, 7, 1, "pixel"),
      integerRow(1, "Line Gap", "FG_GEN_LINE_GAP", 30105, 0, 65535, 1, 7, 1, "pixel"),
      doubleRow(1, "Frequency", "FG_GEN_FREQ", 30106, 3, 125, 1, 7, 2, "MHz"),
      integerRow(1, "Accuracy", "FG_GEN_ACCURACY", 30107, 1, 65535, 1, 7, 2, ""),
      enumRow(1, "Tap 1", "FG_GEN_TAP1", 30108, onOffTable, 7, 1, ""),
      enumRow(1, "Tap 2", "FG_GEN_TAP2", 30109, onOffTable, 7, 1, ""),
      enumRow(1, "Tap 3", "FG_GEN_TAP3", 30110, onOffTable, 7, 1, ""),
      enumRow(1, "Tap 4", "FG_GEN_TAP4", 30111, onOffTable, 7, 1, ""),
      integerRow(1, "Roll", "FG_GEN_ROLL", 30112, 0, 255, 1, 7, 1, ""),
      integerRow(1, "Active", "FG_GEN_ACTIVE", 30101, 0, 65535, 1, 1, 1, ""),
      integerRow(1, "Passive", "FG_GEN_PASSIVE", 30100, 0, 65535, 1, 1, 1, ""),
      integerRow(1, "Line Width", "FG_GEN_LINE_WIDTH", 30103, 0, 65535, 1, 1, 1, "pixel"),
  };
}

std::vector<DescriptionRow> miscDescription() {
  return {
      categoryRow(0, "Miscellaneous"),
      integerRow(1, "Timeout", "FG_TIMEOUT", 600, 2, 2147483646, 1, 7, 1, "seconds"),
      integerRow(1, "Turbo DMA Mode", "FG_TURBO_DMA_MODE", 3051, 0, 1, 1, 3, 1, ""),
      integerRow(1, "Applet version", "FG_APPLET_VERSION", 24020, 0, 0, 0, 1, 1, ""),
      integerRow(1, "Applet revision", "FG_APPLET_REVISION", 24030, 0, 0, 0, 1, 1, ""),
      integerRow(1, "Applet Id", "FG_APPLET_ID", 24010, 0, 0, 0, 1, 1, ""),
      stringRow(1, "HAP file", "FG_HAP_FILE", 24108, "*.hap", 1, 1, ""),
      integerRow(1, "DMA Status", "FG_DMASTATUS", 24092, 0, 0, 0, 1, 1, ""),
      integerRow(1, "Camera Status", "FG_CAMSTATUS", 2000, 0, 1, 1, 1, 1, ""),
      integerRow(1, "Camera Status Extended", "FG_CAMSTATUS_EXTENDED", 2050, 0, 255, 1, 1, 1, ""),
  };
}

}  // namespace

std::vector<DescriptionRow> generatorAndMiscDescription(const AppletProfile& profile) {
  std::vector<DescriptionRow> rows;
  if (profile.hasGenerator) rows = generatorDescription();
  const std::vector<DescriptionRow> misc = miscDescription();
  rows.insert(rows.end(), misc.begin(), misc.end());
  return rows;
}

}  // namespace area
}  // namespace qx
