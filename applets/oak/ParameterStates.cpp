// oak's initial parameter states: the normalisation value described
// read-only, the start-up default gain of the three colours, trigger outputs
// brought into a defined state from the stored selects, and the legacy
// trigger parameters described read-only (they become writable with the
// legacy mode).
#include <vector>

#include "OakTables.h"
#include "describe/AccessMode.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace oak {

namespace {

// Gain 1.0 of each colour: 4096 (12 fraction bits) in each of the three low
// 16-bit fields of one 64-bit value; bits 48 to 63 stay clear.
constexpr uint64_t kUnityGainRgb = 0x100010001000ull;

const ParameterStateStep kOwnStates[] = {
    stateAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly),
    stateDesignU64("Shading_EnableGain_Default_Value", kUnityGainRgb),
};

}  // namespace

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) {
  return joinRows<ParameterStateStep>({rowsOf(kOwnStates), area::areaTriggerStates()});
}

}  // namespace oak
}  // namespace qx
