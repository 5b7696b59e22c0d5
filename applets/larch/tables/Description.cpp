// Description tree of larch's camera port: 13 top categories with 136
// parameter nodes.  White balance and the Bayer filter stand between shading
// and the lookup table; the trigger block has eight digital outputs.
//
// Normalisation step written as the exact double 2^-12.
#include <vector>

#include "larch/tables/LarchCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace larch {

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(profile),
      area::areaTriggerDescription(profile),
      area::bufferDescription(),
      area::shadingDescription(profile),
      area::whiteBalanceDescription(profile),
      area::lutDescription(profile),
      area::processingDescription(profile),
      area::outputFormatDescription(profile),
      area::generatorAndMiscDescription(profile),
  });
}

}  // namespace larch
}  // namespace qx
