// The configuration keys the area applets share, in file order.
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/area/AreaTables.h"
#include "params/Camera.h"
#include "params/DeadPixel.h"
#include "params/Generator.h"
#include "params/Lut.h"
#include "params/ParameterIds.h"
#include "params/PortValues.h"
#include "params/Region.h"
#include "params/Shading.h"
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
      configKey("FG_TIMEOUT", FG_TIMEOUT, kInt, QX_CONFIG_PORT_FIELD(timeout), setTimeout, getTimeout),
      configKey("FG_TURBO_DMA_MODE", FG_TURBO_DMA_MODE, kInt, QX_CONFIG_PORT_FIELD(turboDmaMode), setTurboDmaMode, getTurboDmaMode),
      configKey("FG_CAMERA_LINK_CAMTYPE", FG_CAMERA_LINK_CAMTYPE, kInt, QX_CONFIG_PORT_FIELD(cameraLinkCamType), setCameraLinkCamType, getCameraLinkCamType),
      configKey("FG_USEDVAL", FG_USEDVAL, kInt, QX_CONFIG_PORT_FIELD(useDval), setUseDval, getUseDval),
      configKey("FG_WIDTH", FG_WIDTH, kInt, QX_CONFIG_PORT_FIELD(width), setWidth, getWidth),
      configKey("FG_HEIGHT", FG_HEIGHT, kInt, QX_CONFIG_PORT_FIELD(height), setHeight, getHeight),
      configKey("FG_XOFFSET", FG_XOFFSET, kInt, QX_CONFIG_PORT_FIELD(xOffset), setXOffset, getXOffset),
      configKey("FG_YOFFSET", FG_YOFFSET, kInt, QX_CONFIG_PORT_FIELD(yOffset), setYOffset, getYOffset),
      configKey("FG_FORMAT", FG_FORMAT, kInt, QX_CONFIG_PORT_FIELD(format), setFormat, getFormat),
      configKey("FG_BITALIGNMENT", FG_BITALIGNMENT, kInt, QX_CONFIG_PORT_FIELD(bitAlignment), setBitAlignment, getBitAlignment),
  };
}

std::vector<ConfigKey> generatorConfigKeys() {
  return {
      port0Only(configKey("FG_GEN_ENABLE", FG_GEN_ENABLE, kInt, QX_CONFIG_GEN_FIELD(genEnable), setGenEnable, getGenEnable)),
      port0Only(configKey("FG_GEN_START", FG_GEN_START, kInt, QX_CONFIG_GEN_FIELD(genStart), setGenStart, getGenStart)),
      port0Only(configKey("FG_GEN_WIDTH", FG_GEN_WIDTH, kInt, QX_CONFIG_GEN_FIELD(genWidth), setGenWidth, getGenWidth)),
      port0Only(configKey("FG_GEN_HEIGHT", FG_GEN_HEIGHT, kInt, QX_CONFIG_GEN_FIELD(genHeight), setGenHeight, getGenHeight)),
      port0Only(configKey("FG_GEN_LINE_GAP", FG_GEN_LINE_GAP, kInt, QX_CONFIG_GEN_FIELD(genLineGap), setGenLineGap, getGenLineGap)),
      port0Only(configKey("FG_GEN_FREQ", FG_GEN_FREQ, kDouble, QX_CONFIG_GEN_FIELD(genFreq), setGenFreq, getGenFreq)),
      port0Only(configKey("FG_GEN_ACCURACY", FG_GEN_ACCURACY, kInt, QX_CONFIG_GEN_FIELD(genAccuracy), setGenAccuracy, getGenAccuracy)),
      port0Only(configKey("FG_GEN_TAP1", FG_GEN_TAP1, kInt, QX_CONFIG_GEN_FIELD(genTap[0]), setGenTap1, getGenTap1)),
      port0Only(configKey("FG_GEN_TAP2", FG_GEN_TAP2, kInt, QX_CONFIG_GEN_FIELD(genTap[1]), setGenTap2, getGenTap2)),
      port0Only(configKey("FG_GEN_TAP3", FG_GEN_TAP3, kInt, QX_CONFIG_GEN_FIELD(genTap[2]), setGenTap3, getGenTap3)),
      port0Only(configKey("FG_GEN_TAP4", FG_GEN_TAP4, kInt, QX_CONFIG_GEN_FIELD(genTap[3]), setGenTap4, getGenTap4)),
      port0Only(configKey("FG_GEN_ROLL", FG_GEN_ROLL, kInt, QX_CONFIG_GEN_FIELD(genRoll), setGenRoll, getGenRoll)),
  };
}

std::vector<ConfigKey> imageSelectorConfigKeys() {
  return {
      configKey("FG_IMG_SELECT_PERIOD", FG_IMG_SELECT_PERIOD, kInt, QX_CONFIG_PORT_FIELD(imgSelectPeriod), setImgSelectPeriod, getImgSelectPeriod),
      configKey("FG_IMG_SELECT", FG_IMG_SELECT, kInt, QX_CONFIG_PORT_FIELD(imgSelect), setImgSelect, getImgSelect),
  };
}

// The LUT processing values and the custom LUT file take effect through the
// FG_LUT_TYPE setter.
std::vector<ConfigKey> lutConfigKeys() {
  return {
      configKey("FG_LUT_TYPE", FG_LUT_TYPE, kInt, QX_CONFIG_PORT_FIELD(lutType), setLutType, getLutType),
      readFor(configKey("FG_LUT_CUSTOM_FILE", FG_LUT_CUSTOM_FILE, kText, QX_CONFIG_PORT_FIELD(lutCustomFile), setLutCustomFile, getLutCustomFile), FG_LUT_TYPE),
      readFor(configKey("FG_PROCESSING_OFFSET", FG_PROCESSING_OFFSET, kDouble, QX_CONFIG_PORT_FIELD(processingOffset), setProcessingOffset, getProcessingOffset), FG_LUT_TYPE),
      readFor(configKey("FG_PROCESSING_GAIN", FG_PROCESSING_GAIN, kDouble, QX_CONFIG_PORT_FIELD(processingGain), setProcessingGain, getProcessingGain), FG_LUT_TYPE),
      readFor(configKey("FG_PROCESSING_GAMMA", FG_PROCESSING_GAMMA, kDouble, QX_CONFIG_PORT_FIELD(processingGamma), setProcessingGamma, getProcessingGamma), FG_LUT_TYPE),
      readFor(configKey("FG_PROCESSING_INVERT", FG_PROCESSING_INVERT, kInt, QX_CONFIG_PORT_FIELD(processingInvert), setProcessingInvert, getProcessingInvert), FG_LUT_TYPE),
  };
}

// The files, gain correction mode, normalisation value and dead-pixel
// threshold take effect through the shading apply step at the end.
std::vector<ConfigKey> shadingConfigKeys(DeadPixelRows deadPixel) {
  const bool dead = deadPixel == DeadPixelRows::With;
  std::vector<ConfigKey> rows = {
      configKey("FG_SHADING_OFFSET_ENABLE", FG_SHADING_OFFSET_ENABLE, kInt, QX_CONFIG_PORT_FIELD(shadingOffsetEnable), setShadingOffsetEnable, getShadingOffsetEnable),
      configKey("FG_SHADING_GAIN_ENABLE", FG_SHADING_GAIN_ENABLE, kInt, QX_CONFIG_PORT_FIELD(shadingGainEnable), setShadingGainEnable, getShadingGainEnable),
  };
  if (dead) {
    // Applied like the other switches, so the design's replacement stage always
    // follows the stored value the shading apply marks dead pixels by.
    rows.push_back(configKey("FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, kInt, QX_CONFIG_PORT_FIELD(shadingDeadPixelInterpolationEnable), setShadingDeadPixelInterpolationEnable, getShadingDeadPixelInterpolationEnable));
  }
  rows.insert(rows.end(), {
      readFor(configKey("FG_SHADING_BLACK_FILENAME", FG_SHADING_BLACK_FILENAME, kText, QX_CONFIG_PORT_FIELD(shadingBlackFilename), setShadingBlackFilename, getShadingBlackFilename), FG_SHADING_APPLY_SETTINGS),
      readFor(configKey("FG_SHADING_GRAY_FILENAME", FG_SHADING_GRAY_FILENAME, kText, QX_CONFIG_PORT_FIELD(shadingGrayFilename), setShadingGrayFilename, getShadingGrayFilename), FG_SHADING_APPLY_SETTINGS),
      readFor(configKey("FG_SHADING_GAIN_CORRECTION_MODE", FG_SHADING_GAIN_CORRECTION_MODE, kInt, QX_CONFIG_PORT_FIELD(shadingGainCorrectionMode), setShadingGainCorrectionMode, getShadingGainCorrectionMode), FG_SHADING_APPLY_SETTINGS),
      readFor(configKey("FG_SHADING_GAIN_NORMALIZATION_VALUE", FG_SHADING_GAIN_NORMALIZATION_VALUE, kDouble, QX_CONFIG_PORT_FIELD(shadingGainNormalizationValue), setShadingGainNormalizationValue, getShadingGainNormalizationValue), FG_SHADING_APPLY_SETTINGS),
  });
  if (dead) rows.push_back(readFor(configKey("FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, kInt, QX_CONFIG_PORT_FIELD(shadingDeadPixelInterpolationThreshold), setShadingDeadPixelInterpolationThreshold, getShadingDeadPixelInterpolationThreshold), FG_SHADING_APPLY_SETTINGS));
  return rows;
}

// The area trigger mode and state are not stored by the read pass: their
// setters run the transition from the value stored before.
std::vector<ConfigKey> areaTriggerConfigKeys() {
  return {
      configKey("FG_AREATRIGGERMODE", FG_AREATRIGGERMODE, kInt, QX_CONFIG_PORT_FIELD(areaTriggerMode), setAreaTriggerMode, getAreaTriggerMode, ConfigLoad::ApplyOnly),
      configKey("FG_TRIGGERSTATE", FG_TRIGGERSTATE, kInt, QX_CONFIG_PORT_FIELD(triggerState), setTriggerState, getTriggerState, ConfigLoad::ApplyOnly),
      savedFromGetter(configKey("FG_TRIGGER_FRAMESPERSECOND", FG_TRIGGER_FRAMESPERSECOND, kDouble, QX_CONFIG_PORT_FIELD(triggerFramesPerSecond), setTriggerFramesPerSecond, getTriggerFramesPerSecond)),
      savedFromGetter(configKey("FG_TRIGGERIN_DEBOUNCE", FG_TRIGGERIN_DEBOUNCE, kDouble, QX_CONFIG_PORT_FIELD(triggerInDebounce), setTriggerInDebounce, getTriggerInDebounce)),
      configKey("FG_TRIGGERIN_SRC", FG_TRIGGERIN_SRC, kInt, QX_CONFIG_PORT_FIELD(triggerInSrc), setTriggerInSrc, getTriggerInSrc),
      configKey("FG_TRIGGERIN_POLARITY", FG_TRIGGERIN_POLARITY, kInt, QX_CONFIG_PORT_FIELD(triggerInPolarity), setTriggerInPolarity, getTriggerInPolarity),
      configKey("FG_TRIGGERIN_DOWNSCALE", FG_TRIGGERIN_DOWNSCALE, kInt, QX_CONFIG_PORT_FIELD(triggerInDownscale), setTriggerInDownscale, getTriggerInDownscale),
      configKey("FG_TRIGGERIN_DOWNSCALE_PHASE", FG_TRIGGERIN_DOWNSCALE_PHASE, kInt, QX_CONFIG_PORT_FIELD(triggerInDownscalePhase), setTriggerInDownscalePhase, getTriggerInDownscalePhase),
      configKey("FG_TRIGGERIN_BYPASS_SRC", FG_TRIGGERIN_BYPASS_SRC, kInt, QX_CONFIG_PORT_FIELD(triggerInBypassSrc), setTriggerInBypassSrc, getTriggerInBypassSrc),
      configKey("FG_TRIGGER_MULTIPLY_PULSES", FG_TRIGGER_MULTIPLY_PULSES, kInt, QX_CONFIG_PORT_FIELD(triggerMultiplyPulses), setTriggerMultiplyPulses, getTriggerMultiplyPulses),
      configKey("FG_TRIGGERQUEUE_MODE", FG_TRIGGERQUEUE_MODE, kInt, QX_CONFIG_PORT_FIELD(triggerQueueMode), setTriggerQueueMode, getTriggerQueueMode),
      configKey("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, kInt, QX_CONFIG_PORT_FIELD(triggerQueueFillLevelEventOnThreshold), setTriggerQueueFillLevelEventOnThreshold, getTriggerQueueFillLevelEventOnThreshold),
      configKey("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, kInt, QX_CONFIG_PORT_FIELD(triggerQueueFillLevelEventOffThreshold), setTriggerQueueFillLevelEventOffThreshold, getTriggerQueueFillLevelEventOffThreshold),
      configKey("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, kInt, QX_CONFIG_PORT_FIELD(pulseFormGen[0].downscale), setTriggerPulseFormGen0Downscale, getTriggerPulseFormGen0Downscale),
      configKey("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, kInt, QX_CONFIG_PORT_FIELD(pulseFormGen[0].downscalePhase), setTriggerPulseFormGen0DownscalePhase, getTriggerPulseFormGen0DownscalePhase),
      savedFromGetter(configKey("FG_TRIGGER_PULSEFORMGEN0_DELAY", FG_TRIGGER_PULSEFORMGEN0_DELAY, kDouble, QX_CONFIG_PORT_FIELD(pulseFormGen[0].delay), setTriggerPulseFormGen0Delay, getTriggerPulseFormGen0Delay)),
      savedFromGetter(configKey("FG_TRIGGER_PULSEFORMGEN0_WIDTH", FG_TRIGGER_PULSEFORMGEN0_WIDTH, kDouble, QX_CONFIG_PORT_FIELD(pulseFormGen[0].width), setTriggerPulseFormGen0Width, getTriggerPulseFormGen0Width)),
      configKey("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, kInt, QX_CONFIG_PORT_FIELD(pulseFormGen[1].downscale), setTriggerPulseFormGen1Downscale, getTriggerPulseFormGen1Downscale),
      configKey("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, kInt, QX_CONFIG_PORT_FIELD(pulseFormGen[1].downscalePhase), setTriggerPulseFormGen1DownscalePhase, getTriggerPulseFormGen1DownscalePhase),
      savedFromGetter(configKey("FG_TRIGGER_PULSEFORMGEN1_DELAY", FG_TRIGGER_PULSEFORMGEN1_DELAY, kDouble, QX_CONFIG_PORT_FIELD(pulseFormGen[1].delay), setTriggerPulseFormGen1Delay, getTriggerPulseFormGen1Delay)),
      savedFromGetter(configKey("FG_TRIGGER_PULSEFORMGEN1_WIDTH", FG_TRIGGER_PULSEFORMGEN1_WIDTH, kDouble, QX_CONFIG_PORT_FIELD(pulseFormGen[1].width), setTriggerPulseFormGen1Width, getTriggerPulseFormGen1Width)),
      configKey("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, kInt, QX_CONFIG_PORT_FIELD(pulseFormGen[2].downscale), setTriggerPulseFormGen2Downscale, getTriggerPulseFormGen2Downscale),
      configKey("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, kInt, QX_CONFIG_PORT_FIELD(pulseFormGen[2].downscalePhase), setTriggerPulseFormGen2DownscalePhase, getTriggerPulseFormGen2DownscalePhase),
      savedFromGetter(configKey("FG_TRIGGER_PULSEFORMGEN2_DELAY", FG_TRIGGER_PULSEFORMGEN2_DELAY, kDouble, QX_CONFIG_PORT_FIELD(pulseFormGen[2].delay), setTriggerPulseFormGen2Delay, getTriggerPulseFormGen2Delay)),
      savedFromGetter(configKey("FG_TRIGGER_PULSEFORMGEN2_WIDTH", FG_TRIGGER_PULSEFORMGEN2_WIDTH, kDouble, QX_CONFIG_PORT_FIELD(pulseFormGen[2].width), setTriggerPulseFormGen2Width, getTriggerPulseFormGen2Width)),
      configKey("FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, kInt, QX_CONFIG_PORT_FIELD(pulseFormGen[3].downscale), setTriggerPulseFormGen3Downscale, getTriggerPulseFormGen3Downscale),
      configKey("FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, kInt, QX_CONFIG_PORT_FIELD(pulseFormGen[3].downscalePhase), setTriggerPulseFormGen3DownscalePhase, getTriggerPulseFormGen3DownscalePhase),
      savedFromGetter(configKey("FG_TRIGGER_PULSEFORMGEN3_DELAY", FG_TRIGGER_PULSEFORMGEN3_DELAY, kDouble, QX_CONFIG_PORT_FIELD(pulseFormGen[3].delay), setTriggerPulseFormGen3Delay, getTriggerPulseFormGen3Delay)),
      savedFromGetter(configKey("FG_TRIGGER_PULSEFORMGEN3_WIDTH", FG_TRIGGER_PULSEFORMGEN3_WIDTH, kDouble, QX_CONFIG_PORT_FIELD(pulseFormGen[3].width), setTriggerPulseFormGen3Width, getTriggerPulseFormGen3Width)),
      configKey("FG_TRIGGERCC_SELECT0", FG_TRIGGERCC_SELECT0, kInt, QX_CONFIG_PORT_FIELD(triggerCcSelect[0]), setTriggerCcSelect0, getTriggerCcSelect0),
      configKey("FG_TRIGGERCC_SELECT1", FG_TRIGGERCC_SELECT1, kInt, QX_CONFIG_PORT_FIELD(triggerCcSelect[1]), setTriggerCcSelect1, getTriggerCcSelect1),
      configKey("FG_TRIGGERCC_SELECT2", FG_TRIGGERCC_SELECT2, kInt, QX_CONFIG_PORT_FIELD(triggerCcSelect[2]), setTriggerCcSelect2, getTriggerCcSelect2),
      configKey("FG_TRIGGERCC_SELECT3", FG_TRIGGERCC_SELECT3, kInt, QX_CONFIG_PORT_FIELD(triggerCcSelect[3]), setTriggerCcSelect3, getTriggerCcSelect3),
      configKey("FG_TRIGGEROUT_SELECT0", FG_TRIGGEROUT_SELECT0, kInt, QX_CONFIG_PORT_FIELD(triggerOutSelect[0]), setTriggerOutSelect0, getTriggerOutSelect0),
      configKey("FG_TRIGGEROUT_SELECT1", FG_TRIGGEROUT_SELECT1, kInt, QX_CONFIG_PORT_FIELD(triggerOutSelect[1]), setTriggerOutSelect1, getTriggerOutSelect1),
      configKey("FG_TRIGGEROUT_SELECT2", FG_TRIGGEROUT_SELECT2, kInt, QX_CONFIG_PORT_FIELD(triggerOutSelect[2]), setTriggerOutSelect2, getTriggerOutSelect2),
      configKey("FG_TRIGGEROUT_SELECT3", FG_TRIGGEROUT_SELECT3, kInt, QX_CONFIG_PORT_FIELD(triggerOutSelect[3]), setTriggerOutSelect3, getTriggerOutSelect3),
      configKey("FG_TRIGGEROUT_STATS_SOURCE", FG_TRIGGEROUT_STATS_SOURCE, kInt, QX_CONFIG_PORT_FIELD(triggerOutStatsSource), setTriggerOutStatsSource, getTriggerOutStatsSource),
      configKey("FG_TRIGGER_OUTPUT_EVENT_SELECT", FG_TRIGGER_OUTPUT_EVENT_SELECT, kInt, QX_CONFIG_PORT_FIELD(triggerOutputEventSelect), setTriggerOutputEventSelect, getTriggerOutputEventSelect),
  };
}

std::vector<ConfigKey> legacyTriggerConfigKeys() {
  return {
      configKey("FG_TRIGGER_LEGACY_MODE", FG_TRIGGER_LEGACY_MODE, kInt, QX_CONFIG_PORT_FIELD(triggerLegacyMode), setTriggerLegacyMode, getTriggerLegacyMode, ConfigLoad::ApplyFirst),
      configKey("FG_TRIGGERMODE", FG_TRIGGERMODE, kInt, QX_CONFIG_PORT_FIELD(triggerMode), setTriggerMode, getTriggerMode),
      configKey("FG_EXSYNCON", FG_EXSYNCON, kInt, QX_CONFIG_PORT_FIELD(exsyncOn), setExsyncOn, getExsyncOn),
      configKey("FG_FLASHON", FG_FLASHON, kInt, QX_CONFIG_PORT_FIELD(flashOn), setFlashOn, getFlashOn),
      configKey("FG_EXPOSURE", FG_EXPOSURE, kInt, QX_CONFIG_PORT_FIELD(exposure), setExposure, getExposure),
      configKey("FG_EXSYNCDELAY", FG_EXSYNCDELAY, kDouble, QX_CONFIG_PORT_FIELD(exsyncDelay), setExsyncDelay, getExsyncDelay),
      configKey("FG_EXSYNCPOLARITY", FG_EXSYNCPOLARITY, kInt, QX_CONFIG_PORT_FIELD(exsyncPolarity), setExsyncPolarity, getExsyncPolarity),
      configKey("FG_STROBEPULSEDELAY", FG_STROBEPULSEDELAY, kDouble, QX_CONFIG_PORT_FIELD(strobePulseDelay), setStrobePulseDelay, getStrobePulseDelay),
      configKey("FG_FLASH_POLARITY", FG_FLASH_POLARITY, kInt, QX_CONFIG_PORT_FIELD(flashPolarity), setFlashPolarity, getFlashPolarity),
      configKey("FG_PRESCALER", FG_PRESCALER, kDouble, QX_CONFIG_PORT_FIELD(prescaler), setPrescaler, getPrescaler),
      configKey("FG_CCSEL0", FG_CCSEL0, kInt, QX_CONFIG_PORT_FIELD(ccSel[0]), setCcSel0, getCcSel0),
      configKey("FG_CCSEL1", FG_CCSEL1, kInt, QX_CONFIG_PORT_FIELD(ccSel[1]), setCcSel1, getCcSel1),
      configKey("FG_CCSEL2", FG_CCSEL2, kInt, QX_CONFIG_PORT_FIELD(ccSel[2]), setCcSel2, getCcSel2),
      configKey("FG_CCSEL3", FG_CCSEL3, kInt, QX_CONFIG_PORT_FIELD(ccSel[3]), setCcSel3, getCcSel3),
      configKey("FG_DIGIO_OUTPUT", FG_DIGIO_OUTPUT, kInt, QX_CONFIG_PORT_FIELD(digIoOutput), setDigIoOutput, getDigIoOutput),
  };
}

std::vector<ConfigKey> shadingApplyStep() {
  return {finishStep(FG_SHADING_APPLY_SETTINGS, setShadingApplySettings, 1)};  // FG_APPLY
}

}  // namespace area
}  // namespace qx
