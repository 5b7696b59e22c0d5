// walnut's initial parameter states: trigger outputs brought into a defined
// state from the stored selects, and the legacy trigger parameters described
// read-only (they become writable with the legacy mode).
#include <vector>

#include "walnut/tables/WalnutCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace walnut {

TableRef<ParameterStateStep> parameterStates() {
  static const std::vector<ParameterStateStep> rows = area::areaTriggerStates();
  return tableOf(rows);
}

}  // namespace walnut
}  // namespace qx
