// Description tree of yew's camera port: 10 top categories with 123
// parameter nodes.  The three Medium camera types; the region limits are the
// high-resolution ones of the profile (width from 16 in steps of 8, height
// from four lines); the gray LUT has 4096 entries of 12 bits; no shading,
// noise filter or white balance.
#include <vector>

#include "YewTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/Camera.h"
#include "params/EnumTables.h"

namespace qx {
namespace yew {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(mediumCamTypeTable),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      area::lutDescription(area::LutLayout::Gray),
      area::processingDescription(4096),
      area::outputFormatDescription(grayFormatTable),
      area::generatorAndMiscDescription(),
  });
}

}  // namespace yew
}  // namespace qx
