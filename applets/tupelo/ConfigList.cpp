// Configuration lists of tupelo: 91 keys in the section of its one port.
// There is no shading, so the load ends with the last legacy trigger key.
// The white-balance keys stand in the order red, blue, green.
#include <vector>

#include "TupeloTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace tupelo {

namespace {

constexpr ConfigFormat kDouble = ConfigFormat::Double;

}  // namespace

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return joinRows<ConfigKey>({
      area::cameraPortConfigKeys(),
      area::generatorConfigKeys(),
      area::imageSelectorConfigKeys(),
      area::lutConfigKeys(),
      area::whiteBalanceConfigKeys(profile),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
  });
}

}  // namespace tupelo
}  // namespace qx
