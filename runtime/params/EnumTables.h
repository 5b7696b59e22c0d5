// The value tables against which enumerated parameters are validated and with
// which they are described.
#ifndef QX_PARAMS_ENUM_TABLES_H
#define QX_PARAMS_ENUM_TABLES_H

#include <cstdint>

namespace qx {

struct EnumValueTable {
  const char* displayName;
  int64_t value;
  const char* constName;
};

struct EnumTable {
  const EnumValueTable* entries;
  int count;
  // Index of the first record whose low 32 bits equal the value, or -1.
  int find(int32_t value) const;
  bool contains(int32_t value) const { return find(value) >= 0; }
};

extern const EnumTable formatTable;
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
