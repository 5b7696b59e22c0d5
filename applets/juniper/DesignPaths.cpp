// The design parameters juniper uses, in resolution order: the hierarchical
// path and its camera port.  The key a handler addresses a row by follows
// from the path.  The camera pipeline (process 0) has the four-tap sorting
// stage in its frame buffer (the form's paths, in its write order), a region
// cut from the sorted image and two shading buffers, one for the offsets and
// one for the gains; the trigger system (process 1) is the single-camera
// layout's.
#include <vector>

#include "JuniperTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/TapSorting.h"

namespace qx {
namespace juniper {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      {{"Device1_Process0_LookupTable_LookupTable_LUTcontent", nullptr, 0}},
      area::bufferPerPlaneShadingDesignPaths(),
      area::triggerCameraDesignPaths(profile, 0),
      {
          {"Device1_Process0_Camera_Format", nullptr, 0},
          {"Device1_Process0_Camera_UseDval", nullptr, 0},
          {"Device1_Process0_Buffer_0_ROI_X_Length", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_XLength", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_UpdateROI", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_XLength", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_UpdateROI", nullptr, 0},
          {"Device1_Process0_Buffer_0_ROI_Y_Length", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_YLength", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_YLength", nullptr, 0},
      },
      area::tapSortingDesignPaths(profile, 0),
      {
          {"Device1_Process0_Buffer_0_ROI_X_Offset", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_XOffset", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_XOffset", nullptr, 0},
          {"Device1_Process0_Buffer_0_ROI_Y_Offset", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_YOffset", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_YOffset", nullptr, 0},
          {"Device1_Process0_Overflow_OverflowOccurred", nullptr, 0},
          {"Device1_Process0_Buffer_0_FrameBuffer_Buffer_0_FillLevel", nullptr, 0},
          {"Device1_Process0_Buffer_0_FrameBuffer_Buffer_1_FillLevel", nullptr, 0},
          {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", nullptr, 0},
          {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", nullptr, 0},
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", nullptr, 0},
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", nullptr, 0},
      },
      area::noiseFilterDesignPaths(profile),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace juniper
}  // namespace qx
