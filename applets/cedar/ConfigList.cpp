// Configuration lists of cedar: 93 keys in port 0's section, 81 in port 1's
// (the image generator's FG_GEN_ keys exist once and are kept with port 0),
// then the shading apply step that ends each port's load.  The triple-tap
// camera type and the image source are taken together
// (area::withTripleTapGroup).
#include <vector>

#include "CedarTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace cedar {

namespace {

constexpr ConfigFormat kInt = ConfigFormat::Integer;

}  // namespace

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return area::withTripleTapGroup(joinRows<ConfigKey>({
      area::cameraPortConfigKeys(),
      area::generatorConfigKeys(),
      area::imageSelectorConfigKeys(),
      {QX_CONFIG_KEY(FG_NOISEFILTER, kInt)},
      area::lutConfigKeys(),
      area::shadingConfigKeys(profile),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
      area::shadingApplyStep(profile),
  }), profile, false);
}

}  // namespace cedar
}  // namespace qx
