// Description tree of tupelo's camera port: 11 top categories with 128
// parameter nodes.  White balance, in the order red, blue, green, stands
// between the image selector and the lookup table; the region limits are
// the high-resolution ones of the profile; the trigger block has eight digital
// outputs.
//
// Gain steps written as the exact double 2^-10 and limit 4 - 2^-10.
#include <vector>

#include "TupeloTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/Camera.h"
#include "params/EnumTables.h"

namespace qx {
namespace tupelo {

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(profile),
      area::areaTriggerDescription(profile),
      area::bufferDescription(),
      area::whiteBalanceDescription(profile),
      area::lutDescription(profile),
      area::processingDescription(profile),
      area::outputFormatDescription(profile),
      area::generatorAndMiscDescription(profile),
  });
}

}  // namespace tupelo
}  // namespace qx
