// Help texts of poplar's standard parameters, in registry order: poplar
// words every parameter as the standard texts do.  The single-camera applets
// that run poplar's parameters (pine) carry this table.
#include <vector>

#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace poplar {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {area::standardHelpTexts()});
}

}  // namespace poplar
}  // namespace qx
