// birch's standard parameters in index order: the area applets' whole set,
// FG_HAP_FILE answered as a text and the input frequency statistics as
// doubles.  Identifier 24114, the help-text query, has no row; the engine
// answers it.  Each block has the rows the profile has (birch's, or its
// carrier's: without shading for ginkgo and tupelo, gray with the noise
// filter for cedar and poplar, without white balance or shading for walnut).
#include <vector>

#include "birch/tables/BirchCarried.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace birch {

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return area::areaParameters(profile, ValueForm::Pointer, ValueForm::Double);
}

}  // namespace birch
}  // namespace qx
