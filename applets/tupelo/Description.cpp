// Description tree of tupelo's camera port: 11 top categories with 128
// parameter nodes.  White balance, in the order red, blue, green, stands
// between the image selector and the lookup table; the region limits are
// the high-resolution ones of the profile; the trigger block has eight digital
// outputs.
//
// Gain steps written as the exact double 2^-10 and limit 4 - 2^-10.
#include <vector>

#include "TupeloTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/Camera.h"
#include "params/EnumTables.h"

namespace qx {
namespace tupelo {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(mediumRgbCamTypeTable),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      {
          categoryRow(0, "White Balance"),
          doubleRow(1, "Red Gain", "FG_SCALINGFACTOR_RED", 13000, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
          doubleRow(1, "Blue Gain", "FG_SCALINGFACTOR_BLUE", 13010, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
          doubleRow(1, "Green Gain", "FG_SCALINGFACTOR_GREEN", 13030, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
      },
      area::lutDescription(area::LutLayout::Rgb),
      area::processingDescription(4096),
      area::outputFormatDescription(colorFormatTable),
      area::generatorAndMiscDescription(),
  });
}

}  // namespace tupelo
}  // namespace qx
