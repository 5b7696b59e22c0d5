// cedar's own value tables: the Camera Link modes it accepts (up to a triple
// tap 8-bit camera) with the code each gives the design's camera format, and
// its two gray output formats with the code of the output-format selector.
#include <iterator>

#include "CedarTables.h"

namespace qx {
namespace cedar {

namespace {

const EnumValueTable kCamTypes[] = {
    {"Single Tap 8bit", 8, "FG_CL_SINGLETAP_8_BIT"},
    {"Single Tap 10bit", 10, "FG_CL_SINGLETAP_10_BIT"},
    {"Single Tap 12bit", 12, "FG_CL_SINGLETAP_12_BIT"},
    {"Single Tap 14bit", 14, "FG_CL_SINGLETAP_14_BIT"},
    {"Single Tap 16bit", 16, "FG_CL_SINGLETAP_16_BIT"},
    {"Dual Tap 8bit", 108, "FG_CL_DUALTAP_8_BIT"},
    {"Dual Tap 10bit", 110, "FG_CL_DUALTAP_10_BIT"},
    {"Dual Tap 12bit", 112, "FG_CL_DUALTAP_12_BIT"},
    {"Triple Tap 8bit", 120, "FG_CL_TRIPLETAP_8_BIT"},
};

const EnumValueTable kFormats[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

}  // namespace

const EnumTable camTypes{kCamTypes, static_cast<int>(std::size(kCamTypes))};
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
