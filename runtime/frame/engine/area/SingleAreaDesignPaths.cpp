// Design paths of the single-camera area applets whose camera pipeline
// (process 0, port 0) has two frame-buffer banks and one shading buffer per
// coefficient plane, in resolution order.
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace area {

std::vector<DesignPath> bufferPerPlaneShadingDesignPaths() {
  return {
      {"Device1_Process0_Shading_EnableGain_Default_Value", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_0_CoefficientFile 0", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_0_LoadCoefficients", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_1_CoefficientFile 0", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_1_LoadCoefficients", nullptr, 0},
  };
}

std::vector<DesignPath> twoBankRegionDesignPaths() {
  // Per dimension: both banks, then each shading buffer's window; after each
  // buffer's width its UpdateROI.
  return {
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
  };
}

std::vector<DesignPath> twoBankOverflowDesignPaths() {
  return {
      {"Device1_Process0_Overflow_OverflowOccurred", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", nullptr, 0},
  };
}

}  // namespace area
}  // namespace qx
