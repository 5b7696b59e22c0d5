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

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      // "Camera Link", then "Tap Geometry" before "ROI"
      insertAfterName(area::cameraPortDescription(profile), "FG_USEDVAL",
                      area::tapSortingDescription(profile)),
      area::areaTriggerDescription(profile),
      area::bufferDescription(),
      area::lutDescription(profile),
      area::processingDescription(profile),
      area::outputFormatDescription(profile),
      area::generatorAndMiscDescription(profile),
  });
}

}  // namespace fir
}  // namespace qx
