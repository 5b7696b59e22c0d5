// The standard event names of the area applets, generated for a layout: the
// design events of a camera's frames, overflow and trigger monitoring, and
// the sixteen events of the shared trigger inputs.
#include "frame/engine/area/AreaTables.h"

#include <string>
#include <vector>

#include "frame/engine/NamePool.h"
#include "frame/engine/ParameterTable.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

namespace area {

namespace {

EventNameDef event(const std::string& name, const std::string& path) {
  return EventNameDef{internName(name), internName(path)};
}

// Event name and design path templates ("{c}" the camera, "{p}" the trigger
// process, "{n}" an input line).
struct EventTemplate {
  const char* name;
  const char* path;
};

#define QX_MONITORING "Device1_Process{p}_Trigger_Monitoring_"

const EventTemplate kFrameEvents[] = {
    {"FG_START_OF_FRAME_CAM_PORT_{c}", QX_MONITORING "FVALEvents_Cam{c}_FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_{c}", QX_MONITORING "FVALEvents_Cam{c}_FrameEnd"},
};

const EventTemplate kMonitoringEvents[] = {
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM{c}", QX_MONITORING "MonitoringEvents_Cam{c}Override"},
    {"FG_MISSING_CAM{c}_FRAME_RESPONSE", QX_MONITORING "MonitoringEvents_Cam{c}MissingFrame"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM{c}_ON", QX_MONITORING "MonitoringEvents_Cam{c}HysteresisOn"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM{c}_OFF", QX_MONITORING "MonitoringEvents_Cam{c}HysteresisOff"},
    {"FG_TRIGGER_OUTPUT_CAM{c}", QX_MONITORING "MonitoringEvents_Cam{c}OutputEvent"},
};

#undef QX_MONITORING

constexpr int kTriggerInputs = 8;

}  // namespace

std::vector<EventNameDef> frameEvents(const AreaLayout& layout, int camera) {
  // The overflow lives in the camera's own process.
  std::vector<EventNameDef> rows = {
      event("FG_OVERFLOW_CAM" + std::to_string(camera),
            "Device1_Process" + std::to_string(camera) + "_Overflow_Overflow")};
  for (const EventTemplate& t : kFrameEvents) {
    rows.push_back(event(expandName(t.name, layout, camera, -1), expandName(t.path, layout, camera, -1)));
  }
  return rows;
}

std::vector<EventNameDef> triggerInputEvents(const AreaLayout& layout) {
  std::vector<EventNameDef> rows;
  const char* const kInputs = "Device1_Process{p}_Trigger_TriggerInput_InputEvents_InputEvents_";
  for (int n = 0; n < kTriggerInputs; ++n) {
    const std::string line = std::to_string(n);
    rows.push_back(event("FG_TRIGGER_INPUT" + line + "_RISING",
                         expandName(kInputs, layout, -1, -1) + "Pin" + line));
    rows.push_back(event("FG_TRIGGER_INPUT" + line + "_FALLING",
                         expandName(kInputs, layout, -1, -1) + "NotPin" + line));
  }
  return rows;
}

std::vector<EventNameDef> triggerMonitoringEvents(const AreaLayout& layout, int camera) {
  std::vector<EventNameDef> rows;
  for (const EventTemplate& t : kMonitoringEvents) {
    rows.push_back(event(expandName(t.name, layout, camera, -1), expandName(t.path, layout, camera, -1)));
  }
  return rows;
}


std::vector<EventNameDef> areaCameraEvents(const AreaLayout& layout) {
  std::vector<EventNameDef> rows;
  for (int c = 0; c < layout.cameras; ++c) {
    // The design names once more after the first camera's list, so that they
    // win for the masks only that list names.
    if (c == 1) rows.push_back(EventNameDef{nullptr, nullptr});
    const std::vector<EventNameDef> parts[] = {frameEvents(layout, c), triggerInputEvents(layout),
                                              triggerMonitoringEvents(layout, c)};
    for (const std::vector<EventNameDef>& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  }
  return rows;
}

std::vector<EventNameDef> areaCameraEvents(const AppletProfile& profile) {
  return areaCameraEvents(areaLayoutOf(profile));
}

}  // namespace area

}  // namespace qx
