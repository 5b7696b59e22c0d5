// larch's own value tables: the three Camera Link Medium configurations with
// the design's camera format, and the two colour output formats with the
// codes of the output-format selector and of the virtual trash that drops
// the unused half of each 16-bit colour sample in the 24-bit format.
#include <cstddef>
#include <iterator>

#include "LarchTables.h"

namespace qx {
namespace larch {

namespace {

const EnumValueTable kCamTypes[] = {
    {"Medium 8bit", 208, "FG_CL_MEDIUM_8_BIT"},
    {"Medium 10bit", 210, "FG_CL_MEDIUM_10_BIT"},
    {"Medium 12bit", 212, "FG_CL_MEDIUM_12_BIT"},
};

const EnumValueTable kFormats[] = {
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 48bit", 6, "FG_COL48"},
};

}  // namespace

const EnumTable camTypes{kCamTypes, static_cast<int>(std::size(kCamTypes))};
const int32_t kCameraFormatCodes[] = {0, 1, 2};
static_assert(std::size(kCameraFormatCodes) == std::size(kCamTypes), "one code per camera type");

const EnumTable formats{kFormats, static_cast<int>(std::size(kFormats))};
const int32_t kFormatSelectCodes[] = {1, 0};
const int32_t kFormatTrashCodes[] = {1, 0};
static_assert(std::size(kFormatSelectCodes) == std::size(kFormats), "one code per format");
static_assert(std::size(kFormatTrashCodes) == std::size(kFormats), "one code per format");

}  // namespace larch
}  // namespace qx
