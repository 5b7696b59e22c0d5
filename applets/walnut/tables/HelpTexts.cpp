// Help texts of walnut's standard parameters, in registry order: walnut
// words every parameter as poplar does, with the standard texts (walnut has
// poplar's parameters without the noise filter and the shading ones).
#include <vector>

#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"
#include "walnut/tables/WalnutCarried.h"

namespace qx {
namespace walnut {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {area::standardHelpTexts()});
}

}  // namespace walnut
}  // namespace qx
