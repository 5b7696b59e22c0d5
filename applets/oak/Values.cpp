// oak's own value tables: the two Camera Link Medium RGB modes with the
// design's camera format, and the output-format selector codes of the shared
// colour formats.  The design has no virtual trash after the output format:
// both formats keep every sample.
#include <cstddef>
#include <iterator>

#include "OakTables.h"

namespace qx {
namespace oak {

namespace {

const EnumValueTable kCamTypes[] = {
    {"30bit RGB Medium", 216, "FG_CL_MEDIUM_RGB_30"},
    {"36bit RGB Medium", 218, "FG_CL_MEDIUM_RGB_36"},
};


}  // namespace

const EnumTable camTypes{kCamTypes, static_cast<int>(std::size(kCamTypes))};
const int32_t kCameraFormatCodes[] = {1, 2};
static_assert(std::size(kCameraFormatCodes) == std::size(kCamTypes), "one code per camera type");

const int32_t kFormatSelectCodes[] = {1, 0};  // FG_COL24, FG_COL48

}  // namespace oak
}  // namespace qx
