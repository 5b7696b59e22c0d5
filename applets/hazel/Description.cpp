// Description tree of hazel's camera ports: 10 top categories (26 in all)
// with 118 parameter nodes, the same for both ports except the value table
// of FG_AREATRIGGERMODE (port 1 also offers the synchronized mode).  The
// knee LUT's category describes the base points as a double array; the LUT
// and processing nodes start read/write without the hand-on bit.
#include <vector>

#include "HazelTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace hazel {

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(profile),
      area::areaTriggerDescription(profile),
      area::bufferDescription(),
      area::lutDescription(profile),
      area::processingDescription(profile),
      area::outputFormatDescription(profile),
      area::generatorAndMiscDescription(profile),
  });
}

}  // namespace hazel
}  // namespace qx
