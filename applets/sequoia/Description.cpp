// sequoia's description tree, the same for both camera ports: 14 top
// categories with 8 subcategories and 85 parameter nodes.  Units: "\xB5s" is
// the micro sign (one byte 0xB5) followed by "s"; the timing nodes step in
// the design's 16 ns clock.
#include <iterator>
#include <vector>

#include "SequoiaTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace sequoia {

namespace {

#define QX_TABLE(name, ...)                                   \
  constexpr EnumValueTable name##Entries[] = {__VA_ARGS__};   \
  const EnumTable name = {name##Entries, static_cast<int>(std::size(name##Entries))}

QX_TABLE(kSensorReadout,
         {"SMODE_UNCHANGED|->                    |", 0, "SMODE_UNCHANGED"},
         {"SMODE_REVERSE      |                    <-|", 3, "SMODE_REVERSE"},
         {"SMODE_TAB2_0          |1>        2>       |", 1, "SMODE_TAB2_0"},
         {"SMODE_TAB2_1          |        <2       <1|", 4, "SMODE_TAB2_1"},
         {"SMODE_TAB2_2          |1>               <2|", 6, "SMODE_TAB2_2"});
QX_TABLE(kCcSelect, {"Exsync", 0, "CC_EXSYNC"}, {"!Exsync", 6, "CC_NOT_EXSYNC"},
         {"Exsync2", 1, "CC_EXSYNC2"}, {"!Exsync2", 7, "CC_NOT_EXSYNC2"},
         {"Flash", 2, "CC_STROBEPULSE"}, {"!Flash", 8, "CC_NOT_STROBEPULSE"}, {"Gnd", 4, "CC_GND"},
         {"Vcc", 5, "CC_VCC"});
QX_TABLE(kInputPolarity, {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
         {"High Active", 0, "HIGH_ON_ZERO_HIGH"});
QX_TABLE(kEncoderMode, {"Filter x1", 1, "FILTER_X1"}, {"Filter x2", 2, "FILTER_X2"},
         {"Filter x4", 3, "FILTER_X4"});
QX_TABLE(kLeadingSignal, {"Source A", 0, "SOURCE_A"}, {"Source B", 1, "SOURCE_B"});
QX_TABLE(kLineTriggerMode, {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
         {"Async External Trigger", 2, "ASYNC_TRIGGER"},
         {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
         {"Gated, External Triggered", 5, "ASYNC_GATED"});
QX_TABLE(kImageTriggerSource, {"Trigger Source 0", 0, "TRGINSRC_0"},
         {"Trigger Source 1", 1, "TRGINSRC_1"}, {"Trigger Source 2", 2, "TRGINSRC_2"},
         {"Trigger Source 3", 3, "TRGINSRC_3"}, {"Trigger Source 4", 4, "TRGINSRC_4"},
         {"Trigger Source 5", 5, "TRGINSRC_5"}, {"Trigger Source 6", 6, "TRGINSRC_6"},
         {"Trigger Source 7", 7, "TRGINSRC_7"}, {"Software Trigger", -1, "TRGINSOFTWARE"});
QX_TABLE(kImageTriggerMode, {"Free Run", 0, "FREE_RUN"}, {"Async External Trigger", 2, "ASYNC_TRIGGER"},
         {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
         {"Gated, External Triggered", 5, "ASYNC_GATED"},
         {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"});
QX_TABLE(kAlignment, {"Left Aligned", 1, "FG_LEFT_ALIGNED"}, {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
         {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"});

#undef QX_TABLE

constexpr double kTick = 0.016;  // microseconds
const char* const kMicroseconds = "\xB5s";

std::vector<DescriptionRow> ownRows(const AppletProfile& profile) {
  return {
      categoryRow(0, "Camera Link"),
      enumRow(1, "Input Format", "FG_CAMERA_LINK_CAMTYPE", FG_CAMERA_LINK_CAMTYPE, profile.camTypes.table, 7, 1, ""),
      enumRow(1, "Use DVAL", "FG_USEDVAL", FG_USEDVAL, yesNoTable, 7, 1, ""),
      categoryRow(0, "ROI"),
      integerRow(1, "Width", "FG_WIDTH", FG_WIDTH, profileLimit(LimitSource::MinWidth),
                 profileLimit(LimitSource::MaxWidth), profileLimit(LimitSource::WidthStep), 3, 2, "pixel"),
      integerRow(1, "Height", "FG_HEIGHT", FG_HEIGHT, profileLimit(LimitSource::MinHeight),
                 profileLimit(LimitSource::MaxHeight), profileLimit(LimitSource::HeightStep), 3, 2, "pixel"),
      integerRow(1, "XOffset", "FG_XOFFSET", FG_XOFFSET, fixedLimit(0),
                 profileLimit(LimitSource::MaxWidthLessMinWidth),
                 profileLimit(LimitSource::XOffsetStep), 3, 2, "pixel"),
      integerRow(1, "YOffset", "FG_YOFFSET", FG_YOFFSET, fixedLimit(0),
                 profileLimit(LimitSource::MaxHeight, -1), profileLimit(LimitSource::YOffsetStep), 3, 2,
                 "pixel"),
      categoryRow(0, "Sensor Correction"),
      enumRow(1, "Readout Preset", "FG_SENSORREADOUT", FG_SENSORREADOUT, kSensorReadout, 7, 1, ""),
      categoryRow(0, "CC Signal Mapping"),
      enumRow(1, "CC 1", "FG_CCSEL0", FG_CCSEL0, kCcSelect, 7, 1, ""),
      enumRow(1, "CC 2", "FG_CCSEL1", FG_CCSEL1, kCcSelect, 7, 1, ""),
      enumRow(1, "CC 3", "FG_CCSEL2", FG_CCSEL2, kCcSelect, 7, 1, ""),
      enumRow(1, "CC 4", "FG_CCSEL3", FG_CCSEL3, kCcSelect, 7, 1, ""),
      categoryRow(0, "Line Trigger / ExSync"),
      categoryRow(1, "Line Trigger Input"),
      categoryRow(2, "Downscale"),
      integerRow(3, "Downscale", "FG_LINE_DOWNSCALE", FG_LINE_DOWNSCALE, 1, 255, 1, 3, 1, "pulses"),
      integerRow(3, "Phase", "FG_LINE_DOWNSCALEINIT", FG_LINE_DOWNSCALEINIT, 1, 255, 1, 3, 1, "pulses"),
      enumRow(2, "Source A", "FG_LINETRIGGERINSRC", FG_LINETRIGGERINSRC, triggerInSrcTable, 7, 1, ""),
      enumRow(2, "Input Polarity", "FG_LINETRIGGERINPOLARITY", FG_LINETRIGGERINPOLARITY, kInputPolarity,
              7, 1, ""),
      doubleRow(2, "Line Trigger Debouncing Time", "FG_LINETRIGGERDEBOUNCING", FG_LINETRIGGERDEBOUNCING,
                kTick, 30.0, kTick, 7, 1, kMicroseconds),
      categoryRow(1, "Shaft Encoder A/B Filter"),
      enumRow(2, "Enable", "FG_SHAFTENCODERON", FG_SHAFTENCODERON, onOffTable, 7, 1, ""),
      enumRow(2, "Shaft Encoder Mode", "FG_SHAFTENCODERMODE", FG_SHAFTENCODERMODE, kEncoderMode, 7, 1, ""),
      enumRow(2, "Source B", "FG_SHAFTENCODERINSRC", FG_SHAFTENCODERINSRC, triggerInSrcTable, 7, 1, ""),
      enumRow(2, "Leading Signal", "FG_SHAFTENCODERLEADING", FG_SHAFTENCODERLEADING, kLeadingSignal, 7,
              1, ""),
      categoryRow(1, "ExSync Output"),
      doubleRow(2, "Period", "FG_LINEPERIODE", FG_LINEPERIODE, 1.024, 4194.288, kTick, 7, 1,
                kMicroseconds),
      doubleRow(2, "Exposure Time", "FG_LINEEXPOSURE", FG_LINEEXPOSURE, 1.024, 2097.136, kTick, 7, 2,
                kMicroseconds),
      enumRow(2, "Polarity", "FG_EXSYNCPOLARITY", FG_EXSYNCPOLARITY, lowHighTable, 7, 1, ""),
      doubleRow(2, "Delay->ExSync", "FG_LINETRIGGERDELAY", FG_LINETRIGGERDELAY, 0, 2097.136, kTick, 7, 1,
                kMicroseconds),
      enumRow(1, "Line Trigger Mode", "FG_LINETRIGGERMODE", FG_LINETRIGGERMODE, kLineTriggerMode, 3, 1, ""),
      enumRow(1, "ExSync Enable", "FG_EXSYNCON", FG_EXSYNCON, onOffTable, 7, 1, ""),
      categoryRow(0, "Image Trigger / Flash"),
      categoryRow(1, "Flash"),
      enumRow(2, "Flash Polarity", "FG_FLASH_POLARITY", FG_FLASH_POLARITY, lowHighTable, 7, 1, ""),
      categoryRow(1, "Image Trigger Input"),
      categoryRow(2, "Software Trigger"),
      enumRow(3, "Software Trigger Pulse", "FG_SENDSOFTWARETRIGGER", FG_SENDSOFTWARETRIGGER, applyTable, 7,
              1, ""),
      enumRow(3, "Software Trigger State", "FG_SETSOFTWARETRIGGER", FG_SETSOFTWARETRIGGER, lowHighTable,
              7, 1, ""),
      enumRow(2, "Source", "FG_IMGTRIGGERINSRC", FG_IMGTRIGGERINSRC, kImageTriggerSource, 7, 1, ""),
      enumRow(2, "Polarity", "FG_IMGTRIGGERINPOLARITY", FG_IMGTRIGGERINPOLARITY, kInputPolarity, 7, 1, ""),
      integerRow(2, "Gate Delay", "FG_IMGTRIGGERGATEDELAY", FG_IMGTRIGGERGATEDELAY, 0, 4095, 1, 3, 1,
                 "lines"),
      doubleRow(2, "Debouncing Time", "FG_IMGTRIGGERDEBOUNCING", FG_IMGTRIGGERDEBOUNCING, kTick, 30.0,
                kTick, 7, 1, kMicroseconds),
      integerRow(2, "Flash Delay->Image Trigger", "FG_STROBEPULSEDELAY", FG_STROBEPULSEDELAY, 0, 4095, 1,
                 3, 1, "lines"),
      enumRow(1, "Mode", "FG_IMGTRIGGERMODE", FG_IMGTRIGGERMODE, kImageTriggerMode, 3, 1, ""),
      enumRow(1, "Image Trigger Enable", "FG_IMGTRIGGERON", FG_IMGTRIGGERON, onOffTable, 7, 1, ""),
      enumRow(1, "Flash Enable", "FG_FLASHON", FG_FLASHON, onOffTable, 7, 1, ""),
      integerRow(1, "Async Image Trigger Height", "FG_IMGTRIGGER_ASYNC_HEIGHT",
                 FG_IMGTRIGGER_ASYNC_HEIGHT, 8, 16777216, 1, 3, 1, "lines"),
      enumRow(1, "Image Trigger is Busy", "FG_IMGTRIGGER_IS_BUSY", FG_IMGTRIGGER_IS_BUSY, busyTable, 1, 1,
              ""),
      categoryRow(0, "Digital I/O"),
      integerRow(1, "Digital Output", "FG_DIGIO_OUTPUT", FG_DIGIO_OUTPUT, 0, 3, 1, 7, 1, ""),
      integerRow(1, "Digital Input", "FG_DIGIO_INPUT", FG_DIGIO_INPUT, 0, 255, 1, 1, 1, ""),
      categoryRow(0, "Overflow"),
      integerRow(1, "Buffer fill level", "FG_FILLLEVEL", FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
      integerRow(1, "Buffer overflow", "FG_OVERFLOW", FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
      categoryRow(0, "Image Selector"),
      integerRow(1, "Image select period", "FG_IMG_SELECT_PERIOD", FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1,
                 "image"),
      integerRow(1, "Image select", "FG_IMG_SELECT", FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
      categoryRow(0, "Lookup Table"),
      categoryRow(1, "Applet Properties"),
      enumRow(2, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", FG_LUT_IMPLEMENTATION_TYPE,
              lutImplementationTable, 1, 1, ""),
      integerRow(2, "LUT In Bits", "FG_LUT_IN_BITS", FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
      integerRow(2, "LUT Out Bits", "FG_LUT_OUT_BITS", FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
      enumRow(1, "Enabled", "FG_LUT_ENABLE", FG_LUT_ENABLE, onOffTable, 7, 1, ""),
      enumRow(1, "Type", "FG_LUT_TYPE", FG_LUT_TYPE, lutTypeTable, 7, 1, ""),
      integerArrayRow(1, "LUT Values", "FG_LUT_VALUE", FG_LUT_VALUE, profileLimit(LimitSource::LutEntries),
                      fixedLimit(0), profileLimit(LimitSource::LutMaxValue), fixedLimit(1), 7, 1, ""),
      stringRow(1, "Load File", "FG_LUT_CUSTOM_FILE", FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
      stringRow(1, "Save File", "FG_LUT_SAVE_FILE", FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
  };
}

std::vector<DescriptionRow> outputFormatRows(const AppletProfile& profile) {
  return {
      categoryRow(0, "Output Format"),
      enumRow(1, "Output Format", "FG_FORMAT", FG_FORMAT, profile.formats.table, 3, 1, ""),
      enumRow(1, "Alignment", "FG_BITALIGNMENT", FG_BITALIGNMENT, kAlignment, 7, 1, ""),
      integerRow(1, "Pixel Depth", "FG_PIXELDEPTH", FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"),
      integerRow(1, "Bit Shift Right", "FG_CUSTOM_BIT_SHIFT_RIGHT", FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 15, 1, 7,
                 1, "bit"),
  };
}

}  // namespace

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      ownRows(profile),
      area::processingDescription(profile),
      outputFormatRows(profile),
      area::generatorAndMiscDescription(profile),
  });
}

}  // namespace sequoia
}  // namespace qx
