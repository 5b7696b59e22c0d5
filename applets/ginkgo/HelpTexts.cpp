// Help texts of ginkgo's standard parameters, in index order, the same on
// both camera ports: the white-balance gains in the RGB applets' words;
// every other parameter has alder's text, the standard one.
#include <vector>

#include "GinkgoTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace ginkgo {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile),
                         {area::rgbWhiteBalanceHelpTexts(), area::standardHelpTexts()});
}

}  // namespace ginkgo
}  // namespace qx
