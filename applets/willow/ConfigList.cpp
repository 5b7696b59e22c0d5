// Configuration lists of willow: 85 keys in the section of its one port (no
// image generator), then the shading apply step that ends the load.
#include <vector>

#include "WillowTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace willow {

namespace {

constexpr ConfigFormat kInt = ConfigFormat::Integer;

}  // namespace

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return joinRows<ConfigKey>({
      area::cameraPortConfigKeys(),
      area::imageSelectorConfigKeys(),
      {QX_CONFIG_KEY(FG_NOISEFILTER, kInt)},
      area::lutConfigKeys(),
      area::shadingConfigKeys(profile),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
      area::shadingApplyStep(profile),
  });
}

}  // namespace willow
}  // namespace qx
