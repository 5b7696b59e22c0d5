// Help texts of walnut's standard parameters, in registry order: poplar's
// texts, taken from poplar's table by name (walnut has poplar's parameters
// without the noise filter and the shading ones, and words none of its own).
#include <vector>

#include "walnut/tables/WalnutCarried.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace walnut {

TableRef<HelpTextDef> helpTexts() {
  static const std::vector<HelpTextDef> rows = helpTextsByName(parameters(), {poplar::helpTexts()});
  return tableOf(rows);
}

}  // namespace walnut
}  // namespace qx
