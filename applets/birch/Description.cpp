// Description tree of birch's camera ports: 12 top categories with 131
// parameter nodes, the same for both ports except the value table of
// FG_AREATRIGGERMODE (port 1 also offers the synchronized mode).  White
// balance is birch's own; the other categories are shared with the other
// area applets.
//
// Gain steps written as the exact double 2^-10 and limit 4 - 2^-10.
#include <vector>

#include "BirchTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace birch {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(camTypes),
      area::areaTriggerDescription(),
      area::bufferDescription(),
      area::shadingDescription({255, 0.015625,  // 2^-6
                                area::DeadPixelRows::Without}),
      {
          categoryRow(0, "White Balance"),
          doubleRow(1, "Red Gain", "FG_SCALINGFACTOR_RED", 13000, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
          doubleRow(1, "Blue Gain", "FG_SCALINGFACTOR_BLUE", 13010, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
          doubleRow(1, "Green Gain", "FG_SCALINGFACTOR_GREEN", 13030, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
      },
      area::lutDescription(area::LutLayout::Rgb),
      area::processingDescription(256),
      area::outputFormatDescription(formats),
      area::generatorAndMiscDescription(),
  });
}

}  // namespace birch
}  // namespace qx
