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

TableRef<HelpTextDef> helpTexts() {
  static const std::vector<HelpTextDef> rows = helpTextsByName(
      parameters(),
      {TableRef<HelpTextDef>{kOwnTexts, std::size(kOwnTexts)}, area::tapSortingHelpTexts(),
       larch::helpTexts()});
  return tableOf(rows);
}

}  // namespace rowan
}  // namespace qx
