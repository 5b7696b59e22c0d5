// rowan's 139 standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only), getter (null: the host
// answers the get) and the stored value.  The camera size and tap geometry
// follow the region, whose four setters keep it inside the camera image; the
// Bayer stage follows the colour LUT; the trigger block has the single-camera
// layout's eight outputs; there is no shading.
#include <vector>

#include "RowanTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/Bayer.h"
#include "params/ParameterIds.h"
#include "params/Region.h"

namespace qx {
namespace rowan {

namespace {

constexpr ValueForm kDouble = ValueForm::Double;
constexpr ValueForm kPointer = ValueForm::Pointer;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      insertAfter(withHandlers(area::acquisitionParameters(profile, kPointer),
                               {{FG_WIDTH, setWidthCameraBounded, nullptr},
                                {FG_HEIGHT, setHeightCameraBounded, nullptr},
                                {FG_XOFFSET, setXOffsetCameraBounded, nullptr},
                                {FG_YOFFSET, setYOffsetCameraBounded, nullptr}}),
                  FG_HEIGHT, area::tapSortingParameters()),
      area::lutParameters(profile),
      area::whiteBalanceParameters(profile),
      area::areaTriggerParameters(profile, kDouble),
      area::legacyTriggerParameters(),
  });
}

}  // namespace rowan
}  // namespace qx
