// Help texts of dogwood's standard parameters, the same on both camera ports,
// in registry order: the tap-sorting applets' wording of the region, camera
// size and tap geometry and of FG_OVERFLOW (the text of FG_FILLLEVEL); every
// other parameter has alder's text, the standard one.
#include <vector>

#include "DogwoodTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace dogwood {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile),
                         {area::tapSortingHelpTexts(), area::tapSortingOverflowHelpTexts(),
                          area::standardHelpTexts()});
}

}  // namespace dogwood
}  // namespace qx
