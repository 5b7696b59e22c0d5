// Description tree of poplar's camera port: 12 top categories with 133
// parameter nodes.  The noise filter stands between shading and the lookup
// table; the trigger block has eight digital outputs.
//
// Normalisation step written as the exact double 2^-6.
#include <vector>

#include "poplar/tables/PoplarCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "profile/EnumTables.h"

namespace qx {
namespace poplar {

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

}  // namespace poplar
}  // namespace qx
