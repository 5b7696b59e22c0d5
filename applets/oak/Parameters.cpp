// oak's standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only), getter (null: the host
// answers the get) and the stored value.  The white-balance gains stand in
// the order red, blue, green; the trigger block has the single-camera
// layout's eight outputs.
#include <vector>

#include "OakTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/Bayer.h"
#include "params/ParameterIds.h"

namespace qx {
namespace oak {

namespace {

constexpr ValueForm kDouble = ValueForm::Double;
constexpr ValueForm kPointer = ValueForm::Pointer;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      area::acquisitionParameters(profile, kPointer),
      area::lutParameters(profile),
      area::whiteBalanceParameters(profile),
      area::shadingParameters(profile),
      area::areaTriggerParameters(profile, kDouble),
      area::legacyTriggerParameters(),
  });
}

}  // namespace oak
}  // namespace qx
