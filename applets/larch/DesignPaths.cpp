// The design parameters larch uses, in resolution order: the hierarchical
// path and its camera port.  The key a handler addresses a row by follows
// from the path.  The camera pipeline (process 0) has the R/G/B lookup table,
// the Bayer stage with white balance, two frame-buffer banks and two shading
// buffers, one for the offsets and one for the gains; the trigger system
// (process 1) is the single-camera layout's.
#include <vector>

#include "LarchTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace larch {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
      area::bayerInitDesignPaths(0),
      area::bufferPerPlaneShadingDesignPaths(),
      area::triggerCameraDesignPaths(profile, 0),
      {
          {"Device1_Process0_Camera_Format", nullptr, 0},
          {"Device1_Process0_Camera_UseDval", nullptr, 0},
      },
      area::bankRegionDesignPaths(profile),
      area::bankOverflowDesignPaths(profile),
      area::colourOutputDesignPaths(),
      {
          {"Device1_Process0_Shading_EnableOffset_Enable_Value", nullptr, 0},
          {"Device1_Process0_Shading_EnableGain_Enable_Value", nullptr, 0},
      },
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace larch
}  // namespace qx
