// Description tree of linden's camera port: larch's 13 top categories with
// 136 parameter nodes, with the two Full camera types, the 16-pixel region
// steps of the profile, the normalisation up to 255, 256-entry LUTs of 8 bits,
// the processing gain up to 256 and the one colour output format.
//
// Normalisation step written as the exact double 2^-12.
#include <vector>

#include "LindenTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/Camera.h"
#include "params/EnumTables.h"

namespace qx {
namespace linden {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(fullGray8CamTypeTable),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      area::shadingDescription({255, 0.000244140625, area::DeadPixelRows::Without}),
      area::bayerWhiteBalanceDescription(),
      area::lutDescription(area::LutLayout::Rgb),
      area::processingDescription(256),
      area::outputFormatDescription(formatTable),
      area::generatorAndMiscDescription(),
  });
}

}  // namespace linden
}  // namespace qx
