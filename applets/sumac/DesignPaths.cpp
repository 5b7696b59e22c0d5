// The design parameters sumac uses, in resolution order: the hierarchical
// path and its camera port.  The key a handler addresses a row by follows
// from the path.  The camera pipeline (process 0) has the colour LUT, the
// Bayer stage, the camera format and two frame-buffer banks; the trigger
// system (process 1) is the single-camera layout's (107 paths).
#include <vector>

#include "SumacTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace sumac {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
      area::bayerInitDesignPaths(0),
      area::triggerCameraDesignPaths(profile, 0),
      {
          {"Device1_Process0_Camera_Format", nullptr, 0},
          {"Device1_Process0_Camera_UseDval", nullptr, 0},
      },
      area::bankRegionDesignPaths(profile),
      area::bankOverflowDesignPaths(profile),
      area::colourOutputDesignPaths(),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace sumac
}  // namespace qx
