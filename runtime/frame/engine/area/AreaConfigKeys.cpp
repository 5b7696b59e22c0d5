// The configuration keys the area applets share, in file order.
#include "frame/engine/area/AreaTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/WhiteBalanceOrder.h"
#include "profile/AppletProfile.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace qx {
namespace area {

namespace {

constexpr ConfigFormat kInt = ConfigFormat::Integer;
constexpr ConfigFormat kDouble = ConfigFormat::Double;
constexpr ConfigFormat kText = ConfigFormat::Text;

}  // namespace

std::vector<ConfigKey> cameraPortConfigKeys() {
  return {
      QX_CONFIG_KEY(FG_TIMEOUT, kInt),
      QX_CONFIG_KEY(FG_TURBO_DMA_MODE, kInt),
      QX_CONFIG_KEY(FG_CAMERA_LINK_CAMTYPE, kInt),
      QX_CONFIG_KEY(FG_USEDVAL, kInt),
      takenWith(QX_CONFIG_KEY(FG_WIDTH, kInt), kRegionGroup),
      takenWith(QX_CONFIG_KEY(FG_HEIGHT, kInt), kRegionGroup),
      takenWith(QX_CONFIG_KEY(FG_XOFFSET, kInt), kRegionGroup),
      takenWith(QX_CONFIG_KEY(FG_YOFFSET, kInt), kRegionGroup),
      QX_CONFIG_KEY(FG_FORMAT, kInt),
      QX_CONFIG_KEY(FG_BITALIGNMENT, kInt),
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
      port0Only(QX_CONFIG_KEY(FG_GEN_ENABLE, kInt)),
      port0Only(QX_CONFIG_KEY(FG_GEN_START, kInt)),
      port0Only(takenWith(QX_CONFIG_KEY(FG_GEN_WIDTH, kInt), FG_GEN_WIDTH)),
      port0Only(QX_CONFIG_KEY(FG_GEN_HEIGHT, kInt)),
      port0Only(takenWith(QX_CONFIG_KEY(FG_GEN_LINE_GAP, kInt), FG_GEN_WIDTH)),
      port0Only(takenWith(QX_CONFIG_KEY(FG_GEN_FREQ, kDouble), FG_GEN_FREQ)),
      port0Only(takenWith(QX_CONFIG_KEY(FG_GEN_ACCURACY, kInt), FG_GEN_FREQ)),
      port0Only(QX_CONFIG_KEY(FG_GEN_TAP1, kInt)),
      port0Only(QX_CONFIG_KEY(FG_GEN_TAP2, kInt)),
      port0Only(QX_CONFIG_KEY(FG_GEN_TAP3, kInt)),
      port0Only(QX_CONFIG_KEY(FG_GEN_TAP4, kInt)),
      port0Only(QX_CONFIG_KEY(FG_GEN_ROLL, kInt)),
  };
}

std::vector<ConfigKey> imageSelectorConfigKeys() {
  return {
      takenWith(QX_CONFIG_KEY(FG_IMG_SELECT_PERIOD, kInt), FG_IMG_SELECT_PERIOD),
      takenWith(QX_CONFIG_KEY(FG_IMG_SELECT, kInt), FG_IMG_SELECT_PERIOD),
  };
}

std::vector<ConfigKey> noiseFilterConfigKeys(const AppletProfile& profile) {
  if (!profile.hasNoiseFilter) return {};
  return {QX_CONFIG_KEY(FG_NOISEFILTER, kInt)};
}

// The LUT processing values and the custom LUT file take effect through the
// FG_LUT_TYPE setter.
std::vector<ConfigKey> lutConfigKeys() {
  return {
      QX_CONFIG_KEY(FG_LUT_TYPE, kInt),
      readFor(QX_CONFIG_KEY(FG_LUT_CUSTOM_FILE, kText), FG_LUT_TYPE),
      readFor(QX_CONFIG_KEY(FG_PROCESSING_OFFSET, kDouble), FG_LUT_TYPE),
      readFor(QX_CONFIG_KEY(FG_PROCESSING_GAIN, kDouble), FG_LUT_TYPE),
      readFor(QX_CONFIG_KEY(FG_PROCESSING_GAMMA, kDouble), FG_LUT_TYPE),
      readFor(QX_CONFIG_KEY(FG_PROCESSING_INVERT, kInt), FG_LUT_TYPE),
  };
}

std::vector<ConfigKey> whiteBalanceConfigKeys(const AppletProfile& profile) {
  std::vector<ConfigKey> rows;
  if (profile.hasBayer) rows.push_back(QX_CONFIG_KEY(FG_BAYERINIT, kInt));
  if (!profile.hasWhiteBalance) return rows;
  const ConfigKey red = QX_CONFIG_KEY(FG_SCALINGFACTOR_RED, kDouble);
  const ConfigKey green = QX_CONFIG_KEY(FG_SCALINGFACTOR_GREEN, kDouble);
  const ConfigKey blue = QX_CONFIG_KEY(FG_SCALINGFACTOR_BLUE, kDouble);
  const std::vector<ConfigKey> gains = gainsInStageOrder(profile, red, green, blue);
  rows.insert(rows.end(), gains.begin(), gains.end());
  return rows;
}

// The files, gain correction mode, normalisation value and dead-pixel
// threshold take effect through the shading apply step at the end.  The
// normalisation value is writable while the loaded mode is the custom value
// (3), as a set of the mode leaves it.
std::vector<ConfigKey> shadingConfigKeys(const AppletProfile& profile) {
  if (!profile.hasShading) return {};
  const bool dead = profile.shadingDeadPixels;
  std::vector<ConfigKey> rows = {
      QX_CONFIG_KEY(FG_SHADING_OFFSET_ENABLE, kInt),
      QX_CONFIG_KEY(FG_SHADING_GAIN_ENABLE, kInt),
  };
  if (dead) {
    // Applied like the other switches, so the design's replacement stage always
    // follows the stored value the shading apply marks dead pixels by.
    rows.push_back(QX_CONFIG_KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, kInt));
  }
  rows.insert(rows.end(), {
      readFor(QX_CONFIG_KEY(FG_SHADING_BLACK_FILENAME, kText), FG_SHADING_APPLY_SETTINGS),
      readFor(QX_CONFIG_KEY(FG_SHADING_GRAY_FILENAME, kText), FG_SHADING_APPLY_SETTINGS),
      unlocking(readFor(QX_CONFIG_KEY(FG_SHADING_GAIN_CORRECTION_MODE, kInt), FG_SHADING_APPLY_SETTINGS), FG_SHADING_GAIN_NORMALIZATION_VALUE, 3),
      readFor(QX_CONFIG_KEY(FG_SHADING_GAIN_NORMALIZATION_VALUE, kDouble), FG_SHADING_APPLY_SETTINGS),
  });
  if (dead) rows.push_back(readFor(QX_CONFIG_KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, kInt), FG_SHADING_APPLY_SETTINGS));
  return rows;
}

namespace {

// The times judged against the trigger period (step 1a), and against the
// values a refused trigger group puts back (steps 4, 5); the rate, a row of
// that group, in step 1a alone.  All of them against the rate and dividers
// the load keeps, noted once per port.
const TimingChecks kPulseTimeChecks{pulseTimeFitsFile, pulseTimeFitsStored, keepLoadTiming};
const TimingChecks kLegacyTimeChecks{legacyValueFitsTiming, legacyTimeFitsStored, keepLoadTiming};
const TimingChecks kRateChecks{rateFitsFile, nullptr, keepLoadTiming};

}  // namespace

// The area trigger mode and state are ApplyOnly: their setters run the
// transitions.  The rate is judged in step 1a where the file is in the
// legacy interface, whose sets reach no pulse-form time.
std::vector<ConfigKey> areaTriggerConfigKeys(const AppletProfile& profile) {
  const AreaLayout layout = areaLayoutOf(profile);
  std::vector<ConfigKey> rows = {
      QX_CONFIG_KEY(FG_AREATRIGGERMODE, kInt, ConfigLoad::ApplyOnly),
      QX_CONFIG_KEY(FG_TRIGGERSTATE, kInt, ConfigLoad::ApplyOnly),
      checkedAgainstFile(savedFromGetter(QX_CONFIG_KEY(FG_TRIGGER_FRAMESPERSECOND, kDouble)), &kRateChecks),
      savedFromGetter(QX_CONFIG_KEY(FG_TRIGGERIN_DEBOUNCE, kDouble)),
      QX_CONFIG_KEY(FG_TRIGGERIN_SRC, kInt),
      QX_CONFIG_KEY(FG_TRIGGERIN_POLARITY, kInt),
      QX_CONFIG_KEY(FG_TRIGGERIN_DOWNSCALE, kInt),
      QX_CONFIG_KEY(FG_TRIGGERIN_DOWNSCALE_PHASE, kInt),
      QX_CONFIG_KEY(FG_TRIGGERIN_BYPASS_SRC, kInt),
      QX_CONFIG_KEY(FG_TRIGGER_MULTIPLY_PULSES, kInt),
      QX_CONFIG_KEY(FG_TRIGGERQUEUE_MODE, kInt),
      QX_CONFIG_KEY(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, kInt),
      QX_CONFIG_KEY(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, kInt),
  };
  // The indexed families, as the parameter table has their rows: the pulse
  // delays and widths are saved as their getters answer them (the times the
  // hardware runs) and judged against the file's rate (step 1a); refused
  // after a switch-again step, one that a legacy time maps onto holds that
  // legacy time's mapping while the setters run (step 3b) and then takes
  // what the switch left, for that mapping (step 6).
  for (const std::vector<ParameterDef>& block :
       {pulseFormParameters(layout), cameraControlParameters(layout),
        triggerOutputParameters(layout)}) {
    for (const ParameterDef& row : block) {
      if (row.form != ValueForm::Double) {
        rows.push_back(configKey(row.name, row.id, kInt));
        continue;
      }
      ConfigKey time = checkedAgainstFile(savedFromGetter(configKey(row.name, row.id, kDouble)), &kPulseTimeChecks);
      rows.push_back(legacyTimeMapsOnto(row.id) ? refusedToItsMapping(time, legacyTimeMapsAgain) : time);
    }
  }
  rows.insert(rows.end(), {
      QX_CONFIG_KEY(FG_TRIGGEROUT_STATS_SOURCE, kInt),
      QX_CONFIG_KEY(FG_TRIGGER_OUTPUT_EVENT_SELECT, kInt),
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
  for (const ParameterDef& row : triggerOutputParameters(layout)) group.push_back(row.id);
  rows = takenTogether(std::move(rows), FG_AREATRIGGERMODE, group);
  // The transitions switch the outputs on and off and the selects route the
  // lines; a group put back leaves every line as the load found it.
  static const GroupSideState kTriggerLines{keepTriggerLines, restoreTriggerLines, watchTriggerLines,
                                            followTriggerLines};
  for (ConfigKey& row : rows)
    if (row.id == FG_AREATRIGGERMODE) row = keepingSideState(row, &kTriggerLines);
  rows = takenTogether(std::move(rows), FG_TRIGGERIN_DOWNSCALE,
                       {FG_TRIGGERIN_DOWNSCALE, FG_TRIGGERIN_DOWNSCALE_PHASE});
  // Closed in the legacy interface, which maps its values onto them, and
  // driven there (steps 4, 5), but the rate and the input's source and
  // polarity, which serve both interfaces.
  for (ConfigKey& row : rows)
    if (row.id != FG_TRIGGER_FRAMESPERSECOND && row.id != FG_TRIGGERIN_SRC &&
        row.id != FG_TRIGGERIN_POLARITY)
      row = drivenWhileClosed(closedWhile(row, FG_TRIGGER_LEGACY_MODE, 1), driveNewTriggerParameters);
  // There each divider's setter checks the file's phase, and each phase is
  // checked beside the file's divider: a phase that divider refuses goes back
  // with it.
  for (ConfigKey& row : rows) {
    if (row.id == FG_TRIGGERIN_DOWNSCALE_PHASE)
      row = checkedBesideFileGroup(row, triggerInPhaseFitsStoredDivider, FG_TRIGGERIN_DOWNSCALE);
    for (int g = 0; g < kPulseFormGenerators; ++g)
      if (row.id == pulseFormGenDownscalePhaseId(g))
        row = checkedBesideFileGroup(row, pulseFormPhaseFitsStoredDivider, pulseFormGenDownscaleId(g));
  }
  // The two cameras' ports write one debounce: a legacy port's refused value
  // goes back by its setter, over what a port loaded before it wrote.
  for (ConfigKey& row : rows)
    if (row.id == FG_TRIGGERIN_DEBOUNCE && profile.cameraCount >= 2) row = sharedByThePorts(row);
  // There the lines' selects follow a mode that a later round takes, as they
  // follow it in the file: a select setter writes in Sync Stop.
  for (ConfigKey& row : rows)
    for (const std::vector<ParameterDef>& block : {cameraControlParameters(layout), triggerOutputParameters(layout)})
      for (const ParameterDef& line : block)
        if (row.id == line.id) row = givenAgainAfterItsGroup(row);
  return rows;
}

// The legacy trigger interface, closed in the new one.
std::vector<ConfigKey> legacyTriggerConfigKeys() {
  std::vector<ConfigKey> rows = {
      switchedAgainWhenHeld(QX_CONFIG_KEY(FG_TRIGGER_LEGACY_MODE, kInt, ConfigLoad::ApplyFirst),
                            switchLegacyInterfaceAgain),
      QX_CONFIG_KEY(FG_TRIGGERMODE, kInt),
      QX_CONFIG_KEY(FG_EXSYNCON, kInt),
      QX_CONFIG_KEY(FG_FLASHON, kInt),
      QX_CONFIG_KEY(FG_EXPOSURE, kInt),
      QX_CONFIG_KEY(FG_EXSYNCDELAY, kDouble),
      QX_CONFIG_KEY(FG_EXSYNCPOLARITY, kInt),
      QX_CONFIG_KEY(FG_STROBEPULSEDELAY, kDouble),
      QX_CONFIG_KEY(FG_FLASH_POLARITY, kInt),
      QX_CONFIG_KEY(FG_PRESCALER, kDouble),
      QX_CONFIG_KEY(FG_CCSEL0, kInt),
      QX_CONFIG_KEY(FG_CCSEL1, kInt),
      QX_CONFIG_KEY(FG_CCSEL2, kInt),
      QX_CONFIG_KEY(FG_CCSEL3, kInt),
      QX_CONFIG_KEY(FG_DIGIO_OUTPUT, kInt),
  };
  // Each legacy value is mapped onto the new trigger values (steps 1b, 4, 7);
  // the exposure and the delays are judged against the period (step 1a).
  // The digital output maps onto no new parameter: it sets the levels of its
  // outputs, which the rows before it may write (step 8).
  for (ConfigKey& row : rows) {
    if (row.load == ConfigLoad::ApplyFirst) continue;
    row = closedWhile(row, FG_TRIGGER_LEGACY_MODE, 0);
    if (row.id == FG_DIGIO_OUTPUT) {
      row = alwaysAppliedLast(row);
      continue;
    }
    static const RowMapping kLegacyMapping{legacyMappingHeld, legacyValueBackToSwitch,
                                           legacyRecordFollowsValues, legacyRecordPutBack};
    row = mappedWhereNotHeld(appliedOnChange(row), &kLegacyMapping);
    if (row.id == FG_EXPOSURE || row.id == FG_EXSYNCDELAY || row.id == FG_STROBEPULSEDELAY)
      row = checkedAgainstFile(row, &kLegacyTimeChecks);
  }
  return rows;
}

std::vector<ConfigKey> shadingApplyStep(const AppletProfile& profile) {
  if (!profile.hasShading) return {};
  return {finishStep(FG_SHADING_APPLY_SETTINGS, 1)};  // FG_APPLY
}

namespace {

// The whole list, with the triple-tap group of the banks form or of a region
// operator.
std::vector<ConfigKey> wholeConfigKeys(const AppletProfile& profile, bool regionOperator) {
  return withTripleTapGroup(joinRows<ConfigKey>({
      cameraPortConfigKeys(),
      profile.hasGenerator ? generatorConfigKeys() : std::vector<ConfigKey>{},
      imageSelectorConfigKeys(),
      noiseFilterConfigKeys(profile),
      lutConfigKeys(),
      whiteBalanceConfigKeys(profile),
      shadingConfigKeys(profile),
      areaTriggerConfigKeys(profile),
      legacyTriggerConfigKeys(),
      shadingApplyStep(profile),
  }), profile, regionOperator);
}

}  // namespace

std::vector<ConfigKey> areaConfigKeys(const AppletProfile& profile) { return wholeConfigKeys(profile, false); }

std::vector<ConfigKey> roiOperatorAreaConfigKeys(const AppletProfile& profile) {
  return wholeConfigKeys(profile, true);
}

std::vector<ConfigKey> tapSortingAreaConfigKeys(const AppletProfile& profile) {
  return insertAfter(areaConfigKeys(profile), FG_HEIGHT, tapSortingConfigKeys());
}

}  // namespace area
}  // namespace qx
