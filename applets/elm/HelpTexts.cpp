// Help texts of elm's standard parameters, in index order, the same on both
// camera ports: every parameter elm shares with alder has alder's text, taken
// from alder's table by name.
#include <vector>

#include "ElmTables.h"
#include "alder/tables/AlderCarried.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"

namespace qx {
namespace elm {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {alder::helpTexts(profile)});
}

}  // namespace elm
}  // namespace qx
