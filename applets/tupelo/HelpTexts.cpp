// Help texts of tupelo's standard parameters, in registry order: larch's
// texts, taken from larch's table by name, with the words of tupelo's RGB
// white balance.
#include <iterator>
#include <vector>

#include "TupeloTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace tupelo {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_SCALINGFACTOR_RED", "Red gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_BLUE", "Blue gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_GREEN", "Green gain of the Rgb white balancing."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(
      parameters(profile), {rowsOf(kOwnTexts), larch::helpTexts(profile)});
}

}  // namespace tupelo
}  // namespace qx
