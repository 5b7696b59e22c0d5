// hazel's 125 standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only) and getter (null: the
// host answers the get).  The area applets' set with the knee LUT in place of
// a full LUT and no white balance, Bayer or shading; the camera type and the
// region take the triple-tap camera's forms.
#include <vector>

#include "HazelHandlers.h"
#include "HazelTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace hazel {

namespace {

constexpr ValueForm kDouble = ValueForm::Double;
constexpr ValueForm kPointer = ValueForm::Pointer;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      // the triple-tap camera type and the ROI-operator region
      withHandlers(area::acquisitionParameters(profile, kPointer),
                   {{FG_CAMERA_LINK_CAMTYPE, setCameraLinkCamTypeReapplyingOffset, nullptr},
                    {FG_WIDTH, setWidthRoiOperator, nullptr},
                    {FG_HEIGHT, setHeightRoiOperator, nullptr},
                    {FG_XOFFSET, setXOffsetRoiOperator, nullptr},
                    {FG_YOFFSET, setYOffsetRoiOperator, nullptr}}),
      area::lutParameters(profile),
      area::areaTriggerParameters(profile, kDouble),
      area::legacyTriggerParameters(),
  });
}

}  // namespace hazel
}  // namespace qx
