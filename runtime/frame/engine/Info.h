// The answers of the exported Info function: a fixed table of queries per
// applet, answered without an applet object.
#ifndef QX_FRAME_ENGINE_INFO_H
#define QX_FRAME_ENGINE_INFO_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/engine/AppletTables.h"

namespace qx {

struct AppletDefinition;

enum class InfoKind : uint8_t {
  Number,          // answers `result`
  Icon,            // value: icon size (u64); data: icon pointer
  HapImage,        // value: image size (u64); data: image pointer
  Text,            // data: pointer to `text`
  ValueU32,        // value: `number` as 32 bits
  BoardHandle,     // value: the current board handle
  HapHandle,       // value: the current hardware-applet handle
  ConstantByName,  // value: input name; answers the constant's value
  PortFlag,        // `result` for a valid port index, else -2070
  PortIndex,       // the port index for a valid index with subIndex 0, else -2070
  PortValue,       // the per-port value for a valid index, else -2070
};

struct InfoAnswer {
  int query;
  InfoKind kind;
  int32_t result;  // the answer (Number, PortFlag; 0 for the output kinds)
  uint32_t number; // ValueU32
  const char* text;
};

struct InfoConstant {
  const char* name;
  int32_t value;
};

struct InfoTable {
  TableRef<InfoAnswer> answers;
  TableRef<InfoConstant> constants;  // built into a lookup table on first use
  const unsigned char* icon = nullptr;
  size_t iconSize = 0;
  TableRef<int32_t> portValues;      // one per camera port
};

// What an applet's Info accessor builds: the rows of its InfoTable.
struct InfoRows {
  std::vector<InfoAnswer> answers;
  std::vector<InfoConstant> constants;
  const unsigned char* icon = nullptr;
  size_t iconSize = 0;
  std::vector<int32_t> portValues;  // one per camera port
};

constexpr int kInfoNotAvailable = -2130;

// Answers a query from the applet's table.  Outputs are written only through
// non-null pointers; an unknown query answers -2130 and writes nothing.
int engineInfo(const AppletDefinition& applet, int query, uint32_t index, uint32_t subIndex,
               void* value, void* data);

// AppletDefinition hook: engineInfo for thisApplet().
int engineInfoHook(int query, uint32_t index, uint32_t subIndex, void* value, void* data);

}  // namespace qx

#endif
