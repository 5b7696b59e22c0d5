// poplar's own value tables: the two Camera Link Full configurations with the
// design's camera mode, and the two gray output formats with the codes of the
// output-format selector and of the virtual trash that drops the unused half
// of a 16-bit word.
#include <cstddef>
#include <iterator>

#include "PoplarTables.h"

namespace qx {
namespace poplar {

namespace {

const EnumValueTable kCamTypes[] = {
    {"8 Tap 8bit", 308, "FG_CL_FULL_8_TAP_8_BIT"},
    {"10 Tap 8bit", 310, "FG_CL_FULL_10_TAP_8_BIT"},
};

const EnumValueTable kFormats[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

}  // namespace

const EnumTable camTypes{kCamTypes, static_cast<int>(std::size(kCamTypes))};
const int32_t kCameraModeCodes[] = {0, 1};
static_assert(std::size(kCameraModeCodes) == std::size(kCamTypes), "one code per camera type");

const EnumTable formats{kFormats, static_cast<int>(std::size(kFormats))};
const int32_t kFormatSelectCodes[] = {1, 0};
const int32_t kFormatTrashCodes[] = {1, 0};
static_assert(std::size(kFormatSelectCodes) == std::size(kFormats), "one code per format");
static_assert(std::size(kFormatTrashCodes) == std::size(kFormats), "one code per format");

}  // namespace poplar
}  // namespace qx
