// Configuration lists of elm: 88 keys in port 0's section, 76 in port 1's
// (the image generator's FG_GEN_ keys exist once and are kept with port 0).
// The triple-tap camera type and the image source are taken with the region
// (area::withTripleTapGroup).
#include <vector>

#include "ElmTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace elm {

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return area::withTripleTapGroup(joinRows<ConfigKey>({
      area::cameraPortConfigKeys(),
      area::generatorConfigKeys(),
      area::imageSelectorConfigKeys(),
      area::lutConfigKeys(),
      area::whiteBalanceConfigKeys(profile),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
  }), profile, true);
}

}  // namespace elm
}  // namespace qx
