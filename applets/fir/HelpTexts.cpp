// Help texts of fir's standard parameters, in index order, the same on both
// camera ports: the region bounded by the camera size, the tap geometry, the
// overflow flag and the gray LUT have fir's own wording; every other
// parameter has alder's text, taken from alder's table by name.
#include <iterator>
#include <vector>

#include "FirTables.h"
#include "alder/tables/AlderCarried.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"

namespace qx {
namespace fir {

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
    {"FG_LUT_VALUE",
     "Field with LUT Values."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {rowsOf(kOwnTexts),
                                     alder::helpTexts(profile)});
}

}  // namespace fir
}  // namespace qx
