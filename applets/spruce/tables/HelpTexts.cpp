// Help texts of spruce's standard parameters, in registry order: spruce
// words every parameter as larch does, with the standard texts (spruce has
// larch's parameters without the shading ones).
#include <vector>

#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"
#include "spruce/tables/SpruceCarried.h"

namespace qx {
namespace spruce {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {area::standardHelpTexts()});
}

}  // namespace spruce
}  // namespace qx
