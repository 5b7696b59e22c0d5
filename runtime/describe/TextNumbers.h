// Number <-> text conversions used by the description and file-format code.
//
// Every conversion here is independent of the process locale: files written
// under a comma-decimal locale read the same as files written under "C", and
// the text produced is exactly what the C library produces in the "C" locale
// for the same format ("%d", "%llu", "%.12g", "%0.12lf").
#ifndef QX_DESCRIBE_TEXT_NUMBERS_H
#define QX_DESCRIBE_TEXT_NUMBERS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qx {
namespace textnum {

// Significant digits of a double in a configuration file.
constexpr int kConfigFileDigits = 12;

// Formatting.  Each returns the text; none throws except std::bad_alloc from
// std::string, which callers catch at their boundary.
std::string formatInt(int64_t value);              // "%d" / "%lld"
std::string formatUInt(uint64_t value);            // "%llu"
std::string formatGeneral(double value, int significantDigits = 12);  // "%.*g"
std::string formatFixed(double value, int decimals = 12);             // "%0.*lf"
// The value a text of formatGeneral(value, significantDigits) reads back as:
// what a configuration file holds of it.  Values that are not finite stay as
// they are.
double asWritten(double value, int significantDigits = kConfigFileDigits);

// Parsing, following the C library's atoi/strtoull/atof rules for well-formed
// numbers: leading white space is skipped, then an optional sign, then the
// number up to the first character that cannot continue it.
enum class ParseResult {
  ok,          // a number was read
  none,        // no digits at all
  outOfRange,  // digits were read but the value does not fit (or is not finite)
};

ParseResult parseInt32(const char* text, int32_t* out);
ParseResult parseUInt64(const char* text, uint64_t* out);  // no sign other than '+'
// Only finite values are accepted; "nan", "inf" and overflowing exponents
// answer outOfRange.
ParseResult parseDouble(const char* text, double* out);

// Whole-text forms: the number must make up all of `text` but for white
// space around it.  Anything else - a unit ("2048px"), a decimal comma
// ("2,5"), a second number, or no number at all - gives none.  Out of range
// and not finite as above.
ParseResult parseWholeInt32(std::string_view text, int32_t* out);
ParseResult parseWholeDouble(std::string_view text, double* out);

}  // namespace textnum
}  // namespace qx

#endif
