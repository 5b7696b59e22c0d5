// Case mapping of the ASCII letters only.  The texts of "inspect.conf" and of
// the switch variables compare without regard to case the same way in every
// locale: the process's locale may change between two calls (a configuration
// load sets it), and a locale's own mapping may turn a letter into a byte
// outside ASCII (the dotted capital I of the Turkish code pages), which then
// matches nothing.
#ifndef QX_FRAME_ASCII_CASE_H
#define QX_FRAME_ASCII_CASE_H

#include <string>

namespace qx {

inline char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string asciiUpper(std::string text) {
  for (char& c : text) c = asciiUpper(c);
  return text;
}
inline std::string asciiLower(std::string text) {
  for (char& c : text) c = asciiLower(c);
  return text;
}

// True when the switch text is "yes", "true", "on" or "1", whole, in any mix
// of upper and lower case.
inline bool isAsciiSwitchOn(const std::string& text) {
  const std::string lower = asciiLower(text);
  return lower == "yes" || lower == "true" || lower == "on" || lower == "1";
}

}  // namespace qx

#endif
