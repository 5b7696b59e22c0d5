// willow's standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only), getter (null: the host
// answers the get) and the stored value.  No image generator; the region is
// the div-16 form's; the noise filter follows the image selector; the trigger
// block has the single-camera layout's eight outputs.
#include <vector>

#include "WillowTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/DeadPixel.h"
#include "params/ParameterIds.h"
#include "params/Region.h"

namespace qx {
namespace willow {

namespace {

constexpr ValueForm kInt = ValueForm::Int32;
constexpr ValueForm kDouble = ValueForm::Double;
constexpr ValueForm kPointer = ValueForm::Pointer;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      withHandlers(area::acquisitionParameters(profile, kPointer),
                   {{FG_WIDTH, setWidthDiv16, nullptr}, {FG_XOFFSET, setXOffsetDiv16, nullptr}}),
      {QX_ROW(FG_NOISEFILTER, kInt, setNoiseFilter, getNoiseFilter, 0, QX_PORT_FIELD(noiseFilter))},
      area::lutParameters(profile),
      area::shadingParameters(profile),
      area::areaTriggerParameters(profile, kDouble),
      area::legacyTriggerParameters(),
  });
}

}  // namespace willow
}  // namespace qx
