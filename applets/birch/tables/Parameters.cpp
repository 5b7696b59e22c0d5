// birch's standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only) and getter (null: the
// host answers the get).  Identifier 24114, the help-text query, has no row;
// the engine answers it.  Every block is a shared one, with the rows the
// profile has (birch's, or its carrier's: without shading for ginkgo and
// tupelo).
#include <vector>

#include "birch/tables/BirchCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace birch {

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

}  // namespace birch
}  // namespace qx
