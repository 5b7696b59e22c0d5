// The design parameters alder uses, in resolution order: the hierarchical
// path, the key handlers address it by, and its camera port (-1: no port).
#include <iterator>

#include "AlderTables.h"

namespace qx {
namespace alder {

namespace {

const DesignPath kDesignPaths[] = {
    {"Device1_Process0_LookupTable_R_LUTcontent",
     "LookupTable_R_LUTcontent", 0},  // 1
    {"Device1_Process0_LookupTable_G_LUTcontent",
     "LookupTable_G_LUTcontent", 0},  // 2
    {"Device1_Process0_LookupTable_B_LUTcontent",
     "LookupTable_B_LUTcontent", 0},  // 3
    {"Device1_Process0_Bayer_White_BayerInit",
     "Bayer_White_BayerInit", 0},  // 4
    {"Device1_Process0_Bayer_Bayer_BayerInit",
     "Bayer_Bayer_BayerInit", 0},  // 5
    {"Device1_Process0_Shading_EnableGain_Default_Value",
     "Shading_EnableGain_Default_Value", 0},  // 6
    {"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0",
     "Shading_ShadingBuffer_CoefficientFile0", 0},  // 7
    {"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1",
     "Shading_ShadingBuffer_CoefficientFile1", 0},  // 8
    {"Device1_Process0_Shading_ShadingBuffer_LoadCoefficients",
     "Shading_ShadingBuffer_LoadCoefficients", 0},  // 9
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Select_Select",
     "Trigger_TriggerCam_CameraControl_Select0_Select_Select", 0},  // 10
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select1_Select_Select",
     "Trigger_TriggerCam_CameraControl_Select1_Select_Select", 0},  // 11
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select2_Select_Select",
     "Trigger_TriggerCam_CameraControl_Select2_Select_Select", 0},  // 12
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select3_Select_Select",
     "Trigger_TriggerCam_CameraControl_Select3_Select_Select", 0},  // 13
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select0_Select_Select",
     "Trigger_TriggerCam_TriggerOutput_Select0_Select_Select", 0},  // 14
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select1_Select_Select",
     "Trigger_TriggerCam_TriggerOutput_Select1_Select_Select", 0},  // 15
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select2_Select_Select",
     "Trigger_TriggerCam_TriggerOutput_Select2_Select_Select", 0},  // 16
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select",
     "Trigger_TriggerCam_TriggerOutput_Select3_Select_Select", 0},  // 17
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select",
     "Trigger_TriggerCam_TriggerMode_SelectExternal_Select", 0},  // 18
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select",
     "Trigger_TriggerCam_PulseFormGenerators_Enable_Select", 0},  // 19
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",
     "Trigger_Monitoring_CheckForMissingFrame_Cam_ResetMissing_Mode", 0},  // 20
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", 0},  // 21
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", 0},  // 22
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", 0},  // 23
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", 0},  // 24
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode",
     "Trigger_TriggerCam_Generators_ClearQueuePulse_Mode", 0},  // 25
    {"Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select",
     "Trigger_TriggerCam_Generators_EnableQueue_Select", 0},  // 26
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode",
     "Trigger_TriggerCam_Downscale_Clear_Mode", 0},  // 27
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode",
     "Trigger_TriggerCam_Generators_ClearDownscale_Mode", 0},  // 28
    {"Device1_Process1_LookupTable_R_LUTcontent",
     "LookupTable_R_LUTcontent", 1},  // 29
    {"Device1_Process1_LookupTable_G_LUTcontent",
     "LookupTable_G_LUTcontent", 1},  // 30
    {"Device1_Process1_LookupTable_B_LUTcontent",
     "LookupTable_B_LUTcontent", 1},  // 31
    {"Device1_Process1_Bayer_White_BayerInit",
     "Bayer_White_BayerInit", 1},  // 32
    {"Device1_Process1_Bayer_Bayer_BayerInit",
     "Bayer_Bayer_BayerInit", 1},  // 33
    {"Device1_Process1_Shading_EnableGain_Default_Value",
     "Shading_EnableGain_Default_Value", 1},  // 34
    {"Device1_Process1_Shading_ShadingBuffer_CoefficientFile 0",
     "Shading_ShadingBuffer_CoefficientFile0", 1},  // 35
    {"Device1_Process1_Shading_ShadingBuffer_CoefficientFile 1",
     "Shading_ShadingBuffer_CoefficientFile1", 1},  // 36
    {"Device1_Process1_Shading_ShadingBuffer_LoadCoefficients",
     "Shading_ShadingBuffer_LoadCoefficients", 1},  // 37
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select0_Select_Select",
     "Trigger_TriggerCam_CameraControl_Select0_Select_Select", 1},  // 38
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select1_Select_Select",
     "Trigger_TriggerCam_CameraControl_Select1_Select_Select", 1},  // 39
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select2_Select_Select",
     "Trigger_TriggerCam_CameraControl_Select2_Select_Select", 1},  // 40
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select3_Select_Select",
     "Trigger_TriggerCam_CameraControl_Select3_Select_Select", 1},  // 41
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Select_Select",
     "Trigger_TriggerCam_TriggerOutput_Select0_Select_Select", 1},  // 42
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select1_Select_Select",
     "Trigger_TriggerCam_TriggerOutput_Select1_Select_Select", 1},  // 43
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select2_Select_Select",
     "Trigger_TriggerCam_TriggerOutput_Select2_Select_Select", 1},  // 44
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select3_Select_Select",
     "Trigger_TriggerCam_TriggerOutput_Select3_Select_Select", 1},  // 45
    {"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select",
     "Trigger_TriggerCam_Synchronize_SlaveMode_Select", 1},  // 46
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select",
     "Trigger_TriggerCam_TriggerMode_SelectExternal_Select", 1},  // 47
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select",
     "Trigger_TriggerCam_PulseFormGenerators_Enable_Select", 1},  // 48
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode",
     "Trigger_Monitoring_CheckForMissingFrame_Cam_ResetMissing_Mode", 1},  // 49
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", 1},  // 50
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", 1},  // 51
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", 1},  // 52
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", 1},  // 53
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode",
     "Trigger_TriggerCam_Generators_ClearQueuePulse_Mode", 1},  // 54
    {"Device1_Process2_Trigger_TriggerCam1_Generators_EnableQueue_Select",
     "Trigger_TriggerCam_Generators_EnableQueue_Select", 1},  // 55
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Clear_Mode",
     "Trigger_TriggerCam_Downscale_Clear_Mode", 1},  // 56
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearDownscale_Mode",
     "Trigger_TriggerCam_Generators_ClearDownscale_Mode", 1},  // 57
    {"Device1_Process0_Camera_Format",
     "Camera_Format", 0},  // 58
    {"Device1_Process1_Camera_Format",
     "Camera_Format", 1},  // 59
    {"Device1_Process0_Camera_UseDval",
     "Camera_UseDval", 0},  // 60
    {"Device1_Process1_Camera_UseDval",
     "Camera_UseDval", 1},  // 61
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength",
     "Buffer_0_DRAM_A_0_XLength", 0},  // 62
    {"Device1_Process0_Shading_ShadingBuffer_XLength",
     "Shading_ShadingBuffer_XLength", 0},  // 63
    {"Device1_Process0_Shading_ShadingBuffer_UpdateROI",
     "Shading_ShadingBuffer_UpdateROI", 0},  // 64
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength",
     "Buffer_0_DRAM_A_0_XLength", 1},  // 65
    {"Device1_Process1_Shading_ShadingBuffer_XLength",
     "Shading_ShadingBuffer_XLength", 1},  // 66
    {"Device1_Process1_Shading_ShadingBuffer_UpdateROI",
     "Shading_ShadingBuffer_UpdateROI", 1},  // 67
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength",
     "Buffer_0_DRAM_A_0_YLength", 0},  // 68
    {"Device1_Process0_Shading_ShadingBuffer_YLength",
     "Shading_ShadingBuffer_YLength", 0},  // 69
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength",
     "Buffer_0_DRAM_A_0_YLength", 1},  // 70
    {"Device1_Process1_Shading_ShadingBuffer_YLength",
     "Shading_ShadingBuffer_YLength", 1},  // 71
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset",
     "Buffer_0_DRAM_A_0_XOffset", 0},  // 72
    {"Device1_Process0_Shading_ShadingBuffer_XOffset",
     "Shading_ShadingBuffer_XOffset", 0},  // 73
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset",
     "Buffer_0_DRAM_A_0_XOffset", 1},  // 74
    {"Device1_Process1_Shading_ShadingBuffer_XOffset",
     "Shading_ShadingBuffer_XOffset", 1},  // 75
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset",
     "Buffer_0_DRAM_A_0_YOffset", 0},  // 76
    {"Device1_Process0_Shading_ShadingBuffer_YOffset",
     "Shading_ShadingBuffer_YOffset", 0},  // 77
    {"Device1_Process1_Buffer_0_DRAM_A_0_YOffset",
     "Buffer_0_DRAM_A_0_YOffset", 1},  // 78
    {"Device1_Process1_Shading_ShadingBuffer_YOffset",
     "Shading_ShadingBuffer_YOffset", 1},  // 79
    {"Device1_Process0_Overflow_OverflowOccurred",
     "Overflow_OverflowOccurred", 0},  // 80
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel",
     "Buffer_0_DRAM_A_0_FillLevel", 0},  // 81
    {"Device1_Process1_Overflow_OverflowOccurred",
     "Overflow_OverflowOccurred", 1},  // 82
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel",
     "Buffer_0_DRAM_A_0_FillLevel", 1},  // 83
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
     "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 0},  // 84
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
     "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 1},  // 85
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
     "ImageSelector_FG_IMG_SELECT_PHASE_Number", 0},  // 86
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number",
     "ImageSelector_FG_IMG_SELECT_PHASE_Number", 1},  // 87
    {"Device1_Process0_Bayer_White_GreenCoefficient",
     "Bayer_White_GreenCoefficient", 0},  // 88
    {"Device1_Process1_Bayer_White_GreenCoefficient",
     "Bayer_White_GreenCoefficient", 1},  // 89
    {"Device1_Process0_Bayer_White_RedCoefficient",
     "Bayer_White_RedCoefficient", 0},  // 90
    {"Device1_Process1_Bayer_White_RedCoefficient",
     "Bayer_White_RedCoefficient", 1},  // 91
    {"Device1_Process0_Bayer_White_BlueCoefficient",
     "Bayer_White_BlueCoefficient", 0},  // 92
    {"Device1_Process1_Bayer_White_BlueCoefficient",
     "Bayer_White_BlueCoefficient", 1},  // 93
    {"Device1_Process0_Shading_EnableOffset_Enable_Value",
     "Shading_EnableOffset_Enable_Value", 0},  // 94
    {"Device1_Process1_Shading_EnableOffset_Enable_Value",
     "Shading_EnableOffset_Enable_Value", 1},  // 95
    {"Device1_Process0_Shading_EnableGain_Enable_Value",
     "Shading_EnableGain_Enable_Value", 0},  // 96
    {"Device1_Process1_Shading_EnableGain_Enable_Value",
     "Shading_EnableGain_Enable_Value", 1},  // 97
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number",
     "Trigger_TriggerCam_Generators_Generator_MinimumPeriod_Number", 0},  // 98
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number",
     "Trigger_TriggerCam_Generators_Generator_MinimumPeriod_Number", 1},  // 99
    {"Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status",
     "Trigger_Monitoring_ReadQueueStatus_Status", -1},  // 100
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam0_Mode",
     "Trigger_Monitoring_ClearOverrideCam_Mode", 0},  // 101
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode",
     "Trigger_Monitoring_ClearOverrideCam_Mode", 1},  // 102
    {"Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period",
     "Trigger_TriggerInput_Debounce8_Prescale_Period", -1},  // 103
    {"Device1_Process2_Trigger_TriggerInput_InputStatus_Status",
     "Trigger_TriggerInput_InputStatus_Status", -1},  // 104
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Select_Select",
     "Trigger_TriggerCam_InputSelect_Select_Select", 0},  // 105
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Select_Select",
     "Trigger_TriggerCam_InputSelect_Select_Select", 1},  // 106
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert",
     "Trigger_TriggerCam_InputSelect_Polarity_Invert", 0},  // 107
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Polarity_Invert",
     "Trigger_TriggerCam_InputSelect_Polarity_Invert", 1},  // 108
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale",
     "Trigger_TriggerCam_Downscale_Downscale_Downscale", 0},  // 109
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_Downscale",
     "Trigger_TriggerCam_Downscale_Downscale_Downscale", 1},  // 110
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse",
     "Trigger_TriggerCam_Downscale_Downscale_SelectedPulse", 0},  // 111
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse",
     "Trigger_TriggerCam_Downscale_Downscale_SelectedPulse", 1},  // 112
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_BypassSelect_Select",
     "Trigger_TriggerCam_InputSelect_BypassSelect_Select", 0},  // 113
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_BypassSelect_Select",
     "Trigger_TriggerCam_InputSelect_BypassSelect_Select", 1},  // 114
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode",
     "Trigger_TriggerCam_TriggerMode_SoftwareTrigger_Mode", 0},  // 115
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SoftwareTrigger_Mode",
     "Trigger_TriggerCam_TriggerMode_SoftwareTrigger_Mode", 1},  // 116
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status",
     "Trigger_TriggerCam_Generators_Generator_MaximumReached_Status", 0},  // 117
    {"Device1_Process2_Trigger_TriggerCam0_Generators_QueueValue_Status",
     "Trigger_TriggerCam_Generators_QueueValue_Status", 0},  // 118
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MaximumReached_Status",
     "Trigger_TriggerCam_Generators_Generator_MaximumReached_Status", 1},  // 119
    {"Device1_Process2_Trigger_TriggerCam1_Generators_QueueValue_Status",
     "Trigger_TriggerCam_Generators_QueueValue_Status", 1},  // 120
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status",
     "Trigger_TriggerCam_InputStatistics_ReadPulses_Status", 0},  // 121
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status",
     "Trigger_TriggerCam_InputStatistics_ReadPulses_Status", 1},  // 122
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode",
     "Trigger_TriggerCam_InputStatistics_ClearPulses_Mode", 0},  // 123
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode",
     "Trigger_TriggerCam_InputStatistics_ClearPulses_Mode", 1},  // 124
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status",
     "Trigger_TriggerCam_InputStatistics_ReadPeriod_Status", 0},  // 125
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPeriod_Status",
     "Trigger_TriggerCam_InputStatistics_ReadPeriod_Status", 1},  // 126
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMax_Status",
     "Trigger_TriggerCam_InputStatistics_ReadMax_Status", 0},  // 127
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status",
     "Trigger_TriggerCam_InputStatistics_ReadMax_Status", 1},  // 128
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMin_Status",
     "Trigger_TriggerCam_InputStatistics_ReadMin_Status", 0},  // 129
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMin_Status",
     "Trigger_TriggerCam_InputStatistics_ReadMin_Status", 1},  // 130
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value",
     "Trigger_TriggerCam_InputStatistics_ClearMinMax_Value", 0},  // 131
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearMinMax_Value",
     "Trigger_TriggerCam_InputStatistics_ClearMinMax_Value", 1},  // 132
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale",
     "Trigger_TriggerCam_Generators_Sequence_Downscale", 0},  // 133
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse",
     "Trigger_TriggerCam_Generators_Sequence_SelectedPulse", 0},  // 134
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_Downscale",
     "Trigger_TriggerCam_Generators_Sequence_Downscale", 1},  // 135
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_SelectedPulse",
     "Trigger_TriggerCam_Generators_Sequence_SelectedPulse", 1},  // 136
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number",
     "Trigger_TriggerCam_Generators_Queue_QueueFullValue_Number", 0},  // 137
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select",
     "Trigger_TriggerCam_Generators_Queue_QueueEnabled_Select", 0},  // 138
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueFullValue_Number",
     "Trigger_TriggerCam_Generators_Queue_QueueFullValue_Number", 1},  // 139
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueEnabled_Select",
     "Trigger_TriggerCam_Generators_Queue_QueueEnabled_Select", 1},  // 140
    {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OnLevel_Number",
     "Trigger_TriggerCam_Hysteresis_OnLevel_Number", 0},  // 141
    {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OnLevel_Number",
     "Trigger_TriggerCam_Hysteresis_OnLevel_Number", 1},  // 142
    {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OffLevel_Number",
     "Trigger_TriggerCam_Hysteresis_OffLevel_Number", 0},  // 143
    {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OffLevel_Number",
     "Trigger_TriggerCam_Hysteresis_OffLevel_Number", 1},  // 144
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", 0},  // 145
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", 1},  // 146
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", 0},  // 147
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", 1},  // 148
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", 0},  // 149
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Delay_Delay",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", 1},  // 150
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator0_Width_Width", 0},  // 151
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator0_Width_Width", 1},  // 152
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", 0},  // 153
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", 1},  // 154
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", 0},  // 155
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", 1},  // 156
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", 0},  // 157
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Delay_Delay",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", 1},  // 158
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator1_Width_Width", 0},  // 159
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Width_Width",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator1_Width_Width", 1},  // 160
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", 0},  // 161
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", 1},  // 162
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", 0},  // 163
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", 1},  // 164
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", 0},  // 165
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Delay_Delay",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", 1},  // 166
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator2_Width_Width", 0},  // 167
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Width_Width",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator2_Width_Width", 1},  // 168
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", 0},  // 169
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", 1},  // 170
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", 0},  // 171
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", 1},  // 172
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", 0},  // 173
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Delay_Delay",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", 1},  // 174
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator3_Width_Width", 0},  // 175
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Width_Width",
     "Trigger_TriggerCam_PulseFormGenerators_PulseFormGenerator3_Width_Width", 1},  // 176
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Polarity_Invert",
     "Trigger_TriggerCam_CameraControl_Select0_Polarity_Invert", 0},  // 177
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select0_Polarity_Invert",
     "Trigger_TriggerCam_CameraControl_Select0_Polarity_Invert", 1},  // 178
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select1_Polarity_Invert",
     "Trigger_TriggerCam_CameraControl_Select1_Polarity_Invert", 0},  // 179
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select1_Polarity_Invert",
     "Trigger_TriggerCam_CameraControl_Select1_Polarity_Invert", 1},  // 180
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select2_Polarity_Invert",
     "Trigger_TriggerCam_CameraControl_Select2_Polarity_Invert", 0},  // 181
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select2_Polarity_Invert",
     "Trigger_TriggerCam_CameraControl_Select2_Polarity_Invert", 1},  // 182
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select3_Polarity_Invert",
     "Trigger_TriggerCam_CameraControl_Select3_Polarity_Invert", 0},  // 183
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select3_Polarity_Invert",
     "Trigger_TriggerCam_CameraControl_Select3_Polarity_Invert", 1},  // 184
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select0_Polarity_Invert",
     "Trigger_TriggerCam_TriggerOutput_Select0_Polarity_Invert", 0},  // 185
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Polarity_Invert",
     "Trigger_TriggerCam_TriggerOutput_Select0_Polarity_Invert", 1},  // 186
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select1_Polarity_Invert",
     "Trigger_TriggerCam_TriggerOutput_Select1_Polarity_Invert", 0},  // 187
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select1_Polarity_Invert",
     "Trigger_TriggerCam_TriggerOutput_Select1_Polarity_Invert", 1},  // 188
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select2_Polarity_Invert",
     "Trigger_TriggerCam_TriggerOutput_Select2_Polarity_Invert", 0},  // 189
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select2_Polarity_Invert",
     "Trigger_TriggerCam_TriggerOutput_Select2_Polarity_Invert", 1},  // 190
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Polarity_Invert",
     "Trigger_TriggerCam_TriggerOutput_Select3_Polarity_Invert", 0},  // 191
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select3_Polarity_Invert",
     "Trigger_TriggerCam_TriggerOutput_Select3_Polarity_Invert", 1},  // 192
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_Select_Select",
     "Trigger_TriggerCam_OutputStatistics_Select_Select", 0},  // 193
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_Select_Select",
     "Trigger_TriggerCam_OutputStatistics_Select_Select", 1},  // 194
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status",
     "Trigger_TriggerCam_OutputStatistics_ReadPulses_Status", 0},  // 195
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status",
     "Trigger_TriggerCam_OutputStatistics_ReadPulses_Status", 1},  // 196
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode",
     "Trigger_TriggerCam_OutputStatistics_ClearPulses_Mode", 0},  // 197
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode",
     "Trigger_TriggerCam_OutputStatistics_ClearPulses_Mode", 1},  // 198
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode",
     "Trigger_Monitoring_ClearMissingFrame_Cam_Mode", 0},  // 199
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode",
     "Trigger_Monitoring_ClearMissingFrame_Cam_Mode", 1},  // 200
    {"Device1_Process2_Trigger_TriggerCam0_OutputEvent_Select_Select",
     "Trigger_TriggerCam_OutputEvent_Select_Select", 0},  // 201
    {"Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select",
     "Trigger_TriggerCam_OutputEvent_Select_Select", 1},  // 202
};

}  // namespace

TableRef<DesignPath> designPaths() { return {kDesignPaths, std::size(kDesignPaths)}; }

}  // namespace alder
}  // namespace qx
