// Hardware-applet images: the design description they carry, the text source
// format, and the binary image.  See FORMAT.md.
#ifndef QX_BOARDSIM_HAPIMAGE_H
#define QX_BOARDSIM_HAPIMAGE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace boardsim {
namespace hap {

enum : uint32_t {
  kTypeU32 = 2,
  kTypeU64 = 4,
  kTypeDouble = 5,
  kTypeString = 6,
  kTypeTable = 0x1000
};

constexpr uint32_t kMaxParameters = 800000;
constexpr uint32_t kMaxTableLength = 1u << 24;
constexpr uint64_t kMaxTotalTableElements = 1ull << 26;
constexpr uint32_t kMaxRegisters = 1u << 20;
constexpr uint32_t kMaxStringLength = 1u << 16;
constexpr uint32_t kFormatVersion = 1;
constexpr size_t kHeaderSize = 32;

struct ParamDef {
  std::string path;
  uint32_t type = kTypeU32;
  uint32_t elementType = 0;  // tables: kTypeU32 or kTypeDouble
  uint32_t length = 0;       // tables: element count
  bool writable = true;
  bool status = false;
  uint64_t initInt = 0;    // u32, u64, and fill value of 32-bit tables
  double initReal = 0.0;   // double, and fill value of double tables
  std::string initText;    // string
};

struct RegisterDef {
  std::string name;
  uint32_t address = 0;
  uint32_t width = 32;
  bool writable = true;
  uint64_t initial = 0;
};

struct EventDef {
  uint32_t number = 0;
  int32_t kind = 1;
  std::string name;
};

struct CoefLoadDef {
  std::string trigger, file0, file1;  // file1 empty: the load reads one file
};

struct HostParamDef {
  int32_t id = 0;
  int64_t value = 0;
};

struct DesignDef {
  std::string name;
  uint32_t appletId = 0;
  std::vector<ParamDef> params;
  std::vector<RegisterDef> registers;
  std::vector<EventDef> events;
  std::vector<CoefLoadDef> coefLoads;
  std::vector<HostParamDef> hostParams;
};

// Parses a text source.  On failure `error` tells the line and the reason.
bool parseSource(const std::string& text, DesignDef& out, std::string& error);
// Consistency of a design (unique names, widths, references); empty when fine.
std::string validate(const DesignDef& d);
// The binary image of a valid design.
std::vector<uint8_t> encode(const DesignDef& d);
// Decodes and validates a binary image; false for anything broken.
bool decode(const void* data, size_t size, DesignDef& out);

}  // namespace hap
}  // namespace boardsim

#endif
