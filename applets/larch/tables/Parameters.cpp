// larch's standard parameters in index order: the area applets' whole set,
// FG_HAP_FILE answered as an integer and the input frequency statistics as
// doubles; each block with the rows larch's profile (or a carrier's) has: the
// RGB lookup table, Bayer stage and white balance before shading, the
// single-camera layout's eight trigger outputs.
#include <vector>

#include "frame/engine/area/AreaTables.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace larch {

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return area::areaParameters(profile, ValueForm::Int32, ValueForm::Double);
}

}  // namespace larch
}  // namespace qx
