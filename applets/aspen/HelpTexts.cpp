// Help texts of aspen's standard parameters, in registry order: aspen's
// texts are poplar's (taken from poplar's table by name); aspen has no image
// generator, noise filter or shading, so those rows are not among them.
#include <vector>

#include "AspenTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace aspen {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {poplar::helpTexts(profile)});
}

}  // namespace aspen
}  // namespace qx
