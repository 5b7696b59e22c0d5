// cedar's defaults, in the order in which the default writer runs them: the
// value each field holds after construction and the value handed to the
// setter at start-up (the same numbers).  The generator rows are written once,
// in port 0's pass; all other rows once per port.  The legacy trigger rows
// are refused while the legacy mode is off, so their fields keep the initial
// values.  The kept rows are initial values only.  LUT tables (all 0) and
// file names (empty) need no row.
#include <vector>

#include "CedarTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace cedar {

std::vector<DefaultStep> defaults(const AppletProfile& profile) {
  return joinRows<DefaultStep>({
      {zeroGenRegisters()},  // the image generator's registers are cleared first
      area::cameraPortDefaults(profile),  // FG_CL_DUALTAP_8_BIT, FG_GRAY
      area::generatorDefaults(),
      area::imageSelectorDefaults(),
      {portDefault(FG_NOISEFILTER, 0)},  // FG_OFF
      {portDefault(FG_LUT_TYPE, 3)},  // LUT_TYPE_PROCESSING
      area::shadingDefaults(profile),
      area::areaTriggerDefaults(profile),
      area::legacyTriggerDefaults(),
      // initial values only
      area::processingKeptDefaults(),
      area::shadingKeptDefaults(profile),
      area::areaTriggerKeptDefaults(),
  });
}

}  // namespace cedar
}  // namespace qx
