// Description tree of juniper's camera port: 13 top categories with 136
// parameter nodes.  The tap geometry stands between the camera link and the
// region; the noise filter between shading and the lookup table; the trigger
// block has eight digital outputs.
//
// Normalisation step written as the exact double 2^-12.
#include <vector>

#include "JuniperTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/TapSorting.h"
#include "profile/EnumTables.h"

namespace qx {
namespace juniper {

std::vector<DescriptionRow> description(const AppletProfile& profile) {
  return joinRows<DescriptionRow>({
      // "Camera Link", then "Tap Geometry" before "ROI"
      insertAfterName(area::cameraPortDescription(profile), "FG_USEDVAL",
                      area::tapSortingDescription(profile)),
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

}  // namespace juniper
}  // namespace qx
