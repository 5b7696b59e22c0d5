// spruce's 136 standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only), getter (null: the host
// answers the get) and the stored value.  The Bayer stage follows the colour
// LUT; the trigger block has the single-camera layout's eight outputs; there
// is no shading.  The camera type is the triple-tap form, the region the
// frame-buffer banks form, both bounded by the profile.
#include <vector>

#include "spruce/tables/SpruceCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/Bayer.h"
#include "params/ParameterIds.h"

namespace qx {
namespace spruce {

namespace {

constexpr ValueForm kDouble = ValueForm::Double;
constexpr ValueForm kPointer = ValueForm::Pointer;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      area::acquisitionParameters(profile, kPointer),
      area::lutParameters(profile),
      area::whiteBalanceParameters(profile),
      area::areaTriggerParameters(profile, kDouble),
      area::legacyTriggerParameters(),
  });
}

}  // namespace spruce
}  // namespace qx
