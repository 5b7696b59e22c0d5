// alder's initial parameter states, per camera port: the Bayer pattern the
// offset setters re-apply, the normalisation value described read-only, the
// start-up default gain, trigger outputs brought into a defined state from
// the stored selects, and the legacy trigger parameters described read-only
// (they become writable with the legacy mode).
#include <vector>

#include "AlderTables.h"
#include "context/HandlerContext.h"
#include "describe/AccessMode.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/PortValues.h"

namespace qx {
namespace alder {

namespace {

void resetAppliedBayerPattern(HandlerContext& applet, int port) {
  applet.portValues(port).appliedBayerPattern = 2;  // RedFollowedByGreen
}

const ParameterStateStep kOwnStates[] = {
    stateCall(resetAppliedBayerPattern),
    stateAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly),
    stateDesignU32("Shading_EnableGain_Default_Value", 4096),
};

}  // namespace

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return joinRows<ParameterStateStep>({rowsOf(kOwnStates), area::areaTriggerStates()});
}

}  // namespace alder
}  // namespace qx
