// hazel's 125 standard parameters in index order: the area applets' set
// (FG_HAP_FILE a text, the input frequency statistics doubles) with the knee
// LUT in place of a full LUT and no white balance, Bayer or shading; the
// camera type and the region take the triple-tap camera's and the ROI
// operator's setters.
#include <vector>

#include "HazelTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace hazel {

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return area::roiOperatorAreaParameters(profile, ValueForm::Pointer, ValueForm::Double);
}

}  // namespace hazel
}  // namespace qx
