// The design paths the area applets share, in resolution order: the
// hierarchical path and its camera port (-1: an operator both ports share).
// The key a handler addresses a row by follows from the path.  Per-port
// fragments take camera port 0 or 1.
#include "frame/engine/area/AreaTables.h"

#include <cstdint>
#include <string>

#include "frame/engine/NamePool.h"
#include "profile/AppletProfile.h"
#include "params/PortValues.h"

namespace qx {
namespace area {

std::vector<DesignPath> rgbLutDesignPaths(int port) {
  if (port == 0) {
    return {
        {"Device1_Process0_LookupTable_R_LUTcontent", nullptr, 0},
        {"Device1_Process0_LookupTable_G_LUTcontent", nullptr, 0},
        {"Device1_Process0_LookupTable_B_LUTcontent", nullptr, 0},
    };
  }
  return {
      {"Device1_Process1_LookupTable_R_LUTcontent", nullptr, 1},
      {"Device1_Process1_LookupTable_G_LUTcontent", nullptr, 1},
      {"Device1_Process1_LookupTable_B_LUTcontent", nullptr, 1},
  };
}

std::vector<DesignPath> bayerInitDesignPaths(int port) {
  if (port == 0) {
    return {
        {"Device1_Process0_Bayer_White_BayerInit", nullptr, 0},
        {"Device1_Process0_Bayer_Bayer_BayerInit", nullptr, 0},
    };
  }
  return {
      {"Device1_Process1_Bayer_White_BayerInit", nullptr, 1},
      {"Device1_Process1_Bayer_Bayer_BayerInit", nullptr, 1},
  };
}

std::vector<DesignPath> bayerWhiteBalanceDesignPaths() {
  return {
      {"Device1_Process0_Bayer_White_GreenCoefficient", nullptr, 0},
      {"Device1_Process1_Bayer_White_GreenCoefficient", nullptr, 1},
      {"Device1_Process0_Bayer_White_RedCoefficient", nullptr, 0},
      {"Device1_Process1_Bayer_White_RedCoefficient", nullptr, 1},
      {"Device1_Process0_Bayer_White_BlueCoefficient", nullptr, 0},
      {"Device1_Process1_Bayer_White_BlueCoefficient", nullptr, 1},
  };
}

std::vector<DesignPath> shadingBufferDesignPaths(int port) {
  if (port == 0) {
    return {
        {"Device1_Process0_Shading_EnableGain_Default_Value", nullptr, 0},
        {"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0", nullptr, 0},
        {"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1", nullptr, 0},
        {"Device1_Process0_Shading_ShadingBuffer_LoadCoefficients", nullptr, 0},
    };
  }
  return {
      {"Device1_Process1_Shading_EnableGain_Default_Value", nullptr, 1},
      {"Device1_Process1_Shading_ShadingBuffer_CoefficientFile 0", nullptr, 1},
      {"Device1_Process1_Shading_ShadingBuffer_CoefficientFile 1", nullptr, 1},
      {"Device1_Process1_Shading_ShadingBuffer_LoadCoefficients", nullptr, 1},
  };
}

namespace {

// Which copies of a template row the layout gets.
enum class Span : uint8_t {
  Shared,         // once, of no camera
  Camera,         // once per camera
  Synchronized,   // once per camera that can follow camera 0 (all but camera 0)
  CameraControl,  // per camera-control line and camera
  Output,         // per trigger output and camera
};

// One template row, or a group of rows that stand together per camera.
struct PathTemplate {
  Span span;
  const char* first;
  const char* second;  // null: a row of its own
};

#define QX_TRIGGER "Device1_Process{p}_Trigger_"
#define QX_CAM QX_TRIGGER "TriggerCam{c}_"
#define QX_PFG(g) QX_CAM "PulseFormGenerators_PulseFormGenerator" #g "_"

// The per-camera selects, enables and clears, in the order a camera's rows
// are resolved.
const PathTemplate kTriggerCameraPaths[] = {
    {Span::CameraControl, QX_CAM "CameraControl_Select{n}_Select_Select", nullptr},
    {Span::Output, QX_CAM "TriggerOutput_Select{n}_Select_Select", nullptr},
    {Span::Synchronized, QX_CAM "Synchronize_SlaveMode_Select", nullptr},
    {Span::Camera, QX_CAM "TriggerMode_SelectExternal_Select", nullptr},
    {Span::Camera, QX_CAM "PulseFormGenerators_Enable_Select", nullptr},
    {Span::Camera, QX_TRIGGER "Monitoring_CheckForMissingFrame_Cam{c}_ResetMissing_Mode", nullptr},
    {Span::Camera, QX_PFG(0) "ClearDownscale_Mode", nullptr},
    {Span::Camera, QX_PFG(1) "ClearDownscale_Mode", nullptr},
    {Span::Camera, QX_PFG(2) "ClearDownscale_Mode", nullptr},
    {Span::Camera, QX_PFG(3) "ClearDownscale_Mode", nullptr},
    {Span::Camera, QX_CAM "Generators_ClearQueuePulse_Mode", nullptr},
    {Span::Camera, QX_CAM "Generators_EnableQueue_Select", nullptr},
    {Span::Camera, QX_CAM "Downscale_Clear_Mode", nullptr},
    {Span::Camera, QX_CAM "Generators_ClearDownscale_Mode", nullptr},
};

#define QX_PFG_PATHS(g)                                                      \
  {Span::Camera, QX_PFG(g) "Downscale_Downscale", nullptr},                  \
  {Span::Camera, QX_PFG(g) "Downscale_SelectedPulse", nullptr},              \
  {Span::Camera, QX_PFG(g) "Delay_Delay", nullptr},                          \
  {Span::Camera, QX_PFG(g) "Width_Width", nullptr}

// The trigger system's generators, inputs, statistics and outputs.
const PathTemplate kTriggerSystemPaths[] = {
    {Span::Camera, QX_CAM "Generators_Generator_MinimumPeriod_Number", nullptr},
    {Span::Shared, QX_TRIGGER "Monitoring_ReadQueueStatus_Status", nullptr},
    {Span::Camera, QX_TRIGGER "Monitoring_ClearOverrideCam{c}_Mode", nullptr},
    {Span::Shared, QX_TRIGGER "TriggerInput_Debounce8_Prescale_Period", nullptr},
    {Span::Shared, QX_TRIGGER "TriggerInput_InputStatus_Status", nullptr},
    {Span::Camera, QX_CAM "InputSelect_Select_Select", nullptr},
    {Span::Camera, QX_CAM "InputSelect_Polarity_Invert", nullptr},
    {Span::Camera, QX_CAM "Downscale_Downscale_Downscale", nullptr},
    {Span::Camera, QX_CAM "Downscale_Downscale_SelectedPulse", nullptr},
    {Span::Camera, QX_CAM "InputSelect_BypassSelect_Select", nullptr},
    {Span::Camera, QX_CAM "TriggerMode_SoftwareTrigger_Mode", nullptr},
    {Span::Camera, QX_CAM "Generators_Generator_MaximumReached_Status", QX_CAM "Generators_QueueValue_Status"},
    {Span::Camera, QX_CAM "InputStatistics_ReadPulses_Status", nullptr},
    {Span::Camera, QX_CAM "InputStatistics_ClearPulses_Mode", nullptr},
    {Span::Camera, QX_CAM "InputStatistics_ReadPeriod_Status", nullptr},
    {Span::Camera, QX_CAM "InputStatistics_ReadMax_Status", nullptr},
    {Span::Camera, QX_CAM "InputStatistics_ReadMin_Status", nullptr},
    {Span::Camera, QX_CAM "InputStatistics_ClearMinMax_Value", nullptr},
    {Span::Camera, QX_CAM "Generators_Sequence_Downscale", QX_CAM "Generators_Sequence_SelectedPulse"},
    {Span::Camera, QX_CAM "Generators_Queue_QueueFullValue_Number", QX_CAM "Generators_Queue_QueueEnabled_Select"},
    {Span::Camera, QX_CAM "Hysteresis_OnLevel_Number", nullptr},
    {Span::Camera, QX_CAM "Hysteresis_OffLevel_Number", nullptr},
    QX_PFG_PATHS(0),
    QX_PFG_PATHS(1),
    QX_PFG_PATHS(2),
    QX_PFG_PATHS(3),
    {Span::CameraControl, QX_CAM "CameraControl_Select{n}_Polarity_Invert", nullptr},
    {Span::Output, QX_CAM "TriggerOutput_Select{n}_Polarity_Invert", nullptr},
    {Span::Camera, QX_CAM "OutputStatistics_Select_Select", nullptr},
    {Span::Camera, QX_CAM "OutputStatistics_ReadPulses_Status", nullptr},
    {Span::Camera, QX_CAM "OutputStatistics_ClearPulses_Mode", nullptr},
    {Span::Camera, QX_TRIGGER "Monitoring_ClearMissingFrame_Cam{c}_Mode", nullptr},
    {Span::Camera, QX_CAM "OutputEvent_Select_Select", nullptr},
};

#undef QX_PFG_PATHS
#undef QX_PFG
#undef QX_CAM
#undef QX_TRIGGER

void addRows(std::vector<DesignPath>& rows, const PathTemplate& t, const AreaLayout& layout,
             int camera, int line) {
  rows.push_back({internName(expandName(t.first, layout, camera, line)), nullptr, camera});
  if (t.second != nullptr) {
    rows.push_back({internName(expandName(t.second, layout, camera, line)), nullptr, camera});
  }
}

// The rows of the templates for the cameras firstCamera .. lastCamera - 1.
template <size_t N>
std::vector<DesignPath> expandPaths(const PathTemplate (&templates)[N], const AreaLayout& layout,
                                    int firstCamera, int lastCamera) {
  std::vector<DesignPath> rows;
  for (const PathTemplate& t : templates) {
    switch (t.span) {
      case Span::Shared:
        rows.push_back({internName(expandName(t.first, layout, -1, -1)), nullptr, -1});
        break;
      case Span::Camera:
        for (int c = firstCamera; c < lastCamera; ++c) addRows(rows, t, layout, c, -1);
        break;
      case Span::Synchronized:
        for (int c = firstCamera; c < lastCamera; ++c) {
          if (c > 0) addRows(rows, t, layout, c, -1);
        }
        break;
      case Span::CameraControl:
      case Span::Output: {
        const int lines = t.span == Span::Output ? layout.outputs : kCameraControlLines;
        for (int n = 0; n < lines; ++n) {
          for (int c = firstCamera; c < lastCamera; ++c) addRows(rows, t, layout, c, n);
        }
        break;
      }
    }
  }
  return rows;
}

}  // namespace

std::vector<DesignPath> triggerCameraDesignPaths(const AreaLayout& layout, int camera) {
  return expandPaths(kTriggerCameraPaths, layout, camera, camera + 1);
}

std::vector<DesignPath> triggerCameraDesignPaths(const AppletProfile& profile, int camera) {
  return triggerCameraDesignPaths(areaLayoutOf(profile), camera);
}

std::vector<DesignPath> areaTriggerDesignPaths(const AreaLayout& layout) {
  return expandPaths(kTriggerSystemPaths, layout, 0, layout.cameras);
}

std::vector<DesignPath> areaTriggerDesignPaths(const AppletProfile& profile) {
  return areaTriggerDesignPaths(areaLayoutOf(profile));
}

std::vector<DesignPath> outputFormatDesignPaths() {
  return {
      {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", nullptr, 0},
      {"Device1_Process1_OutputFormat_FG_FORMAT_SelectSource", nullptr, 1},
      {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", nullptr, 0},
      {"Device1_Process1_OutputFormat_FG_BITALIGNMENT_Value", nullptr, 1},
  };
}

std::vector<DesignPath> imageSelectorDesignPaths() {
  return {
      {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", nullptr, 0},
      {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", nullptr, 1},
      {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", nullptr, 0},
      {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", nullptr, 1},
  };
}

namespace {

// The row of `path` (below "Device1_Process<camera>_") of every camera of the
// profile, in camera order.
void addEveryCamera(std::vector<DesignPath>& rows, const AppletProfile& profile, const char* path) {
  for (int camera = 0; camera < profile.cameraCount; ++camera) rows.push_back(cameraPath(camera, path));
}

}  // namespace

std::vector<DesignPath> shadingEnableDesignPaths(const AppletProfile& profile) {
  std::vector<DesignPath> rows;
  addEveryCamera(rows, profile, "Shading_EnableOffset_Enable_Value");
  addEveryCamera(rows, profile, "Shading_EnableGain_Enable_Value");
  return rows;
}

std::vector<DesignPath> noiseFilterDesignPaths(const AppletProfile& profile) {
  if (!profile.hasNoiseFilter) return {};
  std::vector<DesignPath> rows;
  addEveryCamera(rows, profile, "NoiseFilter_Select_Value");
  if (profile.hasShading) {
    const std::vector<DesignPath> shading = shadingEnableDesignPaths(profile);
    rows.insert(rows.end(), shading.begin(), shading.end());
  }
  addEveryCamera(rows, profile, "NoiseFilter_EnableDeadPixelReplacement_Value");
  return rows;
}

}  // namespace area
}  // namespace qx
