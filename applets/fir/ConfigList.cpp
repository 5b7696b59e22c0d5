// Configuration lists of fir: 87 keys in port 0's section, 75 in port 1's
// (the image generator's FG_GEN_ keys exist once and are kept with port 0).
#include <vector>

#include "FirTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace fir {

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return joinRows<ConfigKey>({
      insertAfter(area::cameraPortConfigKeys(), FG_HEIGHT, area::tapSortingConfigKeys()),
      area::generatorConfigKeys(),
      area::imageSelectorConfigKeys(),
      area::lutConfigKeys(),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
  });
}

}  // namespace fir
}  // namespace qx
