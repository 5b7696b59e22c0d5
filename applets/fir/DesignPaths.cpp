// The design parameters fir uses, in resolution order: the hierarchical path
// and its camera port (-1: no port).  The key a handler addresses a row by
// follows from the path.  The region and the tap-sorting stage of the frame
// buffer and its two fill levels are fir's; the other blocks are shared with
// the other area applets (198 paths).
#include <vector>

#include "FirTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace fir {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      {{"Device1_Process0_LookupTable_LookupTable_LUTcontent", nullptr, 0}},
      area::triggerCameraDesignPaths(profile, 0),
      {{"Device1_Process1_LookupTable_LookupTable_LUTcontent", nullptr, 1}},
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
          {"Device1_Process0_Buffer_0_FrameBuffer_Buffer_1_FillLevel", nullptr, 0},
          {"Device1_Process1_Overflow_OverflowOccurred", nullptr, 1},
          {"Device1_Process1_Buffer_0_FrameBuffer_Buffer_0_FillLevel", nullptr, 1},
          {"Device1_Process1_Buffer_0_FrameBuffer_Buffer_1_FillLevel", nullptr, 1},
      },
      area::outputFormatDesignPaths(),
      area::imageSelectorDesignPaths(),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace fir
}  // namespace qx
