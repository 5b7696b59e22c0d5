// Description tree of spruce's camera port: 12 top categories with 129
// parameter nodes.  The camera type table runs up to triple tap, the region
// limits are the high-resolution ones of the profile, white balance and the
// Bayer filter stand between the image selector and the lookup table; no
// shading.
#include <vector>

#include "SpruceTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace spruce {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(tripleTapCamTypeTable),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      area::bayerWhiteBalanceDescription(),
      area::lutDescription(area::LutLayout::Rgb),
      area::processingDescription(4096),
      area::outputFormatDescription(colorFormatTable),
      area::generatorAndMiscDescription(),
  });
}

}  // namespace spruce
}  // namespace qx
