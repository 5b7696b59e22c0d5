// Help texts of hazel's standard parameters, in index order, the same on both
// camera ports: the knee LUT's two parameters have their own; every other
// parameter has alder's text (the one ginkgo gives it too), taken from
// alder's table by name.
#include <iterator>
#include <vector>

#include "HazelTables.h"
#include "alder/tables/AlderCarried.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"

namespace qx {
namespace hazel {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_LUT_BASEPOINTS", "No of base points in KneeLUT."},
    {"FG_LUT_VALUE", "Field with LUT Values."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {rowsOf(kOwnTexts),
                                     alder::helpTexts(profile)});
}

}  // namespace hazel
}  // namespace qx
