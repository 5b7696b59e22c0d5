// Help texts of elm's standard parameters, in index order, the same on both
// camera ports: elm words every parameter as alder does, with the standard
// texts.
#include <vector>

#include "ElmTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace elm {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {area::standardHelpTexts()});
}

}  // namespace elm
}  // namespace qx
