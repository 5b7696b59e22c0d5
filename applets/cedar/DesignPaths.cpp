// The design parameters cedar uses, in resolution order: the hierarchical
// path and its camera port (-1: shared by both ports).  Handlers address a
// path by the key derived from it.  The gray LUT and the triple-tap
// extraction are cedar's own; the other blocks are shared with the other area
// applets.
#include <vector>

#include "CedarTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace cedar {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      {{"Device1_Process0_LookupTable_LookupTable_LUTcontent", nullptr, 0}},
      area::shadingBufferDesignPaths(0),
      area::triggerCameraDesignPaths(profile, 0),
      {{"Device1_Process1_LookupTable_LookupTable_LUTcontent", nullptr, 1}},
      area::shadingBufferDesignPaths(1),
      area::triggerCameraDesignPaths(profile, 1),
      {
          {"Device1_Process0_TripleTapExtraction_EnableTripleTap_SelectSource", nullptr, 0},
          {"Device1_Process0_TripleTapExtraction_VirtualTrash_EnableTrash_Value", nullptr, 0},
          {"Device1_Process0_Camera_Format", nullptr, 0},
          {"Device1_Process1_TripleTapExtraction_EnableTripleTap_SelectSource", nullptr, 1},
          {"Device1_Process1_TripleTapExtraction_VirtualTrash_EnableTrash_Value", nullptr, 1},
          {"Device1_Process1_Camera_Format", nullptr, 1},
      },
      area::regionDesignPaths(profile),
      area::bankOverflowDesignPaths(profile),
      area::outputFormatDesignPaths(),
      area::imageSelectorDesignPaths(),
      area::noiseFilterDesignPaths(profile),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace cedar
}  // namespace qx
