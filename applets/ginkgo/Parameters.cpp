// ginkgo's standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only) and getter (null: the
// host answers the get).  Identifier 24114, the help-text query, has no row;
// the engine answers it.  White balance is ginkgo's own; the other blocks are
// shared with the other area applets.  ginkgo has no shading.
#include <vector>

#include "GinkgoHandlers.h"
#include "GinkgoTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace ginkgo {

namespace {

constexpr ValueForm kDouble = ValueForm::Double;
constexpr ValueForm kPointer = ValueForm::Pointer;

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return joinRows<ParameterDef>({
      area::acquisitionParameters(profile, kPointer),
      area::lutParameters(profile),
      {
          QX_ROW(FG_SCALINGFACTOR_RED, kDouble, setScalingFactorRed, getScalingFactorRed, 0, QX_PORT_FIELD(scalingFactorRed)),
          QX_ROW(FG_SCALINGFACTOR_BLUE, kDouble, setScalingFactorBlue, getScalingFactorBlue, 0, QX_PORT_FIELD(scalingFactorBlue)),
          QX_ROW(FG_SCALINGFACTOR_GREEN, kDouble, setScalingFactorGreen, getScalingFactorGreen, 0, QX_PORT_FIELD(scalingFactorGreen)),
      },
      area::areaTriggerParameters(profile, kDouble),
      area::legacyTriggerParameters(),
  });
}

}  // namespace ginkgo
}  // namespace qx
