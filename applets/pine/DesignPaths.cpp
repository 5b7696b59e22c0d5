// The design parameters pine uses, in resolution order: the hierarchical
// path and its camera port.  The key a handler addresses a row by follows
// from the path.  The camera pipeline (process 0) has the gray lookup table,
// two shading buffers (offsets, gains), two frame-buffer banks and the noise
// filter with its dead-pixel replacement; the trigger system (process 1) is
// the single-camera layout's.
#include <vector>

#include "PineTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace pine {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      {{"Device1_Process0_LookupTable_LookupTable_LUTcontent", nullptr, 0}},
      area::bufferPerPlaneShadingDesignPaths(),
      area::triggerCameraDesignPaths(profile, 0),
      {
          {"Device1_Process0_Camera_Format", nullptr, 0},
          {"Device1_Process0_Camera_UseDval", nullptr, 0},
      },
      area::bankRegionDesignPaths(profile),
      area::bankOverflowDesignPaths(profile),
      {
          {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", nullptr, 0},
          {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", nullptr, 0},
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", nullptr, 0},
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", nullptr, 0},
      },
      area::noiseFilterDesignPaths(profile),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace pine
}  // namespace qx
