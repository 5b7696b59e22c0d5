// Configuration lists of rowan: 95 keys in the section of its one port.  The
// camera size and tap geometry follow the region's height, so a load checks
// the region against the camera size in force before the load; there is no
// shading, so the load ends with the last legacy trigger key.
#include <vector>

#include "RowanTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace rowan {

namespace {

constexpr ConfigFormat kInt = ConfigFormat::Integer;
constexpr ConfigFormat kDouble = ConfigFormat::Double;

}  // namespace

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return joinRows<ConfigKey>({
      insertAfter(area::cameraPortConfigKeys(), FG_HEIGHT, area::tapSortingConfigKeys()),
      area::generatorConfigKeys(),
      area::imageSelectorConfigKeys(),
      area::lutConfigKeys(),
      area::whiteBalanceConfigKeys(profile),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
  });
}

}  // namespace rowan
}  // namespace qx
