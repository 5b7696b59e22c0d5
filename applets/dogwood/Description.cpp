// Description tree of dogwood's camera ports: 13 top categories with 128
// parameter nodes, the same for both ports except the value table of
// FG_AREATRIGGERMODE (port 1 also offers the synchronized mode).  The tap
// geometry stands between the camera link and the region; white balance,
// Bayer filter and the R/G/B LUT as alder's; no shading.
#include <vector>

#include "DogwoodTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"
#include "params/TapSorting.h"

namespace qx {
namespace dogwood {

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      // "Camera Link", then "Tap Geometry" before "ROI"
      insertAfterName(area::cameraPortDescription(profile), "FG_USEDVAL",
                      area::tapSortingDescription(profile)),
      area::areaTriggerDescription(profile),
      area::bufferDescription(),
      area::whiteBalanceDescription(profile),
      area::lutDescription(profile),
      area::processingDescription(profile),
      area::outputFormatDescription(profile),
      area::generatorAndMiscDescription(profile),
  });
}

}  // namespace dogwood
}  // namespace qx
