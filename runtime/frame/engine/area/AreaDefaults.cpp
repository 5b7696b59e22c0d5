// The defaults the area applets share, in the default writer's order.
#include "frame/engine/area/AreaTables.h"

#include <utility>

#include "frame/engine/TableParts.h"
#include "frame/engine/area/WhiteBalanceOrder.h"
#include "params/ParameterIds.h"
#include "profile/AppletProfile.h"

namespace qx {
namespace area {

// Builds the rows that open the port settings for every area applet. The camera type and pixel
// format come from the profile, and the remaining values are the same for each applet. The
// FG_HEIGHT row is also the anchor after which wholeDefaults inserts the tap-sorting rows, so
// removing or moving it changes where those land.
std::vector<DefaultStep> cameraPortDefaults(const AppletProfile& profile) {
  return {
      portDefault(FG_TIMEOUT, 1000000),
      portDefault(FG_TURBO_DMA_MODE, 0),
      portDefault(FG_CAMERA_LINK_CAMTYPE, profile.camTypes.defaultType),
      portDefault(FG_USEDVAL, 1),                          // FG_YES
      portDefault(FG_WIDTH, 1024),
      portDefault(FG_HEIGHT, 1024),
      portDefault(FG_XOFFSET, 0),
      portDefault(FG_YOFFSET, 0),
      portDefault(FG_FORMAT, profile.formats.defaultFormat),
      portDefault(FG_BITALIGNMENT, 1),  // FG_LEFT_ALIGNED
  };
}

// The size is a parameter because the start image depends on the applet: 1024 x 1024 normally and
// 2048 x 512 with tap sorting, which is 1048576 pixels either way. wholeDefaults calls this only
// where the profile has a generator.
std::vector<DefaultStep> generatorDefaults(int32_t width, int32_t height) {
  return {
      genDefault(FG_GEN_ENABLE, 0),  // FG_CAMPORT
      genDefault(FG_GEN_START, 1),    // FG_ON
      genDefault(FG_GEN_WIDTH, width),
      genDefault(FG_GEN_HEIGHT, height),
      genDefault(FG_GEN_LINE_GAP, 4),
      genDefault(FG_GEN_FREQ, 40.0),
      genDefault(FG_GEN_ACCURACY, 25),
      genDefault(FG_GEN_TAP1, 1),  // FG_ON
      genDefault(FG_GEN_TAP2, 1),
      genDefault(FG_GEN_TAP3, 1),
      genDefault(FG_GEN_TAP4, 1),
      genDefault(FG_GEN_ROLL, 0),
  };
}

// Both rows start at the lowest value the description allows, 1 for the period and 0 for the
// selected image. The period comes first, as in the configuration list, where the two rows form
// one group.
std::vector<DefaultStep> imageSelectorDefaults() {
  return {
      portDefault(FG_IMG_SELECT_PERIOD, 1),
      portDefault(FG_IMG_SELECT, 0),
  };
}

// An empty list is the normal answer for a profile without the filter; joined into the whole table
// it adds no row.
std::vector<DefaultStep> noiseFilterDefaults(const AppletProfile& profile) {
  if (!profile.hasNoiseFilter) return {};
  return {portDefault(FG_NOISEFILTER, 0)};  // FG_OFF
}

// The Bayer and white balance flags are tested separately, so a profile with only the Bayer filter
// still gets its one row through the early return.
std::vector<DefaultStep> whiteBalanceDefaults(const AppletProfile& profile) {
  std::vector<DefaultStep> rows;
  if (profile.hasBayer) rows.push_back(portDefault(FG_BAYERINIT, 2));  // RedFollowedByGreen
  if (!profile.hasWhiteBalance) return rows;
  // Every gain starts at 1.0: the camera's colours pass unchanged.
  const DefaultStep red = portDefault(FG_SCALINGFACTOR_RED, 1.0);
  const DefaultStep green = portDefault(FG_SCALINGFACTOR_GREEN, 1.0);
  const DefaultStep blue = portDefault(FG_SCALINGFACTOR_BLUE, 1.0);
  // The gains pass through the same gainsInStageOrder call as in the configuration keys and the
  // description, so the three tables list them in one order for a given profile.
  const std::vector<DefaultStep> gains = gainsInStageOrder(profile, red, green, blue);
  rows.insert(rows.end(), gains.begin(), gains.end());
  return rows;
}

// The dead-pixel switch is written here only for DeadPixelSwitch::Written; for Kept,
// shadingKeptDefaults carries it instead. A profile with dead-pixel support therefore has the
// switch exactly once in its table, and a new enum value would have to be handled in both methods.
std::vector<DefaultStep> shadingDefaults(const AppletProfile& profile, DeadPixelSwitch deadPixelSwitch) {
  if (!profile.hasShading) return {};
  std::vector<DefaultStep> rows = {
      portDefault(FG_SHADING_OFFSET_ENABLE, 0),  // FG_OFF
      portDefault(FG_SHADING_GAIN_ENABLE, 0),      // FG_OFF
  };
  if (profile.shadingDeadPixels && deadPixelSwitch == DeadPixelSwitch::Written) {
    // written so that the replacement stage starts in the state the value says
    rows.push_back(portDefault(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0));  // FG_OFF
  }
  // The apply step stays last in this block, so the offset, gain and dead-pixel switches have been
  // written when it runs.
  rows.push_back(portDefault(FG_SHADING_APPLY_SETTINGS, 1));  // FG_APPLY
  return rows;
}

// Generator 0 gets a width of 4000 µs and the other three get 4 µs. At the default rate of 8
// frames per second the period is 125000 µs, so even the long pulse fits easily. Anyone raising
// the default rate should compare the new period with that width.
std::vector<DefaultStep> areaTriggerDefaults(const AppletProfile& profile) {
  std::vector<DefaultStep> rows = {
      portDefault(FG_AREATRIGGERMODE, 1),  // ATM_GENERATOR
      portDefault(FG_TRIGGERSTATE, 2),        // TS_SYNC_STOP
      portDefault(FG_TRIGGER_FRAMESPERSECOND, 8.0),
      portDefault(FG_TRIGGERIN_DEBOUNCE, 1.0),
      portDefault(FG_TRIGGERIN_SRC, 0),            // TRGINSRC_0
      portDefault(FG_TRIGGERIN_POLARITY, 0),  // HIGH_ACTIVE
      portDefault(FG_TRIGGERIN_DOWNSCALE, 1),
      portDefault(FG_TRIGGERIN_DOWNSCALE_PHASE, 0),
      portDefault(FG_TRIGGERIN_BYPASS_SRC, 0),  // TRGINSRC_0
      portDefault(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1),  // FG_APPLY
      portDefault(FG_TRIGGER_MULTIPLY_PULSES, 1),
      portDefault(FG_TRIGGERQUEUE_MODE, 0),  // FG_OFF
      portDefault(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 2047),
      portDefault(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 2),
      portDefault(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1),
      portDefault(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0),
      portDefault(FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4000.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1),
      portDefault(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0),
      portDefault(FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1),
      portDefault(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0),
      portDefault(FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1),
      portDefault(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0),
      portDefault(FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN3_WIDTH, 4.0),
      portDefault(FG_TRIGGERCC_SELECT0, 6),  // CC_NOT_PULSEGEN0
      portDefault(FG_TRIGGERCC_SELECT1, 5),  // CC_VCC
      portDefault(FG_TRIGGERCC_SELECT2, 5),
      portDefault(FG_TRIGGERCC_SELECT3, 5),
  };
  // NOT_PULSEGEN0, NOT_PULSEGEN1, then VCC
  const std::vector<ParameterDef> outputs = triggerOutputParameters(areaLayoutOf(profile));
  // The value depends on the position in the list, not on the id, because the number of outputs
  // comes from the layout. Four outputs would get 6, 7, 5, 5, a single one just 6, and an empty
  // list adds nothing.
  for (size_t line = 0; line < outputs.size(); ++line) {
    rows.push_back(portDefault(outputs[line].id, line == 0 ? 6 : line == 1 ? 7 : 5));
  }
  rows.insert(rows.end(), {
      portDefault(FG_TRIGGEROUT_STATS_SOURCE, 0),       // PULSEGEN0
      portDefault(FG_TRIGGER_OUTPUT_EVENT_SELECT, 0),  // PULSEGEN0
  });
  return rows;
}

// Refused while the legacy mode is off, so their fields keep the initial values.
std::vector<DefaultStep> legacyTriggerDefaults() {
  // The exposure of 4000 has the same number as the default width of pulse form generator 0 in
  // areaTriggerDefaults.
  return {
      portDefault(FG_TRIGGERMODE, 0),  // FREE_RUN
      portDefault(FG_EXSYNCON, 0),        // FG_OFF
      portDefault(FG_FLASHON, 0),          // FG_OFF
      portDefault(FG_EXPOSURE, 4000),
      portDefault(FG_EXSYNCDELAY, 0.0),
      portDefault(FG_EXSYNCPOLARITY, 0),  // FG_LOW
      portDefault(FG_STROBEPULSEDELAY, 0.0),
      portDefault(FG_FLASH_POLARITY, 0),  // FG_LOW
      portDefault(FG_PRESCALER, 10.0),
      portDefault(FG_CCSEL0, 0),  // CC_EXSYNC
      portDefault(FG_CCSEL1, 5),  // CC_VCC
      portDefault(FG_CCSEL2, 5),
      portDefault(FG_CCSEL3, 5),
      portDefault(FG_DIGIO_OUTPUT, 3),
  };
}

std::vector<DefaultStep> processingKeptDefaults() {
  return {
      keptDefault(FG_PROCESSING_OFFSET, 0.0),
      keptDefault(FG_PROCESSING_GAIN, 1.0),
      keptDefault(FG_PROCESSING_GAMMA, 1.0),
      keptDefault(FG_PROCESSING_INVERT, 0),  // FG_OFF
  };
}

// Counterpart of shadingDefaults for values that are kept and not written. A profile with
// dead-pixel support yields four rows when the switch is Kept and three when it is Written;
// without that support there are two.
std::vector<DefaultStep> shadingKeptDefaults(const AppletProfile& profile, DeadPixelSwitch deadPixelSwitch) {
  std::vector<DefaultStep> rows;
  if (!profile.hasShading) return rows;
  if (profile.shadingDeadPixels && deadPixelSwitch == DeadPixelSwitch::Kept)
    rows.push_back(keptDefault(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0));  // FG_OFF
  // The normalisation value starts at the profile's maximum, which is also the upper limit that
  // shadingDescription shows for it.
  rows.insert(rows.end(), {
      keptDefault(FG_SHADING_GAIN_CORRECTION_MODE, 0),  // FG_MAX_VALUE
      keptDefault(FG_SHADING_GAIN_NORMALIZATION_VALUE, profile.shadingNormalizationMax),
  });
  // Unlike the switch, the threshold is a kept row in both DeadPixelSwitch cases.
  if (profile.shadingDeadPixels) {
    rows.push_back(keptDefault(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0));
  }
  return rows;
}

// The legacy mode starts at 0 here, the state in which the rows of legacyTriggerDefaults are
// refused. The input pulse count clear is absent because areaTriggerDefaults already writes it.
std::vector<DefaultStep> areaTriggerKeptDefaults() {
  return {
      keptDefault(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, 1),  // FG_APPLY
      keptDefault(FG_SENDSOFTWARETRIGGER, 1),
      keptDefault(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1),  // FG_APPLY
      keptDefault(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 1),  // FG_APPLY
      keptDefault(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, 1),  // FG_APPLY
      keptDefault(FG_TRIGGER_LEGACY_MODE, 0),
  };
}

namespace {

// The whole table, with the tap-sorting stage's camera size and geometry
// after the region (so that the region is checked against the constructor's
// camera size), the generator's start image of `genWidth` x `genHeight` and
// the dead-pixel interpolation switch written or kept as `deadPixelSwitch`
// says.
std::vector<DefaultStep> wholeDefaults(const AppletProfile& profile, bool tapSorting, int32_t genWidth,
                                       int32_t genHeight, DeadPixelSwitch deadPixelSwitch) {
  // Two lists are needed because the register clear opens the table while the generator's settings
  // come after the camera port rows. Without a generator both stay empty and add nothing to the
  // join.
  std::vector<DefaultStep> generatorClear, generator;
  if (profile.hasGenerator) {
    generatorClear = {zeroGenRegisters()};  // the image generator's registers are cleared first
    generator = generatorDefaults(genWidth, genHeight);
  }
  std::vector<DefaultStep> cameraPort = cameraPortDefaults(profile);
  // The anchor is the FG_HEIGHT row, so the tap-sorting rows land between the height and the two
  // offsets.
  if (tapSorting) cameraPort = insertAfter(std::move(cameraPort), FG_HEIGHT, tapSortingDefaults(profile));
  return joinRows<DefaultStep>({
      generatorClear,
      cameraPort,
      generator,
      imageSelectorDefaults(),
      noiseFilterDefaults(profile),
      {portDefault(FG_LUT_TYPE, 3)},  // LUT_TYPE_PROCESSING
      whiteBalanceDefaults(profile),
      shadingDefaults(profile, deadPixelSwitch),
      areaTriggerDefaults(profile),
      legacyTriggerDefaults(),
      // initial values only
      processingKeptDefaults(),
      shadingKeptDefaults(profile, deadPixelSwitch),
      areaTriggerKeptDefaults(),
  });
}

}  // namespace

std::vector<DefaultStep> areaDefaults(const AppletProfile& profile) {
  return wholeDefaults(profile, false, 1024, 1024, DeadPixelSwitch::Written);
}

// Differs from areaDefaults only in the dead-pixel switch, which moves from the written rows to
// the kept ones. For a profile without shading or dead-pixel support the two tables are the same.
std::vector<DefaultStep> keptDeadPixelAreaDefaults(const AppletProfile& profile) {
  return wholeDefaults(profile, false, 1024, 1024, DeadPixelSwitch::Kept);
}

std::vector<DefaultStep> tapSortingAreaDefaults(const AppletProfile& profile) {
  return wholeDefaults(profile, true, 2048, 512, DeadPixelSwitch::Written);
}

}  // namespace area
}  // namespace qx
