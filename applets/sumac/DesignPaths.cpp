// The design parameters sumac uses, in resolution order: the hierarchical
// path and its camera port.  The key a handler addresses a row by follows
// from the path.  The camera pipeline (process 0) has the colour LUT, the
// Bayer stage, the camera format and two frame-buffer banks; the trigger
// system (process 1) is the single-camera layout's (107 paths).
#include <vector>

#include "SumacTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace sumac {

TableRef<DesignPath> designPaths() {
  static const std::vector<DesignPath> rows = joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
      {
          {"Device1_Process0_Bayer_White_BayerInit", nullptr, 0},
          {"Device1_Process0_Bayer_Bayer_BayerInit", nullptr, 0},
      },
      area::triggerCameraDesignPaths(area::kSingleAreaLayout, 0),
      {
          {"Device1_Process0_Camera_Format", nullptr, 0},
          {"Device1_Process0_Camera_UseDval", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_1_XLength", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_1_YLength", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_1_XOffset", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_1_YOffset", nullptr, 0},
          {"Device1_Process0_Overflow_OverflowOccurred", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", nullptr, 0},
          {"Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", nullptr, 0},
          {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", nullptr, 0},
          {"Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value", nullptr, 0},
          {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", nullptr, 0},
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", nullptr, 0},
          {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", nullptr, 0},
          {"Device1_Process0_Bayer_White_GreenCoefficient", nullptr, 0},
          {"Device1_Process0_Bayer_White_RedCoefficient", nullptr, 0},
          {"Device1_Process0_Bayer_White_BlueCoefficient", nullptr, 0},
      },
      area::areaTriggerDesignPaths(area::kSingleAreaLayout),
  });
  return tableOf(rows);
}

}  // namespace sumac
}  // namespace qx
