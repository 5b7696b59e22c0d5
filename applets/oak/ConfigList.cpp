// Configuration lists of oak: 97 keys in the section of its one port, then
// the shading apply step that ends the load.  The white-balance keys stand in
// the order red, blue, green.
#include <vector>

#include "OakTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace oak {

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

}  // namespace oak
}  // namespace qx
