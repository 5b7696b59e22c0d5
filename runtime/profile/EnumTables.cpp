// Value tables of the enumerated parameters, in the order in which setters
// search them and descriptions list them.
#include "profile/EnumTables.h"

namespace qx {

int EnumTable::find(int32_t value) const {
  for (int i = 0; i < count; ++i) {
    // Only the low 32 bits of a record take part in the comparison.
    const auto low = static_cast<uint32_t>(static_cast<uint64_t>(at(i).value));
    if (low == static_cast<uint32_t>(value)) return i;
  }
  return -1;
}

namespace {

const EnumValueTable formatTableEntries[] = {
    {"Color 24bit", 2, "FG_COL24"},
};
const EnumValueTable colorFormatTableEntries[] = {
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 48bit", 6, "FG_COL48"},
};
const EnumValueTable grayFormatTableEntries[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};
const EnumValueTable gray10FormatTableEntries[] = {
    grayFormatTableEntries[0],
    grayFormatTableEntries[1],
    {"Gray 10bit", 21, "FG_GRAY10"},
};
constexpr const auto& camTypeTableEntries = kCameraLinkCamTypeEntries;
const EnumValueTable tripleTapCamTypeTableEntries[] = {
    kCameraLinkCamTypeEntries[0], kCameraLinkCamTypeEntries[1], kCameraLinkCamTypeEntries[2],
    kCameraLinkCamTypeEntries[3], kCameraLinkCamTypeEntries[4], kCameraLinkCamTypeEntries[5],
    kCameraLinkCamTypeEntries[6], kCameraLinkCamTypeEntries[7],
    {"Triple Tap 8bit", 120, "FG_CL_TRIPLETAP_8_BIT"},
};
const EnumValueTable mediumCamTypeTableEntries[] = {
    {"Medium 8bit", 208, "FG_CL_MEDIUM_8_BIT"},
    {"Medium 10bit", 210, "FG_CL_MEDIUM_10_BIT"},
    {"Medium 12bit", 212, "FG_CL_MEDIUM_12_BIT"},
};
const EnumValueTable yesNoTableEntries[] = {
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
};
const EnumValueTable bitAlignmentTableEntries[] = {
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
};
const EnumValueTable genSourceTableEntries[] = {
    {"Camera", 0, "FG_CAMPORT"},
    {"Generator", 1, "FG_GENERATOR"},
};
const EnumValueTable onOffTableEntries[] = {
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
};
const EnumValueTable lutTypeTableEntries[] = {
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
};
const EnumValueTable lutImplementationTableEntries[] = {
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
};
const EnumValueTable bayerInitTableEntries[] = {
    {"Green Followed By Red", 3, "GreenFollowedByRed"},
    {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
    {"Red Followed By Green", 2, "RedFollowedByGreen"},
    {"Blue Followed By Green", 1, "BlueFollowedByGreen"},
};
const EnumValueTable gainCorrectionModeTableEntries[] = {
    {"Maximum Value", 0, "FG_MAX_VALUE"},
    {"Mean Value", 1, "FG_MEAN_VALUE"},
    {"Maximum Range", 2, "FG_MAX_RANGE"},
    {"Custom Value", 3, "FG_CUSTOM_VALUE"},
};
const EnumValueTable applyTableEntries[] = {
    {"Apply", 1, "FG_APPLY"},
};
const EnumValueTable areaTriggerModeTableEntries[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
};
const EnumValueTable triggerStateTableEntries[] = {
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
};
const EnumValueTable triggerInSrcTableEntries[] = {
    {"Trigger Source 0", 0, "TRGINSRC_0"},
    {"Trigger Source 1", 1, "TRGINSRC_1"},
    {"Trigger Source 2", 2, "TRGINSRC_2"},
    {"Trigger Source 3", 3, "TRGINSRC_3"},
    {"Trigger Source 4", 4, "TRGINSRC_4"},
    {"Trigger Source 5", 5, "TRGINSRC_5"},
    {"Trigger Source 6", 6, "TRGINSRC_6"},
    {"Trigger Source 7", 7, "TRGINSRC_7"},
};
const EnumValueTable activeLevelTableEntries[] = {
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
};
const EnumValueTable busyTableEntries[] = {
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
};
const EnumValueTable triggerCcSelectTableEntries[] = {
    {"Pulse Generator 0", 0, "CC_PULSEGEN0"},
    {"Pulse Generator 1", 1, "CC_PULSEGEN1"},
    {"Pulse Generator 2", 2, "CC_PULSEGEN2"},
    {"Pulse Generator 3", 3, "CC_PULSEGEN3"},
    {"Gnd", 4, "CC_GND"},
    {"Vcc", 5, "CC_VCC"},
    {"Not Pulse Generator 0", 6, "CC_NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "CC_NOT_PULSEGEN1"},
    {"Not Pulse Generator 2", 8, "CC_NOT_PULSEGEN2"},
    {"Not Pulse Generator 3", 9, "CC_NOT_PULSEGEN3"},
    {"Input Bypass", 10, "CC_INPUT_BYPASS"},
    {"Not Input Bypass", 11, "CC_NOT_INPUT_BYPASS"},
};
const EnumValueTable triggerOutSelectTableEntries[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
    {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"},
    {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
    {"Input Bypass", 10, "INPUT_BYPASS"},
    {"Not Input Bypass", 11, "NOT_INPUT_BYPASS"},
};
const EnumValueTable pulseGenTableEntries[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
};
const EnumValueTable triggerModeTableEntries[] = {
    {"Free Run", 0, "FREE_RUN"},
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Software Trigger", 4, "ASYNC_SOFTWARE_TRIGGER"},
};
const EnumValueTable lowHighTableEntries[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};
const EnumValueTable ccSelTableEntries[] = {
    {"Exsync", 0, "CC_EXSYNC"},
    {"!Exsync", 6, "CC_NOT_EXSYNC"},
    {"Flash", 2, "CC_STROBEPULSE"},
    {"!Flash", 8, "CC_NOT_STROBEPULSE"},
    {"Gnd", 4, "CC_GND"},
    {"Vcc", 5, "CC_VCC"},
};
const EnumValueTable port1AreaTriggerModeTableEntries[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
    {"Synchronized", 3, "ATM_SYNCHRONIZED"},
};

}  // namespace

#define QX_ENUM_TABLE(name) \
  const EnumTable name { name##Entries, static_cast<int>(sizeof(name##Entries) / sizeof(name##Entries[0])) }
QX_ENUM_TABLE(formatTable);
QX_ENUM_TABLE(colorFormatTable);
QX_ENUM_TABLE(grayFormatTable);
QX_ENUM_TABLE(gray10FormatTable);
QX_ENUM_TABLE(camTypeTable);
QX_ENUM_TABLE(tripleTapCamTypeTable);
QX_ENUM_TABLE(mediumCamTypeTable);
QX_ENUM_TABLE(yesNoTable);
QX_ENUM_TABLE(bitAlignmentTable);
QX_ENUM_TABLE(genSourceTable);
QX_ENUM_TABLE(onOffTable);
QX_ENUM_TABLE(lutTypeTable);
QX_ENUM_TABLE(lutImplementationTable);
QX_ENUM_TABLE(bayerInitTable);
QX_ENUM_TABLE(gainCorrectionModeTable);
QX_ENUM_TABLE(applyTable);
QX_ENUM_TABLE(areaTriggerModeTable);
QX_ENUM_TABLE(triggerStateTable);
QX_ENUM_TABLE(triggerInSrcTable);
QX_ENUM_TABLE(activeLevelTable);
QX_ENUM_TABLE(busyTable);
QX_ENUM_TABLE(triggerCcSelectTable);
QX_ENUM_TABLE(triggerOutSelectTable);
QX_ENUM_TABLE(pulseGenTable);
QX_ENUM_TABLE(triggerModeTable);
QX_ENUM_TABLE(lowHighTable);
QX_ENUM_TABLE(ccSelTable);
QX_ENUM_TABLE(port1AreaTriggerModeTable);
#undef QX_ENUM_TABLE

}  // namespace qx
