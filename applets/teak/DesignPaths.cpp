// The design parameters teak uses, in resolution order: the hierarchical path
// and its camera port.  The key a handler addresses a row by follows from the
// path.  The camera pipeline (process 0) has the colour LUT, the Bayer stage
// with white balance, the Full camera's mode and DVAL switches and two
// frame-buffer banks; no shading, triple-tap or output-format stage.  The
// trigger system (process 1) is the single-camera layout's (104 paths).
#include <vector>

#include "TeakTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace teak {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
      area::bayerInitDesignPaths(0),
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
      },
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace teak
}  // namespace qx
