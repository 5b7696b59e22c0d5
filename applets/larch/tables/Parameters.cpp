// larch's standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only), getter (null: the host
// answers the get) and the stored value.  The RGB lookup table, Bayer stage
// and white balance stand before shading; the trigger block has the
// single-camera layout's eight outputs.
#include <vector>

#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "larch/tables/LarchCarried.h"
#include "params/Bayer.h"
#include "params/ParameterIds.h"

namespace qx {
namespace larch {

namespace {

constexpr ValueForm kInt = ValueForm::Int32;
constexpr ValueForm kDouble = ValueForm::Double;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      area::acquisitionParameters(profile, kInt),
      area::lutParameters(profile),
      area::whiteBalanceParameters(profile),
      area::shadingParameters(profile),
      area::areaTriggerParameters(profile, kDouble),
      area::legacyTriggerParameters(),
  });
}

}  // namespace larch
}  // namespace qx
