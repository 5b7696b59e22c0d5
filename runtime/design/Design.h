// Access to the FPGA design's parameters.
//
// An applet lists the design paths it uses in one ordered table; at start-up
// every path is resolved into the host's identifier, in table order (the host
// sees the lookups in that sequence).  Handlers then address a design
// parameter by its key and a camera port, never by its full path:
//
//   key   the path without "Device1_Process<n>_", with the port digit removed
//         from "TriggerCam0"/"TriggerCam1", "Cam0"/"Cam1",
//         "ClearOverrideCam0"/"ClearOverrideCam1", and with the blank removed
//         from "CoefficientFile 0"/"CoefficientFile 1"
//         (e.g. "Camera_Format", "Trigger_TriggerCam_TriggerMode_SelectExternal_Select",
//          "Shading_ShadingBuffer_CoefficientFile0")
//   port  the camera port the path belongs to, or -1 for a path of no port.
//
// A lookup of (key, port) finds the path of that port, or the path of no port
// with that key.
//
// A row whose key is null gets the key that deriveDesignKey gives its path.
#ifndef QX_DESIGN_DESIGN_H
#define QX_DESIGN_DESIGN_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qx {

class HandlerContext;

// One row of an applet's ordered design-path table.
struct DesignPath {
  const char* path;
  const char* key;
  int port;  // 0, 1, ... or -1 for a path of no port
};

// A key interned once per process (plug-in); handlers keep them as statics so
// that a lookup is an index, not a string search.
class DesignKey {
 public:
  explicit DesignKey(const char* key);
  int index() const { return index_; }
  const std::string& name() const;
  // Number of keys interned so far in this process.
  static int count();

 private:
  int index_;
  const std::string* name_;  // stable while the plug-in is loaded
};

// A named design key: `fn()` returns the key of `text`, interned on first use
// (a function-local static, never during static initialisation).
//   QX_DESIGN_KEY(overflowOccurred, "Overflow_OverflowOccurred")
#define QX_DESIGN_KEY(fn, text)       \
  inline const DesignKey& fn() {      \
    static const DesignKey key(text); \
    return key;                       \
  }

// The resolved identifiers of one applet object.
class DesignNodes {
 public:
  // Camera ports a path can belong to: -1 (no port) and 0 .. kMaxPort.
  static constexpr int kMaxPort = 3;
  static constexpr int kPortSlots = kMaxPort + 2;

  // Resolves every path of the table, in table order, through the host's
  // Fg_getParameterIdByName (an unbound host function gives 0).
  void resolve(HandlerContext& applet, const DesignPath* table, size_t count);

  // Index of the table row for (key, port), or -1 when the applet has no such path.
  int row(const DesignKey& key, int port) const;
  // Host identifier of (key, port); 0 when the path was not resolved.
  int id(const DesignKey& key, int port) const;
  // The code of a row's failed lookup (the host's error number after it, or
  // its negative answer), 0 for a resolved row.  Accesses of an unresolved
  // path fail with it and never reach the host.
  int failure(int row) const {
    return row >= 0 && static_cast<size_t>(row) < failures_.size() ? failures_[static_cast<size_t>(row)] : 0;
  }
  bool has(const DesignKey& key, int port) const { return row(key, port) >= 0; }

  const std::vector<int>& ids() const { return ids_; }  // in table order
  const DesignPath* table() const { return table_; }
  size_t size() const { return count_; }

 private:
  const DesignPath* table_ = nullptr;
  size_t count_ = 0;
  static int lookupFailure(HandlerContext& applet, int answer);

  std::vector<int> ids_;
  std::vector<int> failures_;
  std::vector<int> rows_;  // [keyIndex * kPortSlots + port + 1] -> table row
};

// The whole start-up resolution of an applet: the design paths of the table
// in table order, then the image generator's register addresses.
void resolveDesign(HandlerContext& applet, const DesignPath* table, size_t count);

// Write and read of one design parameter through the host's typed parameter
// calls.  `port` selects the path; `dmaIndex` is passed to the host unchanged
// (callers pass the camera port of the operation).  A null value throws -2070
// with throwOnError and returns silently otherwise; a nonzero host result is
// thrown with throwOnError and dropped otherwise.  A key the applet has no path
// for throws -2075 with throwOnError; a path the host did not resolve is never
// accessed (identifier 0 would reach some other parameter of a real host) and
// throws the code of its failed lookup.
void designWrite(HandlerContext& applet, const DesignKey& key, int port, const void* value,
                 int dmaIndex, int valueType, bool throwOnError = true);
void designRead(HandlerContext& applet, const DesignKey& key, int port, void* value,
                int dmaIndex, int valueType, bool throwOnError = true);

// Convenience forms for the common value types.
void designWriteU32(HandlerContext& applet, const DesignKey& key, int port, uint32_t value,
                    int dmaIndex);
uint32_t designReadU32(HandlerContext& applet, const DesignKey& key, int port, int dmaIndex);

// Value types of the host's typed parameter calls.
enum DesignValueType : int {
  kDesignU32 = 2,           // uint32_t / int32_t
  kDesignU64 = 4,           // uint64_t
  kDesignDouble = 5,        // double
  kDesignString = 6,        // zero-terminated text
  kDesignTable = 0x1000,    // lutTableRecord: a whole table
  kDesignEntry = 0x1002,    // lutEntryRecord: one element of a 32-bit table
  kDesignKneePoint = 0x1005 // designKneePointRecord: one element of a double table
};

// Whole-table record handed to the host with type 0x1000.  The elements stay
// owned by the caller.
struct lutTableRecord {
  int64_t elementType;  // 2: 32-bit unsigned elements, 5: doubles
  uint32_t count;       // number of elements
  uint32_t unused;
  void* data;           // first element
};
static_assert(sizeof(lutTableRecord) == 24, "host record layout");
static_assert(offsetof(lutTableRecord, elementType) == 0, "host record layout");
static_assert(offsetof(lutTableRecord, count) == 8, "host record layout");
static_assert(offsetof(lutTableRecord, data) == 16, "host record layout");

// One element of a 32-bit table, type 0x1002.
struct lutEntryRecord {
  uint32_t value;
  uint32_t index;
};
static_assert(sizeof(lutEntryRecord) == 8, "host record layout");
static_assert(offsetof(lutEntryRecord, value) == 0, "host record layout");
static_assert(offsetof(lutEntryRecord, index) == 4, "host record layout");

// One element of a double table, type 0x1005.
struct designKneePointRecord {
  double value;
  uint32_t index;
  uint32_t padding;
};
static_assert(sizeof(designKneePointRecord) == 16, "host record layout");
static_assert(offsetof(designKneePointRecord, index) == 8, "host record layout");

inline lutTableRecord makeTableRecord(const uint32_t* elements, uint32_t count) {
  return lutTableRecord{2, count, 0, const_cast<uint32_t*>(elements)};
}
inline lutTableRecord makeTableRecord(const double* elements, uint32_t count) {
  return lutTableRecord{5, count, 0, const_cast<double*>(elements)};
}

// Typed forms; all raise like designWrite/designRead.
void designWriteU64(HandlerContext& applet, const DesignKey& key, int port, uint64_t value,
                    int dmaIndex, bool throwOnError = true);
void designWriteDouble(HandlerContext& applet, const DesignKey& key, int port, double value,
                       int dmaIndex, bool throwOnError = true);
void designWriteString(HandlerContext& applet, const DesignKey& key, int port, const char* text,
                       int dmaIndex, bool throwOnError = true);
double designReadDouble(HandlerContext& applet, const DesignKey& key, int port, int dmaIndex);
// A whole table of `count` elements in one write (type 0x1000).
void designWriteTable(HandlerContext& applet, const DesignKey& key, int port,
                      const uint32_t* elements, uint32_t count, int dmaIndex,
                      bool throwOnError = true);
void designWriteTable(HandlerContext& applet, const DesignKey& key, int port,
                      const double* elements, uint32_t count, int dmaIndex,
                      bool throwOnError = true);
// One element of a 32-bit table (0x1002) or of a double table (0x1005).
void designWriteEntry(HandlerContext& applet, const DesignKey& key, int port, uint32_t value,
                      uint32_t index, int dmaIndex, bool throwOnError = true);
void designWriteKneePoint(HandlerContext& applet, const DesignKey& key, int port, double value,
                          uint32_t index, int dmaIndex, bool throwOnError = true);

// The key and port of a design path by the rule at the top of this file.
// The port is the digit after "TriggerCam", "Cam" or "ClearOverrideCam" when
// the path has one; otherwise a path of the shared trigger operators
// ("Trigger_Monitoring_...", "Trigger_TriggerInput_...") or of a process above 1
// has no port (-1), and any other path belongs to the port of its process
// number (the image pipelines, and per-camera trigger systems of line-scan
// designs).  A path without the "Device1_Process<n>_" head is its own key,
// with no port.  `port` may be null.
std::string deriveDesignKey(const char* path, int* port);

// Checks an applet's table: every row's key (when given) and port are those
// that deriveDesignKey gives its path, and no (key, port) pair repeats.
// Answers the index of the first row that breaks a rule, or -1.
int firstInconsistentDesignRow(const DesignPath* table, size_t count);

}  // namespace qx

#endif
