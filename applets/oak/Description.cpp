// Description tree of oak's camera port: 12 top categories with 135
// parameter nodes.  White balance, in the order red, blue, green, stands
// between shading and the lookup table; the trigger block has eight digital
// outputs.
//
// Steps written as exact doubles: normalisation 2^-12, gains 2^-10 with the
// limit 4 - 2^-10.
#include <vector>

#include "OakTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace oak {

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

}  // namespace oak
}  // namespace qx
