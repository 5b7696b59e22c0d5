// elm's initial parameter states, per camera port: the Bayer pattern the
// offset setters re-apply, trigger outputs brought into a defined state from
// the stored selects, and the legacy trigger parameters described read-only
// (they become writable with the legacy mode).
#include <vector>

#include "ElmTables.h"
#include "context/HandlerContext.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/PortValues.h"

namespace qx {
namespace elm {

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

}  // namespace elm
}  // namespace qx
