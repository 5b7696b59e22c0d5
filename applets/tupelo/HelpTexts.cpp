// Help texts of tupelo's standard parameters, in registry order: the
// white-balance gains in the RGB applets' words; every other parameter has
// larch's text, the standard one.
#include <vector>

#include "TupeloTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace tupelo {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile),
                         {area::rgbWhiteBalanceHelpTexts(), area::standardHelpTexts()});
}

}  // namespace tupelo
}  // namespace qx
