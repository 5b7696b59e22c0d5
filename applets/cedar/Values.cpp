// cedar's own value tables: the Camera Link modes it accepts (up to a triple
// tap 8-bit camera) with the code each gives the design's camera format, and
// its two gray output formats with the code of the output-format selector.
#include <array>
#include <cstddef>
#include <iterator>

#include "CedarTables.h"

namespace qx {
namespace cedar {

namespace {

// The base Camera Link modes with one more after them, built at compile time
// so the table is complete before any code of the plug-in runs.
template <size_t N>
constexpr std::array<EnumValueTable, N + 1> withEntry(const EnumValueTable (&base)[N], EnumValueTable last) {
  std::array<EnumValueTable, N + 1> rows{};
  for (size_t i = 0; i < N; ++i) rows[i] = base[i];
  rows[N] = last;
  return rows;
}

constexpr auto kCamTypes =
    withEntry(kCameraLinkCamTypeEntries, {"Triple Tap 8bit", 120, "FG_CL_TRIPLETAP_8_BIT"});

const EnumValueTable kFormats[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

}  // namespace

const EnumTable camTypes{kCamTypes.data(), static_cast<int>(kCamTypes.size())};
const EnumTable formats{kFormats, static_cast<int>(std::size(kFormats))};

// Camera_Format code of each camera type, in the order of kCamTypes: a triple
// tap camera arrives as dual tap 12 bit and is split by the extraction stage.
const int32_t kCamTypeFormatCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 7};
// Output-format selector code of each format, in the order of kFormats.
const int32_t kFormatSelectCodes[] = {1, 0};
static_assert(std::size(kCamTypeFormatCodes) == std::size(kCamTypes), "one code per camera type");
static_assert(std::size(kFormatSelectCodes) == std::size(kFormats), "one code per format");

}  // namespace cedar
}  // namespace qx
