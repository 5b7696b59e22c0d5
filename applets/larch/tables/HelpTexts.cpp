// Help texts of larch's standard parameters, in registry order: larch words
// every parameter, the four further trigger outputs of the single-camera
// layout among them, as the standard texts do.
#include <vector>

#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace larch {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {area::standardHelpTexts()});
}

}  // namespace larch
}  // namespace qx
