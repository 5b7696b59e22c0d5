// Control interface of the simulated board.
//
// libboardsim holds the one shared state behind the stand-in board libraries:
// the designs parsed from hardware-applet images, the loaded images, the boards
// with their register files, the host's grabbers, the ordered log of every
// operation, failure injection, counters and the coefficient images the host
// read.  libfabload, libkova_hw, libcapcore5 (every build variant) and the
// coefficient capture all go through it, so a test that links libboardsim sees
// exactly what a plug-in did.
//
// Everything here is thread-safe (one process-wide mutex).
//
// Identifiers: the host answers design parameter i (0-based, in image order)
// with the identifier kDesignIdBase + 1 + i; host parameters of its own (600
// timeout, 3051 turbo DMA mode, ...) use their small fixed numbers below
// kDesignIdBase, so both share Fg_setParameter / Fg_getParameter.
//
// Host build variants are separate libcapcore5.so files with the same soname:
// a process must load only one of them, so a test that dlopens a variant must
// not link libcapcore5 itself.
#ifndef QX_BOARDSIM_H
#define QX_BOARDSIM_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace boardsim {

constexpr int kDesignIdBase = 100000;
constexpr int kMaxDesignParameters = 800000;  // keeps every identifier below 1000000

// A value as the log and the value store keep it.
struct Value {
  enum class Kind { None, Integer, Double, String, Table, Entry };
  Kind kind = Kind::None;
  uint64_t integer = 0;  // Integer; Entry of a 32-bit table: the element value
  double real = 0.0;     // Double; Entry of a double table: the element value
  std::string text;      // String
  int elementType = 0;   // Table / Entry: 2 (32-bit unsigned) or 5 (double)
  std::vector<uint64_t> intElements;  // Table of elementType 2
  std::vector<double> realElements;   // Table of elementType 5
  uint32_t index = 0;                 // Entry: element index

  static Value u(uint64_t v);
  static Value d(double v);
  static Value s(std::string v);
  static Value table32(std::vector<uint64_t> v);
  static Value tableD(std::vector<double> v);
  // Number of elements of a table, 0 otherwise.
  size_t elementCount() const;
  bool operator==(const Value& o) const;
  bool operator!=(const Value& o) const { return !(*this == o); }
};

enum class Op {
  HapLoad,          // loadHapFromMemory / loadHapFromFile (function tells which)
  HapRelease,
  Init,             // Fg_InitHandleSlaveAware / Fg_InitHandle
  Free,             // Fg_FreeGrabber
  DesignSet,        // Fg_setParameterWithType, or Fg_setParameter with a design id
  DesignGet,        // Fg_getParameterWithType, or Fg_getParameter with a design id
  HostSet,          // Fg_setParameter with a host parameter id
  HostGet,          // Fg_getParameter with a host parameter id
  RegisterWrite,
  RegisterRead,
  IdLookup,         // Fg_getParameterIdByName
  ParameterInfo,    // Fg_getParameterInfo
  LastError,        // Fg_getLastErrorNumber
  AppletId,         // Fg_getAppletId
  Status,           // Fg_getStatusEx
  Acquire,          // Fg_AcquireEx
  StopAcquire,      // Fg_stopAcquireEx
  LastPicNumber,    // Fg_getLastPicNumberEx / Fg_getLastPicNumberBlockingEx
  CoefficientLoad,  // the host read the coefficient files of a load trigger
  BoundOnly         // one of the functions a plug-in binds but never calls
};

struct LogEntry {
  Op op = Op::BoundOnly;
  std::string function;  // exported function that made the entry
  void* grabber = nullptr;
  void* board = nullptr;
  std::string path;      // design path (design ops, coefficient loads), or the id looked up
  int id = 0;            // host identifier (design or host parameter)
  int dma = 0;
  int valueType = 0;
  Value value;           // decoded value written, or answered by a read
  uint32_t address = 0;  // register ops
  uint64_t registerValue = 0;
  int64_t result = 0;    // what the call answered
  std::vector<int64_t> args;  // acquisition/status calls: their integer arguments in order
};

// Restores the initial state: no designs, images, boards or grabbers (handles
// still held by a caller become invalid), empty log, no rules or scripts,
// counters 0, process-wide last error 0, logging on.
void reset();

// ---- log
std::vector<LogEntry> log();
std::vector<LogEntry> log(Op op);  // only entries of one kind
size_t logSize();
void clearLog();
// Logging costs a little per call; benchmarks may turn it off.
void setLogging(bool on);
// Oldest entries are dropped beyond this many (default 1 << 20).
void setLogLimit(size_t entries);

// ---- design values
// Last value written to a design path by any grabber (any DMA index), or to
// that path with that DMA index.
std::optional<Value> lastValue(const std::string& path);
std::optional<Value> lastValue(const std::string& path, int dma);
// What a read of the path through the most recently created live grabber
// would answer now (scripts aside); nullopt when there is no such grabber or path.
std::optional<Value> currentValue(const std::string& path);
// Reads of the path answer this value from now on (dma -1: every DMA index),
// whatever was written; cleared by clearScript or reset.
void scriptValue(const std::string& path, const Value& v, int dma = -1);
// Reads answer these values one by one before falling back to the above.
void queueValues(const std::string& path, const std::vector<Value>& values);
void clearScript(const std::string& path);
// Host parameters (Fg_getParameter with a host id): answer this from now on.
void scriptHostParameter(int id, int64_t value, int dma = -1);
// Fg_getStatusEx(param) answers this; default 0.
void scriptStatus(int param, int64_t value);
// Fg_getLastPicNumberEx answers this; default: the number of the last
// Fg_getLastPicNumberBlockingEx request, 0 before.
void scriptLastPicNumber(int64_t value);

// ---- registers (board handle as the host and plug-in pass it)
std::optional<uint64_t> registerValue(void* board, uint32_t address);
bool setRegisterValue(void* board, uint32_t address, uint64_t value);  // false: unknown board/register

// ---- failure injection
// Rules answer `code` instead of doing the operation, `times` times (-1: until
// cleared).  Pointer-returning functions answer null and keep the code as the
// last error.
enum class Access { Any, Write, Read };
void failPath(const std::string& path, int code, int times = -1, Access access = Access::Any);
void failRegister(uint32_t address, int code, int times = -1, Access access = Access::Any);
// Function names as exported: "Fg_setParameterWithType", "writeRegister",
// "loadHapFromMemory", "Fg_InitHandleSlaveAware", ...
void failFunction(const std::string& function, int code, int times = -1);
// The n-th call (1 = the next) into any stand-in library function that can
// fail answers `code`.  Metadata queries of fabload do not count.
void failNthCall(uint64_t n, int code);
void clearFailures();

// ---- counters
struct Counters {
  uint64_t hapsLoaded = 0, hapsReleased = 0;
  uint64_t grabbersCreated = 0, grabbersFreed = 0;
  uint64_t liveHaps = 0, liveGrabbers = 0;
  uint64_t coefficientLoads = 0;
};
Counters counters();

// ---- coefficient loads
// Room for read-back samples: blocks of 2 MiB and more start on a 2 MiB
// boundary and ask the system for large pages (a fresh buffer of tens of MiB
// then takes a few dozen page faults, not thousands).  Null when there is no
// memory.
void* allocateSampleBlock(size_t bytes);
void freeSampleBlock(void* block) noexcept;

// Allocator of the read-back buffers: sample blocks, and the elements a
// resize adds are left as they are, not zeroed, since the image read
// overwrites every one.
template <typename T>
struct SampleAllocator {
  using value_type = T;
  SampleAllocator() = default;
  template <typename U>
  SampleAllocator(const SampleAllocator<U>&) noexcept {}
  T* allocate(size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
    void* block = allocateSampleBlock(n * sizeof(T));
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* p, size_t) noexcept { freeSampleBlock(p); }
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <typename U>
  bool operator==(const SampleAllocator<U>&) const noexcept {
    return true;
  }
  template <typename U>
  bool operator!=(const SampleAllocator<U>&) const noexcept {
    return false;
  }
};
using CoefficientBytes = std::vector<uint8_t, SampleAllocator<uint8_t>>;
// Compares with plain byte vectors (what a test expects).
inline bool operator==(const CoefficientBytes& a, const std::vector<uint8_t>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}
inline bool operator==(const std::vector<uint8_t>& a, const CoefficientBytes& b) { return b == a; }
inline bool operator!=(const CoefficientBytes& a, const std::vector<uint8_t>& b) { return !(a == b); }
inline bool operator!=(const std::vector<uint8_t>& a, const CoefficientBytes& b) { return !(b == a); }

struct CoefficientImage {
  std::string path;
  int width = 0, height = 0, bitsPerSample = 0, channels = 0;
  CoefficientBytes bytes;  // samples as read, row-major, interleaved
};
struct CoefficientLoad {
  std::string triggerPath;
  int dma = 0;
  void* grabber = nullptr;
  int fileCount = 2;          // files the trigger reads: 1 or 2
  CoefficientImage files[2];  // its coefficient files, in the trigger's order
};
// Oldest first.  Only the most recent loads are kept (default 8, each may be
// tens of MiB).
std::vector<std::shared_ptr<const CoefficientLoad>> coefficientLoads();
void setCoefficientHistoryLimit(size_t loads);

// ---- designs
// Identifier the host gives a design path (0: no live design has it).
int designIdOf(const std::string& path);

const char* opName(Op op);

}  // namespace boardsim

#endif
