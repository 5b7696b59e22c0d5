// Configuration lists of spruce: 92 keys in the section of its one port.
// There is no shading, so the load ends with the last legacy trigger key.
// spruce's camera types reach triple tap: the camera type and the image
// source are taken together (area::withTripleTapGroup; not for sumac and
// teak, whose types do not).
#include <vector>

#include "spruce/tables/SpruceCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace spruce {

namespace {

constexpr ConfigFormat kInt = ConfigFormat::Integer;
constexpr ConfigFormat kDouble = ConfigFormat::Double;

}  // namespace

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return area::withTripleTapGroup(joinRows<ConfigKey>({
      area::cameraPortConfigKeys(),
      area::generatorConfigKeys(),
      area::imageSelectorConfigKeys(),
      area::lutConfigKeys(),
      area::whiteBalanceConfigKeys(profile),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
  }), profile, false);
}

}  // namespace spruce
}  // namespace qx
