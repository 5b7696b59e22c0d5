// alder's standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only) and getter (null: the
// host answers the get).  Every block is a shared one, with the rows alder's
// profile (or a carrier's) has.
#include <vector>

#include "alder/AlderHandlers.h"
#include "alder/tables/AlderCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace alder {

namespace {

constexpr ValueForm kInt = ValueForm::Int32;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      area::acquisitionParameters(profile, kInt),
      area::lutParameters(profile),
      area::whiteBalanceParameters(profile),
      area::shadingParameters(profile),
      area::areaTriggerParameters(profile, kInt),
      area::legacyTriggerParameters(),
  });
}

}  // namespace alder
}  // namespace qx
