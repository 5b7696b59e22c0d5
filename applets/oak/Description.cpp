// Description tree of oak's camera port: 12 top categories with 135
// parameter nodes.  White balance, in the order red, blue, green, stands
// between shading and the lookup table; the trigger block has eight digital
// outputs.
//
// Steps written as exact doubles: normalisation 2^-12, gains 2^-10 with the
// limit 4 - 2^-10.
#include <vector>

#include "OakTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace oak {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(camTypes),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      area::shadingDescription({4095, 0.000244140625, area::DeadPixelRows::Without}),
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

}  // namespace oak
}  // namespace qx
