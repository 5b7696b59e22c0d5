// The trigger rows of the area tables, generated from a layout, against the
// literal tables they replace: the two-camera lists as they were written by
// hand for alder, birch and cedar, and the single-camera lists of poplar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/engine/ConfigList.h"
#include "frame/engine/ParameterTable.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"
#include "profile/AppletProfile.h"

namespace {

using namespace qx;

// One expected row of a design path list. expectPaths compares these rows with the generated
// DesignPath rows one by one, so a table's row order counts as much as its text. There is no
// column for the key, because expectPaths demands a null key on every generated row.
struct PathRow {
  const char* path;
  // Camera index the path belongs to, 0 or 1, or -1 where the path serves no single camera. In the
  // tables below -1 stands on the queue status, the debounce prescaler and the input status, whose
  // paths carry no camera number.
  int port;
};

// One expected event: the public FG_ name and the design path that raises it. A row with both
// members null is the divider between two cameras' events; expectEvents treats it separately.
struct EventRow {
  // Null only in the divider row; expectEvents looks at this member to decide which comparison to
  // make.
  const char* name;
  const char* path;
};

// ---- two Base cameras, trigger in process 2, four outputs

const PathRow kDualCamera0[] = {
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select1_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select2_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select3_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select0_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select1_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select2_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select", 0},
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", 0},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", 0},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", 0},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", 0},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", 0},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", 0},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode", 0},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", 0},
};

// Camera 1 has 20 rows where camera 0 has 19. The additional one is Synchronize_SlaveMode_Select,
// placed between the last TriggerOutput row and TriggerMode_SelectExternal, so from there on each
// row sits one place later than its counterpart in kDualCamera0. A generator that only swapped the
// camera number would fail on the row count.
const PathRow kDualCamera1[] = {
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select0_Select_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select1_Select_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select2_Select_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select3_Select_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Select_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select1_Select_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select2_Select_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select3_Select_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select", 1},
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode", 1},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", 1},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", 1},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", 1},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", 1},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode", 1},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_EnableQueue_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Clear_Mode", 1},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearDownscale_Mode", 1},
};

// The order is part of the expectation. Most items list camera 0 and then camera 1 before the next
// item follows, but three groups finish one camera first: MaximumReached with QueueValue, Sequence
// Downscale with SelectedPulse, and QueueFullValue with QueueEnabled. The pulse form rows go by
// generator, then item, then camera. The list has 105 rows: 3 that serve no single camera and 51
// for each of the two cameras.
const PathRow kDualTriggerSystem[] = {
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", 0},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number", 1},
    {"Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status", -1},
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam0_Mode", 0},
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode", 1},
    {"Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", -1},
    {"Device1_Process2_Trigger_TriggerInput_InputStatus_Status", -1},
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Select_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert", 0},
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Polarity_Invert", 1},
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale", 0},
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_Downscale", 1},
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", 0},
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse", 1},
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_BypassSelect_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_BypassSelect_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode", 0},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SoftwareTrigger_Mode", 1},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", 0},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_QueueValue_Status", 0},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MaximumReached_Status", 1},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_QueueValue_Status", 1},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", 0},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status", 1},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode", 0},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode", 1},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status", 0},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPeriod_Status", 1},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMax_Status", 0},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status", 1},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMin_Status", 0},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMin_Status", 1},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", 0},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearMinMax_Value", 1},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale", 0},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", 0},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_Downscale", 1},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_SelectedPulse", 1},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number", 0},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueFullValue_Number", 1},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueEnabled_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OnLevel_Number", 0},
    {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OnLevel_Number", 1},
    {"Device1_Process2_Trigger_TriggerCam0_Hysteresis_OffLevel_Number", 0},
    {"Device1_Process2_Trigger_TriggerCam1_Hysteresis_OffLevel_Number", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Width_Width", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Width_Width", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", 1},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width", 0},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Width_Width", 1},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Polarity_Invert", 0},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select0_Polarity_Invert", 1},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select1_Polarity_Invert", 0},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select1_Polarity_Invert", 1},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select2_Polarity_Invert", 0},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select2_Polarity_Invert", 1},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select3_Polarity_Invert", 0},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select3_Polarity_Invert", 1},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select0_Polarity_Invert", 0},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Polarity_Invert", 1},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select1_Polarity_Invert", 0},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select1_Polarity_Invert", 1},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select2_Polarity_Invert", 0},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select2_Polarity_Invert", 1},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Polarity_Invert", 0},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select3_Polarity_Invert", 1},
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_Select_Select", 1},
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", 0},
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status", 1},
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode", 0},
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode", 1},
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", 0},
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode", 1},
    {"Device1_Process2_Trigger_TriggerCam0_OutputEvent_Select_Select", 0},
    {"Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select", 1},
};

// The overflow event comes from the camera's own process, here Process0, while the frame start and
// end events come from the trigger process, Process2. Both process numbers therefore have to be
// right for this short list to match.
const EventRow kDualFrame0[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},
};

// For camera 1 the number changes in the event names, in the Cam part of the paths and in the
// overflow's process, which becomes Process1. The trigger process stays 2, since both cameras
// share one trigger system.
const EventRow kDualFrame1[] = {
    {"FG_OVERFLOW_CAM1", "Device1_Process1_Overflow_Overflow"},
    {"FG_START_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameEnd"},
};

// Eight inputs with two edges each give 16 rows, rising before falling. A rising edge is PinN and
// a falling edge NotPinN. Neither names nor paths carry a camera number, which is why the complete
// dual list can repeat this same table in both cameras' parts.
const EventRow kDualInputs[] = {
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},
};

// The camera number is embedded in the middle of most of these names and paths, not appended, so a
// generator has to insert it in two places per row. The hysteresis pair goes by a different term
// in the event name: FILLLEVEL_THRESHOLD ON and OFF map to HysteresisOn and HysteresisOff.
const EventRow kDualMonitoring0[] = {
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},
};

// The same five events in the same order as for camera 0, with 1 in both the name and the path.
// The trigger process is again 2.
const EventRow kDualMonitoring1[] = {
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1Override"},
    {"FG_MISSING_CAM1_FRAME_RESPONSE", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1MissingFrame"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_ON", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOn"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOff"},
    {"FG_TRIGGER_OUTPUT_CAM1", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent"},
};

// ---- one camera, trigger in process 1, eight outputs (poplar)

const PathRow kSingleCamera0[] = {
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select1_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select2_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select3_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select0_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select1_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select2_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select4_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select5_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select7_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select", 0},
    {"Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", 0},
};

// The items come in the order of the dual list, with the camera 1 rows left out, Process1 instead
// of Process2, and polarity rows for outputs 4 to 7 directly after output 3. That makes 58 rows: 3
// without a camera, the 51 a camera has in the dual list, and 4 for the additional outputs.
const PathRow kSingleTriggerSystem[] = {
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", 0},
    {"Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status", -1},
    {"Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode", 0},
    {"Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period", -1},
    {"Device1_Process1_Trigger_TriggerInput_InputStatus_Status", -1},
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", 0},
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_BypassSelect_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Generators_QueueValue_Status", 0},
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", 0},
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode", 0},
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status", 0},
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMax_Status", 0},
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMin_Status", 0},
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_Downscale", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Hysteresis_OnLevel_Number", 0},
    {"Device1_Process1_Trigger_TriggerCam0_Hysteresis_OffLevel_Number", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", 0},
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width", 0},
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select1_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select2_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select3_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select0_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select1_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select2_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select3_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select4_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select5_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select7_Polarity_Invert", 0},
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select", 0},
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", 0},
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode", 0},
    {"Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", 0},
    {"Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select", 0},
};

// The complete event list of one camera in a single table: 3 frame rows, 16 input rows and 5
// monitoring rows, 24 in all. With one camera there is nothing to divide, so no null row appears.
// The overflow stays in Process0 and everything else comes from the trigger process 1.
const EventRow kSingleEvents[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},
};

// Compares a generated path list with a literal table, row by row and in order. N is deduced from
// the array, so a row added to a table raises the expected count without further changes. The
// function returns void because the ASSERT macros leave by a plain return; that return ends this
// helper only, and the calling test goes on with its next comparison.
template <size_t N>
void expectPaths(const std::vector<DesignPath>& generated, const PathRow (&expected)[N]) {
  // Has to stay ahead of the loop and be an ASSERT: the loop indexes generated up to N, and a
  // shorter list would be read past its end.
  ASSERT_EQ(generated.size(), N);
  for (size_t i = 0; i < N; ++i) {
    // Compares the characters. An EXPECT_EQ on two const char pointers would compare addresses,
    // which differ even where the texts agree.
    EXPECT_STREQ(generated[i].path, expected[i].path) << "row " << i;
    // The message gives the path instead of the row number, so a wrong port can be found in the
    // table by searching for its text.
    EXPECT_EQ(generated[i].port, expected[i].port) << expected[i].path;
    // Trigger paths are expected to carry no key at all, whichever table is being compared.
    EXPECT_EQ(generated[i].key, nullptr);
  }
}

// The counterpart of expectPaths for events. It takes a vector instead of an array because the
// complete dual list is put together from several tables with rows() and join().
void expectEvents(const std::vector<EventNameDef>& generated, const std::vector<EventRow>& expected) {
  // Equal lengths are the precondition of the loop below, which uses one index for both lists.
  ASSERT_EQ(generated.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // On a divider row both generated members must be null, and the message gives the row number
    // because there is no name to print. A generator that leaves the divider out already fails the
    // size check above; one that puts it in another place fails here or on the text comparison of
    // the row it displaced.
    if (expected[i].name == nullptr) {
      EXPECT_EQ(generated[i].fgName, nullptr) << "row " << i;
      EXPECT_EQ(generated[i].designName, nullptr) << "row " << i;
      continue;
    }
    // A null name where a real event is expected counts as a failure and not as a crash, since
    // EXPECT_STREQ accepts null pointers and treats null as different from any text.
    EXPECT_STREQ(generated[i].fgName, expected[i].name) << "row " << i;
    EXPECT_STREQ(generated[i].designName, expected[i].path) << "row " << i;
  }
}

// Turns a literal table into a vector so that it can be joined or handed to expectEvents. Only the
// pointers are copied; they refer to string literals, which live as long as the program, so the
// result may outlive the expression that made it.
template <size_t N>
std::vector<EventRow> rows(const EventRow (&part)[N]) {
  return std::vector<EventRow>(part, part + N);
}

// Concatenates the parts in the order given and keeps repeated rows, as the dual list needs the
// input events twice. The elements of an initializer_list are const, so the rows are copied out of
// the parts and not moved.
std::vector<EventRow> join(std::initializer_list<std::vector<EventRow>> parts) {
  std::vector<EventRow> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A profile of the layout's cameras and trigger system.
AppletProfile profileOf(const area::AreaLayout& layout) {
  // Starts from a default profile and sets just the five values a layout consists of; everything
  // else keeps its default. The tests use it to call the functions that take a profile with the
  // same numbers as the ones that take a layout, so both must give the same rows.
  AppletProfile p;
  p.cameraCount = layout.cameras;
  p.triggerProcess = layout.triggerProcess;
  p.triggerOutputs = layout.outputs;
  p.pulseFormGenerators = layout.pulseFormGenerators;
  p.cameraControlLines = layout.cameraControlLines;
  return p;
}

// Checks the per-camera lists and the shared trigger list in two ways, first from the layout
// itself and then from a profile that carries the same numbers. If only the second group fails,
// the rows are right and the step from profile to layout is where to look.
TEST(AreaLayout, DualTriggerPathsEqualTheWrittenTables) {
  expectPaths(area::triggerCameraDesignPaths(area::kDualAreaLayout, 0), kDualCamera0);
  // Camera 1 is more than a repeat of camera 0 with another number, because its table holds the
  // additional slave mode row; the generator has to make that row depend on the camera index.
  expectPaths(area::triggerCameraDesignPaths(area::kDualAreaLayout, 1), kDualCamera1);
  expectPaths(area::areaTriggerDesignPaths(area::kDualAreaLayout), kDualTriggerSystem);
  // the forms of a profile take its layout
  expectPaths(area::triggerCameraDesignPaths(profileOf(area::kDualAreaLayout), 1), kDualCamera1);
  // areaTriggerDesignPaths takes no camera index: its single list already covers both cameras,
  // with the port of each row telling them apart.
  expectPaths(area::areaTriggerDesignPaths(profileOf(area::kDualAreaLayout)), kDualTriggerSystem);
}

// The same generators with one camera, the trigger in process 1 and eight outputs. This shows that
// the process number, the number of TriggerOutput rows and the camera 1 rows all come from the
// layout and are not fixed in the generator.
TEST(AreaLayout, SingleTriggerPathsEqualPoplarsList) {
  expectPaths(area::triggerCameraDesignPaths(area::kSingleAreaLayout, 0), kSingleCamera0);
  expectPaths(area::areaTriggerDesignPaths(area::kSingleAreaLayout), kSingleTriggerSystem);
}

// Checks each block on its own before the joined list. When a block fails, its rows are wrong;
// when only the last comparison fails, the blocks are right and their order, the repeated inputs
// or the divider is wrong.
TEST(AreaLayout, DualEventsEqualTheWrittenTables) {
  const area::AreaLayout dual = area::kDualAreaLayout;
  expectEvents(area::frameEvents(dual, 0), rows(kDualFrame0));
  expectEvents(area::frameEvents(dual, 1), rows(kDualFrame1));
  // The input events belong to the trigger system and not to a camera, so this call has no camera
  // index, unlike its neighbours.
  expectEvents(area::triggerInputEvents(dual), rows(kDualInputs));
  expectEvents(area::triggerMonitoringEvents(dual, 0), rows(kDualMonitoring0));
  expectEvents(area::triggerMonitoringEvents(dual, 1), rows(kDualMonitoring1));
  // Each camera's part runs frame, inputs, monitoring, with one null row between the parts. That
  // gives 24 + 1 + 24 = 49 rows. The 16 input rows stand in both parts with identical names and
  // paths, so a lookup by name must expect to meet them twice.
  expectEvents(area::areaCameraEvents(dual),
               join({rows(kDualFrame0), rows(kDualInputs), rows(kDualMonitoring0), {{nullptr, nullptr}},
                     rows(kDualFrame1), rows(kDualInputs), rows(kDualMonitoring1)}));
}

// Only the joined list is checked here, since the blocks it is made of are tested one by one with
// the dual layout. For a single camera the result must have neither a divider nor a second copy of
// the inputs.
TEST(AreaLayout, SingleEventsEqualPoplarsList) {
  expectEvents(area::areaCameraEvents(area::kSingleAreaLayout), rows(kSingleEvents));
}

// Ties two lists together that are made by separate functions: the parameter rows of the outputs
// and the description rows that show them to a user. Both must have as many outputs as the layout
// says, in the same order.
TEST(AreaLayout, OutputRowsFollowTheOutputCount) {
  for (const area::AreaLayout& layout : {area::kDualAreaLayout, area::kSingleAreaLayout}) {
    const std::vector<ParameterDef> outputs = area::triggerOutputParameters(layout);
    // Stops the test before the loop if the count is off. The ids array below holds eight entries,
    // so a layout with more than eight outputs would need a longer array here.
    ASSERT_EQ(outputs.size(), static_cast<size_t>(layout.outputs));
    // The ids are not consecutive: outputs 0 to 3 have 300232 to 300235, and output 4 continues at
    // 300244. They are written out because adding the index to the first id would give 300236 for
    // output 4.
    const int ids[] = {300232, 300233, 300234, 300235, 300244, 300245, 300246, 300247};
    for (size_t i = 0; i < outputs.size(); ++i) {
      EXPECT_EQ(outputs[i].id, ids[i]);
      EXPECT_EQ(std::string(outputs[i].name), "FG_TRIGGEROUT_SELECT" + std::to_string(i));
      // Only asks that the row can be set at all. Which handler it is, and with which index, is
      // checked in FamilyRowsFollowTheLayoutsCounts.
      EXPECT_NE(outputs[i].set, nullptr);
    }
    std::vector<std::string> names;
    for (const DescriptionRow& row : area::areaTriggerDescription(profileOf(layout))) {
      // The null test has to come first, because constructing a std::string from a null pointer is
      // undefined and description rows may have no name. rfind with position 0 can match only at
      // the very start, so the condition means that the name begins with the prefix.
      if (row.name != nullptr && std::string(row.name).rfind("FG_TRIGGEROUT_SELECT", 0) == 0) {
        names.push_back(row.displayName);
      }
    }
    // Guards nothing in the loop below, which runs over names alone, but without it a description
    // with too few or no output rows would pass unnoticed.
    ASSERT_EQ(names.size(), outputs.size());
    // The numbers count from 0 without a gap, even where the ids jump between outputs 3 and 4.
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], "Output " + std::to_string(i));
  }
}

// The indexed families are one handler pair each; the layout decides how many
// rows they have, and every row is bound to its index (handlers and field).
TEST(AreaLayout, FamilyRowsFollowTheLayoutsCounts) {
  struct Case {
    area::AreaLayout layout;
    // Written out separately from the layout because the two can differ: in the last case the
    // layout asks for more than is expected back.
    size_t outputs, generators, lines;  // rows expected of each family
  };
  // In each layout the last three numbers are the outputs, the generators and the control lines.
  // The third case uses three different counts, 6, 2 and 3, so that a mix-up between families
  // shows; the fourth has no control lines, so that family must come back empty; the fifth asks
  // for 12, 9 and 7 and must get 8, 4 and 4.
  const Case cases[] = {
      {area::kDualAreaLayout, 4, 4, 4},
      {area::kSingleAreaLayout, 8, 4, 4},
      {{1, 1, 6, 2, 3}, 6, 2, 3},
      {{3, 2, 1, 1, 0}, 1, 1, 0},
      // more than the value blocks hold is cut to what they hold
      {{1, 1, 12, 9, 7}, 8, 4, 4},
  };
  for (const Case& c : cases) {
    // Labels a failure with the number of outputs asked for, so the last case reads 12 and not 8.
    // That number is different in all five cases and is enough to identify one.
    SCOPED_TRACE(std::to_string(c.layout.outputs) + " outputs");
    const std::vector<ParameterDef> outputs = area::triggerOutputParameters(c.layout);
    // The expected count is the one written in the case, not the one in the layout, so that the
    // limit of eight outputs is tested as well.
    ASSERT_EQ(c.outputs, outputs.size());
    for (size_t i = 0; i < outputs.size(); ++i) {
      const int n = static_cast<int>(i);
      // triggerOutSelectId takes the output number and has to account for the gap in the ids after
      // output 3.
      EXPECT_EQ(triggerOutSelectId(n), outputs[i].id);
      EXPECT_EQ("FG_TRIGGEROUT_SELECT" + std::to_string(i), outputs[i].name);
      // The expected setter is built from the common handler and this row's number. A row bound to
      // its neighbour's index would have the right id and name and still write the wrong output;
      // this comparison and the two after it catch that.
      EXPECT_TRUE(outputs[i].set == RowSetter(setTriggerOutSelect, n));
      EXPECT_TRUE(outputs[i].get == RowGetter(getTriggerOutSelect, n));
      EXPECT_EQ(n, outputs[i].field.index);
    }
    const std::vector<ParameterDef> pulses = area::pulseFormParameters(c.layout);
    // Every generator contributes four rows, so 2 generators give 8, and the layout that asks for
    // 9 is cut to 4 and gives 16.
    ASSERT_EQ(4 * c.generators, pulses.size());
    // The order of the four rows within a generator. The loop picks the suffix with i % 4, so the
    // order here must be the order in which the rows are generated.
    const char* const suffixes[] = {"_DOWNSCALE", "_DOWNSCALE_PHASE", "_DELAY", "_WIDTH"};
    for (size_t i = 0; i < pulses.size(); ++i) {
      // The rows are grouped by generator, so i / 4 is the generator and i % 4 the item. Row 6,
      // for example, is generator 1 and item 2: FG_TRIGGER_PULSEFORMGEN1_DELAY, with the first id
      // plus 6 and a Double value.
      const int g = static_cast<int>(i / 4);
      // Unlike the outputs, these ids run on without a gap through all generators, so the row
      // number can simply be added to the first one.
      EXPECT_EQ(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + static_cast<int>(i), pulses[i].id);
      EXPECT_EQ("FG_TRIGGER_PULSEFORMGEN" + std::to_string(g) + suffixes[i % 4], pulses[i].name);
      EXPECT_EQ(g, pulses[i].field.index);
      // Items 2 and 3, delay and width, hold doubles; items 0 and 1, downscale and phase, hold
      // 32-bit integers.
      EXPECT_EQ(i % 4 >= 2 ? ValueForm::Double : ValueForm::Int32, pulses[i].form);
    }
    const std::vector<ParameterDef> lines = area::cameraControlParameters(c.layout);
    // In the case without control lines this expects an empty vector, and the loop below then has
    // nothing to check.
    ASSERT_EQ(c.lines, lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      // The control line ids are consecutive from the first one, so no helper such as
      // triggerOutSelectId is needed.
      EXPECT_EQ(FG_TRIGGERCC_SELECT0 + static_cast<int>(i), lines[i].id);
      EXPECT_EQ("FG_TRIGGERCC_SELECT" + std::to_string(i), lines[i].name);
      EXPECT_TRUE(lines[i].set == RowSetter(setTriggerCcSelect, static_cast<int>(i)));
    }
    // The configuration keys of the trigger system follow the same rows.
    std::vector<std::string> keys;
    // Collects the keys of the whole trigger system, which may hold other keys before and after
    // the three families. The keys are copied into strings so that the comparison further down
    // goes by text.
    for (const ConfigKey& k : area::areaTriggerConfigKeys(profileOf(c.layout))) keys.push_back(k.key);
    std::vector<std::string> expected;
    // The configuration keeps the families in this order: pulse forms, then control lines, then
    // outputs. For the layout with 6 outputs, 2 generators and 3 lines that makes 8 + 3 + 6 = 17
    // keys in one unbroken run.
    for (const std::vector<ParameterDef>* block : {&pulses, &lines, &outputs})
      for (const ParameterDef& row : *block) expected.push_back(row.name);
    // Finds where the run begins. The conditional keeps expected[0] from being read when the
    // vector is empty, which would be undefined.
    const auto first = std::find(keys.begin(), keys.end(), expected.empty() ? "" : expected[0]);
    // With rows expected, the first of them must have been found. This has to stop the test, since
    // the steps below count from that position.
    ASSERT_EQ(expected.empty(), first == keys.end());
    // Makes sure that enough keys follow the starting point; otherwise first plus the expected
    // size would step past the end of keys.
    ASSERT_GE(static_cast<size_t>(keys.end() - first), expected.size());
    // Compares the run as a whole, so a key that is absent, out of order or pushed in between two
    // families fails. What stands before the run or after it is not looked at.
    EXPECT_EQ(expected, std::vector<std::string>(first, first + static_cast<long>(expected.size())));
  }
}

// A row's index reaches only the elements its array has.
TEST(AreaLayout, FamilyFieldIndexStaysInItsArray) {
  int32_t values[3] = {1, 2, 3};
  // Index 2 is the last valid one for three elements.
  EXPECT_EQ(3, fieldElement(values, 2));
  // The first index past the end. The bound comes from the array passed in, and the refusal is a
  // thrown int, so code that calls fieldElement needs a handler for that type and not for
  // std::exception.
  EXPECT_THROW(fieldElement(values, 3), int);
  // A negative index must be refused as well; checking only the upper bound with signed numbers
  // would let it through.
  EXPECT_THROW(fieldElement(values, -1), int);
}

// Checks those answers that depend on the number of cameras, and one that must not, with the same
// texts for both layouts. Any difference between the two rounds therefore comes from the profile.
TEST(AreaLayout, InfoAnswersTakeTheCameraCount) {
  // The texts are short fillers that just have to be present for the call; the checks below read
  // only the numeric results.
  const area::AreaInfoTexts texts{"d", "c", "p", "n", "v", "b", "id", "", 0, 2628, 1};
  for (const area::AreaLayout& layout : {area::kDualAreaLayout, area::kSingleAreaLayout}) {
    for (const InfoAnswer& a : area::areaInfoAnswers(profileOf(layout), texts)) {
      // These four queries must answer the layout's camera count, whatever the texts contain.
      // Answers to other queries are passed over, so the list may grow without changing this test.
      if (a.query == 1792 || a.query == 1872 || a.query == 1888 || a.query == 4608) {
        EXPECT_EQ(a.result, layout.cameras) << a.query;
      }
      // Stays 1 for the two-camera layout too, so this answer must not be tied to the camera
      // count.
      if (a.query == 3328) {
        EXPECT_EQ(a.result, 1);
      }
    }
  }
}

// Covers the step the other tests rely on when they go through profileOf: reading a layout back
// out of a profile, first with some fields left alone and then with all of them set.
TEST(AreaLayout, ProfileGivesTheLayout) {
  AppletProfile p;
  p.cameraCount = 1;
  p.triggerProcess = 1;
  p.triggerOutputs = 8;
  // Takes the layout by value at this point. The changes made to the profile further down do not
  // reach it.
  const area::AreaLayout layout = area::areaLayoutOf(p);
  EXPECT_EQ(layout.cameras, 1);
  EXPECT_EQ(layout.triggerProcess, 1);
  EXPECT_EQ(layout.outputs, 8);
  // Neither this count nor the control lines were set above, so a profile that says nothing about
  // them gets four of each. Changing that default would alter the rows of every profile that
  // relies on it.
  EXPECT_EQ(layout.pulseFormGenerators, 4);
  EXPECT_EQ(layout.cameraControlLines, 4);
  // Two different numbers, neither of them the default, so that a swap of the two fields or a
  // fixed four would be noticed.
  p.pulseFormGenerators = 2;
  p.cameraControlLines = 3;
  // Calls areaLayoutOf again because the layout has to be taken anew after the profile changes.
  EXPECT_EQ(area::areaLayoutOf(p).pulseFormGenerators, 2);
  EXPECT_EQ(area::areaLayoutOf(p).cameraControlLines, 3);
}

}  // namespace
