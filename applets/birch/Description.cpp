// Description tree of birch's camera ports: 12 top categories with 131
// parameter nodes, the same for both ports except the value table of
// FG_AREATRIGGERMODE (port 1 also offers the synchronized mode).  White
// balance is birch's own; the other categories are shared with the other
// area applets.
//
// Gain steps written as the exact double 2^-10 and limit 4 - 2^-10.
#include <vector>

#include "BirchTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace birch {

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(profile),
      area::areaTriggerDescription(profile),
      area::bufferDescription(),
      area::shadingDescription(profile),
      area::rgbWhiteBalanceDescription(),
      area::lutDescription(profile),
      area::processingDescription(profile),
      area::outputFormatDescription(profile),
      area::generatorAndMiscDescription(profile),
  });
}

}  // namespace birch
}  // namespace qx
