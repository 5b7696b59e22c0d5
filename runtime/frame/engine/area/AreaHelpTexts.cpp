// The help texts every area applet gives alike.
#include <initializer_list>

#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace area {

namespace {

std::vector<HelpTextDef> emptyTexts(std::initializer_list<const char*> names) {
  std::vector<HelpTextDef> rows;
  for (const char* name : names) rows.push_back({name, ""});
  return rows;
}

}  // namespace

std::vector<HelpTextDef> hostParameterHelpTexts() {
  return emptyTexts({"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS",
                     "FG_DMA_PORT", "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT"});
}

std::vector<HelpTextDef> generatorHelpTexts() {
  return emptyTexts({"FG_GEN_START", "FG_GEN_WIDTH", "FG_GEN_HEIGHT", "FG_GEN_LINE_GAP",
                     "FG_GEN_FREQ", "FG_GEN_ACCURACY", "FG_GEN_TAP1", "FG_GEN_TAP2", "FG_GEN_TAP3",
                     "FG_GEN_TAP4", "FG_GEN_ROLL", "FG_GEN_ACTIVE", "FG_GEN_PASSIVE",
                     "FG_GEN_LINE_WIDTH"});
}

std::vector<HelpTextDef> legacyTriggerHelpTexts() {
  std::vector<HelpTextDef> rows;
  for (const char* name :
       {"FG_TRIGGERMODE", "FG_EXSYNCON", "FG_FLASHON", "FG_EXPOSURE", "FG_EXSYNCDELAY",
        "FG_EXSYNCPOLARITY", "FG_STROBEPULSEDELAY", "FG_FLASH_POLARITY", "FG_PRESCALER",
        "FG_CCSEL0", "FG_CCSEL1", "FG_CCSEL2", "FG_CCSEL3", "FG_DIGIO_OUTPUT"}) {
    rows.push_back({name, name});
  }
  return rows;
}

std::vector<HelpTextDef> pulseFormGeneratorHelpTexts() {
  return {
      {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE",
       "Number of input pulses of which pulse form generator 0 passes one on."},
      {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE",
       "Index of the pulse that pulse form generator 0 passes on in each downscale series."},
      {"FG_TRIGGER_PULSEFORMGEN0_DELAY",
       "Delay of the output pulse of pulse form generator 0 in microseconds."},
      {"FG_TRIGGER_PULSEFORMGEN0_WIDTH",
       "Width of the output pulse of pulse form generator 0 in microseconds."},
      {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE",
       "Number of input pulses of which pulse form generator 1 passes one on."},
      {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE",
       "Index of the pulse that pulse form generator 1 passes on in each downscale series."},
      {"FG_TRIGGER_PULSEFORMGEN1_DELAY",
       "Delay of the output pulse of pulse form generator 1 in microseconds."},
      {"FG_TRIGGER_PULSEFORMGEN1_WIDTH",
       "Width of the output pulse of pulse form generator 1 in microseconds."},
      {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE",
       "Number of input pulses of which pulse form generator 2 passes one on."},
      {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE",
       "Index of the pulse that pulse form generator 2 passes on in each downscale series."},
      {"FG_TRIGGER_PULSEFORMGEN2_DELAY",
       "Delay of the output pulse of pulse form generator 2 in microseconds."},
      {"FG_TRIGGER_PULSEFORMGEN2_WIDTH",
       "Width of the output pulse of pulse form generator 2 in microseconds."},
      {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE",
       "Number of input pulses of which pulse form generator 3 passes one on."},
      {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE",
       "Index of the pulse that pulse form generator 3 passes on in each downscale series."},
      {"FG_TRIGGER_PULSEFORMGEN3_DELAY",
       "Delay of the output pulse of pulse form generator 3 in microseconds."},
      {"FG_TRIGGER_PULSEFORMGEN3_WIDTH",
       "Width of the output pulse of pulse form generator 3 in microseconds."},
  };
}

}  // namespace area
}  // namespace qx
