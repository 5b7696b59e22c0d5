// Description tree of larch's camera port: 13 top categories with 136
// parameter nodes.  White balance and the Bayer filter stand between shading
// and the lookup table; the trigger block has eight digital outputs.
//
// Normalisation step written as the exact double 2^-12.
#include <vector>

#include "LarchTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace larch {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(mediumCamTypeTable),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      area::shadingDescription({4095, 0.000244140625, area::DeadPixelRows::Without}),
      area::bayerWhiteBalanceDescription(),
      area::lutDescription(area::LutLayout::Rgb),
      area::processingDescription(4096),
      area::outputFormatDescription(colorFormatTable),
      area::generatorAndMiscDescription(),
  });
}

}  // namespace larch
}  // namespace qx
