// elm's 132 standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only) and getter (null: the
// host answers the get).  alder's set without shading; the camera type and
// the region take the triple-tap camera's forms.
#include <vector>

#include "ElmHandlers.h"
#include "ElmTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace elm {

namespace {

constexpr ValueForm kInt = ValueForm::Int32;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      // the triple-tap camera type and the ROI-operator region
      withHandlers(area::acquisitionParameters(profile, kInt),
                   {{FG_CAMERA_LINK_CAMTYPE, setCameraLinkCamTypeReapplyingOffset, nullptr},
                    {FG_WIDTH, setWidthRoiOperator, nullptr},
                    {FG_HEIGHT, setHeightRoiOperator, nullptr},
                    {FG_XOFFSET, setXOffsetRoiOperator, nullptr},
                    {FG_YOFFSET, setYOffsetRoiOperator, nullptr}}),
      area::lutParameters(profile),
      area::whiteBalanceParameters(profile),
      area::areaTriggerParameters(profile, kInt),
      area::legacyTriggerParameters(),
  });
}

}  // namespace elm
}  // namespace qx
