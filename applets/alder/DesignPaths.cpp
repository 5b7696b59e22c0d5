// The design parameters alder uses, in resolution order: the hierarchical
// path and its camera port (-1: no port).  The key a handler addresses a row
// by follows from the path.  The Bayer stage (pattern and white balance) and
// the camera format are alder's own; the other blocks are shared with the
// other area applets.
#include <vector>

#include "AlderTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace alder {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
      area::bayerInitDesignPaths(0),
      area::shadingBufferDesignPaths(0),
      area::triggerCameraDesignPaths(profile, 0),
      area::rgbLutDesignPaths(1),
      area::bayerInitDesignPaths(1),
      area::shadingBufferDesignPaths(1),
      area::triggerCameraDesignPaths(profile, 1),
      {
          {"Device1_Process0_Camera_Format", nullptr, 0},
          {"Device1_Process1_Camera_Format", nullptr, 1},
      },
      area::regionDesignPaths(profile),
      area::bankOverflowDesignPaths(profile),
      area::imageSelectorDesignPaths(),
      area::bayerWhiteBalanceDesignPaths(),
      area::shadingEnableDesignPaths(profile),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace alder
}  // namespace qx
