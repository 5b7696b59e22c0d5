// The rules every setter and getter follows.
//
// A setter validates first; a refused value changes nothing.  Otherwise it
// keeps the old value, stores the new one and writes the hardware; an int code
// thrown while writing puts the old value back.  The code leaves the setter
// only when throwOnError is set.  Writes that reached the hardware before the
// failing one stay in effect.  Follow-up steps (limit updaters) run only after
// success.
#ifndef QX_PARAMS_CONTRACT_H
#define QX_PARAMS_CONTRACT_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "context/ErrorCodes.h"
#include "profile/EnumTables.h"

namespace qx {

class HandlerContext;

// Validation helpers: 0 when the value is acceptable, else the code.
inline int checkEnum(const EnumTable& table, int32_t value) {
  return table.contains(value) ? kOk : kErrRange;
}
inline int checkRange(int64_t value, int64_t lo, int64_t hi) {
  return (value < lo || value > hi) ? kErrRange : kOk;
}
// NaN and infinities are out of range.
inline int checkRange(double value, double lo, double hi) {
  return (!std::isfinite(value) || value < lo || value > hi) ? kErrRange : kOk;
}
inline int checkStep(int64_t value, int64_t step) {
  return (step > 1 && value % step != 0) ? kErrStep : kOk;
}

// The setter template.  `validation` is the result of the checks above (0 to
// accept).  `write` computes and writes the hardware values and may throw an
// int.  Answers true when the new value was taken, so the caller runs its
// follow-up steps.
template <typename T, typename Write>
bool setField(T& field, T value, int validation, bool throwOnError, Write&& write) {
  if (validation != kOk) {
    if (throwOnError) raise(validation);
    return false;
  }
  T old = std::move(field);
  field = std::move(value);
  try {
    std::forward<Write>(write)();
  } catch (int) {
    field = std::move(old);
    if (throwOnError) throw;
    return false;
  } catch (...) {
    // Anything else (an allocation failure) is not a code of this contract:
    // the old value goes back and the exception travels on unchanged.
    field = std::move(old);
    throw;
  }
  return true;
}

// A setter that only stores.
template <typename T>
bool storeField(T& field, T value, int validation, bool throwOnError) {
  return setField(field, std::move(value), validation, throwOnError, [] {});
}

// Getter template: 4 or 8 bytes copied to out; -2070 for a null out.
template <typename T>
void getField(const T& field, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  std::memcpy(out, &field, sizeof(T));
}
// Longest text a text parameter holds: what a configuration file line
// carries back, and what a caller's 1024-byte buffer takes with its zero.
constexpr size_t kMaxParameterText = 1023;

// Text getter: the text and its terminating zero, never more than
// kMaxParameterText + 1 bytes.
inline void getText(const std::string& text, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  const size_t n = text.size() < kMaxParameterText ? text.size() : kMaxParameterText;
  std::memcpy(out, text.data(), n);
  static_cast<char*>(out)[n] = '\0';
}

// Validation of a file name or other text that configuration files store:
// -6000 for none, for more than kMaxParameterText characters, or for a line
// break (CR or LF: a configuration file keeps a text on its key's line).
// Any other character is taken; ';', '=' and apostrophes load back whole.
inline int checkStoredText(const char* text) {
  if (text == nullptr) return kErrRange;
  for (size_t n = 0;; ++n) {
    const char c = text[n];
    if (c == '\0') return kOk;
    if (n >= kMaxParameterText) return kErrRange;
    if (c == '\r' || c == '\n') return kErrRange;
  }
}

// Parameter states: access flags and limits of a parameter's description node
// of one port.  A missing port or node changes nothing; nothing is thrown.
// The description's revision moves on only when a flag or limit changes.
void setNodeAccess(HandlerContext& applet, int port, int id, int accessMode);
void setNodeMinU32(HandlerContext& applet, int port, int id, uint32_t min);
void setNodeMaxU32(HandlerContext& applet, int port, int id, uint32_t max);
void setNodeMinDouble(HandlerContext& applet, int port, int id, double min);
void setNodeMaxDouble(HandlerContext& applet, int port, int id, double max);

}  // namespace qx

#endif
