// alder's standard parameters in index order: the area applets' whole set
// with the values the host answers as integers (FG_HAP_FILE and the input
// frequency statistics), each block with the rows alder's profile (or a
// carrier's) has.
#include <vector>

#include "alder/tables/AlderCarried.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace alder {

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return area::areaParameters(profile, ValueForm::Int32, ValueForm::Int32);
}

}  // namespace alder
}  // namespace qx
