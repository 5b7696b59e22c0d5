// Description tree of rowan's camera port: 13 top categories with 132
// parameter nodes.  The three Medium camera types; the tap geometry stands
// between the camera link and the region, whose limits are the camera size's
// (up to 8192 x 8192); white balance and the Bayer filter stand between the
// image selector and the lookup table; no shading.
#include <vector>

#include "RowanTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"
#include "params/TapSorting.h"

namespace qx {
namespace rowan {

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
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

}  // namespace rowan
}  // namespace qx
