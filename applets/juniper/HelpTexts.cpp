// Help texts of juniper's standard parameters, in registry order: the texts
// of the tap-sorting parameters and of the region they bound, the
// tap-sorting applets' wording of FG_OVERFLOW, then poplar's texts taken by
// name.
#include <iterator>
#include <vector>

#include "JuniperTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace juniper {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_OVERFLOW", "Fill level of the buffers."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(
      parameters(profile),
      {rowsOf(kOwnTexts), area::tapSortingHelpTexts(),
       poplar::helpTexts(profile)});
}

}  // namespace juniper
}  // namespace qx
