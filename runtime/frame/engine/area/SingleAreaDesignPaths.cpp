// Design paths of the single-camera area applets' camera pipeline (process 0,
// port 0): frame-buffer banks, and one shading buffer per coefficient plane,
// in resolution order.
#include <string>

#include "frame/engine/area/AreaLayout.h"
#include "frame/engine/area/AreaTables.h"
#include "frame/engine/area/BankDesignPaths.h"

namespace qx {
namespace area {

std::vector<DesignPath> bufferPerPlaneShadingDesignPaths() {
  return {
      {"Device1_Process0_Shading_EnableGain_Default_Value", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_0_CoefficientFile 0", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_0_LoadCoefficients", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_1_CoefficientFile 0", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_1_LoadCoefficients", nullptr, 0},
  };
}

std::vector<DesignPath> twoBankRegionDesignPaths() {
  // Per dimension: both banks, then each shading buffer's window; after each
  // buffer's width its UpdateROI.
  return {
      {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_1_XLength", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_0_XLength", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_0_UpdateROI", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_1_XLength", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_1_UpdateROI", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_1_YLength", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_0_YLength", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_1_YLength", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_1_XOffset", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_0_XOffset", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_1_XOffset", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_1_YOffset", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_0_YOffset", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_1_YOffset", nullptr, 0},
  };
}

std::vector<DesignPath> twoBankWindowDesignPaths() {
  // Per dimension: bank 0, then bank 1.
  return {
      {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_1_XLength", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_1_YLength", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_1_XOffset", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_1_YOffset", nullptr, 0},
  };
}

std::vector<DesignPath> colourOutputDesignPaths() {
  return {
      {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", nullptr, 0},
      {"Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value", nullptr, 0},
      {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", nullptr, 0},
      {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", nullptr, 0},
      {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", nullptr, 0},
      {"Device1_Process0_Bayer_White_GreenCoefficient", nullptr, 0},
      {"Device1_Process0_Bayer_White_RedCoefficient", nullptr, 0},
      {"Device1_Process0_Bayer_White_BlueCoefficient", nullptr, 0},
  };
}

std::vector<DesignPath> twoBankOverflowDesignPaths() {
  return {
      {"Device1_Process0_Overflow_OverflowOccurred", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", nullptr, 0},
  };
}

namespace {

// "Device1_Process0_Buffer_0_DRAM_A_<bank>_<field>" of banks 0 to banks - 1,
// the names kept for the life of the process.
std::vector<DesignPath> bankPaths(const char* const* fields, int fieldCount, int banks) {
  std::vector<DesignPath> rows;
  for (int f = 0; f < fieldCount; ++f) {
    for (int bank = 0; bank < banks; ++bank) {
      const std::string name =
          "Device1_Process0_Buffer_0_DRAM_A_" + std::to_string(bank) + "_" + fields[f];
      rows.push_back({internName(name), nullptr, 0});
    }
  }
  return rows;
}

}  // namespace

std::vector<DesignPath> bankRegionDesignPaths(int banks) {
  static const char* const kFields[] = {"XLength", "YLength", "XOffset", "YOffset"};
  return bankPaths(kFields, 4, banks);
}

std::vector<DesignPath> bankOverflowDesignPaths(int banks) {
  static const char* const kFillLevel[] = {"FillLevel"};
  std::vector<DesignPath> rows = {{"Device1_Process0_Overflow_OverflowOccurred", nullptr, 0}};
  const std::vector<DesignPath> levels = bankPaths(kFillLevel, 1, banks);
  rows.insert(rows.end(), levels.begin(), levels.end());
  return rows;
}

}  // namespace area
}  // namespace qx
