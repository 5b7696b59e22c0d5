// fir's 129 standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only) and getter (null: the
// host answers the get).  The tap-sorting parameters follow FG_HEIGHT; the
// region takes the camera-bounded form; one gray LUT.
#include <vector>

#include "FirHandlers.h"
#include "FirTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace fir {

namespace {

constexpr ValueForm kInt = ValueForm::Int32;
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
      area::areaTriggerParameters(profile, kInt),
      area::legacyTriggerParameters(),
  });
}

}  // namespace fir
}  // namespace qx
