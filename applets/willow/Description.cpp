// Description tree of willow's camera port: 11 top categories (no camera
// simulator) with 118 parameter nodes.  The noise filter stands between
// shading and the lookup table; the trigger block has eight digital outputs.
//
// Normalisation step written as the exact double 2^-6.
#include <vector>

#include "WillowTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "profile/EnumTables.h"

namespace qx {
namespace willow {

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(profile),
      area::areaTriggerDescription(profile),
      area::bufferDescription(),
      area::shadingDescription(profile),
      area::noiseFilterDescription(),
      area::lutDescription(profile),
      area::processingDescription(profile),
      area::outputFormatDescription(profile),
      area::generatorAndMiscDescription(profile),
  });
}

}  // namespace willow
}  // namespace qx
