// Configuration lists of hazel: 84 keys in port 0's section, 72 in port 1's
// (the image generator's FG_GEN_ keys exist once and are kept with port 0).
// The triple-tap camera type and the image source are taken with the region
// (area::withTripleTapGroup).
// The knee LUT's base points are not saved: the LUT type's setter rebuilds
// them from the processing values or the custom file.
#include <vector>

#include "HazelTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace hazel {

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return area::withTripleTapGroup(joinRows<ConfigKey>({
      area::cameraPortConfigKeys(),
      area::generatorConfigKeys(),
      area::imageSelectorConfigKeys(),
      area::lutConfigKeys(),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
  }), profile, true);
}

}  // namespace hazel
}  // namespace qx
