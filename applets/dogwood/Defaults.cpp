// dogwood's defaults, in the order in which the default writer runs them: the
// value each field holds after construction and the value handed to the
// setter at start-up (the same numbers).  The generator rows are written once,
// in port 0's pass; all other rows once per port.  The camera size follows
// the region, so that the region is checked against the constructor's camera
// size (1024 x 1024).  The legacy trigger rows are refused while the legacy
// mode is off, so their fields keep the initial values.  The kept rows are
// initial values only.  LUT tables (all 0) and file names (empty) need no row.
#include <vector>

#include "DogwoodTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace dogwood {

std::vector<DefaultStep> defaults(const AppletProfile& profile) {
  return joinRows<DefaultStep>({
      {zeroGenRegisters()},  // the image generator's registers are cleared first
      // FG_CL_DUALTAP_8_BIT, FG_COL24
      insertAfter(area::cameraPortDefaults(profile), FG_HEIGHT,
                  area::tapSortingDefaults(profile)),  // Geometry_1X_2YE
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

}  // namespace dogwood
}  // namespace qx
