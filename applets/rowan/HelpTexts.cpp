// Help texts of rowan's standard parameters, in registry order: the
// tap-sorting applets' wording of the region, camera size and tap geometry
// and of FG_OVERFLOW (the text of FG_FILLLEVEL); every other parameter has
// larch's text, the standard one.
#include <vector>

#include "RowanTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace rowan {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile),
                         {area::tapSortingHelpTexts(), area::tapSortingOverflowHelpTexts(),
                          area::standardHelpTexts()});
}

}  // namespace rowan
}  // namespace qx
