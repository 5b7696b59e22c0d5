// Description tree of cedar's camera ports: 12 top categories with 129
// parameter nodes, the same for both ports except the value table of
// FG_AREATRIGGERMODE (port 1 also offers the synchronized mode).  The noise
// filter is cedar's own; the other categories are shared with the other area
// applets.
#include <vector>

#include "CedarTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace cedar {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(tripleTapCamTypeTable),
      area::areaTriggerDescription(),
      area::bufferDescription(),
      area::shadingDescription({4095, 0.000244140625,  // 2^-12
                                area::DeadPixelRows::With}),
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

}  // namespace cedar
}  // namespace qx
