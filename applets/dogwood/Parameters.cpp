// dogwood's 135 standard parameters in index order: alder's set in alder's
// order (built for dogwood's profile, which has no shading, so it has no
// shading rows), with the tap-sorting parameters (camera size and tap
// geometry) after FG_HEIGHT, and the region in the camera-bounded form.
// Bayer, white balance and LUT are alder's rows; the Bayer setter takes the
// form without shading from the profile.
#include <vector>

#include "DogwoodTables.h"
#include "alder/tables/AlderCarried.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/Region.h"

namespace qx {
namespace dogwood {

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return withHandlers(insertAfter(alder::parameters(profile), FG_HEIGHT, area::tapSortingParameters()),
                      {{FG_WIDTH, setWidthCameraBounded, nullptr},
                       {FG_HEIGHT, setHeightCameraBounded, nullptr},
                       {FG_XOFFSET, setXOffsetCameraBounded, nullptr},
                       {FG_YOFFSET, setYOffsetCameraBounded, nullptr}});
}

}  // namespace dogwood
}  // namespace qx
