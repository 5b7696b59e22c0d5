// The design parameters dogwood uses, in resolution order: the hierarchical
// path and its camera port (-1: no port).  The key a handler addresses a row
// by follows from the path.  alder's blocks without shading; the region and
// the two-tap sorting stage of the frame buffer and its one fill level per
// port as the tap-sorting applets have them (206 paths).
#include <vector>

#include "DogwoodTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace dogwood {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
      area::bayerInitDesignPaths(0),
      area::triggerCameraDesignPaths(profile, 0),
      area::rgbLutDesignPaths(1),
      area::bayerInitDesignPaths(1),
      area::triggerCameraDesignPaths(profile, 1),
      {
          {"Device1_Process0_Camera_Format", nullptr, 0},
          {"Device1_Process1_Camera_Format", nullptr, 1},
          {"Device1_Process0_Camera_UseDval", nullptr, 0},
          {"Device1_Process1_Camera_UseDval", nullptr, 1},
          {"Device1_Process0_Buffer_0_ROI_X_Length", nullptr, 0},
          {"Device1_Process1_Buffer_0_ROI_X_Length", nullptr, 1},
          {"Device1_Process0_Buffer_0_ROI_Y_Length", nullptr, 0},
          {"Device1_Process1_Buffer_0_ROI_Y_Length", nullptr, 1},
      },
      area::twoTapSortingDesignPaths(),
      {
          {"Device1_Process0_Buffer_0_ROI_X_Offset", nullptr, 0},
          {"Device1_Process1_Buffer_0_ROI_X_Offset", nullptr, 1},
          {"Device1_Process0_Buffer_0_ROI_Y_Offset", nullptr, 0},
          {"Device1_Process1_Buffer_0_ROI_Y_Offset", nullptr, 1},
          {"Device1_Process0_Overflow_OverflowOccurred", nullptr, 0},
          {"Device1_Process0_Buffer_0_FrameBuffer_Buffer_0_FillLevel", nullptr, 0},
          {"Device1_Process1_Overflow_OverflowOccurred", nullptr, 1},
          {"Device1_Process1_Buffer_0_FrameBuffer_Buffer_0_FillLevel", nullptr, 1},
      },
      area::imageSelectorDesignPaths(),
      area::bayerWhiteBalanceDesignPaths(),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace dogwood
}  // namespace qx
