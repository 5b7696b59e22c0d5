// Help texts of spruce's standard parameters, in registry order: larch's
// texts, taken from larch's table by name (spruce has larch's parameters
// without the shading ones, and words none of its own).
#include <vector>

#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "larch/tables/LarchCarried.h"
#include "spruce/tables/SpruceCarried.h"

namespace qx {
namespace spruce {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {larch::helpTexts(profile)});
}

}  // namespace spruce
}  // namespace qx
