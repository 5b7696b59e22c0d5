// Description tree of willow's camera port: 11 top categories (no camera
// simulator) with 118 parameter nodes.  The noise filter stands between
// shading and the lookup table; the trigger block has eight digital outputs.
//
// Normalisation step written as the exact double 2^-6.
#include <vector>

#include "WillowTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/EnumTables.h"

namespace qx {
namespace willow {

std::vector<DescriptionRow> description(const AppletProfile&) {
  return joinRows<DescriptionRow>({
      area::cameraPortDescription(camTypes),
      area::areaTriggerDescription(area::kSingleAreaLayout),
      area::bufferDescription(),
      area::shadingDescription({1023, 0.015625, area::DeadPixelRows::With}),
      {
          categoryRow(0, "Noise Filter"),
          enumRow(1, "Noise Filter", "FG_NOISEFILTER", 110016, onOffTable, 7, 1, ""),
      },
      area::lutDescription(area::LutLayout::Gray),
      area::processingDescription(1024),
      area::outputFormatDescription(gray10FormatTable),
      area::miscDescription(),
  });
}

}  // namespace willow
}  // namespace qx
