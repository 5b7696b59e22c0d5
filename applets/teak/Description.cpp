// Description tree of teak's camera port: spruce's 12 top categories with 129
// parameter nodes, with the two Full camera types, the high-resolution
// region in steps of 16 pixels of the profile, 256-entry LUTs of 8 bits, the
// processing gain up to 256 and the one colour output format; no shading.
#include <vector>

#include "TeakTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/Camera.h"
#include "params/EnumTables.h"

namespace qx {
namespace teak {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(fullGray8CamTypeTable),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      area::bayerWhiteBalanceDescription(),
      area::lutDescription(area::LutLayout::Rgb),
      area::processingDescription(256),
      area::outputFormatDescription(formatTable),
      area::generatorAndMiscDescription(),
  });
}

}  // namespace teak
}  // namespace qx
