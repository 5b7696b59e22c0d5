// Help texts of dogwood's standard parameters, the same on both camera ports,
// in registry order: the tap-sorting applets' wording of the region, camera
// size and tap geometry, FG_OVERFLOW with the text of FG_FILLLEVEL, and
// alder's texts for every other parameter, taken from alder's table by name.
#include <cstring>
#include <vector>

#include "DogwoodTables.h"
#include "alder/tables/AlderCarried.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace dogwood {

namespace {

// FG_OVERFLOW reads as alder's FG_FILLLEVEL.
std::vector<HelpTextDef> overflowText(const std::vector<HelpTextDef>& alderTexts) {
  for (const HelpTextDef& h : alderTexts)
    if (std::strcmp(h.name, "FG_FILLLEVEL") == 0) return {{"FG_OVERFLOW", h.text}};
  return {};
}

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  const std::vector<HelpTextDef> alderTexts = alder::helpTexts(profile);
  return helpTextsByName(parameters(profile),
                         {area::tapSortingHelpTexts(), overflowText(alderTexts), alderTexts});
}

}  // namespace dogwood
}  // namespace qx
