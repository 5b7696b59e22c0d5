// Description tree of fir's camera ports: 11 top categories with 122
// parameter nodes, the same for both ports except the value table of
// FG_AREATRIGGERMODE (port 1 also offers the synchronized mode).  The tap
// geometry stands between the camera link and the region; one gray LUT.
#include <vector>

#include "FirTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"
#include "params/TapSorting.h"

namespace qx {
namespace fir {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      // "Camera Link", then "Tap Geometry" before "ROI"
      insertAfterName(area::cameraPortDescription(camTypeTable), "FG_USEDVAL",
                      area::tapSortingDescription(twoTapVerticalSorting.geometries)),
      area::areaTriggerDescription(),
      area::bufferDescription(),
      area::lutDescription(area::LutLayout::Gray),
      area::processingDescription(4096),
      area::outputFormatDescription(grayFormatTable),
      area::generatorAndMiscDescription(),
  });
}

}  // namespace fir
}  // namespace qx
