// The value tables against which enumerated parameters are validated and with
// which they are described.
#ifndef QX_PROFILE_ENUM_TABLES_H
#define QX_PROFILE_ENUM_TABLES_H

#include <cstddef>
#include <cstdint>

namespace qx {

struct EnumValueTable {
  const char* displayName;
  int64_t value;
  const char* constName;
};

// The records of a value table: an array of records, or the record member of
// an array of larger rows (`stride` bytes apart) that carry more per value.
struct EnumTable {
  const EnumValueTable* entries;
  int count;
  size_t stride = sizeof(EnumValueTable);
  const EnumValueTable& at(int i) const {
    return *reinterpret_cast<const EnumValueTable*>(reinterpret_cast<const char*>(entries) +
                                                    static_cast<size_t>(i) * stride);
  }
  // Index of the first record whose low 32 bits equal the value, or -1.
  int find(int32_t value) const;
  bool contains(int32_t value) const { return find(value) >= 0; }
};

// The single- and dual-tap Camera Link modes up to 16 / 12 bits, in the order
// of camTypeTable; applets that accept more modes list these first.
inline constexpr EnumValueTable kCameraLinkCamTypeEntries[] = {
    {"Single Tap 8bit", 8, "FG_CL_SINGLETAP_8_BIT"},
    {"Single Tap 10bit", 10, "FG_CL_SINGLETAP_10_BIT"},
    {"Single Tap 12bit", 12, "FG_CL_SINGLETAP_12_BIT"},
    {"Single Tap 14bit", 14, "FG_CL_SINGLETAP_14_BIT"},
    {"Single Tap 16bit", 16, "FG_CL_SINGLETAP_16_BIT"},
    {"Dual Tap 8bit", 108, "FG_CL_DUALTAP_8_BIT"},
    {"Dual Tap 10bit", 110, "FG_CL_DUALTAP_10_BIT"},
    {"Dual Tap 12bit", 112, "FG_CL_DUALTAP_12_BIT"},
};

// The Camera Link modes up to a triple-tap 8-bit camera: the eight above,
// then FG_CL_TRIPLETAP_8_BIT (120).
extern const EnumTable tripleTapCamTypeTable;
// The Camera Link Medium modes of the one-camera gray and Bayer applets:
// FG_CL_MEDIUM_8_BIT, _10_BIT, _12_BIT (208, 210, 212).
extern const EnumTable mediumCamTypeTable;

extern const EnumTable formatTable;
// The colour output formats of the 12-bit applets: FG_COL24, FG_COL48.
extern const EnumTable colorFormatTable;
// The gray applets' output formats: FG_GRAY (8 bit), FG_GRAY16.
extern const EnumTable grayFormatTable;
// The 10-bit gray applets' output formats: the two above, then FG_GRAY10.
extern const EnumTable gray10FormatTable;
extern const EnumTable camTypeTable;
extern const EnumTable yesNoTable;
extern const EnumTable bitAlignmentTable;
extern const EnumTable genSourceTable;
extern const EnumTable onOffTable;
extern const EnumTable lutTypeTable;
extern const EnumTable lutImplementationTable;
extern const EnumTable bayerInitTable;
extern const EnumTable gainCorrectionModeTable;
extern const EnumTable applyTable;
extern const EnumTable areaTriggerModeTable;
extern const EnumTable triggerStateTable;
extern const EnumTable triggerInSrcTable;
extern const EnumTable activeLevelTable;
extern const EnumTable busyTable;
extern const EnumTable triggerCcSelectTable;
extern const EnumTable triggerOutSelectTable;
extern const EnumTable pulseGenTable;
extern const EnumTable triggerModeTable;
extern const EnumTable lowHighTable;
extern const EnumTable ccSelTable;
extern const EnumTable port1AreaTriggerModeTable;

}  // namespace qx

#endif
