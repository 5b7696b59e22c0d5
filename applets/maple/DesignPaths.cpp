// The design parameters maple uses, in resolution order: the hierarchical
// path and its camera port.  The key a handler addresses a row by follows
// from the path.  The camera pipeline (process 0) has the R/G/B lookup table,
// the Bayer stage with white balance, one shading buffer with two coefficient
// files, a triple-tap extraction stage before the camera format and one
// frame-buffer bank whose window the shading buffer follows; the trigger
// system (process 1) is the single-camera layout's (115 paths).
#include <vector>

#include "MapleTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace maple {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
      area::bayerInitDesignPaths(0),
      area::shadingBufferDesignPaths(0),
      area::triggerCameraDesignPaths(profile, 0),
      {
          {"Device1_Process0_TripleTapExtraction_EnableTripleTap_SelectSource", nullptr, 0},
          {"Device1_Process0_TripleTapExtraction_VirtualTrash_EnableTrash_Value", nullptr, 0},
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

}  // namespace maple
}  // namespace qx
