// The design parameters linden uses, in resolution order: the hierarchical
// path and its camera port.  The key a handler addresses a row by follows
// from the path.  The camera pipeline (process 0) has the R/G/B lookup table,
// the Bayer stage with white balance, two frame-buffer banks and two shading
// buffers, one for the offsets and one for the gains, and the Full camera's
// mode and DVAL switches; it has no output-format stage.  The trigger system
// (process 1) is the single-camera layout's (121 paths).
#include <vector>

#include "LindenTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace linden {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
      area::bayerInitDesignPaths(0),
      area::bufferPerPlaneShadingDesignPaths(),
      area::triggerCameraDesignPaths(profile, 0),
      {
          {"Device1_Process0_Camera_FullMode", nullptr, 0},
          {"Device1_Process0_Camera_DvalMode", nullptr, 0},
      },
      area::bankRegionDesignPaths(profile),
      area::bankOverflowDesignPaths(profile),
      {
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", nullptr, 0},
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", nullptr, 0},
          {"Device1_Process0_Bayer_White_GreenCoefficient", nullptr, 0},
          {"Device1_Process0_Bayer_White_RedCoefficient", nullptr, 0},
          {"Device1_Process0_Bayer_White_BlueCoefficient", nullptr, 0},
          {"Device1_Process0_Shading_EnableOffset_Enable_Value", nullptr, 0},
          {"Device1_Process0_Shading_EnableGain_Enable_Value", nullptr, 0},
      },
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace linden
}  // namespace qx
