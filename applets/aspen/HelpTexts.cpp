// Help texts of aspen's standard parameters, in registry order: aspen words
// every parameter as poplar does, with the standard texts; aspen has no
// image generator, noise filter or shading, so those rows are not among them.
#include <vector>

#include "AspenTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace aspen {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {area::standardHelpTexts()});
}

}  // namespace aspen
}  // namespace qx
