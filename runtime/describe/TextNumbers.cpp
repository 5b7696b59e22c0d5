#include "describe/TextNumbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace qx {
namespace textnum {

namespace {

bool isCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

const char* skipSpace(const char* p) {
  while (*p && isCSpace(*p)) ++p;
  return p;
}

}  // namespace

std::string formatInt(int64_t value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string formatUInt(uint64_t value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string formatGeneral(double value, int significantDigits) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general,
                         significantDigits);
  if (r.ec != std::errc()) return "0";
  return std::string(buf, r.ptr);
}

std::string formatFixed(double value, int decimals) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // Fixed notation of a large double can need more than 300 digits.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) return "0";
  return std::string(buf, r.ptr);
}

double asWritten(double value, int significantDigits) {
  if (!std::isfinite(value)) return value;
  char buf[64];
  auto w = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general,
                         significantDigits);
  if (w.ec != std::errc()) return value;
  double back = value;
  auto r = std::from_chars(buf, w.ptr, back, std::chars_format::general);
  return r.ec == std::errc() ? back : value;
}

ParseResult parseInt32(const char* text, int32_t* out) {
  if (!text || !out) return ParseResult::none;
  const char* p = skipSpace(text);
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = (*p == '-');
    ++p;
  }
  if (!isDigit(*p)) return ParseResult::none;
  // Accumulate in wide arithmetic and stop as soon as the value cannot fit.
  int64_t value = 0;
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                 : static_cast<int64_t>(std::numeric_limits<int32_t>::max());
  bool overflow = false;
  for (; isDigit(*p); ++p) {
    if (!overflow) {
      value = value * 10 + (*p - '0');
      if (value > limit) overflow = true;
    }
  }
  if (overflow) return ParseResult::outOfRange;
  *out = static_cast<int32_t>(negative ? -value : value);
  return ParseResult::ok;
}

ParseResult parseUInt64(const char* text, uint64_t* out) {
  if (!text || !out) return ParseResult::none;
  const char* p = skipSpace(text);
  if (*p == '+') ++p;
  if (!isDigit(*p)) return ParseResult::none;
  const char* end = p;
  while (isDigit(*end)) ++end;
  uint64_t value = 0;
  auto r = std::from_chars(p, end, value, 10);
  if (r.ec == std::errc::result_out_of_range) return ParseResult::outOfRange;
  if (r.ec != std::errc()) return ParseResult::none;
  *out = value;
  return ParseResult::ok;
}

ParseResult parseDouble(const char* text, double* out) {
  if (!text || !out) return ParseResult::none;
  const char* p = skipSpace(text);
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = (*p == '-');
    ++p;
  }
  // Only the decimal form is taken: digits, an optional '.', digits, an
  // optional exponent.  The letters of "nan"/"inf" are no number here.
  if (!(isDigit(*p) || (*p == '.' && isDigit(p[1])))) {
    if ((p[0] == 'n' || p[0] == 'N' || p[0] == 'i' || p[0] == 'I')) {
      char lower[4] = {0, 0, 0, 0};
      for (int i = 0; i < 3 && p[i]; ++i) lower[i] = static_cast<char>(p[i] | 0x20);
      if (std::strcmp(lower, "nan") == 0 || std::strcmp(lower, "inf") == 0)
        return ParseResult::outOfRange;
    }
    return ParseResult::none;
  }
  double value = 0.0;
  const char* end = p + std::strlen(p);
  auto r = std::from_chars(p, end, value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Underflow to zero is a number (as for strtod); overflow is not finite.
    const char* q = p;
    while (isDigit(*q) || *q == '.') ++q;
    if (*q == 'e' || *q == 'E') {
      const char* e = q + 1;
      if (*e == '-') return *out = negative ? -0.0 : 0.0, ParseResult::ok;
    }
    return ParseResult::outOfRange;
  }
  if (r.ec != std::errc()) return ParseResult::none;
  if (!std::isfinite(value)) return ParseResult::outOfRange;
  *out = negative ? -value : value;
  return ParseResult::ok;
}

ParseResult parseWholeInt32(std::string_view text, int32_t* out) {
  if (!out) return ParseResult::none;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && isCSpace(*p)) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = (*p == '-');
    ++p;
  }
  if (p == end || !isDigit(*p)) return ParseResult::none;
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                 : static_cast<int64_t>(std::numeric_limits<int32_t>::max());
  int64_t value = 0;
  bool overflow = false;
  for (; p < end && isDigit(*p); ++p) {
    if (!overflow) {
      value = value * 10 + (*p - '0');
      if (value > limit) overflow = true;
    }
  }
  // A number too large for the type is out of range whatever follows it.
  if (overflow) return ParseResult::outOfRange;
  while (p < end && isCSpace(*p)) ++p;
  if (p != end) return ParseResult::none;
  *out = static_cast<int32_t>(negative ? -value : value);
  return ParseResult::ok;
}

ParseResult parseWholeDouble(std::string_view text, double* out) {
  if (!out) return ParseResult::none;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && isCSpace(*p)) ++p;
  while (end > p && isCSpace(end[-1])) --end;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = (*p == '-');
    ++p;
  }
  const size_t rest = static_cast<size_t>(end - p);
  if (rest == 0) return ParseResult::none;
  if (!(isDigit(*p) || (*p == '.' && rest > 1 && isDigit(p[1])))) {
    // As parseDouble: a text that starts with "nan" or "inf" is a number
    // that is not finite.
    if (rest >= 3) {
      char lower[4] = {static_cast<char>(p[0] | 0x20), static_cast<char>(p[1] | 0x20),
                       static_cast<char>(p[2] | 0x20), 0};
      if (std::strcmp(lower, "nan") == 0 || std::strcmp(lower, "inf") == 0)
        return ParseResult::outOfRange;
    }
    return ParseResult::none;
  }
  double value = 0.0;
  const auto r = std::from_chars(p, end, value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Underflow to zero is a number (as for strtod); overflow is not finite,
    // whatever follows it.
    const char* q = p;
    while (q < end && (isDigit(*q) || *q == '.')) ++q;
    if (!(q + 1 < end && (*q == 'e' || *q == 'E') && q[1] == '-')) return ParseResult::outOfRange;
    value = 0.0;
  } else if (r.ec != std::errc()) {
    return ParseResult::none;
  }
  if (r.ptr != end) return ParseResult::none;
  if (!std::isfinite(value)) return ParseResult::outOfRange;
  *out = negative ? -value : value;
  return ParseResult::ok;
}

}  // namespace textnum
}  // namespace qx
