// The output format of a line-scan camera port.  The design's output stage
// has a fixed set of inputs, one per pixel format it delivers; which formats
// with how many bits is read from the design once at start-up.  FG_FORMAT
// selects the input of the requested format, switches every other input's
// conversion path to discard, and sets the right shift that places the
// pixel's bits for the alignment.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "LineScanInternal.h"
#include "SequoiaHandlers.h"

namespace qx {
namespace sequoia {

namespace {

QX_DESIGN_KEY(shiftKey, "OutputFormat_DynamicShift_Shift_Value")
QX_DESIGN_KEY(selectKey, "OutputFormat_FG_FORMAT_SelectSource")

constexpr int32_t kRightAligned = 0;
constexpr int32_t kLeftAligned = 1;
constexpr int32_t kCustomShift = 2;

struct FormatName {
  const char* name;
  int32_t format;
  int32_t bitDepth;
};
constexpr FormatName kFormatNames[] = {
    {"FG_GRAY", 3, 8},    {"FG_GRAY10", 21, 10}, {"FG_GRAY12", 22, 12}, {"FG_GRAY14", 23, 14},
    {"FG_GRAY16", 1, 16}, {"FG_COL24", 2, 8},    {"FG_COL30", 5, 10},   {"FG_COL36", 7, 12},
    {"FG_COL42", 9, 14},  {"FG_COL48", 6, 16},
};

// The host copies a design text whole, with its terminator, into the
// caller's buffer, and offers no way to learn its length first: neither a
// length query nor a size in its description of the parameter.  What bounds
// it is the hardware-applet image, whose texts hold at most 65536 bytes, so a
// text is read into a buffer of that size and one that does not end inside
// it is refused.
constexpr size_t kLongestDesignText = size_t{1} << 16;
constexpr size_t kTextSize = kLongestDesignText + 1;

std::string processPrefix(int port) {
  return "Device1_Process" + std::to_string(port) + "_OutputFormat_";
}

// Reads a text constant of the design by name into `text` (kTextSize bytes);
// false when the host does not answer it or the text does not fit.
bool readText(HandlerContext& applet, const std::string& name, int dmaIndex,
              std::vector<char>& text) {
  text.assign(kTextSize, '\0');
  const int id = applet.sdkGetParameterIdByName(name.c_str());
  if (applet.sdkGetParameterWithType(id, text.data(), dmaIndex, kDesignString) != 0) return false;
  return std::memchr(text.data(), '\0', text.size()) != nullptr;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

const FormatName* findFormatName(const char* text) {
  for (const FormatName& f : kFormatNames)
    if (std::strcmp(text, f.name) == 0) return &f;
  return nullptr;
}

void readTable(HandlerContext& applet, int port, OutputFormatTable& table) {
  const std::string prefix = processPrefix(port);
  std::vector<char> buffer;
  const char* text = nullptr;
  auto read = [&](const std::string& name, int dmaIndex) {
    if (!readText(applet, name, dmaIndex, buffer)) return false;
    text = buffer.data();
    return true;
  };
  // The count is one decimal digit, the largest bit width one or two.
  if (!read(prefix + "FG_FORMAT_NoOfInputs", port) || !isDigit(text[0])) return;
  const int count = text[0] - '0';
  if (!read(prefix + "FG_FORMAT_MaxBits", port) || !isDigit(text[0])) return;
  int maxBits = text[0] - '0';
  if (isDigit(text[1])) {
    if (isDigit(text[2])) return;
    maxBits = 10 * maxBits + (text[1] - '0');
  }
  table.maxBits = maxBits;
  for (int i = 0; i < count && i < OutputFormatTable::kMaxInputs; ++i) {
    const std::string digit = std::to_string(i);
    if (!read(prefix + "FG_FORMAT_Input" + digit, port)) return;
    const FormatName* format = findFormatName(text);
    if (format == nullptr) return;
    if (!read(prefix + "FG_FORMAT_InputFlag" + digit, port)) return;
    OutputFormatInput& input = table.inputs[i];
    input.format = format->format;
    input.bitDepth = format->bitDepth;
    input.hasConversion = text[0] == '1';
    input.discardId = 0;
    if (input.hasConversion) {
      const std::string discard = prefix + "Convert" + digit + "_VirtualTrash_EnableTrash_Value";
      input.discardId = applet.sdkGetParameterIdByName(discard.c_str());
    }
    table.count = i + 1;  // entries read completely
  }
}

// Selects the input of `format`: discard switches, shift and select, in that
// order.  Throws -6000 before any write when the table has no such input.
void applyFormat(HandlerContext& applet, int port, int32_t format) {
  const PortValues& pv = applet.portValues(port);
  const LineScanValues& line = lineValues(applet, port);
  const OutputFormatTable& table = line.outputFormats;
  int selected = -1;
  for (int i = 0; i < table.count; ++i)
    if (table.inputs[i].format == format) selected = i;
  if (selected < 0) raise(kErrRange);
  const int32_t custom = pv.bitAlignment == kCustomShift ? line.customBitShiftRight : 0;
  int32_t shift = 0;
  const int rc = outputShift(table.maxBits, custom, pv.bitAlignment,
                             table.inputs[selected].bitDepth, &shift);
  if (rc != kOk) raise(rc);
  for (int i = 0; i < table.count; ++i) {
    const OutputFormatInput& input = table.inputs[i];
    if (!input.hasConversion) continue;
    uint32_t discard = input.format == format ? 0u : 1u;
    const int host = applet.sdkSetParameterWithType(input.discardId, &discard, port, kDesignU32);
    if (host != 0) raise(host);
  }
  writeU32(applet, shiftKey(), port, static_cast<uint32_t>(shift));
  writeU32(applet, selectKey(), port, static_cast<uint32_t>(selected));
}

}  // namespace

int outputShift(int32_t maxBits, int32_t customShift, int32_t alignment, int32_t bitDepth,
                int32_t* shift) {
  int64_t s = 0;
  switch (alignment) {
    case kRightAligned: s = int64_t{maxBits} - (bitDepth > 16 ? 16 : bitDepth); break;
    case kLeftAligned: s = int64_t{maxBits} - bitDepth; break;
    case kCustomShift: s = int64_t{customShift} + maxBits - bitDepth; break;
    default: return kErrHostLibrary;
  }
  if (s < 0 || s > int64_t{maxBits} - 1) return kErrRange;
  *shift = static_cast<int32_t>(s);
  return kOk;
}

void readOutputFormatTable(HandlerContext& applet, int port) {
  OutputFormatTable& table = lineValues(applet, port).outputFormats;
  table = OutputFormatTable{};
  try {
    readTable(applet, port, table);
  } catch (...) {
    // A design that does not describe its formats leaves the table as read.
  }
}

void setFormat(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  // The formats of the profile.
  const int32_t v = value.i;
  const int valid = applet.profile().formats.find(v) != nullptr ? kOk : kErrRange;
  setField(applet.portValues(port).format, v, valid, throwOnError,
           [&] { applyFormat(applet, port, v); });
}

void setBitAlignment(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  setField(pv.bitAlignment, value.i, checkOneOf(value.i, {kLeftAligned, kRightAligned, kCustomShift}),
           throwOnError, [&] { applyFormat(applet, port, pv.format); });
}

void setCustomBitShiftRight(HandlerContext& applet, int port, ParamValue value,
                            bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  // Kept and the format applied again whatever the alignment; it moves the
  // pixel only with the custom shift.
  setField(lineValues(applet, port).customBitShiftRight, value.i,
           checkRange(int64_t{value.u}, 0, kMaxBitShiftRight), throwOnError,
           [&] { applyFormat(applet, port, pv.format); });
}

}  // namespace sequoia
}  // namespace qx
