// Help texts of walnut's standard parameters, in registry order: poplar's
// texts, taken from poplar's table by name (walnut has poplar's parameters
// without the noise filter and the shading ones, and words none of its own).
#include <vector>

#include "walnut/tables/WalnutCarried.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace walnut {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {poplar::helpTexts(profile)});
}

}  // namespace walnut
}  // namespace qx
