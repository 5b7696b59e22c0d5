// Help texts of rowan's standard parameters, in registry order: the texts of
// the tap-sorting parameters and of the region they bound, rowan's own
// wording of FG_OVERFLOW, then larch's texts taken by name.
#include <iterator>
#include <vector>

#include "RowanTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace rowan {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_OVERFLOW", "Fill level of the buffers."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(
      parameters(profile),
      {rowsOf(kOwnTexts), area::tapSortingHelpTexts(),
       larch::helpTexts(profile)});
}

}  // namespace rowan
}  // namespace qx
