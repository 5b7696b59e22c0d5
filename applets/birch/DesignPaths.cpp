// The design parameters birch uses, in resolution order: the hierarchical
// path and its camera port (-1: an operator both ports share).  The key a
// handler addresses a row by follows from the path.
#include <iterator>

#include "BirchTables.h"

namespace qx {
namespace birch {

namespace {

const DesignPath kDesignPaths[] = {
    {"Device1_Process0_LookupTable_R_LUTcontent", nullptr, 0},  // 1
    {"Device1_Process0_LookupTable_G_LUTcontent", nullptr, 0},  // 2
    {"Device1_Process0_LookupTable_B_LUTcontent", nullptr, 0},  // 3
    {"Device1_Process0_Shading_EnableGain_Default_Value", nullptr, 0},  // 4
    {"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0", nullptr, 0},  // 5
    {"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1", nullptr, 0},  // 6
    {"Device1_Process0_Shading_ShadingBuffer_LoadCoefficients", nullptr, 0},  // 7
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Select_Select", nullptr, 0},  // 8
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select1_Select_Select", nullptr, 0},  // 9
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select2_Select_Select", nullptr, 0},  // 10
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select3_Select_Select", nullptr, 0},  // 11
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select0_Select_Select", nullptr, 0},  // 12
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select1_Select_Select", nullptr, 0},  // 13
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select2_Select_Select", nullptr, 0},  // 14
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select", nullptr, 0},  // 15
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", nullptr, 0},  // 16
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select", nullptr, 0},  // 17
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", nullptr, 0},  // 18
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", nullptr, 0},  // 19
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", nullptr, 0},  // 20
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", nullptr, 0},  // 21
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", nullptr, 0},  // 22
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", nullptr, 0},  // 23
    {"Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select", nullptr, 0},  // 24
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode", nullptr, 0},  // 25
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", nullptr, 0},  // 26
    {"Device1_Process1_LookupTable_R_LUTcontent", nullptr, 1},  // 27
    {"Device1_Process1_LookupTable_G_LUTcontent", nullptr, 1},  // 28
    {"Device1_Process1_LookupTable_B_LUTcontent", nullptr, 1},  // 29
    {"Device1_Process1_Shading_EnableGain_Default_Value", nullptr, 1},  // 30
    {"Device1_Process1_Shading_ShadingBuffer_CoefficientFile 0", nullptr, 1},  // 31
    {"Device1_Process1_Shading_ShadingBuffer_CoefficientFile 1", nullptr, 1},  // 32
    {"Device1_Process1_Shading_ShadingBuffer_LoadCoefficients", nullptr, 1},  // 33
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select0_Select_Select", nullptr, 1},  // 34
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select1_Select_Select", nullptr, 1},  // 35
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select2_Select_Select", nullptr, 1},  // 36
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select3_Select_Select", nullptr, 1},  // 37
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Select_Select", nullptr, 1},  // 38
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select1_Select_Select", nullptr, 1},  // 39
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select2_Select_Select", nullptr, 1},  // 40
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select3_Select_Select", nullptr, 1},  // 41
    {"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", nullptr, 1},  // 42
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select", nullptr, 1},  // 43
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select", nullptr, 1},  // 44
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode", nullptr, 1},  // 45
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", nullptr, 1},  // 46
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", nullptr, 1},  // 47
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", nullptr, 1},  // 48
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", nullptr, 1},  // 49
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode", nullptr, 1},  // 50
    {"Device1_Process2_Trigger_TriggerCam1_Generators_EnableQueue_Select", nullptr, 1},  // 51
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Clear_Mode", nullptr, 1},  // 52
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearDownscale_Mode", nullptr, 1},  // 53
    {"Device1_Process0_Camera_UseDval", nullptr, 0},  // 54
    {"Device1_Process1_Camera_UseDval", nullptr, 1},  // 55
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", nullptr, 0},  // 56
    {"Device1_Process0_Shading_ShadingBuffer_XLength", nullptr, 0},  // 57
    {"Device1_Process0_Shading_ShadingBuffer_UpdateROI", nullptr, 0},  // 58
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", nullptr, 1},  // 59
    {"Device1_Process1_Shading_ShadingBuffer_XLength", nullptr, 1},  // 60
    {"Device1_Process1_Shading_ShadingBuffer_UpdateROI", nullptr, 1},  // 61
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", nullptr, 0},  // 62
    {"Device1_Process0_Shading_ShadingBuffer_YLength", nullptr, 0},  // 63
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", nullptr, 1},  // 64
    {"Device1_Process1_Shading_ShadingBuffer_YLength", nullptr, 1},  // 65
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", nullptr, 0},  // 66
    {"Device1_Process0_Shading_ShadingBuffer_XOffset", nullptr, 0},  // 67
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", nullptr, 1},  // 68
    {"Device1_Process1_Shading_ShadingBuffer_XOffset", nullptr, 1},  // 69
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", nullptr, 0},  // 70
    {"Device1_Process0_Shading_ShadingBuffer_YOffset", nullptr, 0},  // 71
    {"Device1_Process1_Buffer_0_DRAM_A_0_YOffset", nullptr, 1},  // 72
    {"Device1_Process1_Shading_ShadingBuffer_YOffset", nullptr, 1},  // 73
    {"Device1_Process0_Overflow_OverflowOccurred", nullptr, 0},  // 74
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", nullptr, 0},  // 75
    {"Device1_Process1_Overflow_OverflowOccurred", nullptr, 1},  // 76
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", nullptr, 1},  // 77
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", nullptr, 0},  // 78
    {"Device1_Process1_OutputFormat_FG_FORMAT_SelectSource", nullptr, 1},  // 79
    {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", nullptr, 0},  // 80
    {"Device1_Process1_OutputFormat_FG_BITALIGNMENT_Value", nullptr, 1},  // 81
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", nullptr, 0},  // 82
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", nullptr, 1},  // 83
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", nullptr, 0},  // 84
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", nullptr, 1},  // 85
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", nullptr, 0},  // 86
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", nullptr, 1},  // 87
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", nullptr, 0},  // 88
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", nullptr, 1},  // 89
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", nullptr, 0},  // 90
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", nullptr, 1},  // 91
    {"Device1_Process0_Shading_EnableOffset_Enable_Value", nullptr, 0},  // 92
    {"Device1_Process1_Shading_EnableOffset_Enable_Value", nullptr, 1},  // 93
    {"Device1_Process0_Shading_EnableGain_Enable_Value", nullptr, 0},  // 94
    {"Device1_Process1_Shading_EnableGain_Enable_Value", nullptr, 1},  // 95
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", nullptr, 0},  // 96
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number", nullptr, 1},  // 97
    {"Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status", nullptr, -1},  // 98
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam0_Mode", nullptr, 0},  // 99
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode", nullptr, 1},  // 100
    {"Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", nullptr, -1},  // 101
    {"Device1_Process2_Trigger_TriggerInput_InputStatus_Status", nullptr, -1},  // 102
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Select_Select", nullptr, 0},  // 103
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Select_Select", nullptr, 1},  // 104
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert", nullptr, 0},  // 105
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Polarity_Invert", nullptr, 1},  // 106
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale", nullptr, 0},  // 107
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_Downscale", nullptr, 1},  // 108
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", nullptr, 0},  // 109
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse", nullptr, 1},  // 110
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_BypassSelect_Select", nullptr, 0},  // 111
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_BypassSelect_Select", nullptr, 1},  // 112
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode", nullptr, 0},  // 113
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SoftwareTrigger_Mode", nullptr, 1},  // 114
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", nullptr, 0},  // 115
    {"Device1_Process2_Trigger_TriggerCam0_Generators_QueueValue_Status", nullptr, 0},  // 116
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MaximumReached_Status", nullptr, 1},  // 117
    {"Device1_Process2_Trigger_TriggerCam1_Generators_QueueValue_Status", nullptr, 1},  // 118
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", nullptr, 0},  // 119
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status", nullptr, 1},  // 120
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode", nullptr, 0},  // 121
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode", nullptr, 1},  // 122
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status", nullptr, 0},  // 123
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPeriod_Status", nullptr, 1},  // 124
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMax_Status", nullptr, 0},  // 125
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status", nullptr, 1},  // 126
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMin_Status", nullptr, 0},  // 127
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMin_Status", nullptr, 1},  // 128
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", nullptr, 0},  // 129
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearMinMax_Value", nullptr, 1},  // 130
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale", nullptr, 0},  // 131
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", nullptr, 0},  // 132
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_Downscale", nullptr, 1},  // 133
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_SelectedPulse", nullptr, 1},  // 134
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number", nullptr, 0},  // 135
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select", nullptr, 0},  // 136
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueFullValue_Number", nullptr, 1},  // 137
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueEnabled_Select", nullptr, 1},  // 138
    {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OnLevel_Number", nullptr, 0},  // 139
    {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OnLevel_Number", nullptr, 1},  // 140
    {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OffLevel_Number", nullptr, 0},  // 141
    {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OffLevel_Number", nullptr, 1},  // 142
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", nullptr, 0},  // 143
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", nullptr, 1},  // 144
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", nullptr, 0},  // 145
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", nullptr, 1},  // 146
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", nullptr, 0},  // 147
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", nullptr, 1},  // 148
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", nullptr, 0},  // 149
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width", nullptr, 1},  // 150
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", nullptr, 0},  // 151
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", nullptr, 1},  // 152
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", nullptr, 0},  // 153
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", nullptr, 1},  // 154
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", nullptr, 0},  // 155
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", nullptr, 1},  // 156
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", nullptr, 0},  // 157
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Width_Width", nullptr, 1},  // 158
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", nullptr, 0},  // 159
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", nullptr, 1},  // 160
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", nullptr, 0},  // 161
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", nullptr, 1},  // 162
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", nullptr, 0},  // 163
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", nullptr, 1},  // 164
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width", nullptr, 0},  // 165
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Width_Width", nullptr, 1},  // 166
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", nullptr, 0},  // 167
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", nullptr, 1},  // 168
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", nullptr, 0},  // 169
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", nullptr, 1},  // 170
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", nullptr, 0},  // 171
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", nullptr, 1},  // 172
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width", nullptr, 0},  // 173
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Width_Width", nullptr, 1},  // 174
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Polarity_Invert", nullptr, 0},  // 175
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select0_Polarity_Invert", nullptr, 1},  // 176
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select1_Polarity_Invert", nullptr, 0},  // 177
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select1_Polarity_Invert", nullptr, 1},  // 178
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select2_Polarity_Invert", nullptr, 0},  // 179
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select2_Polarity_Invert", nullptr, 1},  // 180
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select3_Polarity_Invert", nullptr, 0},  // 181
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select3_Polarity_Invert", nullptr, 1},  // 182
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select0_Polarity_Invert", nullptr, 0},  // 183
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Polarity_Invert", nullptr, 1},  // 184
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select1_Polarity_Invert", nullptr, 0},  // 185
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select1_Polarity_Invert", nullptr, 1},  // 186
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select2_Polarity_Invert", nullptr, 0},  // 187
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select2_Polarity_Invert", nullptr, 1},  // 188
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Polarity_Invert", nullptr, 0},  // 189
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select3_Polarity_Invert", nullptr, 1},  // 190
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_Select_Select", nullptr, 0},  // 191
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_Select_Select", nullptr, 1},  // 192
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", nullptr, 0},  // 193
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status", nullptr, 1},  // 194
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode", nullptr, 0},  // 195
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode", nullptr, 1},  // 196
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", nullptr, 0},  // 197
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode", nullptr, 1},  // 198
    {"Device1_Process2_Trigger_TriggerCam0_OutputEvent_Select_Select", nullptr, 0},  // 199
    {"Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select", nullptr, 1},  // 200
};

}  // namespace

TableRef<DesignPath> designPaths() { return {kDesignPaths, std::size(kDesignPaths)}; }

}  // namespace birch
}  // namespace qx
