// Configuration lists of birch: 93 keys in port 0's section, 81 in port 1's
// (the image generator's FG_GEN_ keys exist once and are kept with port 0),
// then the shading apply step that ends each port's load.  A carrier's
// profile gives its own counts (no shading keys and no apply without
// shading, more trigger outputs with the single-camera layout).
#include <vector>

#include "birch/tables/BirchCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace birch {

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
      area::shadingConfigKeys(profile),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
      area::shadingApplyStep(profile),
  });
}

}  // namespace birch
}  // namespace qx
