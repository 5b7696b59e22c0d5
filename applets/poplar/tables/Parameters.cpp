// poplar's standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only), getter (null: the host
// answers the get) and the stored value.  The noise filter follows the image
// selector; the trigger block has the single-camera layout's eight outputs.
#include <vector>

#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/DeadPixel.h"
#include "params/ParameterIds.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace poplar {

namespace {

constexpr ValueForm kInt = ValueForm::Int32;
constexpr ValueForm kDouble = ValueForm::Double;
constexpr ValueForm kPointer = ValueForm::Pointer;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      area::acquisitionParameters(profile, kPointer),
      {QX_ROW(FG_NOISEFILTER, kInt, setNoiseFilter, getNoiseFilter, 0, QX_PORT_FIELD(noiseFilter))},
      area::lutParameters(profile),
      area::shadingParameters(profile),
      area::areaTriggerParameters(profile, kDouble),
      area::legacyTriggerParameters(),
  });
}

}  // namespace poplar
}  // namespace qx
