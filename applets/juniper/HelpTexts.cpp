// Help texts of juniper's standard parameters, in registry order: the texts
// of the tap-sorting applets for the region, the camera size, the tap
// geometry and the overflow, and poplar's for every other name (taken from
// poplar's table by name).
#include <vector>

#include "JuniperTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "poplar/PoplarTables.h"

namespace qx {
namespace juniper {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_WIDTH",
     "Image width of the acquisition ROI. Limited by X-Offset + Tap Geometry:Camera Width."},
    {"FG_HEIGHT",
     "Image height of the acquisition ROI. Limited by Y-Offset + Tap Geometry:Camera Height."},
    {"FG_CAMERA_WIDTH",
     "Image width of the source camera. This value is limiting the ROI-dimensions."},
    {"FG_CAMERA_HEIGHT",
     "Image height of the source camera. This value is limiting the ROI-dimensions."},
    {"FG_DEVICETAPGEOMETRY",
     "This device tap geometry feature describes the geometrical properties characterizing the "
     "taps of a camera as presented at the output of the device."},
    {"FG_OVERFLOW",
     "Fill level of the buffers."},
};

}  // namespace

TableRef<HelpTextDef> helpTexts() {
  static const std::vector<HelpTextDef> own = rowsOf(kOwnTexts);
  static const std::vector<HelpTextDef> rows =
      helpTextsByName(parameters(), {tableOf(own), poplar::helpTexts()});
  return tableOf(rows);
}

}  // namespace juniper
}  // namespace qx
