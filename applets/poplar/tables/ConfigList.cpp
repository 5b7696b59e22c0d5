// Configuration lists of poplar: 97 keys in the section of its one port,
// then the shading apply step that ends the load.
#include <vector>

#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace poplar {

namespace {

constexpr ConfigFormat kInt = ConfigFormat::Integer;

}  // namespace

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return joinRows<ConfigKey>({
      area::cameraPortConfigKeys(),
      area::generatorConfigKeys(),
      area::imageSelectorConfigKeys(),
      {QX_CONFIG_KEY(FG_NOISEFILTER, kInt)},
      area::lutConfigKeys(),
      area::shadingConfigKeys(profile),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
      area::shadingApplyStep(profile),
  });
}

}  // namespace poplar
}  // namespace qx
