// rowan's standard parameters in index order: the tap-sorting area applets'
// whole set (FG_HAP_FILE a text, the input frequency statistics doubles):
// the camera size and tap geometry after FG_HEIGHT, the region kept inside
// the camera image.  Each block has the rows the profile has (rowan's 139
// with the Bayer stage after the colour LUT, or juniper's with the noise
// filter and shading).
#include <vector>

#include "frame/engine/area/AreaTables.h"
#include "rowan/tables/RowanCarried.h"

namespace qx {
namespace rowan {

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return area::tapSortingAreaParameters(profile, ValueForm::Pointer, ValueForm::Double);
}

}  // namespace rowan
}  // namespace qx
