// The design events sequoia reports under standard event names: per camera
// port its buffer overflow, and the eight trigger inputs of the trigger
// process both ports share (named in both groups, with the same masks).
#include <string>
#include <vector>

#include "SequoiaTables.h"
#include "frame/engine/TableParts.h"

namespace qx {
namespace sequoia {

namespace {

std::vector<EventNameDef> portGroup(const char* overflowName, const char* overflowPath) {
  // The texts live as long as the process: the table is built once.
  static std::vector<std::string> texts;
  texts.reserve(64);
  std::vector<EventNameDef> rows = {{overflowName, overflowPath}};
  for (int pin = 0; pin < 8; ++pin) {
    const std::string p = std::to_string(pin);
    for (bool rising : {true, false}) {
      texts.push_back("FG_TRIGGER_INPUT" + p + (rising ? "_RISING" : "_FALLING"));
      const char* fgName = texts.back().c_str();
      texts.push_back(std::string("Device1_Process2_Trigger_InputEvents_InputEvents_") +
                      (rising ? "Pin" : "NotPin") + p);
      rows.push_back({fgName, texts.back().c_str()});
    }
  }
  return rows;
}

}  // namespace

std::vector<EventNameDef> events(const AppletProfile&) {
  return joinRows<EventNameDef>({
      portGroup("FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"),
      // the design names once more before the second group
      {EventNameDef{nullptr, nullptr}},
      portGroup("FG_OVERFLOW_CAM1", "Device1_Process1_Overflow_Overflow"),
  });
}

}  // namespace sequoia
}  // namespace qx
