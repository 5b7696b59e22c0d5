// juniper's defaults, in the order in which the default writer runs them: the
// value each field holds after construction and the value handed to the
// setter at start-up (the same numbers).  The region is set before the camera
// size and the tap geometry, the offsets after them, so every region value is
// checked against the constructor's camera size of 1024 x 1024.  The
// dead-pixel replacement switch is written with the other shading switches,
// so the design's replacement stage starts in the state its value says.  The
// legacy trigger rows are refused while the legacy mode is off, so their
// fields keep the initial values.  The LUT table (all 0) and file names
// (empty) need no row.
#include <vector>

#include "JuniperTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace juniper {

std::vector<DefaultStep> defaults(const AppletProfile& profile) {
  return joinRows<DefaultStep>({
      {zeroGenRegisters()},  // the image generator's registers are cleared first
      // FG_CL_MEDIUM_8_BIT, FG_GRAY; Geometry_2XE_2YE
      insertAfter(area::cameraPortDefaults(profile), FG_HEIGHT,
                  area::tapSortingDefaults(profile)),
      area::generatorDefaults(2048, 512),
      area::imageSelectorDefaults(),
      {portDefault(FG_NOISEFILTER, 0)},  // FG_OFF
      {portDefault(FG_LUT_TYPE, 3)},     // LUT_TYPE_PROCESSING
      area::shadingDefaults(profile),
      area::areaTriggerDefaults(profile),
      area::legacyTriggerDefaults(),
      // initial values only
      area::processingKeptDefaults(),
      area::shadingKeptDefaults(profile),
      area::areaTriggerKeptDefaults(),
  });
}

}  // namespace juniper
}  // namespace qx
