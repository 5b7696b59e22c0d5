// juniper's 143 standard parameters in index order: identifier, name, how a
// set reads the caller's value, setter (null: read-only), getter (null: the
// host answers the get) and the stored value.  The tap-sorting parameters
// follow FG_HEIGHT and the region takes the camera-bounded form; the noise
// filter follows the image selector; one gray LUT; shading with dead-pixel
// interpolation; the trigger block has the single-camera layout's eight
// outputs.
#include <vector>

#include "JuniperTables.h"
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
      insertAfter(withSetters(area::acquisitionParameters(profile, kPointer),
                              {{FG_WIDTH, setWidthCameraBounded},
                               {FG_HEIGHT, setHeightCameraBounded},
                               {FG_XOFFSET, setXOffsetCameraBounded},
                               {FG_YOFFSET, setYOffsetCameraBounded}}),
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
