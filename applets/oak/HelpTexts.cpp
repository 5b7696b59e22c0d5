// Help texts of oak's standard parameters, in registry order: the colour
// parameters have oak's own texts, every other parameter poplar's (taken from
// poplar's table by name).
#include <iterator>
#include <vector>

#include "OakTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace oak {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_LUT_VALUE_RED", "One entry of the red lookup table, an output value of 0 to 4095."},
    {"FG_LUT_VALUE_GREEN", "One entry of the green lookup table, an output value of 0 to 4095."},
    {"FG_LUT_VALUE_BLUE", "One entry of the blue lookup table, an output value of 0 to 4095."},
    {"FG_SCALINGFACTOR_RED", "Red gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_BLUE", "Blue gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_GREEN", "Green gain of the Rgb white balancing."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(
      parameters(profile), {rowsOf(kOwnTexts), poplar::helpTexts(profile)});
}

}  // namespace oak
}  // namespace qx
