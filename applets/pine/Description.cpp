// Description tree of pine's camera port: 12 top categories with 133
// parameter nodes.  The noise filter stands between shading and the lookup
// table; the trigger block has eight digital outputs.
//
// Normalisation step written as the exact double 2^-12.
#include <vector>

#include "PineTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace pine {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(mediumCamTypeTable),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      area::shadingDescription({4095, 0.000244140625, area::DeadPixelRows::With}),
      {
          categoryRow(0, "Noise Filter"),
          enumRow(1, "Noise Filter", "FG_NOISEFILTER", 110016, onOffTable, 7, 1, ""),
      },
      area::lutDescription(area::LutLayout::Gray),
      area::processingDescription(4096),
      area::outputFormatDescription(grayFormatTable),
      area::generatorAndMiscDescription(),
  });
}

}  // namespace pine
}  // namespace qx
