// dogwood's 135 standard parameters in index order: alder's set in alder's
// order (built for dogwood's profile, which has no shading, so it has no
// shading rows), with the tap-sorting parameters (camera size and tap
// geometry) after FG_HEIGHT and the region kept inside the camera image: the
// tap-sorting area applets' whole set with alder's value forms.
#include <vector>

#include "DogwoodTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace dogwood {

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return area::tapSortingAreaParameters(profile, ValueForm::Int32, ValueForm::Int32);
}

}  // namespace dogwood
}  // namespace qx
