// Design paths of the camera stages that go with the region forms of
// runtime/params/Region.h other than the banks form (the regions' own rows
// are in BankDesignPaths.cpp).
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

}  // namespace area
}  // namespace qx
