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

TableRef<HelpTextDef> helpTexts() {
  static const std::vector<HelpTextDef> rows = helpTextsByName(parameters(), {alder::helpTexts()});
  return tableOf(rows);
}

}  // namespace elm
}  // namespace qx
