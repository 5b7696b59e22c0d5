// Description tree of sumac's camera port: 12 top categories with 129
// parameter nodes.  The camera types are the three Medium modes, the region
// limits are the high-resolution ones of the profile, white balance and the
// Bayer filter stand between the image selector and the lookup table; no
// shading.
//
// Gain steps written as the exact double 2^-10 and limit 4 - 2^-10.
#include <vector>

#include "SumacTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace sumac {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(mediumCamTypeTable),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      {
          categoryRow(0, "White Balance"),
          doubleRow(1, "Green Gain", "FG_SCALINGFACTOR_GREEN", 13030, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
          doubleRow(1, "Red Gain", "FG_SCALINGFACTOR_RED", 13000, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
          doubleRow(1, "Blue Gain", "FG_SCALINGFACTOR_BLUE", 13010, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
          categoryRow(0, "Bayer Filter"),
          enumRow(1, "Bayer Init Value", "FG_BAYERINIT", 13020, bayerInitTable, 3, 1, ""),
      },
      area::lutDescription(area::LutLayout::Rgb),
      area::processingDescription(4096),
      area::outputFormatDescription(colorFormatTable),
      area::generatorAndMiscDescription(),
  });
}

}  // namespace sumac
}  // namespace qx
