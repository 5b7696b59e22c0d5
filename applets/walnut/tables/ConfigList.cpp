// Configuration lists of walnut: 88 keys in the section of its one port.
// There is no shading, so the load ends with the last legacy trigger key.
#include <vector>

#include "walnut/tables/WalnutCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace walnut {

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return joinRows<ConfigKey>({
      area::cameraPortConfigKeys(),
      area::generatorConfigKeys(),
      area::imageSelectorConfigKeys(),
      area::lutConfigKeys(),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
  });
}

}  // namespace walnut
}  // namespace qx
