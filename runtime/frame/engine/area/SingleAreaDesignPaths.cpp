// Design paths of the single-camera area applets' camera pipeline (process 0,
// port 0): frame-buffer banks, and one shading buffer per coefficient plane,
// in resolution order.
#include <string>

#include "frame/engine/area/AreaLayout.h"
#include "frame/engine/area/AreaTables.h"
#include "params/AppletProfile.h"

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

namespace {

// "Device1_Process0_<prefix><field>", kept for the life of the plug-in.
const char* pathOf(const std::string& prefix, const char* field) {
  return internName("Device1_Process0_" + prefix + field);
}

std::string bankPrefix(int bank) { return "Buffer_0_DRAM_A_" + std::to_string(bank) + "_"; }

}  // namespace

std::vector<DesignPath> bankRegionDesignPaths(const AppletProfile& profile) {
  static const char* const kFields[] = {"XLength", "YLength", "XOffset", "YOffset"};
  const int buffers = profile.hasShading ? profile.shadingBuffers.get() : 0;
  std::vector<DesignPath> rows;
  for (const char* field : kFields) {
    for (int bank = 0; bank < profile.frameBufferBanks; ++bank)
      rows.push_back({pathOf(bankPrefix(bank), field), nullptr, 0});
    for (int buffer = 0; buffer < buffers; ++buffer) {
      const std::string prefix = buffers > 1 ? "Shading_ShadingBuffer_" + std::to_string(buffer) + "_"
                                             : std::string("Shading_ShadingBuffer_");
      rows.push_back({pathOf(prefix, field), nullptr, 0});
      if (std::string(field) == "XLength") rows.push_back({pathOf(prefix, "UpdateROI"), nullptr, 0});
    }
  }
  return rows;
}

std::vector<DesignPath> bankOverflowDesignPaths(const AppletProfile& profile) {
  std::vector<DesignPath> rows = {{"Device1_Process0_Overflow_OverflowOccurred", nullptr, 0}};
  for (int bank = 0; bank < profile.frameBufferBanks; ++bank)
    rows.push_back({pathOf(bankPrefix(bank), "FillLevel"), nullptr, 0});
  return rows;
}

}  // namespace area
}  // namespace qx
