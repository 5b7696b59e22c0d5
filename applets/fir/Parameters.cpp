// fir's 129 standard parameters in index order: the tap-sorting area
// applets' whole set, FG_HAP_FILE answered as a text and the input frequency
// statistics as integers: the camera size and tap geometry after FG_HEIGHT,
// the region kept inside the camera image, one gray LUT.
#include <vector>

#include "FirTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace fir {

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return area::tapSortingAreaParameters(profile, ValueForm::Pointer, ValueForm::Int32);
}

}  // namespace fir
}  // namespace qx
