// elm's 132 standard parameters in index order: alder's set (the values the
// host answers as integers) without shading, with the triple-tap camera
// type's and the ROI operator's region setters.
#include <vector>

#include "ElmTables.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace elm {

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return area::roiOperatorAreaParameters(profile, ValueForm::Int32, ValueForm::Int32);
}

}  // namespace elm
}  // namespace qx
