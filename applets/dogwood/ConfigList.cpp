// Configuration lists of dogwood: alder's keys in alder's order (for
// dogwood's profile: no shading keys and no shading apply at the end), with
// the tap-sorting keys after FG_HEIGHT: 91 keys in port 0's section, 79 in
// port 1's (the image generator's FG_GEN_ keys exist once and are kept with
// port 0).
#include <vector>

#include "DogwoodTables.h"
#include "alder/tables/AlderCarried.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace dogwood {

std::vector<ConfigKey> configKeys(const AppletProfile& profile) {
  return insertAfter(alder::configKeys(profile), FG_HEIGHT, area::tapSortingConfigKeys());
}

}  // namespace dogwood
}  // namespace qx
