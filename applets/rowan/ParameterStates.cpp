// rowan's initial parameter states are spruce's: the Bayer pattern the offset
// setters re-apply, the trigger outputs brought into a defined state and the
// legacy trigger parameters described read-only.
#include "RowanTables.h"
#include "spruce/tables/SpruceCarried.h"

namespace qx {
namespace rowan {

TableRef<ParameterStateStep> parameterStates() { return spruce::parameterStates(); }

}  // namespace rowan
}  // namespace qx
