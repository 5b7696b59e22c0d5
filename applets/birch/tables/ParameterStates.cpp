// birch's initial parameter states, per camera port: the normalisation value
// described read-only, the start-up default gain of the three colours (1.0 in
// each colour's field of the profile's sample width), trigger outputs brought into a defined state
// from the stored selects, and the legacy trigger parameters described
// read-only (they become writable with the legacy mode).  The steps that
// write the hardware are left out for an object started as a slave: the
// hardware then belongs to the master, whose settings stay.
#include <vector>

#include "birch/tables/BirchCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace birch {

std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile) {
  return joinRows<ParameterStateStep>(
      {area::bayerStates(profile), area::shadingStates(profile), area::areaTriggerStates()});
}

}  // namespace birch
}  // namespace qx
