// spruce's initial parameter states: the Bayer pattern the offset setters
// re-apply (no design write), trigger outputs brought into a defined state
// from the stored selects, and the legacy trigger parameters described
// read-only (they become writable with the legacy mode).
#include <vector>

#include "context/HandlerContext.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/PortValues.h"
#include "spruce/tables/SpruceCarried.h"

namespace qx {
namespace spruce {

namespace {

void resetAppliedBayerPattern(HandlerContext& applet, int port) {
  applet.portValues(port).appliedBayerPattern = 2;  // RedFollowedByGreen
}

const ParameterStateStep kOwnStates[] = {
    stateCall(resetAppliedBayerPattern),
};

}  // namespace

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return joinRows<ParameterStateStep>({rowsOf(kOwnStates), area::areaTriggerStates()});
}

}  // namespace spruce
}  // namespace qx
