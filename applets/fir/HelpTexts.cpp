// Help texts of fir's standard parameters, in index order, the same on both
// camera ports: the region bounded by the camera size, the tap geometry and
// the overflow flag in the tap-sorting applets' words; every other
// parameter, the gray LUT among them, has the standard text.
#include <vector>

#include "FirTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace fir {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile),
                         {area::tapSortingHelpTexts(), area::tapSortingOverflowHelpTexts(),
                          area::standardHelpTexts()});
}

}  // namespace fir
}  // namespace qx
