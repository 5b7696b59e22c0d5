// Description tree of alder's camera ports: 13 top categories with 132
// parameter nodes, the same for both ports except the value table of
// FG_AREATRIGGERMODE (port 1 also offers the synchronized mode).  White
// balance and the Bayer filter are alder's own; the other categories are
// shared with the other area applets.
#include <vector>

#include "AlderTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace alder {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(camTypeTable),
      area::areaTriggerDescription(),
      area::bufferDescription(),
      area::shadingDescription({255, 0.000244140625,  // 2^-12
                                area::DeadPixelRows::Without}),
      area::bayerWhiteBalanceDescription(),
      area::lutDescription(area::LutLayout::Rgb),
      area::processingDescription(256),
      area::outputFormatDescription(formatTable),
      area::generatorAndMiscDescription(),
  });
}

}  // namespace alder
}  // namespace qx
