// Help texts of hazel's standard parameters, in index order, the same on both
// camera ports: the knee LUT's base points have hazel's own text; every
// other parameter, the gray LUT's values among them, has the standard text.
#include <vector>

#include "HazelTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace hazel {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_LUT_BASEPOINTS", "No of base points in KneeLUT."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {rowsOf(kOwnTexts), area::standardHelpTexts()});
}

}  // namespace hazel
}  // namespace qx
