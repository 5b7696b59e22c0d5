// poplar's defaults, in the order in which the default writer runs them: the
// value each field holds after construction and the value handed to the
// setter at start-up (the same numbers).  The legacy trigger rows are refused
// while the legacy mode is off, so their fields keep the initial values.  The
// kept rows are initial values only, among them the dead-pixel switch and
// threshold, which take effect at the next shading apply.  The LUT table (all
// 0) and file names (empty) need no row.
#include <vector>

#include "poplar/tables/PoplarCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace poplar {

std::vector<DefaultStep> defaults(const AppletProfile& profile) {
  return joinRows<DefaultStep>({
      {zeroGenRegisters()},  // the image generator's registers are cleared first
      area::cameraPortDefaults(profile),
      area::generatorDefaults(),
      area::imageSelectorDefaults(),
      area::noiseFilterDefaults(profile),
      {portDefault(FG_LUT_TYPE, 3)},     // LUT_TYPE_PROCESSING
      area::shadingDefaults(profile, area::DeadPixelSwitch::Kept),
      area::areaTriggerDefaults(profile),
      area::legacyTriggerDefaults(),
      // initial values only
      area::processingKeptDefaults(),
      area::shadingKeptDefaults(profile, area::DeadPixelSwitch::Kept),
      area::areaTriggerKeptDefaults(),
  });
}

}  // namespace poplar
}  // namespace qx
