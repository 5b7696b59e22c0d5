// juniper's own value table: the three Camera Link Medium configurations with
// the design's camera format.  Its gray output formats are the shared ones
// (useGrayFormats), its tap geometries those of the four-tap sorting form.
#include <cstddef>
#include <iterator>

#include "JuniperTables.h"

namespace qx {
namespace juniper {

namespace {

const EnumValueTable kCamTypes[] = {
    {"Medium 8bit", 208, "FG_CL_MEDIUM_8_BIT"},
    {"Medium 10bit", 210, "FG_CL_MEDIUM_10_BIT"},
    {"Medium 12bit", 212, "FG_CL_MEDIUM_12_BIT"},
};

}  // namespace

const EnumTable camTypes{kCamTypes, static_cast<int>(std::size(kCamTypes))};
const int32_t kCameraFormatCodes[] = {0, 1, 2};
static_assert(std::size(kCameraFormatCodes) == std::size(kCamTypes), "one code per camera type");

}  // namespace juniper
}  // namespace qx
