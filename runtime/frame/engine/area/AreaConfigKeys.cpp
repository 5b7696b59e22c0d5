// The configuration keys the area applets share, in file order.
#include "frame/engine/area/AreaTables.h"
#include "frame/engine/TableParts.h"
#include "params/AppletProfile.h"
#include "params/ParameterIds.h"

namespace qx {
namespace area {

namespace {

constexpr ConfigFormat kInt = ConfigFormat::Integer;
constexpr ConfigFormat kDouble = ConfigFormat::Double;
constexpr ConfigFormat kText = ConfigFormat::Text;

}  // namespace

std::vector<ConfigKey> cameraPortConfigKeys() {
  return {
      configKey("FG_TIMEOUT", FG_TIMEOUT, kInt),
      configKey("FG_TURBO_DMA_MODE", FG_TURBO_DMA_MODE, kInt),
      configKey("FG_CAMERA_LINK_CAMTYPE", FG_CAMERA_LINK_CAMTYPE, kInt),
      configKey("FG_USEDVAL", FG_USEDVAL, kInt),
      takenWith(configKey("FG_WIDTH", FG_WIDTH, kInt), kRegionGroup),
      takenWith(configKey("FG_HEIGHT", FG_HEIGHT, kInt), kRegionGroup),
      takenWith(configKey("FG_XOFFSET", FG_XOFFSET, kInt), kRegionGroup),
      takenWith(configKey("FG_YOFFSET", FG_YOFFSET, kInt), kRegionGroup),
      configKey("FG_FORMAT", FG_FORMAT, kInt),
      configKey("FG_BITALIGNMENT", FG_BITALIGNMENT, kInt),
  };
}

std::vector<ConfigKey> withTripleTapGroup(std::vector<ConfigKey> rows, const AppletProfile& profile,
                                          bool regionOperator) {
  if (profile.camTypes.tripleTapType == 0) return rows;
  return takenTogether(std::move(rows), regionOperator ? kRegionGroup : FG_CAMERA_LINK_CAMTYPE,
                       {FG_CAMERA_LINK_CAMTYPE, FG_GEN_ENABLE});
}

std::vector<ConfigKey> generatorConfigKeys() {
  return {
      port0Only(configKey("FG_GEN_ENABLE", FG_GEN_ENABLE, kInt)),
      port0Only(configKey("FG_GEN_START", FG_GEN_START, kInt)),
      port0Only(takenWith(configKey("FG_GEN_WIDTH", FG_GEN_WIDTH, kInt), FG_GEN_WIDTH)),
      port0Only(configKey("FG_GEN_HEIGHT", FG_GEN_HEIGHT, kInt)),
      port0Only(takenWith(configKey("FG_GEN_LINE_GAP", FG_GEN_LINE_GAP, kInt), FG_GEN_WIDTH)),
      port0Only(takenWith(configKey("FG_GEN_FREQ", FG_GEN_FREQ, kDouble), FG_GEN_FREQ)),
      port0Only(takenWith(configKey("FG_GEN_ACCURACY", FG_GEN_ACCURACY, kInt), FG_GEN_FREQ)),
      port0Only(configKey("FG_GEN_TAP1", FG_GEN_TAP1, kInt)),
      port0Only(configKey("FG_GEN_TAP2", FG_GEN_TAP2, kInt)),
      port0Only(configKey("FG_GEN_TAP3", FG_GEN_TAP3, kInt)),
      port0Only(configKey("FG_GEN_TAP4", FG_GEN_TAP4, kInt)),
      port0Only(configKey("FG_GEN_ROLL", FG_GEN_ROLL, kInt)),
  };
}

std::vector<ConfigKey> imageSelectorConfigKeys() {
  return {
      takenWith(configKey("FG_IMG_SELECT_PERIOD", FG_IMG_SELECT_PERIOD, kInt), FG_IMG_SELECT_PERIOD),
      takenWith(configKey("FG_IMG_SELECT", FG_IMG_SELECT, kInt), FG_IMG_SELECT_PERIOD),
  };
}

// The LUT processing values and the custom LUT file take effect through the
// FG_LUT_TYPE setter.
std::vector<ConfigKey> lutConfigKeys() {
  return {
      configKey("FG_LUT_TYPE", FG_LUT_TYPE, kInt),
      readFor(configKey("FG_LUT_CUSTOM_FILE", FG_LUT_CUSTOM_FILE, kText), FG_LUT_TYPE),
      readFor(configKey("FG_PROCESSING_OFFSET", FG_PROCESSING_OFFSET, kDouble), FG_LUT_TYPE),
      readFor(configKey("FG_PROCESSING_GAIN", FG_PROCESSING_GAIN, kDouble), FG_LUT_TYPE),
      readFor(configKey("FG_PROCESSING_GAMMA", FG_PROCESSING_GAMMA, kDouble), FG_LUT_TYPE),
      readFor(configKey("FG_PROCESSING_INVERT", FG_PROCESSING_INVERT, kInt), FG_LUT_TYPE),
  };
}

// The files, gain correction mode, normalisation value and dead-pixel
// threshold take effect through the shading apply step at the end.  The
// normalisation value is writable while the loaded mode is the custom value
// (3), as a set of the mode leaves it.
std::vector<ConfigKey> shadingConfigKeys(const AppletProfile& profile) {
  const bool dead = profile.shadingDeadPixels;
  std::vector<ConfigKey> rows = {
      configKey("FG_SHADING_OFFSET_ENABLE", FG_SHADING_OFFSET_ENABLE, kInt),
      configKey("FG_SHADING_GAIN_ENABLE", FG_SHADING_GAIN_ENABLE, kInt),
  };
  if (dead) {
    // Applied like the other switches, so the design's replacement stage always
    // follows the stored value the shading apply marks dead pixels by.
    rows.push_back(configKey("FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, kInt));
  }
  rows.insert(rows.end(), {
      readFor(configKey("FG_SHADING_BLACK_FILENAME", FG_SHADING_BLACK_FILENAME, kText), FG_SHADING_APPLY_SETTINGS),
      readFor(configKey("FG_SHADING_GRAY_FILENAME", FG_SHADING_GRAY_FILENAME, kText), FG_SHADING_APPLY_SETTINGS),
      unlocking(readFor(configKey("FG_SHADING_GAIN_CORRECTION_MODE", FG_SHADING_GAIN_CORRECTION_MODE, kInt), FG_SHADING_APPLY_SETTINGS), FG_SHADING_GAIN_NORMALIZATION_VALUE, 3),
      readFor(configKey("FG_SHADING_GAIN_NORMALIZATION_VALUE", FG_SHADING_GAIN_NORMALIZATION_VALUE, kDouble), FG_SHADING_APPLY_SETTINGS),
  });
  if (dead) rows.push_back(readFor(configKey("FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, kInt), FG_SHADING_APPLY_SETTINGS));
  return rows;
}

// The area trigger mode and state are not stored by the read pass: their
// setters run the transition from the value stored before.
std::vector<ConfigKey> areaTriggerConfigKeys(const AppletProfile& profile) {
  const AreaLayout layout = areaLayoutOf(profile);
  std::vector<ConfigKey> rows = {
      configKey("FG_AREATRIGGERMODE", FG_AREATRIGGERMODE, kInt, ConfigLoad::ApplyOnly),
      configKey("FG_TRIGGERSTATE", FG_TRIGGERSTATE, kInt, ConfigLoad::ApplyOnly),
      savedFromGetter(configKey("FG_TRIGGER_FRAMESPERSECOND", FG_TRIGGER_FRAMESPERSECOND, kDouble)),
      savedFromGetter(configKey("FG_TRIGGERIN_DEBOUNCE", FG_TRIGGERIN_DEBOUNCE, kDouble)),
      configKey("FG_TRIGGERIN_SRC", FG_TRIGGERIN_SRC, kInt),
      configKey("FG_TRIGGERIN_POLARITY", FG_TRIGGERIN_POLARITY, kInt),
      configKey("FG_TRIGGERIN_DOWNSCALE", FG_TRIGGERIN_DOWNSCALE, kInt),
      configKey("FG_TRIGGERIN_DOWNSCALE_PHASE", FG_TRIGGERIN_DOWNSCALE_PHASE, kInt),
      configKey("FG_TRIGGERIN_BYPASS_SRC", FG_TRIGGERIN_BYPASS_SRC, kInt),
      configKey("FG_TRIGGER_MULTIPLY_PULSES", FG_TRIGGER_MULTIPLY_PULSES, kInt),
      configKey("FG_TRIGGERQUEUE_MODE", FG_TRIGGERQUEUE_MODE, kInt),
      configKey("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, kInt),
      configKey("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, kInt),
  };
  // The indexed families, as the parameter table has their rows: the pulse
  // delays and widths are saved as their getters answer them (the times the
  // hardware runs).
  for (const std::vector<ParameterDef>& block :
       {pulseFormParameters(layout), cameraControlParameters(layout),
        triggerOutputParameters(layout)}) {
    for (const ParameterDef& row : block) {
      rows.push_back(row.form == ValueForm::Double
                         ? savedFromGetter(configKey(row.name, row.id, kDouble))
                         : configKey(row.name, row.id, kInt));
    }
  }
  rows.insert(rows.end(), {
      configKey("FG_TRIGGEROUT_STATS_SOURCE", FG_TRIGGEROUT_STATS_SOURCE, kInt),
      configKey("FG_TRIGGER_OUTPUT_EVENT_SELECT", FG_TRIGGER_OUTPUT_EVENT_SELECT, kInt),
  });
  // The mode and state changes switch the outputs on with the stored
  // selects and start the generator with the stored rate, whose check reads
  // the pulse-form generators' dividers; each divider is checked with its
  // phase.  The input's divider and phase are checked with each other.
  std::vector<int> group = {FG_AREATRIGGERMODE, FG_TRIGGERSTATE, FG_TRIGGER_FRAMESPERSECOND,
                            FG_TRIGGERQUEUE_MODE};
  for (const ParameterDef& row : pulseFormParameters(layout))
    if (row.form != ValueForm::Double) group.push_back(row.id);  // divider and phase
  for (const ParameterDef& row : cameraControlParameters(layout)) group.push_back(row.id);
  rows = takenTogether(std::move(rows), FG_AREATRIGGERMODE, group);
  for (ConfigKey& row : rows)
    for (const ParameterDef& output : triggerOutputParameters(layout))
      if (row.id == output.id) row.takenWith = FG_AREATRIGGERMODE;
  rows = takenTogether(std::move(rows), FG_TRIGGERIN_DOWNSCALE,
                       {FG_TRIGGERIN_DOWNSCALE, FG_TRIGGERIN_DOWNSCALE_PHASE});
  return rows;
}

// The trigger mode maps exsync and flash onto the outputs and the camera
// control lines with the stored switches, polarities and line choices.
std::vector<ConfigKey> legacyTriggerConfigKeys() {
  return takenTogether(
      std::vector<ConfigKey>{
          configKey("FG_TRIGGER_LEGACY_MODE", FG_TRIGGER_LEGACY_MODE, kInt, ConfigLoad::ApplyFirst),
          configKey("FG_TRIGGERMODE", FG_TRIGGERMODE, kInt),
          configKey("FG_EXSYNCON", FG_EXSYNCON, kInt),
          configKey("FG_FLASHON", FG_FLASHON, kInt),
          configKey("FG_EXPOSURE", FG_EXPOSURE, kInt),
          configKey("FG_EXSYNCDELAY", FG_EXSYNCDELAY, kDouble),
          configKey("FG_EXSYNCPOLARITY", FG_EXSYNCPOLARITY, kInt),
          configKey("FG_STROBEPULSEDELAY", FG_STROBEPULSEDELAY, kDouble),
          configKey("FG_FLASH_POLARITY", FG_FLASH_POLARITY, kInt),
          configKey("FG_PRESCALER", FG_PRESCALER, kDouble),
          configKey("FG_CCSEL0", FG_CCSEL0, kInt),
          configKey("FG_CCSEL1", FG_CCSEL1, kInt),
          configKey("FG_CCSEL2", FG_CCSEL2, kInt),
          configKey("FG_CCSEL3", FG_CCSEL3, kInt),
          configKey("FG_DIGIO_OUTPUT", FG_DIGIO_OUTPUT, kInt),
      },
      FG_TRIGGERMODE,
      {FG_TRIGGERMODE, FG_EXSYNCON, FG_FLASHON, FG_EXSYNCPOLARITY, FG_FLASH_POLARITY, FG_CCSEL0,
       FG_CCSEL1, FG_CCSEL2, FG_CCSEL3});
}

std::vector<ConfigKey> shadingApplyStep() {
  return {finishStep(FG_SHADING_APPLY_SETTINGS, 1)};  // FG_APPLY
}

}  // namespace area
}  // namespace qx
