// Description tree of alder's camera ports: 13 top categories with 132
// parameter nodes, the same for both ports except the value table of
// FG_AREATRIGGERMODE (port 1 also offers the synchronized mode).  White
// balance and the Bayer filter are alder's own; the other categories are
// shared with the other area applets.
//
// Gain steps written as the exact double 2^-10 and limit 4 - 2^-10.
#include <vector>

#include "AlderTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace alder {

TableRef<DescriptionRow> description() {
  static const std::vector<DescriptionRow> rows = joinRows<DescriptionRow>({
      area::cameraPortDescription(camTypeTable),
      area::areaTriggerDescription(),
      area::bufferDescription(),
      area::shadingDescription({255, 0.000244140625,  // 2^-12
                                area::DeadPixelRows::Without}),
      {
          categoryRow(0, "White Balance"),
          doubleRow(1, "Green Gain", "FG_SCALINGFACTOR_GREEN", 13030, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
          doubleRow(1, "Red Gain", "FG_SCALINGFACTOR_RED", 13000, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
          doubleRow(1, "Blue Gain", "FG_SCALINGFACTOR_BLUE", 13010, 0, 3.9990234375, 0.0009765625, 7, 1, ""),
          categoryRow(0, "Bayer Filter"),
          enumRow(1, "Bayer Init Value", "FG_BAYERINIT", 13020, bayerInitTable, 3, 1, ""),
      },
      area::lutDescription(area::LutLayout::Rgb),
      area::processingDescription(256),
      area::outputFormatDescription(formatTable),
      area::generatorAndMiscDescription(),
  });
  return tableOf(rows);
}

}  // namespace alder
}  // namespace qx
