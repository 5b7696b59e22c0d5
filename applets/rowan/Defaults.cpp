// rowan's defaults, in the order in which the default writer runs them: the
// value each field holds after construction and the value handed to the
// setter at start-up (the same numbers).  The region comes before the camera
// size, so it is checked against the constructor's camera size.  The legacy
// trigger rows are refused while the legacy mode is off, so their fields keep
// the initial values.  The kept rows are initial values only.  The LUT tables
// (all 0) and file names (empty) need no row.
#include <vector>

#include "RowanTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace rowan {

std::vector<DefaultStep> defaults(const AppletProfile& profile) {
  return joinRows<DefaultStep>({
      {zeroGenRegisters()},  // the image generator's registers are cleared first
      // FG_CL_MEDIUM_8_BIT, FG_COL24
      insertAfter(area::cameraPortDefaults(profile), FG_HEIGHT,
                  area::tapSortingDefaults(profile)),  // Geometry_2XE_2YE
      area::generatorDefaults(2048, 512),
      area::imageSelectorDefaults(),
      {portDefault(FG_LUT_TYPE, 3)},  // LUT_TYPE_PROCESSING
      area::whiteBalanceDefaults(profile),
      area::areaTriggerDefaults(profile),
      area::legacyTriggerDefaults(),
      // initial values only
      area::processingKeptDefaults(),
      area::areaTriggerKeptDefaults(),
  });
}

}  // namespace rowan
}  // namespace qx
