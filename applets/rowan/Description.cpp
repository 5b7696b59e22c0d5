// Description tree of rowan's camera port: 13 top categories with 132
// parameter nodes.  The three Medium camera types; the tap geometry stands
// between the camera link and the region, whose limits are the camera size's
// (up to 8192 x 8192); white balance and the Bayer filter stand between the
// image selector and the lookup table; no shading.
//
// Gain steps written as the exact double 2^-10 and limit 4 - 2^-10.
#include <vector>

#include "RowanTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"
#include "params/TapSorting.h"

namespace qx {
namespace rowan {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      insertAfterName(area::cameraPortDescription(mediumCamTypeTable), "FG_USEDVAL",
                      area::tapSortingDescription(fourTapTopBottomSorting)),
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

}  // namespace rowan
}  // namespace qx
