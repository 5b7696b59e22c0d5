// Configuration lists of juniper: 100 keys in the section of its one port
// (the tap-sorting keys between the region's sizes and its offsets), then the
// shading apply step that ends the load.
#include <vector>

#include "JuniperTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace juniper {

namespace {

constexpr ConfigFormat kInt = ConfigFormat::Integer;

}  // namespace

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return joinRows<ConfigKey>({
      insertAfter(area::cameraPortConfigKeys(), FG_HEIGHT, area::tapSortingConfigKeys()),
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

}  // namespace juniper
}  // namespace qx
