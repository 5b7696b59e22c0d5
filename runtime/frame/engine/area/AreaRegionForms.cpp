// Design paths of the camera and region stages that go with the region
// forms of runtime/params/Region.h other than the banks form.
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace area {

std::vector<DesignPath> tripleTapCameraDesignPaths() {
  return {
      {"Device1_Process0_TripleTapExtraction_EnableTripleTap_SelectSource", nullptr, 0},
      {"Device1_Process0_TripleTapExtraction_VirtualTrash_EnableTrash_Value", nullptr, 0},
      {"Device1_Process0_Camera_Format", nullptr, 0},
      {"Device1_Process1_TripleTapExtraction_EnableTripleTap_SelectSource", nullptr, 1},
      {"Device1_Process1_TripleTapExtraction_VirtualTrash_EnableTrash_Value", nullptr, 1},
      {"Device1_Process1_Camera_Format", nullptr, 1},
      {"Device1_Process0_Camera_UseDval", nullptr, 0},
      {"Device1_Process1_Camera_UseDval", nullptr, 1},
  };
}

std::vector<DesignPath> roiOperatorRegionDesignPaths() {
  return {
      {"Device1_Process0_ROI_X_Length", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", nullptr, 0},
      {"Device1_Process1_ROI_X_Length", nullptr, 1},
      {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", nullptr, 1},
      {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", nullptr, 0},
      {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", nullptr, 1},
      {"Device1_Process0_ROI_X_Offset", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", nullptr, 0},
      {"Device1_Process1_ROI_X_Offset", nullptr, 1},
      {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", nullptr, 1},
      {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", nullptr, 0},
      {"Device1_Process1_Buffer_0_DRAM_A_0_YOffset", nullptr, 1},
  };
}

}  // namespace area
}  // namespace qx
