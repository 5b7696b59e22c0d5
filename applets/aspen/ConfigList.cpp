// Configuration lists of aspen: 76 keys in the section of its one port; no
// image generator and no shading, so no apply step ends the load.
#include <vector>

#include "AspenTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace aspen {

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return joinRows<ConfigKey>({
      area::cameraPortConfigKeys(),
      area::imageSelectorConfigKeys(),
      area::lutConfigKeys(),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
  });
}

}  // namespace aspen
}  // namespace qx
