// The design parameters elm uses, in resolution order: the hierarchical
// path and its camera port (-1: no port).  The key a handler addresses a row
// by follows from the path.  The Bayer stage (pattern and white balance) and
// the camera format are elm's own; the other blocks are shared with the
// other area applets (188 paths).
#include <vector>

#include "ElmTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace elm {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
      area::bayerInitDesignPaths(0),
      area::triggerCameraDesignPaths(profile, 0),
      area::rgbLutDesignPaths(1),
      area::bayerInitDesignPaths(1),
      area::triggerCameraDesignPaths(profile, 1),
      area::tripleTapCameraDesignPaths(),
      area::roiOperatorRegionDesignPaths(profile),
      area::bankOverflowDesignPaths(profile),
      area::imageSelectorDesignPaths(),
      area::bayerWhiteBalanceDesignPaths(),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace elm
}  // namespace qx
