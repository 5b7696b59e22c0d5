// Design paths of the frame-buffer banks and of what follows the region into
// them, in resolution order: the region of each form (per dimension, each
// camera's values), the overflow flags and fill levels, and the single-camera
// pipelines' shading buffers and colour output stage.  Every bank, camera and
// shading buffer of the profile gets its rows, so a change of the profile
// needs no second edit here.
#include <cstdint>
#include <string>

#include "frame/engine/NamePool.h"
#include "frame/engine/area/AreaLayout.h"
#include "frame/engine/area/AreaTables.h"
#include "profile/AppletProfile.h"

namespace qx {
namespace area {

DesignPath cameraPath(int camera, const std::string& path) {
  return {internName("Device1_Process" + std::to_string(camera) + "_" + path), nullptr, camera};
}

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

// The dimensions of the region, in the order their rows are resolved.
enum class Dimension : uint8_t { XLength, YLength, XOffset, YOffset };
constexpr Dimension kDimensions[] = {Dimension::XLength, Dimension::YLength, Dimension::XOffset,
                                     Dimension::YOffset};

const char* fieldOf(Dimension d) {
  switch (d) {
    case Dimension::XLength: return "XLength";
    case Dimension::YLength: return "YLength";
    case Dimension::XOffset: return "XOffset";
    case Dimension::YOffset: return "YOffset";
  }
  return "";
}

std::string bankPrefix(int bank) { return "Buffer_0_DRAM_A_" + std::to_string(bank) + "_"; }

void addBanks(std::vector<DesignPath>& rows, const AppletProfile& profile, int camera, const char* field) {
  for (int bank = 0; bank < profile.frameBufferBanks; ++bank)
    rows.push_back(cameraPath(camera, bankPrefix(bank) + field));
}

// Each shading buffer's window value of the dimension (after the width, the
// window's update trigger), where the profile has shading.
void addShadingWindows(std::vector<DesignPath>& rows, const AppletProfile& profile, int camera, Dimension d) {
  const int buffers = profile.hasShading ? profile.shadingBuffers.get() : 0;
  for (int buffer = 0; buffer < buffers; ++buffer) {
    const std::string prefix = buffers > 1 ? "Shading_ShadingBuffer_" + std::to_string(buffer) + "_"
                                           : std::string("Shading_ShadingBuffer_");
    rows.push_back(cameraPath(camera, prefix + fieldOf(d)));
    if (d == Dimension::XLength) rows.push_back(cameraPath(camera, prefix + "UpdateROI"));
  }
}

}  // namespace

std::vector<DesignPath> bankRegionDesignPaths(const AppletProfile& profile) {
  std::vector<DesignPath> rows;
  for (Dimension d : kDimensions) {
    for (int camera = 0; camera < profile.cameraCount; ++camera) {
      addBanks(rows, profile, camera, fieldOf(d));
      addShadingWindows(rows, profile, camera, d);
    }
  }
  return rows;
}

std::vector<DesignPath> regionDesignPaths(const AppletProfile& profile) {
  std::vector<DesignPath> rows;
  for (int camera = 0; camera < profile.cameraCount; ++camera)
    rows.push_back(cameraPath(camera, "Camera_UseDval"));
  const std::vector<DesignPath> region = bankRegionDesignPaths(profile);
  rows.insert(rows.end(), region.begin(), region.end());
  return rows;
}

std::vector<DesignPath> div16RegionDesignPaths(const AppletProfile& profile) {
  std::vector<DesignPath> rows;
  for (Dimension d : kDimensions) {
    for (int camera = 0; camera < profile.cameraCount; ++camera) {
      if (d == Dimension::XLength) rows.push_back(cameraPath(camera, "Buffer_0_XLengthPlusOffsetDiv16_Number"));
      if (d == Dimension::XOffset)
        rows.push_back(cameraPath(camera, "Buffer_0_XOffsetDiv16_Number"));
      else
        addBanks(rows, profile, camera, fieldOf(d));
      addShadingWindows(rows, profile, camera, d);
    }
  }
  return rows;
}

std::vector<DesignPath> roiOperatorRegionDesignPaths(const AppletProfile& profile, YOffsetRows yOffset) {
  std::vector<DesignPath> rows;
  for (Dimension d : kDimensions) {
    if (d == Dimension::YOffset && yOffset == YOffsetRows::Without) continue;
    for (int camera = 0; camera < profile.cameraCount; ++camera) {
      if (d == Dimension::XLength) rows.push_back(cameraPath(camera, "ROI_X_Length"));
      if (d == Dimension::XOffset) rows.push_back(cameraPath(camera, "ROI_X_Offset"));
      addBanks(rows, profile, camera, fieldOf(d));
    }
  }
  return rows;
}

std::vector<DesignPath> bankOverflowDesignPaths(const AppletProfile& profile) {
  std::vector<DesignPath> rows;
  for (int camera = 0; camera < profile.cameraCount; ++camera) {
    rows.push_back(cameraPath(camera, "Overflow_OverflowOccurred"));
    addBanks(rows, profile, camera, "FillLevel");
  }
  return rows;
}

}  // namespace area
}  // namespace qx
