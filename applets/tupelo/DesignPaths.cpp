// The design parameters tupelo uses, in resolution order: the hierarchical path
// and its camera port.  The key a handler addresses a row by follows from the
// path.  The camera pipeline (process 0) has one lookup table per colour, two
// frame-buffer banks and a white-balance stage of its own, resolved red,
// blue, green; no virtual trash follows the output format.  The trigger
// system (process 1) is the single-camera layout's (104 paths).
#include <vector>

#include "TupeloTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace tupelo {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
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
          {"Device1_Process0_WhiteBalance_White_RedCoefficient", nullptr, 0},
          {"Device1_Process0_WhiteBalance_White_BlueCoefficient", nullptr, 0},
          {"Device1_Process0_WhiteBalance_White_GreenCoefficient", nullptr, 0},
      },
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace tupelo
}  // namespace qx
