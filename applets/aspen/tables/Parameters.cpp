// aspen's standard parameters in index order: the area applets' whole set
// (FG_HAP_FILE a text, the input frequency statistics doubles) with the
// div-16 region: width and x offset in the div-16 form, height and y offset
// the banks form's.  Each block has the rows the profile has (aspen's without
// generator, noise filter or shading, or willow's with the noise filter and
// shading).
#include <vector>

#include "aspen/tables/AspenCarried.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/Region.h"

namespace qx {
namespace aspen {

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return withHandlers(area::areaParameters(profile, ValueForm::Pointer, ValueForm::Double),
                      {{FG_WIDTH, setWidthDiv16, nullptr}, {FG_XOFFSET, setXOffsetDiv16, nullptr}});
}

}  // namespace aspen
}  // namespace qx
