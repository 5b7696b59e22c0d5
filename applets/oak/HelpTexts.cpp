// Help texts of oak's standard parameters (birch's tables for oak's profile),
// in registry order: the colour LUT values have oak's own texts, the
// white-balance gains the RGB applets' words; every other parameter has the
// standard text.
#include <vector>

#include "OakTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace oak {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_LUT_VALUE_RED", "One entry of the red lookup table, an output value of 0 to 4095."},
    {"FG_LUT_VALUE_GREEN", "One entry of the green lookup table, an output value of 0 to 4095."},
    {"FG_LUT_VALUE_BLUE", "One entry of the blue lookup table, an output value of 0 to 4095."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(birch::parameters(profile), {rowsOf(kOwnTexts), area::rgbWhiteBalanceHelpTexts(),
                                               area::standardHelpTexts()});
}

}  // namespace oak
}  // namespace qx
