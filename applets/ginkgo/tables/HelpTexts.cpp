// Help texts of the parameters of birch's tables in the words of an RGB
// applet without wording of its own (ginkgo, tupelo), in index order, the same
// on both camera ports: the white-balance gains in the RGB applets' words,
// every other parameter the standard text.
#include <vector>

#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"
#include "ginkgo/tables/GinkgoCarried.h"

namespace qx {
namespace ginkgo {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(birch::parameters(profile),
                         {area::rgbWhiteBalanceHelpTexts(), area::standardHelpTexts()});
}

}  // namespace ginkgo
}  // namespace qx
