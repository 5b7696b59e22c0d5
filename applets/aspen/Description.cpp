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

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(camTypes),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      area::lutDescription(area::LutLayout::Gray),
      area::processingDescription(1024),
      area::outputFormatDescription(gray10FormatTable),
      area::miscDescription(),
  });
}

}  // namespace aspen
}  // namespace qx
