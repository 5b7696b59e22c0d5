// walnut's 130 standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only), getter (null: the host
// answers the get) and the stored value.  The gray LUT follows the image
// selector; the trigger block has the single-camera layout's eight outputs;
// there is no shading, noise filter or white balance.  The region is the
// frame-buffer banks form, bounded by the profile.
#include <vector>

#include "walnut/tables/WalnutCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace walnut {

namespace {

constexpr ValueForm kDouble = ValueForm::Double;
constexpr ValueForm kPointer = ValueForm::Pointer;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      area::acquisitionParameters(profile, kPointer),
      area::lutParameters(profile),
      area::areaTriggerParameters(profile, kDouble),
      area::legacyTriggerParameters(),
  });
}

}  // namespace walnut
}  // namespace qx
