// cedar's own value tables: its two gray output formats with the code of the
// output-format selector.  Its camera types are the shared nine up to triple
// tap (useTripleTapCameraTypes).
#include <cstddef>
#include <iterator>

#include "CedarTables.h"

namespace qx {
namespace cedar {

namespace {

const EnumValueTable kFormats[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

}  // namespace

const EnumTable formats{kFormats, static_cast<int>(std::size(kFormats))};

// Output-format selector code of each format, in the order of kFormats.
const int32_t kFormatSelectCodes[] = {1, 0};
static_assert(std::size(kFormatSelectCodes) == std::size(kFormats), "one code per format");

}  // namespace cedar
}  // namespace qx
