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
      {{"Device1_Process0_LookupTable_LookupTable_LUTcontent", nullptr, 0}},
      area::bufferPerPlaneShadingDesignPaths(),
      area::triggerCameraDesignPaths(profile, 0),
      {
          {"Device1_Process0_Camera_FullMode", nullptr, 0},
          {"Device1_Process0_Camera_DvalMode", nullptr, 0},
      },
      area::bankRegionDesignPaths(profile),
      area::bankOverflowDesignPaths(profile),
      {
          {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", nullptr, 0},
          {"Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value", nullptr, 0},
          {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", nullptr, 0},
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", nullptr, 0},
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", nullptr, 0},
      },
      area::noiseFilterDesignPaths(profile),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace poplar
}  // namespace qx
