// willow's defaults, in the order in which the default writer runs them: the
// value each field holds after construction and the value handed to the
// setter at start-up (the same numbers).  The legacy trigger rows are refused
// while the legacy mode is off, so their fields keep the initial values.  The
// dead-pixel switch is written, so the design's replacement stage starts in
// the state the value says.  The kept rows are initial values only, among
// them the threshold, which takes effect at the next shading apply.  The LUT
// table (all 0) and file names (empty) need no row.  No image generator: no
// register is cleared.
#include <vector>

#include "WillowTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace willow {

std::vector<DefaultStep> defaults(const AppletProfile& profile) {
  return joinRows<DefaultStep>({
      area::cameraPortDefaults(profile),  // FG_CL_FULL_8_TAP_10_BIT, FG_GRAY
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

}  // namespace willow
}  // namespace qx
