// The design paths the area applets share, in resolution order: the
// hierarchical path and its camera port (-1: an operator both ports share).
// The key a handler addresses a row by follows from the path.  Per-port
// fragments take camera port 0 or 1.
#include "frame/engine/area/AreaTables.h"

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

std::vector<DesignPath> triggerCameraDesignPaths(int port) {
  if (port == 0) {
    return {
        {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Select_Select", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select1_Select_Select", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select2_Select_Select", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select3_Select_Select", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select0_Select_Select", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select1_Select_Select", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select2_Select_Select", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select", nullptr, 0},
        {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode", nullptr, 0},
        {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", nullptr, 0},
    };
  }
  return {
      {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select0_Select_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select1_Select_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select2_Select_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select3_Select_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Select_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select1_Select_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select2_Select_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select3_Select_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select", nullptr, 1},
      {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_Generators_EnableQueue_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_Downscale_Clear_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearDownscale_Mode", nullptr, 1},
  };
}

std::vector<DesignPath> regionDesignPaths() {
  return {
      {"Device1_Process0_Camera_UseDval", nullptr, 0},
      {"Device1_Process1_Camera_UseDval", nullptr, 1},
      {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_XLength", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_UpdateROI", nullptr, 0},
      {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", nullptr, 1},
      {"Device1_Process1_Shading_ShadingBuffer_XLength", nullptr, 1},
      {"Device1_Process1_Shading_ShadingBuffer_UpdateROI", nullptr, 1},
      {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_YLength", nullptr, 0},
      {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", nullptr, 1},
      {"Device1_Process1_Shading_ShadingBuffer_YLength", nullptr, 1},
      {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_XOffset", nullptr, 0},
      {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", nullptr, 1},
      {"Device1_Process1_Shading_ShadingBuffer_XOffset", nullptr, 1},
      {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", nullptr, 0},
      {"Device1_Process0_Shading_ShadingBuffer_YOffset", nullptr, 0},
      {"Device1_Process1_Buffer_0_DRAM_A_0_YOffset", nullptr, 1},
      {"Device1_Process1_Shading_ShadingBuffer_YOffset", nullptr, 1},
  };
}

std::vector<DesignPath> overflowDesignPaths() {
  return {
      {"Device1_Process0_Overflow_OverflowOccurred", nullptr, 0},
      {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", nullptr, 0},
      {"Device1_Process1_Overflow_OverflowOccurred", nullptr, 1},
      {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", nullptr, 1},
  };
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

std::vector<DesignPath> shadingEnableDesignPaths() {
  return {
      {"Device1_Process0_Shading_EnableOffset_Enable_Value", nullptr, 0},
      {"Device1_Process1_Shading_EnableOffset_Enable_Value", nullptr, 1},
      {"Device1_Process0_Shading_EnableGain_Enable_Value", nullptr, 0},
      {"Device1_Process1_Shading_EnableGain_Enable_Value", nullptr, 1},
  };
}

std::vector<DesignPath> areaTriggerDesignPaths() {
  return {
      {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number", nullptr, 1},
      {"Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status", nullptr, -1},
      {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam0_Mode", nullptr, 0},
      {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", nullptr, -1},
      {"Device1_Process2_Trigger_TriggerInput_InputStatus_Status", nullptr, -1},
      {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Select_Select", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Select_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Polarity_Invert", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_Downscale", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_InputSelect_BypassSelect_Select", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_InputSelect_BypassSelect_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SoftwareTrigger_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam0_Generators_QueueValue_Status", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MaximumReached_Status", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_Generators_QueueValue_Status", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPeriod_Status", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMax_Status", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMin_Status", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMin_Status", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearMinMax_Value", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_Downscale", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_SelectedPulse", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueFullValue_Number", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueEnabled_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OnLevel_Number", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OnLevel_Number", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OffLevel_Number", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OffLevel_Number", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Width_Width", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Width_Width", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Width_Width", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Polarity_Invert", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select0_Polarity_Invert", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select1_Polarity_Invert", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select1_Polarity_Invert", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select2_Polarity_Invert", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select2_Polarity_Invert", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select3_Polarity_Invert", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select3_Polarity_Invert", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select0_Polarity_Invert", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Polarity_Invert", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select1_Polarity_Invert", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select1_Polarity_Invert", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select2_Polarity_Invert", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select2_Polarity_Invert", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Polarity_Invert", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select3_Polarity_Invert", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_Select_Select", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_Select_Select", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", nullptr, 0},
      {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode", nullptr, 1},
      {"Device1_Process2_Trigger_TriggerCam0_OutputEvent_Select_Select", nullptr, 0},
      {"Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select", nullptr, 1},
  };
}

}  // namespace area
}  // namespace qx
