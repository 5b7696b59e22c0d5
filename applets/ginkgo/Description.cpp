// Description tree of ginkgo's camera ports: 11 top categories with 124
// parameter nodes, the same for both ports except the value table of
// FG_AREATRIGGERMODE (port 1 also offers the synchronized mode).  White
// balance is ginkgo's own; the other categories are shared with the other
// area applets.
//
// Gain steps written as the exact double 2^-10 and limit 4 - 2^-10.
#include <vector>

#include "GinkgoTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace ginkgo {

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(profile),
      area::areaTriggerDescription(profile),
      area::bufferDescription(),
      area::rgbWhiteBalanceDescription(),
      area::lutDescription(profile),
      area::processingDescription(profile),
      area::outputFormatDescription(profile),
      area::generatorAndMiscDescription(profile),
  });
}

}  // namespace ginkgo
}  // namespace qx
