// Help texts of ginkgo's standard parameters, in index order, the same on
// both camera ports: the white-balance gains have ginkgo's own wording; every
// other parameter has alder's text, taken from alder's table by name.
#include <iterator>
#include <vector>

#include "GinkgoTables.h"
#include "alder/tables/AlderCarried.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"

namespace qx {
namespace ginkgo {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_SCALINGFACTOR_RED",
     "Red gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_BLUE",
     "Blue gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_GREEN",
     "Green gain of the Rgb white balancing."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {rowsOf(kOwnTexts),
                                     alder::helpTexts(profile)});
}

}  // namespace ginkgo
}  // namespace qx
