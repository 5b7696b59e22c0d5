// The design parameters poplar uses, in resolution order: the hierarchical
// path and its camera port.  The key a handler addresses a row by follows
// from the path.  The camera pipeline (process 0) has two frame-buffer banks
// and two shading buffers, one for the offsets and one for the gains; the
// trigger system (process 1) is the single-camera layout's.
#include <vector>

#include "PoplarTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace poplar {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      {
          {"Device1_Process0_LookupTable_LookupTable_LUTcontent", nullptr, 0},
          {"Device1_Process0_Shading_EnableGain_Default_Value", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_CoefficientFile 0", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_LoadCoefficients", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_CoefficientFile 0", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_LoadCoefficients", nullptr, 0},
      },
      area::triggerCameraDesignPaths(profile, 0),
      {
          {"Device1_Process0_Camera_FullMode", nullptr, 0},
          {"Device1_Process0_Camera_DvalMode", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_1_XLength", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_XLength", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_UpdateROI", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_XLength", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_UpdateROI", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_1_YLength", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_YLength", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_YLength", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_1_XOffset", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_XOffset", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_XOffset", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_1_YOffset", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_0_YOffset", nullptr, 0},
          {"Device1_Process0_Shading_ShadingBuffer_1_YOffset", nullptr, 0},
          {"Device1_Process0_Overflow_OverflowOccurred", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", nullptr, 0},
          {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", nullptr, 0},
          {"Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value", nullptr, 0},
          {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", nullptr, 0},
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", nullptr, 0},
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", nullptr, 0},
          {"Device1_Process0_NoiseFilter_Select_Value", nullptr, 0},
          {"Device1_Process0_Shading_EnableOffset_Enable_Value", nullptr, 0},
          {"Device1_Process0_Shading_EnableGain_Enable_Value", nullptr, 0},
          {"Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value", nullptr, 0},
      },
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace poplar
}  // namespace qx
