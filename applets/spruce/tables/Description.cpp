// Description tree of spruce's camera port: 12 top categories with 129
// parameter nodes.  The camera type table runs up to triple tap, the region
// limits are the high-resolution ones of the profile, white balance and the
// Bayer filter stand between the image selector and the lookup table; no
// shading.
#include <vector>

#include "spruce/tables/SpruceCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace spruce {

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(profile),
      area::areaTriggerDescription(profile),
      area::bufferDescription(),
      area::whiteBalanceDescription(profile),
      area::lutDescription(profile),
      area::processingDescription(profile),
      area::outputFormatDescription(profile),
      area::generatorAndMiscDescription(profile),
  });
}

}  // namespace spruce
}  // namespace qx
