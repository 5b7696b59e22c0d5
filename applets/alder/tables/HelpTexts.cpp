// Help texts of alder's standard parameters, the same on both camera ports:
// alder words every parameter as the standard texts do.
#include <vector>

#include "alder/tables/AlderCarried.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace alder {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {area::standardHelpTexts()});
}

}  // namespace alder
}  // namespace qx
