// Description tree of walnut's camera port: 10 top categories with 123
// parameter nodes.  The gray LUT follows the image selector; the region
// limits are the high-resolution ones of the profile (width from 32 in steps
// of 16, height from one line); no shading, noise filter or white balance.
#include <vector>

#include "walnut/tables/WalnutCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/Camera.h"
#include "params/EnumTables.h"

namespace qx {
namespace walnut {

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(profile),
      area::areaTriggerDescription(profile),
      area::bufferDescription(),
      area::lutDescription(profile),
      area::processingDescription(profile),
      area::outputFormatDescription(profile),
      area::generatorAndMiscDescription(profile),
  });
}

}  // namespace walnut
}  // namespace qx
