// ginkgo's own value tables: the single RGB Camera Link mode it accepts, and
// its two colour output formats with the code of the output-format selector.
#include <iterator>

#include "GinkgoTables.h"

namespace qx {
namespace ginkgo {

namespace {

const EnumValueTable kCamTypes[] = {
    {"1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"},
};

const EnumValueTable kFormats[] = {
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 48bit", 6, "FG_COL48"},
};

}  // namespace

const EnumTable camTypes{kCamTypes, static_cast<int>(std::size(kCamTypes))};
const EnumTable formats{kFormats, static_cast<int>(std::size(kFormats))};

// Output-format selector code of each format, in the order of kFormats.
const int32_t kFormatSelectCodes[] = {1, 0};
static_assert(std::size(kFormatSelectCodes) == std::size(kFormats), "one code per format");

}  // namespace ginkgo
}  // namespace qx
