// Description tree of aspen's camera port: 9 top categories (no shading,
// noise filter or camera simulator) with 106 parameter nodes; the trigger
// block has eight digital outputs.
#include <vector>

#include "AspenTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace aspen {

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

}  // namespace aspen
}  // namespace qx
