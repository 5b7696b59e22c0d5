// The per-port description tree of an applet as a table.
//
// An applet lists its tree once, row after row in the order of creation:
// category rows and parameter rows, each with its nesting depth.  A category
// of depth d hangs under the latest category of depth d - 1 (depth 0: a top
// category, a new head of the port's root list); a parameter of depth d hangs
// under the latest category of depth d - 1.  The engine builds the same tree
// for every camera port of the applet, enters every parameter node in
// parameterNodes, and then adds the two direct-access branches ("Direct
// Register Access" while direct register access is on, "Direct QE Access"
// while direct design entries exist).
//
// Limits that follow the applet's profile (image size, steps, LUT geometry)
// name the profile value instead of a number, so an applet with other limits
// only changes its profile.
#ifndef QX_FRAME_ENGINE_DESCRIPTION_TABLE_H
#define QX_FRAME_ENGINE_DESCRIPTION_TABLE_H

#include <cstdint>

#include "context/AccessMode.h"
#include "profile/EnumTables.h"

namespace qx {

class FgQeWrapperImpl;
struct AppletProfile;

enum class DescRowKind : uint8_t {
  Category,      // addCategory
  Integer,       // addInteger (unsigned 32-bit limits)
  Double,        // addDouble
  Enum,          // addEnum + setEnumEntry per table record
  String,        // addString
  IntegerArray,  // addIntegerArray
  DoubleArray,   // addDoubleArray
};

// Where a limit comes from: a fixed number, or a value of the applet profile
// plus `value`.
enum class LimitSource : uint8_t {
  Fixed,
  MaxWidth,              // profile.maxWidth
  MaxHeight,             // profile.maxHeight
  MinWidth,              // profile.minWidth
  MinHeight,             // profile.minHeight
  WidthStep,             // profile.widthStep
  HeightStep,            // profile.heightStep
  XOffsetStep,           // profile.xOffsetStep
  YOffsetStep,           // profile.yOffsetStep
  MaxWidthLessMinWidth,  // profile.maxWidth - profile.minWidth (largest x offset)
  LutEntries,            // profile.lutEntries
  LutMaxValue,           // 2^profile.lutOutputBits - 1
  KneePoints,            // 2^profile.kneeBasePointBits + 1 (knee LUT base points)
  PixelDepth,            // profile.pixelDepth
};

struct DescLimit {
  LimitSource source = LimitSource::Fixed;
  double value = 0.0;  // the number itself (Fixed), else added to the profile value
};

constexpr DescLimit fixedLimit(double v) { return DescLimit{LimitSource::Fixed, v}; }
constexpr DescLimit profileLimit(LimitSource s, double addend = 0.0) { return DescLimit{s, addend}; }

struct DescriptionRow {
  DescRowKind kind = DescRowKind::Category;
  int depth = 0;                    // nesting depth (0: top category)
  const char* displayName = nullptr;
  const char* name = nullptr;       // constant name; null for categories
  int32_t id = 0;
  DescLimit min, max, inc;          // Integer, Double and the arrays
  DescLimit size;                   // IntegerArray, DoubleArray: element count
  const EnumTable* entries = nullptr;       // Enum: every record becomes an entry
  const EnumTable* port1Entries = nullptr;  // Enum: table of ports 1 and above when it differs
  const char* fileFilter = nullptr;         // String (null allowed)
  int32_t accessMode = 7;
  int32_t attribute = 1;
  const char* unit = "";            // "" for no unit; null stays null
};

// A parameter node's constant name and identifier, from the identifier:
//   enumRow(1, "Use DVAL", QX_NODE(FG_USEDVAL), yesNoTable, kReadWrite, 1, "")
#define QX_NODE(id) #id, id

// --- row builders for the applets' tables
constexpr DescriptionRow categoryRow(int depth, const char* displayName) {
  DescriptionRow r;
  r.kind = DescRowKind::Category;
  r.depth = depth;
  r.displayName = displayName;
  return r;
}

constexpr DescriptionRow integerRow(int depth, const char* displayName, const char* name, int32_t id,
                                    DescLimit min, DescLimit max, DescLimit inc, int32_t access,
                                    int32_t attribute, const char* unit) {
  DescriptionRow r;
  r.kind = DescRowKind::Integer;
  r.depth = depth;
  r.displayName = displayName;
  r.name = name;
  r.id = id;
  r.min = min;
  r.max = max;
  r.inc = inc;
  r.accessMode = access;
  r.attribute = attribute;
  r.unit = unit;
  return r;
}
constexpr DescriptionRow integerRow(int depth, const char* displayName, const char* name, int32_t id,
                                    double min, double max, double inc, int32_t access,
                                    int32_t attribute, const char* unit) {
  return integerRow(depth, displayName, name, id, fixedLimit(min), fixedLimit(max), fixedLimit(inc),
                    access, attribute, unit);
}

constexpr DescriptionRow doubleRow(int depth, const char* displayName, const char* name, int32_t id,
                                   double min, double max, double inc, int32_t access,
                                   int32_t attribute, const char* unit) {
  DescriptionRow r = integerRow(depth, displayName, name, id, min, max, inc, access, attribute, unit);
  r.kind = DescRowKind::Double;
  return r;
}

constexpr DescriptionRow enumRow(int depth, const char* displayName, const char* name, int32_t id,
                                 const EnumTable& entries, int32_t access, int32_t attribute,
                                 const char* unit) {
  DescriptionRow r;
  r.kind = DescRowKind::Enum;
  r.depth = depth;
  r.displayName = displayName;
  r.name = name;
  r.id = id;
  r.entries = &entries;
  r.accessMode = access;
  r.attribute = attribute;
  r.unit = unit;
  return r;
}
// An enumeration whose value table differs on ports 1 and above.
constexpr DescriptionRow enumRowPerPort(int depth, const char* displayName, const char* name,
                                        int32_t id, const EnumTable& port0Entries,
                                        const EnumTable& port1Entries, int32_t access,
                                        int32_t attribute, const char* unit) {
  DescriptionRow r = enumRow(depth, displayName, name, id, port0Entries, access, attribute, unit);
  r.port1Entries = &port1Entries;
  return r;
}

constexpr DescriptionRow stringRow(int depth, const char* displayName, const char* name, int32_t id,
                                   const char* fileFilter, int32_t access, int32_t attribute,
                                   const char* unit) {
  DescriptionRow r;
  r.kind = DescRowKind::String;
  r.depth = depth;
  r.displayName = displayName;
  r.name = name;
  r.id = id;
  r.fileFilter = fileFilter;
  r.accessMode = access;
  r.attribute = attribute;
  r.unit = unit;
  return r;
}

constexpr DescriptionRow integerArrayRow(int depth, const char* displayName, const char* name,
                                         int32_t id, DescLimit size, DescLimit min, DescLimit max,
                                         DescLimit inc, int32_t access, int32_t attribute,
                                         const char* unit) {
  DescriptionRow r = integerRow(depth, displayName, name, id, min, max, inc, access, attribute, unit);
  r.kind = DescRowKind::IntegerArray;
  r.size = size;
  return r;
}

constexpr DescriptionRow doubleArrayRow(int depth, const char* displayName, const char* name,
                                        int32_t id, DescLimit size, DescLimit min, DescLimit max,
                                        DescLimit inc, int32_t access, int32_t attribute,
                                        const char* unit) {
  DescriptionRow r = integerArrayRow(depth, displayName, name, id, size, min, max, inc, access,
                                     attribute, unit);
  r.kind = DescRowKind::DoubleArray;
  return r;
}

// --- engine operations

// The value of a limit for the applet's profile.
double evaluateLimit(const DescLimit& limit, const AppletProfile& profile);

// Builds the description tree of every camera port (port 0 first) from the
// applet's description table, then each port's two direct-access branches.
// Runs once, during Std_entry.  The AppletDefinition hook buildParameterInfo.
void engineBuildParameterInfo(FgQeWrapperImpl& applet);

// The fixed part of one port's tree (no direct-access branches).
void engineBuildDescriptionTree(FgQeWrapperImpl& applet, int port);

// "Direct Register Access": one node per register of the loaded hardware
// applet, while direct register access is enabled.
void engineAddDirectRegisterBranch(FgQeWrapperImpl& applet, int port);

// "Direct QE Access": mirrors of the host's description nodes of the direct
// design entries (dqeaIdByName), with the host categories above them.
void engineAddDirectDesignBranch(FgQeWrapperImpl& applet, int port);

// The kinds of host description node that direct design access offers and
// mirrors: the single values (integers, enumerations, texts and doubles),
// not categories or arrays.
bool isDirectDesignKind(int32_t kind);

}  // namespace qx

#endif
