// rowan's initial parameter states are spruce's: the Bayer pattern the offset
// setters re-apply, the trigger outputs brought into a defined state and the
// legacy trigger parameters described read-only.
#include "RowanTables.h"
#include "spruce/tables/SpruceCarried.h"

namespace qx {
namespace rowan {

std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile) { return spruce::parameterStates(profile); }

}  // namespace rowan
}  // namespace qx
