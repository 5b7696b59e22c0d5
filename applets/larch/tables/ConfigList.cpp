// Configuration list of larch: 98 keys in the section of its one port, then
// the shading apply step that ends the load.  For a carrier whose camera
// types reach triple tap (maple) the camera type and the image source are
// taken together (area::withTripleTapGroup).
#include <vector>

#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "larch/tables/LarchCarried.h"
#include "params/ParameterIds.h"

namespace qx {
namespace larch {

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
      area::shadingConfigKeys(profile),
      area::areaTriggerConfigKeys(profile),
      area::legacyTriggerConfigKeys(),
      area::shadingApplyStep(profile),
  }), profile, false);
}

}  // namespace larch
}  // namespace qx
