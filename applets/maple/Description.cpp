// Description tree of maple's camera port: 13 top categories with 136
// parameter nodes.  The camera types are the nine Base configurations up to
// triple tap; white balance and the Bayer filter stand between shading and
// the lookup table; the trigger block has eight digital outputs.  The ROI
// limits come from the profile (widths 8..4096 and x offsets in steps of 4).
//
// Normalisation step written as the exact double 2^-12.
#include <vector>

#include "MapleTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace maple {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(tripleTapCamTypeTable),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      area::shadingDescription({4095, 0.000244140625, area::DeadPixelRows::Without}),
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

}  // namespace maple
}  // namespace qx
