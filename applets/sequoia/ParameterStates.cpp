// sequoia's start-up step after the description trees: each port reads the
// output formats its design offers.  It only reads, so a slave does it too.
#include <iterator>

#include "SequoiaHandlers.h"
#include "frame/engine/TableParts.h"
#include "SequoiaTables.h"

namespace qx {
namespace sequoia {

namespace {

const ParameterStateStep kStates[] = {
    stateCall(readOutputFormatTable),
};

}  // namespace

std::vector<ParameterStateStep> parameterStates(const AppletProfile&) { return rowsOf(kStates); }

}  // namespace sequoia
}  // namespace qx
