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
std::vector<HelpTextDef> overflowText() {
  for (const HelpTextDef& h : alder::helpTexts())
    if (std::strcmp(h.name, "FG_FILLLEVEL") == 0) return {{"FG_OVERFLOW", h.text}};
  return {};
}

}  // namespace

TableRef<HelpTextDef> helpTexts() {
  static const std::vector<HelpTextDef> overflow = overflowText();
  static const std::vector<HelpTextDef> rows = helpTextsByName(
      parameters(), {area::tapSortingHelpTexts(), tableOf(overflow), alder::helpTexts()});
  return tableOf(rows);
}

}  // namespace dogwood
}  // namespace qx
