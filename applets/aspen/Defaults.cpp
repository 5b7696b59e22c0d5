// aspen's defaults, in the order in which the default writer runs them: the
// value each field holds after construction and the value handed to the
// setter at start-up (the same numbers).  The legacy trigger rows are refused
// while the legacy mode is off, so their fields keep the initial values.  The
// kept rows are initial values only.  The LUT table (all 0) and file names
// (empty) need no row.  No image generator: no register is cleared.
#include <vector>

#include "AspenTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace aspen {

std::vector<DefaultStep> defaults(const AppletProfile& profile) {
  return joinRows<DefaultStep>({
      area::cameraPortDefaults(profile),  // FG_CL_FULL_8_TAP_10_BIT, FG_GRAY
      area::imageSelectorDefaults(),
      {portDefault(FG_LUT_TYPE, 3)},     // LUT_TYPE_PROCESSING
      area::areaTriggerDefaults(profile),
      area::legacyTriggerDefaults(),
      // initial values only
      area::processingKeptDefaults(),
      area::areaTriggerKeptDefaults(),
  });
}

}  // namespace aspen
}  // namespace qx
