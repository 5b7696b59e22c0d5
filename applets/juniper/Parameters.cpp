// juniper's 143 standard parameters in index order: identifier, name, how a
// set reads the caller's value, setter (null: read-only), getter (null: the
// host answers the get) and the stored value.  The tap-sorting parameters
// follow FG_HEIGHT and the region takes the camera-bounded form; the noise
// filter follows the image selector; one gray LUT; shading with dead-pixel
// interpolation; the trigger block has the single-camera layout's eight
// outputs.
#include <vector>

#include "JuniperTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/DeadPixel.h"
#include "params/ParameterIds.h"
#include "params/Region.h"

namespace qx {
namespace juniper {

namespace {

constexpr ValueForm kInt = ValueForm::Int32;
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
      {QX_ROW(FG_NOISEFILTER, kInt, setNoiseFilter, getNoiseFilter, 0, QX_PORT_FIELD(noiseFilter))},
      area::lutParameters(profile),
      area::shadingParameters(profile),
      area::areaTriggerParameters(profile, kDouble),
      area::legacyTriggerParameters(),
  });
}

}  // namespace juniper
}  // namespace qx
