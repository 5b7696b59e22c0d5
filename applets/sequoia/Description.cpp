// sequoia's description tree, the same for both camera ports: 14 top
// categories with 8 subcategories and 85 parameter nodes.  Units: "\xB5s" is
// the micro sign (one byte 0xB5) followed by "s"; the timing nodes step in
// the design's 16 ns clock.
#include <iterator>
#include <vector>

#include "SequoiaHandlers.h"
#include "SequoiaTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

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

const char* const kMicroseconds = "\xB5s";

std::vector<DescriptionRow> ownRows(const AppletProfile& profile) {
  return {
      categoryRow(0, "Camera Link"),
      enumRow(1, "Input Format", QX_NODE(FG_CAMERA_LINK_CAMTYPE), profile.camTypes.table, kReadWrite, 1, ""),
      enumRow(1, "Use DVAL", QX_NODE(FG_USEDVAL), yesNoTable, kReadWrite, 1, ""),
      categoryRow(0, "ROI"),
      integerRow(1, "Width", QX_NODE(FG_WIDTH), profileLimit(LimitSource::MinWidth), profileLimit(LimitSource::MaxWidth), profileLimit(LimitSource::WidthStep), kReadWriteUnflagged, 2, "pixel"),
      integerRow(1, "Height", QX_NODE(FG_HEIGHT), profileLimit(LimitSource::MinHeight), profileLimit(LimitSource::MaxHeight), profileLimit(LimitSource::HeightStep), kReadWriteUnflagged, 2, "pixel"),
      integerRow(1, "XOffset", QX_NODE(FG_XOFFSET), fixedLimit(0), profileLimit(LimitSource::MaxWidthLessMinWidth), profileLimit(LimitSource::XOffsetStep), kReadWriteUnflagged, 2, "pixel"),
      integerRow(1, "YOffset", QX_NODE(FG_YOFFSET), fixedLimit(0), profileLimit(LimitSource::MaxHeight, -1), profileLimit(LimitSource::YOffsetStep), kReadWriteUnflagged, 2, "pixel"),
      categoryRow(0, "Sensor Correction"),
      enumRow(1, "Readout Preset", QX_NODE(FG_SENSORREADOUT), kSensorReadout, kReadWrite, 1, ""),
      categoryRow(0, "CC Signal Mapping"),
      enumRow(1, "CC 1", QX_NODE(FG_CCSEL0), kCcSelect, kReadWrite, 1, ""),
      enumRow(1, "CC 2", QX_NODE(FG_CCSEL1), kCcSelect, kReadWrite, 1, ""),
      enumRow(1, "CC 3", QX_NODE(FG_CCSEL2), kCcSelect, kReadWrite, 1, ""),
      enumRow(1, "CC 4", QX_NODE(FG_CCSEL3), kCcSelect, kReadWrite, 1, ""),
      categoryRow(0, "Line Trigger / ExSync"),
      categoryRow(1, "Line Trigger Input"),
      categoryRow(2, "Downscale"),
      integerRow(3, "Downscale", QX_NODE(FG_LINE_DOWNSCALE), 1, kLineDownscaleMax, 1, kReadWriteUnflagged, 1, "pulses"),
      integerRow(3, "Phase", QX_NODE(FG_LINE_DOWNSCALEINIT), 1, kLineDownscaleMax, 1, kReadWriteUnflagged, 1, "pulses"),
      enumRow(2, "Source A", QX_NODE(FG_LINETRIGGERINSRC), triggerInSrcTable, kReadWrite, 1, ""),
      enumRow(2, "Input Polarity", QX_NODE(FG_LINETRIGGERINPOLARITY), kInputPolarity, kReadWrite, 1, ""),
      doubleRow(2, "Line Trigger Debouncing Time", QX_NODE(FG_LINETRIGGERDEBOUNCING), kDebouncingMin, kDebouncingMax, kTick, kReadWrite, 1, kMicroseconds),
      categoryRow(1, "Shaft Encoder A/B Filter"),
      enumRow(2, "Enable", QX_NODE(FG_SHAFTENCODERON), onOffTable, kReadWrite, 1, ""),
      enumRow(2, "Shaft Encoder Mode", QX_NODE(FG_SHAFTENCODERMODE), kEncoderMode, kReadWrite, 1, ""),
      enumRow(2, "Source B", QX_NODE(FG_SHAFTENCODERINSRC), triggerInSrcTable, kReadWrite, 1, ""),
      enumRow(2, "Leading Signal", QX_NODE(FG_SHAFTENCODERLEADING), kLeadingSignal, kReadWrite, 1, ""),
      categoryRow(1, "ExSync Output"),
      doubleRow(2, "Period", QX_NODE(FG_LINEPERIODE), kMinTime, kMaxPeriod, kTick, kReadWrite, 1, kMicroseconds),
      doubleRow(2, "Exposure Time", QX_NODE(FG_LINEEXPOSURE), kMinTime, kMaxExposure, kTick, kReadWrite, 2, kMicroseconds),
      enumRow(2, "Polarity", QX_NODE(FG_EXSYNCPOLARITY), lowHighTable, kReadWrite, 1, ""),
      doubleRow(2, "Delay->ExSync", QX_NODE(FG_LINETRIGGERDELAY), 0, kMaxExposure, kTick, kReadWrite, 1, kMicroseconds),
      enumRow(1, "Line Trigger Mode", QX_NODE(FG_LINETRIGGERMODE), kLineTriggerMode, kReadWriteUnflagged, 1, ""),
      enumRow(1, "ExSync Enable", QX_NODE(FG_EXSYNCON), onOffTable, kReadWrite, 1, ""),
      categoryRow(0, "Image Trigger / Flash"),
      categoryRow(1, "Flash"),
      enumRow(2, "Flash Polarity", QX_NODE(FG_FLASH_POLARITY), lowHighTable, kReadWrite, 1, ""),
      categoryRow(1, "Image Trigger Input"),
      categoryRow(2, "Software Trigger"),
      enumRow(3, "Software Trigger Pulse", QX_NODE(FG_SENDSOFTWARETRIGGER), applyTable, kReadWrite, 1, ""),
      enumRow(3, "Software Trigger State", QX_NODE(FG_SETSOFTWARETRIGGER), lowHighTable, kReadWrite, 1, ""),
      enumRow(2, "Source", QX_NODE(FG_IMGTRIGGERINSRC), kImageTriggerSource, kReadWrite, 1, ""),
      enumRow(2, "Polarity", QX_NODE(FG_IMGTRIGGERINPOLARITY), kInputPolarity, kReadWrite, 1, ""),
      integerRow(2, "Gate Delay", QX_NODE(FG_IMGTRIGGERGATEDELAY), 0, kMaxDelayLines, 1, kReadWriteUnflagged, 1, "lines"),
      doubleRow(2, "Debouncing Time", QX_NODE(FG_IMGTRIGGERDEBOUNCING), kDebouncingMin, kDebouncingMax, kTick, kReadWrite, 1, kMicroseconds),
      integerRow(2, "Flash Delay->Image Trigger", QX_NODE(FG_STROBEPULSEDELAY), 0, kMaxDelayLines, 1, kReadWriteUnflagged, 1, "lines"),
      enumRow(1, "Mode", QX_NODE(FG_IMGTRIGGERMODE), kImageTriggerMode, kReadWriteUnflagged, 1, ""),
      enumRow(1, "Image Trigger Enable", QX_NODE(FG_IMGTRIGGERON), onOffTable, kReadWrite, 1, ""),
      enumRow(1, "Flash Enable", QX_NODE(FG_FLASHON), onOffTable, kReadWrite, 1, ""),
      integerRow(1, "Async Image Trigger Height", QX_NODE(FG_IMGTRIGGER_ASYNC_HEIGHT), kAsyncHeightMin, kAsyncHeightMax, 1, kReadWriteUnflagged, 1, "lines"),
      enumRow(1, "Image Trigger is Busy", QX_NODE(FG_IMGTRIGGER_IS_BUSY), busyTable, kReadOnly, 1, ""),
      categoryRow(0, "Digital I/O"),
      integerRow(1, "Digital Output", QX_NODE(FG_DIGIO_OUTPUT), 0, kDigIoOutputMax, 1, kReadWrite, 1, ""),
      integerRow(1, "Digital Input", QX_NODE(FG_DIGIO_INPUT), 0, 255, 1, kReadOnly, 1, ""),
      categoryRow(0, "Overflow"),
      integerRow(1, "Buffer fill level", QX_NODE(FG_FILLLEVEL), 0, 100, 1, kReadOnly, 1, "%"),
      integerRow(1, "Buffer overflow", QX_NODE(FG_OVERFLOW), 0, 1, 1, kReadOnly, 1, ""),
      categoryRow(0, "Image Selector"),
      integerRow(1, "Image select period", QX_NODE(FG_IMG_SELECT_PERIOD), 1, kMaxImgSelectPeriod, 1, kReadWrite, 1, "image"),
      integerRow(1, "Image select", QX_NODE(FG_IMG_SELECT), 0, kMaxImgSelect, 1, kReadWrite, 1, "image"),
      categoryRow(0, "Lookup Table"),
      categoryRow(1, "Applet Properties"),
      enumRow(2, "LUT Implementation Type", QX_NODE(FG_LUT_IMPLEMENTATION_TYPE), lutImplementationTable, kReadOnly, 1, ""),
      integerRow(2, "LUT In Bits", QX_NODE(FG_LUT_IN_BITS), 0, 0, 0, kReadOnly, 1, "bit"),
      integerRow(2, "LUT Out Bits", QX_NODE(FG_LUT_OUT_BITS), 0, 0, 0, kReadOnly, 1, "bit"),
      enumRow(1, "Enabled", QX_NODE(FG_LUT_ENABLE), onOffTable, kReadWrite, 1, ""),
      enumRow(1, "Type", QX_NODE(FG_LUT_TYPE), lutTypeTable, kReadWrite, 1, ""),
      integerArrayRow(1, "LUT Values", QX_NODE(FG_LUT_VALUE), profileLimit(LimitSource::LutEntries), fixedLimit(0), profileLimit(LimitSource::LutMaxValue), fixedLimit(1), kReadWrite, 1, ""),
      stringRow(1, "Load File", QX_NODE(FG_LUT_CUSTOM_FILE), "*.lut", kReadWrite, 1, ""),
      stringRow(1, "Save File", QX_NODE(FG_LUT_SAVE_FILE), "*.lut", kReadWrite, 1, ""),
  };
}

std::vector<DescriptionRow> outputFormatRows(const AppletProfile& profile) {
  return {
      categoryRow(0, "Output Format"),
      enumRow(1, "Output Format", QX_NODE(FG_FORMAT), profile.formats.table, kReadWriteUnflagged, 1, ""),
      enumRow(1, "Alignment", QX_NODE(FG_BITALIGNMENT), kAlignment, kReadWrite, 1, ""),
      integerRow(1, "Pixel Depth", QX_NODE(FG_PIXELDEPTH), 0, 128, 1, kReadOnly, 1, "bit"),
      integerRow(1, "Bit Shift Right", QX_NODE(FG_CUSTOM_BIT_SHIFT_RIGHT), 0, kMaxBitShiftRight, 1, kReadWrite, 1, "bit"),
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
