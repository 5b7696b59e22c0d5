// Help texts of willow's standard parameters, in registry order: willow
// words every parameter as poplar does, with the standard texts; willow has
// no image generator, so the generator's rows are not among them.
#include <vector>

#include "WillowTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace willow {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {area::standardHelpTexts()});
}

}  // namespace willow
}  // namespace qx
