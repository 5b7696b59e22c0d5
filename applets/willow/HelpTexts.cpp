// Help texts of willow's standard parameters, in registry order: willow's
// texts are poplar's (taken from poplar's table by name); willow has no
// image generator, so the generator's rows are not among them.
#include <vector>

#include "WillowTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace willow {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {poplar::helpTexts(profile)});
}

}  // namespace willow
}  // namespace qx
