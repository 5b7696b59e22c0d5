// The design-path table of the design-probe plug-in, shared with its tests.
#ifndef QXTEST_DESIGN_PROBE_PATHS_H
#define QXTEST_DESIGN_PROBE_PATHS_H

#include <cstddef>

#include "design/Design.h"

namespace probe {

// Resolution order differs from the design's own order on purpose, and one
// path is unknown to the design.
inline constexpr qx::DesignPath kPaths[] = {
    {"Device1_Process0_Camera_Format", "Camera_Format", 0},
    {"Device1_Process1_Camera_Format", "Camera_Format", 1},
    {"Device1_Process0_Camera_UseDval", "Camera_UseDval", 0},
    {"Device1_Process1_Camera_UseDval", "Camera_UseDval", 1},
    {"Device1_Process0_Unknown_Value", "Unknown_Value", 0},
    {"Device1_Process1_Unknown_Value", "Unknown_Value", 1},
    {"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select",
     "Trigger_TriggerCam_Synchronize_SlaveMode_Select", 1},
    {"Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status",
     "Trigger_Monitoring_ReadQueueStatus_Status", -1},
    {"Device1_Process0_LookupTable_R_LUTcontent", "LookupTable_R_LUTcontent", 0},
    {"Device1_Process1_LookupTable_R_LUTcontent", "LookupTable_R_LUTcontent", 1},
    {"Device1_Process0_Bayer_White_RedCoefficient", "Bayer_White_RedCoefficient", 0},
    {"Device1_Process1_Bayer_White_RedCoefficient", "Bayer_White_RedCoefficient", 1},
    {"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0",
     "Shading_ShadingBuffer_CoefficientFile0", 0},
    {"Device1_Process0_Buffer_0_Counter_Value", "Buffer_0_Counter_Value", 0},
    {"Device1_Process0_LookupTable_LookupTable_StartBasePoints",
     "LookupTable_LookupTable_StartBasePoints", 0},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select",
     "Trigger_TriggerCam_TriggerOutput_Select3_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select3_Select_Select",
     "Trigger_TriggerCam_TriggerOutput_Select3_Select_Select", 1},
    // A row whose key follows from its path.
    {"Device1_Process1_Shading_ShadingBuffer_CoefficientFile 0", nullptr, 1},
};
inline constexpr size_t kPathCount = sizeof(kPaths) / sizeof(kPaths[0]);

// Start-up values the probe writes to the generator registers after zeroing.
inline constexpr uint64_t kGenDefaults[9] = {0, 1, 1024, 1056, 768, 3, 29, 15, 1};

}  // namespace probe

#endif
