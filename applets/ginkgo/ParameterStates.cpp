// ginkgo's initial parameter states, per camera port: trigger outputs brought
// into a defined state from the stored selects, and the legacy trigger
// parameters described read-only (they become writable with the legacy mode).
// The steps that write the hardware are left out for an object started as a
// slave.
#include "GinkgoTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace ginkgo {

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return area::areaTriggerStates();
}

}  // namespace ginkgo
}  // namespace qx
