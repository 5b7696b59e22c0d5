// Configuration lists of ginkgo: 87 keys in port 0's section, 75 in port 1's
// (the image generator's FG_GEN_ keys exist once and are kept with port 0).
#include <vector>

#include "GinkgoTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace ginkgo {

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

}  // namespace ginkgo
}  // namespace qx
