// The defaults the area applets share, in the default writer's order.
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace area {

std::vector<DefaultStep> cameraPortDefaults(int32_t camType, int32_t format) {
  return {
      portDefault(FG_TIMEOUT, QX_PORT_FIELD(timeout), 1000000),
      portDefault(FG_TURBO_DMA_MODE, QX_PORT_FIELD(turboDmaMode), 0),
      portDefault(FG_CAMERA_LINK_CAMTYPE, QX_PORT_FIELD(cameraLinkCamType), camType),
      portDefault(FG_USEDVAL, QX_PORT_FIELD(useDval), 1),                          // FG_YES
      portDefault(FG_WIDTH, QX_PORT_FIELD(width), 1024),
      portDefault(FG_HEIGHT, QX_PORT_FIELD(height), 1024),
      portDefault(FG_XOFFSET, QX_PORT_FIELD(xOffset), 0),
      portDefault(FG_YOFFSET, QX_PORT_FIELD(yOffset), 0),
      portDefault(FG_FORMAT, QX_PORT_FIELD(format), format),
      portDefault(FG_BITALIGNMENT, QX_PORT_FIELD(bitAlignment), 1),  // FG_LEFT_ALIGNED
  };
}

std::vector<DefaultStep> generatorDefaults() {
  return {
      genDefault(FG_GEN_ENABLE, QX_GEN_FIELD(genEnable), 0),  // FG_CAMPORT
      genDefault(FG_GEN_START, QX_GEN_FIELD(genStart), 1),    // FG_ON
      genDefault(FG_GEN_WIDTH, QX_GEN_FIELD(genWidth), 1024),
      genDefault(FG_GEN_HEIGHT, QX_GEN_FIELD(genHeight), 1024),
      genDefault(FG_GEN_LINE_GAP, QX_GEN_FIELD(genLineGap), 4),
      genDefault(FG_GEN_FREQ, QX_GEN_FIELD(genFreq), 40.0),
      genDefault(FG_GEN_ACCURACY, QX_GEN_FIELD(genAccuracy), 25),
      genDefault(FG_GEN_TAP1, QX_GEN_FIELD(genTap[0]), 1),  // FG_ON
      genDefault(FG_GEN_TAP2, QX_GEN_FIELD(genTap[1]), 1),
      genDefault(FG_GEN_TAP3, QX_GEN_FIELD(genTap[2]), 1),
      genDefault(FG_GEN_TAP4, QX_GEN_FIELD(genTap[3]), 1),
      genDefault(FG_GEN_ROLL, QX_GEN_FIELD(genRoll), 0),
  };
}

std::vector<DefaultStep> imageSelectorDefaults() {
  return {
      portDefault(FG_IMG_SELECT_PERIOD, QX_PORT_FIELD(imgSelectPeriod), 1),
      portDefault(FG_IMG_SELECT, QX_PORT_FIELD(imgSelect), 0),
  };
}

std::vector<DefaultStep> shadingDefaults(DeadPixelRows deadPixel) {
  std::vector<DefaultStep> rows = {
      portDefault(FG_SHADING_OFFSET_ENABLE, QX_PORT_FIELD(shadingOffsetEnable), 0),  // FG_OFF
      portDefault(FG_SHADING_GAIN_ENABLE, QX_PORT_FIELD(shadingGainEnable), 0),      // FG_OFF
  };
  if (deadPixel == DeadPixelRows::With) {
    // written so that the replacement stage starts in the state the value says
    rows.push_back(portDefault(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE,
                               QX_PORT_FIELD(shadingDeadPixelInterpolationEnable), 0));  // FG_OFF
  }
  rows.push_back(portDefault(FG_SHADING_APPLY_SETTINGS, QX_PORT_FIELD(shadingApplySettings), 1));  // FG_APPLY
  return rows;
}

std::vector<DefaultStep> areaTriggerDefaults() {
  return {
      portDefault(FG_AREATRIGGERMODE, QX_PORT_FIELD(areaTriggerMode), 1),  // ATM_GENERATOR
      portDefault(FG_TRIGGERSTATE, QX_PORT_FIELD(triggerState), 2),        // TS_SYNC_STOP
      portDefault(FG_TRIGGER_FRAMESPERSECOND, QX_PORT_FIELD(triggerFramesPerSecond), 8.0),
      portDefault(FG_TRIGGERIN_DEBOUNCE, QX_PORT_FIELD(triggerInDebounce), 1.0),
      portDefault(FG_TRIGGERIN_SRC, QX_PORT_FIELD(triggerInSrc), 0),            // TRGINSRC_0
      portDefault(FG_TRIGGERIN_POLARITY, QX_PORT_FIELD(triggerInPolarity), 0),  // HIGH_ACTIVE
      portDefault(FG_TRIGGERIN_DOWNSCALE, QX_PORT_FIELD(triggerInDownscale), 1),
      portDefault(FG_TRIGGERIN_DOWNSCALE_PHASE, QX_PORT_FIELD(triggerInDownscalePhase), 0),
      portDefault(FG_TRIGGERIN_BYPASS_SRC, QX_PORT_FIELD(triggerInBypassSrc), 0),  // TRGINSRC_0
      portDefault(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, QX_PORT_FIELD(triggerInStatsPulseCountClear),
                  1),  // FG_APPLY
      portDefault(FG_TRIGGER_MULTIPLY_PULSES, QX_PORT_FIELD(triggerMultiplyPulses), 1),
      portDefault(FG_TRIGGERQUEUE_MODE, QX_PORT_FIELD(triggerQueueMode), 0),  // FG_OFF
      portDefault(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD,
                  QX_PORT_FIELD(triggerQueueFillLevelEventOnThreshold), 2047),
      portDefault(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD,
                  QX_PORT_FIELD(triggerQueueFillLevelEventOffThreshold), 2),
      portDefault(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, QX_PORT_FIELD(pulseFormGen[0].downscale), 1),
      portDefault(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, QX_PORT_FIELD(pulseFormGen[0].downscalePhase), 0),
      portDefault(FG_TRIGGER_PULSEFORMGEN0_DELAY, QX_PORT_FIELD(pulseFormGen[0].delay), 0.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN0_WIDTH, QX_PORT_FIELD(pulseFormGen[0].width), 4000.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, QX_PORT_FIELD(pulseFormGen[1].downscale), 1),
      portDefault(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, QX_PORT_FIELD(pulseFormGen[1].downscalePhase), 0),
      portDefault(FG_TRIGGER_PULSEFORMGEN1_DELAY, QX_PORT_FIELD(pulseFormGen[1].delay), 0.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN1_WIDTH, QX_PORT_FIELD(pulseFormGen[1].width), 4.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, QX_PORT_FIELD(pulseFormGen[2].downscale), 1),
      portDefault(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, QX_PORT_FIELD(pulseFormGen[2].downscalePhase), 0),
      portDefault(FG_TRIGGER_PULSEFORMGEN2_DELAY, QX_PORT_FIELD(pulseFormGen[2].delay), 0.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN2_WIDTH, QX_PORT_FIELD(pulseFormGen[2].width), 4.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, QX_PORT_FIELD(pulseFormGen[3].downscale), 1),
      portDefault(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, QX_PORT_FIELD(pulseFormGen[3].downscalePhase), 0),
      portDefault(FG_TRIGGER_PULSEFORMGEN3_DELAY, QX_PORT_FIELD(pulseFormGen[3].delay), 0.0),
      portDefault(FG_TRIGGER_PULSEFORMGEN3_WIDTH, QX_PORT_FIELD(pulseFormGen[3].width), 4.0),
      portDefault(FG_TRIGGERCC_SELECT0, QX_PORT_FIELD(triggerCcSelect[0]), 6),  // CC_NOT_PULSEGEN0
      portDefault(FG_TRIGGERCC_SELECT1, QX_PORT_FIELD(triggerCcSelect[1]), 5),  // CC_VCC
      portDefault(FG_TRIGGERCC_SELECT2, QX_PORT_FIELD(triggerCcSelect[2]), 5),
      portDefault(FG_TRIGGERCC_SELECT3, QX_PORT_FIELD(triggerCcSelect[3]), 5),
      portDefault(FG_TRIGGEROUT_SELECT0, QX_PORT_FIELD(triggerOutSelect[0]), 6),  // NOT_PULSEGEN0
      portDefault(FG_TRIGGEROUT_SELECT1, QX_PORT_FIELD(triggerOutSelect[1]), 7),  // NOT_PULSEGEN1
      portDefault(FG_TRIGGEROUT_SELECT2, QX_PORT_FIELD(triggerOutSelect[2]), 5),  // VCC
      portDefault(FG_TRIGGEROUT_SELECT3, QX_PORT_FIELD(triggerOutSelect[3]), 5),
      portDefault(FG_TRIGGEROUT_STATS_SOURCE, QX_PORT_FIELD(triggerOutStatsSource), 0),       // PULSEGEN0
      portDefault(FG_TRIGGER_OUTPUT_EVENT_SELECT, QX_PORT_FIELD(triggerOutputEventSelect), 0),  // PULSEGEN0
  };
}

// Refused while the legacy mode is off, so their fields keep the initial values.
std::vector<DefaultStep> legacyTriggerDefaults() {
  return {
      portDefault(FG_TRIGGERMODE, QX_PORT_FIELD(triggerMode), 0),  // FREE_RUN
      portDefault(FG_EXSYNCON, QX_PORT_FIELD(exsyncOn), 0),        // FG_OFF
      portDefault(FG_FLASHON, QX_PORT_FIELD(flashOn), 0),          // FG_OFF
      portDefault(FG_EXPOSURE, QX_PORT_FIELD(exposure), 4000),
      portDefault(FG_EXSYNCDELAY, QX_PORT_FIELD(exsyncDelay), 0.0),
      portDefault(FG_EXSYNCPOLARITY, QX_PORT_FIELD(exsyncPolarity), 0),  // FG_LOW
      portDefault(FG_STROBEPULSEDELAY, QX_PORT_FIELD(strobePulseDelay), 0.0),
      portDefault(FG_FLASH_POLARITY, QX_PORT_FIELD(flashPolarity), 0),  // FG_LOW
      portDefault(FG_PRESCALER, QX_PORT_FIELD(prescaler), 10.0),
      portDefault(FG_CCSEL0, QX_PORT_FIELD(ccSel[0]), 0),  // CC_EXSYNC
      portDefault(FG_CCSEL1, QX_PORT_FIELD(ccSel[1]), 5),  // CC_VCC
      portDefault(FG_CCSEL2, QX_PORT_FIELD(ccSel[2]), 5),
      portDefault(FG_CCSEL3, QX_PORT_FIELD(ccSel[3]), 5),
      portDefault(FG_DIGIO_OUTPUT, QX_PORT_FIELD(digIoOutput), 3),
  };
}

std::vector<DefaultStep> processingKeptDefaults() {
  return {
      keptDefault(FG_PROCESSING_OFFSET, QX_PORT_FIELD(processingOffset), 0.0),
      keptDefault(FG_PROCESSING_GAIN, QX_PORT_FIELD(processingGain), 1.0),
      keptDefault(FG_PROCESSING_GAMMA, QX_PORT_FIELD(processingGamma), 1.0),
      keptDefault(FG_PROCESSING_INVERT, QX_PORT_FIELD(processingInvert), 0),  // FG_OFF
  };
}

std::vector<DefaultStep> shadingKeptDefaults(double normalizationValue, DeadPixelRows deadPixel) {
  std::vector<DefaultStep> rows = {
      keptDefault(FG_SHADING_GAIN_CORRECTION_MODE, QX_PORT_FIELD(shadingGainCorrectionMode), 0),  // FG_MAX_VALUE
      keptDefault(FG_SHADING_GAIN_NORMALIZATION_VALUE, QX_PORT_FIELD(shadingGainNormalizationValue),
                  normalizationValue),
  };
  if (deadPixel == DeadPixelRows::With) {
    rows.push_back(keptDefault(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD,
                               QX_PORT_FIELD(shadingDeadPixelInterpolationThreshold), 0));
  }
  return rows;
}

std::vector<DefaultStep> areaTriggerKeptDefaults() {
  return {
      keptDefault(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, QX_PORT_FIELD(triggerExceededPeriodLimitsClear),
                  1),  // FG_APPLY
      keptDefault(FG_SENDSOFTWARETRIGGER, QX_PORT_FIELD(sendSoftwareTrigger), 1),
      keptDefault(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR,
                  QX_PORT_FIELD(triggerInStatsMinMaxFrequencyClear), 1),  // FG_APPLY
      keptDefault(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, QX_PORT_FIELD(triggerOutStatsPulseCountClear),
                  1),  // FG_APPLY
      keptDefault(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, QX_PORT_FIELD(missingCameraFrameResponseClear),
                  1),  // FG_APPLY
      keptDefault(FG_TRIGGER_LEGACY_MODE, QX_PORT_FIELD(triggerLegacyMode), 0),
  };
}

}  // namespace area
}  // namespace qx
