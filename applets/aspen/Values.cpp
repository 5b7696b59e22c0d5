// aspen's own value table: its one Camera Link Full configuration.  The
// output formats are the shared 10-bit gray ones (profile).
#include <iterator>

#include "AspenTables.h"

namespace qx {
namespace aspen {

namespace {

const EnumValueTable kCamTypes[] = {
    {"8 Tap 10bit", 311, "FG_CL_FULL_8_TAP_10_BIT"},
};

}  // namespace

const EnumTable camTypes{kCamTypes, static_cast<int>(std::size(kCamTypes))};

}  // namespace aspen
}  // namespace qx
