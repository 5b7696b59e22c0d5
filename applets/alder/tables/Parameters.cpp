// alder's standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only) and getter (null: the
// host answers the get).  Bayer and white balance are alder's own; the other
// blocks are shared with the other area applets.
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
constexpr ValueForm kDouble = ValueForm::Double;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      area::acquisitionParameters(profile, kInt),
      area::lutParameters(profile),
      {
          QX_ROW(FG_BAYERINIT, kInt, setBayerInit, getBayerInit, 0, QX_PORT_FIELD(bayerInit)),
          QX_ROW(FG_SCALINGFACTOR_GREEN, kDouble, setScalingFactorGreen, getScalingFactorGreen, 0, QX_PORT_FIELD(scalingFactorGreen)),
          QX_ROW(FG_SCALINGFACTOR_RED, kDouble, setScalingFactorRed, getScalingFactorRed, 0, QX_PORT_FIELD(scalingFactorRed)),
          QX_ROW(FG_SCALINGFACTOR_BLUE, kDouble, setScalingFactorBlue, getScalingFactorBlue, 0, QX_PORT_FIELD(scalingFactorBlue)),
      },
      area::shadingParameters(profile),
      area::areaTriggerParameters(profile, kInt),
      area::legacyTriggerParameters(),
  });
}

}  // namespace alder
}  // namespace qx
