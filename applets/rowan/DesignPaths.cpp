// The design parameters rowan uses, in resolution order: the hierarchical
// path and its camera port.  The key a handler addresses a row by follows
// from the path.  The camera pipeline (process 0) has the colour LUT, the
// Bayer stage, the region and the four-tap sorting stage of the frame buffer
// with the fill levels of its two buffers; the trigger system (process 1) is
// the single-camera layout's (118 paths).
#include <vector>

#include "RowanTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/TapSorting.h"

namespace qx {
namespace rowan {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
      area::bayerInitDesignPaths(0),
      area::triggerCameraDesignPaths(profile, 0),
      {
          {"Device1_Process0_Camera_Format", nullptr, 0},
          {"Device1_Process0_Camera_UseDval", nullptr, 0},
          {"Device1_Process0_Buffer_0_ROI_X_Length", nullptr, 0},
          {"Device1_Process0_Buffer_0_ROI_Y_Length", nullptr, 0},
      },
      area::tapSortingDesignPaths(profile, 0),
      {
          {"Device1_Process0_Buffer_0_ROI_X_Offset", nullptr, 0},
          {"Device1_Process0_Buffer_0_ROI_Y_Offset", nullptr, 0},
          {"Device1_Process0_Overflow_OverflowOccurred", nullptr, 0},
          {"Device1_Process0_Buffer_0_FrameBuffer_Buffer_0_FillLevel", nullptr, 0},
          {"Device1_Process0_Buffer_0_FrameBuffer_Buffer_1_FillLevel", nullptr, 0},
      },
      area::colourOutputDesignPaths(),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace rowan
}  // namespace qx
