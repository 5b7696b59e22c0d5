// cedar's 136 standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only) and getter (null: the
// host answers the get).  The noise filter is cedar's own; the other blocks
// are shared with the other area applets.
#include <vector>

#include "CedarHandlers.h"
#include "CedarTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace cedar {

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

}  // namespace cedar
}  // namespace qx
