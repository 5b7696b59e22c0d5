/*
 * Builds the rows that pair FG event names with the event names of a design, for two camera ports.
 * The functions in the area namespace each return a fresh vector with one group of rows, and two
 * of them choose the rows by port. dualAreaCameraEvents joins the groups, port 0 first, then a row
 * of nulls, then port 1, and keeps the result until the program ends. Callers get a view of that
 * one table, so they share its rows.
 */
#include "frame/engine/AreaEvents.h"

#include <vector>

#include "frame/engine/ParameterTable.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

namespace area {

// Port 0 gets the CAM0 names; any other value, not just 1, gets the CAM1 names, as there is no
// range check. The overflow event sits under Process0 for port 0 and Process1 for port 1, while
// the frame start and end events of both ports are under Process2 and differ in Cam0 or Cam1.
std::vector<EventNameDef> frameEvents(int port) {
  if (port == 0) {
    return {
        {"FG_OVERFLOW_CAM0",
         "Device1_Process0_Overflow_Overflow"},
        {"FG_START_OF_FRAME_CAM_PORT_0",
         "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
        {"FG_END_OF_FRAME_CAM_PORT_0",
         "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},
    };
  }
  return {
      {"FG_OVERFLOW_CAM1",
       "Device1_Process1_Overflow_Overflow"},
      {"FG_START_OF_FRAME_CAM_PORT_1",
       "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameStart"},
      {"FG_END_OF_FRAME_CAM_PORT_1",
       "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameEnd"},
  };
}

// Takes no port because these names carry none: both halves of the joined table get the same 16
// rows. A rising edge goes with PinN and a falling one with NotPinN, so FG_TRIGGER_INPUT3_FALLING
// is paired with the name that ends in NotPin3.
std::vector<EventNameDef> triggerInputEvents() {
  return {
      {"FG_TRIGGER_INPUT0_RISING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},
      {"FG_TRIGGER_INPUT0_FALLING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},
      {"FG_TRIGGER_INPUT1_RISING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},
      {"FG_TRIGGER_INPUT1_FALLING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},
      {"FG_TRIGGER_INPUT2_RISING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},
      {"FG_TRIGGER_INPUT2_FALLING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},
      {"FG_TRIGGER_INPUT3_RISING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},
      {"FG_TRIGGER_INPUT3_FALLING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},
      {"FG_TRIGGER_INPUT4_RISING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},
      {"FG_TRIGGER_INPUT4_FALLING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},
      {"FG_TRIGGER_INPUT5_RISING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},
      {"FG_TRIGGER_INPUT5_FALLING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},
      {"FG_TRIGGER_INPUT6_RISING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},
      {"FG_TRIGGER_INPUT6_FALLING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},
      {"FG_TRIGGER_INPUT7_RISING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},
      {"FG_TRIGGER_INPUT7_FALLING",
       "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},
  };
}

// Chooses by port as frameEvents does, so one half of the joined table must pass the same number
// to both. The design names of both ports are under Process2, and only Cam0 or Cam1 tells them
// apart.
std::vector<EventNameDef> triggerMonitoringEvents(int port) {
  if (port == 0) {
    return {
        {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0",
         "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
        {"FG_MISSING_CAM0_FRAME_RESPONSE",
         "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON",
         "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF",
         "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},
        {"FG_TRIGGER_OUTPUT_CAM0",
         "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},
    };
  }
  return {
      {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1",
       "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1Override"},
      {"FG_MISSING_CAM1_FRAME_RESPONSE",
       "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1MissingFrame"},
      {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_ON",
       "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOn"},
      {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF",
       "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOff"},
      {"FG_TRIGGER_OUTPUT_CAM1",
       "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent"},
  };
}

}  // namespace area

TableRef<EventNameDef> dualAreaCameraEvents() {
  // Static because the returned view holds just a pointer and a count, which would dangle if the
  // vector died with the call. The rows are built on the first call; each port contributes 3 + 16
  // + 5 = 24.
  static const std::vector<EventNameDef> rows = joinRows<EventNameDef>({
      // camera port 0
      area::frameEvents(0),
      area::triggerInputEvents(),
      area::triggerMonitoringEvents(0),
      // the design names once more, so that they win for the masks only port 0 names
      {EventNameDef{nullptr, nullptr}},
      // camera port 1
      area::frameEvents(1),
      area::triggerInputEvents(),
      area::triggerMonitoringEvents(1),
  });
  return tableOf(rows);
}

}  // namespace qx
