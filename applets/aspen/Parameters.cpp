// aspen's standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only), getter (null: the host
// answers the get) and the stored value.  No image generator, noise filter or
// shading; the region is the div-16 form's (height and y offset the banks
// form's, bounded by the high-resolution profile); the trigger block has the
// single-camera layout's eight outputs.
#include <vector>

#include "AspenTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/Region.h"

namespace qx {
namespace aspen {

namespace {

constexpr ValueForm kDouble = ValueForm::Double;
constexpr ValueForm kPointer = ValueForm::Pointer;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      withHandlers(area::acquisitionParameters(profile, kPointer),
                   {{FG_WIDTH, setWidthDiv16, nullptr}, {FG_XOFFSET, setXOffsetDiv16, nullptr}}),
      area::lutParameters(profile),
      area::areaTriggerParameters(profile, kDouble),
      area::legacyTriggerParameters(),
  });
}

}  // namespace aspen
}  // namespace qx
