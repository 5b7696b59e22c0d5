// The standard parameters the area applets share, in index order.
#include "frame/engine/area/AreaTables.h"

#include <algorithm>

#include "params/AppletProfile.h"
#include "params/Bayer.h"
#include "params/Camera.h"
#include "params/DeadPixel.h"
#include "params/Generator.h"
#include "params/Lut.h"
#include "params/ParameterIds.h"
#include "params/Region.h"
#include "params/Shading.h"
#include "params/Trigger.h"

namespace qx {
namespace area {

namespace {

constexpr ValueForm kInt = ValueForm::Int32;
constexpr ValueForm kDouble = ValueForm::Double;
constexpr ValueForm kPointer = ValueForm::Pointer;

}  // namespace

LutLayout lutLayoutOf(const AppletProfile& profile) {
  if (profile.kneeLut) return LutLayout::Knee;
  return profile.lutChannels == 1 ? LutLayout::Gray : LutLayout::Rgb;
}

std::vector<ParameterDef> acquisitionParameters(const AppletProfile& profile, ValueForm hapFileForm) {
  std::vector<ParameterDef> rows = {
    {FG_TIMEOUT, "FG_TIMEOUT", kInt, setTimeout, getTimeout, 0, QX_PORT_FIELD(timeout)},
    {FG_TURBO_DMA_MODE, "FG_TURBO_DMA_MODE", kInt, setTurboDmaMode, getTurboDmaMode, 0, QX_PORT_FIELD(turboDmaMode)},
    {FG_APPLET_VERSION, "FG_APPLET_VERSION", kInt, nullptr, getAppletVersion, 0},
    {FG_APPLET_REVISION, "FG_APPLET_REVISION", kInt, nullptr, getAppletRevision, 0},
    {FG_APPLET_ID, "FG_APPLET_ID", kInt, nullptr, getAppletId, 0},
    {FG_HAP_FILE, "FG_HAP_FILE", hapFileForm, nullptr, getHapFile, 0},
    {FG_DMASTATUS, "FG_DMASTATUS", kInt, nullptr, getDmaStatus, 0},
    {FG_CAMSTATUS, "FG_CAMSTATUS", kInt, nullptr, getCamStatus, 0},
    {FG_CAMSTATUS_EXTENDED, "FG_CAMSTATUS_EXTENDED", kInt, nullptr, getCamStatusExtended, 0},
    {FG_TRANSFER_LEN, "FG_TRANSFER_LEN", kInt, nullptr, nullptr, kParamHostGet},
    {FG_NR_OF_PROCESSES, "FG_NR_OF_PROCESSES", kInt, nullptr, nullptr, kParamHostGet},
    {FG_NR_OF_DMAS, "FG_NR_OF_DMAS", kInt, nullptr, nullptr, kParamHostGet},
    {FG_NR_OF_CAMS, "FG_NR_OF_CAMS", kInt, nullptr, nullptr, kParamHostGet},
    {FG_DMA_PORT, "FG_DMA_PORT", kInt, nullptr, nullptr, kParamHostGet},
    {FG_CAM_PORT, "FG_CAM_PORT", kInt, nullptr, nullptr, kParamHostGet},
    {FG_APC_STOP_TIMEOUT, "FG_APC_STOP_TIMEOUT", kInt, nullptr, nullptr, kParamHostGet},
    {FG_CAMERA_LINK_CAMTYPE, "FG_CAMERA_LINK_CAMTYPE", kInt, setCameraLinkCamType, getCameraLinkCamType, 0, QX_PORT_FIELD(cameraLinkCamType)},
    {FG_USEDVAL, "FG_USEDVAL", kInt, setUseDval, getUseDval, 0, QX_PORT_FIELD(useDval)},
    {FG_WIDTH, "FG_WIDTH", kInt, setWidth, getWidth, 0, QX_PORT_FIELD(width)},
    {FG_HEIGHT, "FG_HEIGHT", kInt, setHeight, getHeight, 0, QX_PORT_FIELD(height)},
    {FG_XOFFSET, "FG_XOFFSET", kInt, setXOffset, getXOffset, 0, QX_PORT_FIELD(xOffset)},
    {FG_YOFFSET, "FG_YOFFSET", kInt, setYOffset, getYOffset, 0, QX_PORT_FIELD(yOffset)},
    {FG_FILLLEVEL, "FG_FILLLEVEL", kInt, nullptr, getFillLevel, 0},
    {FG_OVERFLOW, "FG_OVERFLOW", kInt, nullptr, getOverflow, 0},
    {FG_FORMAT, "FG_FORMAT", kInt, setFormat, getFormat, 0, QX_PORT_FIELD(format)},
    {FG_BITALIGNMENT, "FG_BITALIGNMENT", kInt, setBitAlignment, getBitAlignment, 0, QX_PORT_FIELD(bitAlignment)},
    {FG_PIXELDEPTH, "FG_PIXELDEPTH", kInt, nullptr, getPixelDepth, 0},
    {FG_GEN_ENABLE, "FG_GEN_ENABLE", kInt, setGenEnable, getGenEnable, kParamGenerator, QX_GEN_FIELD(genEnable)},
    {FG_GEN_START, "FG_GEN_START", kInt, setGenStart, getGenStart, kParamGenerator, QX_GEN_FIELD(genStart)},
    {FG_GEN_WIDTH, "FG_GEN_WIDTH", kInt, setGenWidth, getGenWidth, kParamGenerator, QX_GEN_FIELD(genWidth)},
    {FG_GEN_HEIGHT, "FG_GEN_HEIGHT", kInt, setGenHeight, getGenHeight, kParamGenerator, QX_GEN_FIELD(genHeight)},
    {FG_GEN_LINE_GAP, "FG_GEN_LINE_GAP", kInt, setGenLineGap, getGenLineGap, kParamGenerator, QX_GEN_FIELD(genLineGap)},
    {FG_GEN_FREQ, "FG_GEN_FREQ", kDouble, setGenFreq, getGenFreq, kParamGenerator, QX_GEN_FIELD(genFreq)},
    {FG_GEN_ACCURACY, "FG_GEN_ACCURACY", kInt, setGenAccuracy, getGenAccuracy, kParamGenerator, QX_GEN_FIELD(genAccuracy)},
    {FG_GEN_TAP1, "FG_GEN_TAP1", kInt, setGenTap1, getGenTap1, kParamGenerator, QX_GEN_FIELD(genTap[0])},
    {FG_GEN_TAP2, "FG_GEN_TAP2", kInt, setGenTap2, getGenTap2, kParamGenerator, QX_GEN_FIELD(genTap[1])},
    {FG_GEN_TAP3, "FG_GEN_TAP3", kInt, setGenTap3, getGenTap3, kParamGenerator, QX_GEN_FIELD(genTap[2])},
    {FG_GEN_TAP4, "FG_GEN_TAP4", kInt, setGenTap4, getGenTap4, kParamGenerator, QX_GEN_FIELD(genTap[3])},
    {FG_GEN_ROLL, "FG_GEN_ROLL", kInt, setGenRoll, getGenRoll, kParamGenerator, QX_GEN_FIELD(genRoll)},
    {FG_GEN_ACTIVE, "FG_GEN_ACTIVE", kInt, nullptr, getGenActive, kParamGenerator},
    {FG_GEN_PASSIVE, "FG_GEN_PASSIVE", kInt, nullptr, getGenPassive, kParamGenerator},
    {FG_GEN_LINE_WIDTH, "FG_GEN_LINE_WIDTH", kInt, nullptr, getGenLineWidth, kParamGenerator},
    {FG_IMG_SELECT_PERIOD, "FG_IMG_SELECT_PERIOD", kInt, setImgSelectPeriod, getImgSelectPeriod, 0, QX_PORT_FIELD(imgSelectPeriod)},
    {FG_IMG_SELECT, "FG_IMG_SELECT", kInt, setImgSelect, getImgSelect, 0, QX_PORT_FIELD(imgSelect)},
  };
  if (!profile.hasGenerator)
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const ParameterDef& r) { return (r.flags & kParamGenerator) != 0; }),
               rows.end());
  return rows;
}

std::vector<ParameterDef> lutParameters(const AppletProfile& profile) {
  const LutLayout layout = lutLayoutOf(profile);
  std::vector<ParameterDef> rows = {
    {FG_LUT_TYPE, "FG_LUT_TYPE", kInt, setLutType, getLutType, 0, QX_PORT_FIELD(lutType)},
    {FG_LUT_IMPLEMENTATION_TYPE, "FG_LUT_IMPLEMENTATION_TYPE", kInt, nullptr, getLutImplementationType, 0},
  };
  if (layout == LutLayout::Knee) {
    rows.insert(rows.end(), {
        {FG_LUT_BASEPOINTS, "FG_LUT_BASEPOINTS", kInt, nullptr, getLutBasePoints, 0},
        {FG_LUT_VALUE, "FG_LUT_VALUE", kPointer, setLutValue, getLutValue, 0},
    });
  } else {
    rows.insert(rows.end(), {
        {FG_LUT_IN_BITS, "FG_LUT_IN_BITS", kInt, nullptr, getLutInBits, 0},
        {FG_LUT_OUT_BITS, "FG_LUT_OUT_BITS", kInt, nullptr, getLutOutBits, 0},
    });
  }
  if (layout == LutLayout::Rgb) {
    rows.insert(rows.end(), {
        {FG_LUT_VALUE_RED, "FG_LUT_VALUE_RED", kPointer, setLutValueRed, getLutValueRed, 0},
        {FG_LUT_VALUE_GREEN, "FG_LUT_VALUE_GREEN", kPointer, setLutValueGreen, getLutValueGreen, 0},
        {FG_LUT_VALUE_BLUE, "FG_LUT_VALUE_BLUE", kPointer, setLutValueBlue, getLutValueBlue, 0},
    });
  } else if (layout == LutLayout::Gray) {
    rows.push_back({FG_LUT_VALUE, "FG_LUT_VALUE", kPointer, setLutValue, getLutValue, 0});
  }
  rows.insert(rows.end(), {
    {FG_LUT_CUSTOM_FILE, "FG_LUT_CUSTOM_FILE", kPointer, setLutCustomFile, getLutCustomFile, 0, QX_PORT_FIELD(lutCustomFile)},
    {FG_LUT_SAVE_FILE, "FG_LUT_SAVE_FILE", kPointer, setLutSaveFile, getLutSaveFile, 0, QX_PORT_FIELD(lutSaveFile)},
    {FG_PROCESSING_OFFSET, "FG_PROCESSING_OFFSET", kDouble, setProcessingOffset, getProcessingOffset, 0, QX_PORT_FIELD(processingOffset)},
    {FG_PROCESSING_GAIN, "FG_PROCESSING_GAIN", kDouble, setProcessingGain, getProcessingGain, 0, QX_PORT_FIELD(processingGain)},
    {FG_PROCESSING_GAMMA, "FG_PROCESSING_GAMMA", kDouble, setProcessingGamma, getProcessingGamma, 0, QX_PORT_FIELD(processingGamma)},
    {FG_PROCESSING_INVERT, "FG_PROCESSING_INVERT", kInt, setProcessingInvert, getProcessingInvert, 0, QX_PORT_FIELD(processingInvert)},
  });
  return rows;
}

std::vector<ParameterDef> shadingParameters(const AppletProfile& profile) {
  const bool dead = profile.shadingDeadPixels;
  std::vector<ParameterDef> rows = {
    {FG_SHADING_OFFSET_ENABLE, "FG_SHADING_OFFSET_ENABLE", kInt, setShadingOffsetEnable, getShadingOffsetEnable, 0, QX_PORT_FIELD(shadingOffsetEnable)},
    {FG_SHADING_GAIN_ENABLE, "FG_SHADING_GAIN_ENABLE", kInt, setShadingGainEnable, getShadingGainEnable, 0, QX_PORT_FIELD(shadingGainEnable)},
  };
  if (dead) rows.push_back({FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", kInt, setShadingDeadPixelInterpolationEnable, getShadingDeadPixelInterpolationEnable, 0, QX_PORT_FIELD(shadingDeadPixelInterpolationEnable)});
  rows.insert(rows.end(), {
    {FG_SHADING_BLACK_FILENAME, "FG_SHADING_BLACK_FILENAME", kPointer, setShadingBlackFilename, getShadingBlackFilename, 0, QX_PORT_FIELD(shadingBlackFilename)},
    {FG_SHADING_GRAY_FILENAME, "FG_SHADING_GRAY_FILENAME", kPointer, setShadingGrayFilename, getShadingGrayFilename, 0, QX_PORT_FIELD(shadingGrayFilename)},
    {FG_SHADING_GAIN_CORRECTION_MODE, "FG_SHADING_GAIN_CORRECTION_MODE", kInt, setShadingGainCorrectionMode, getShadingGainCorrectionMode, 0, QX_PORT_FIELD(shadingGainCorrectionMode)},
    {FG_SHADING_GAIN_NORMALIZATION_VALUE, "FG_SHADING_GAIN_NORMALIZATION_VALUE", kDouble, setShadingGainNormalizationValue, getShadingGainNormalizationValue, 0, QX_PORT_FIELD(shadingGainNormalizationValue)},
  });
  if (dead) rows.push_back({FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", kInt, setShadingDeadPixelInterpolationThreshold, getShadingDeadPixelInterpolationThreshold, 0, QX_PORT_FIELD(shadingDeadPixelInterpolationThreshold)});
  rows.push_back({FG_SHADING_APPLY_SETTINGS, "FG_SHADING_APPLY_SETTINGS", kInt, setShadingApplySettings, getShadingApplySettings, 0, QX_PORT_FIELD(shadingApplySettings)});
  return rows;
}

std::vector<ParameterDef> triggerOutputParameters(const AreaLayout& layout) {
  static const ParameterDef kOutputs[] = {
    {FG_TRIGGEROUT_SELECT0, "FG_TRIGGEROUT_SELECT0", kInt, setTriggerOutSelect0, getTriggerOutSelect0, 0, QX_PORT_FIELD(triggerOutSelect[0])},
    {FG_TRIGGEROUT_SELECT1, "FG_TRIGGEROUT_SELECT1", kInt, setTriggerOutSelect1, getTriggerOutSelect1, 0, QX_PORT_FIELD(triggerOutSelect[1])},
    {FG_TRIGGEROUT_SELECT2, "FG_TRIGGEROUT_SELECT2", kInt, setTriggerOutSelect2, getTriggerOutSelect2, 0, QX_PORT_FIELD(triggerOutSelect[2])},
    {FG_TRIGGEROUT_SELECT3, "FG_TRIGGEROUT_SELECT3", kInt, setTriggerOutSelect3, getTriggerOutSelect3, 0, QX_PORT_FIELD(triggerOutSelect[3])},
    {FG_TRIGGEROUT_SELECT4, "FG_TRIGGEROUT_SELECT4", kInt, setTriggerOutSelect4, getTriggerOutSelect4, 0, QX_PORT_FIELD(triggerOutSelect[4])},
    {FG_TRIGGEROUT_SELECT5, "FG_TRIGGEROUT_SELECT5", kInt, setTriggerOutSelect5, getTriggerOutSelect5, 0, QX_PORT_FIELD(triggerOutSelect[5])},
    {FG_TRIGGEROUT_SELECT6, "FG_TRIGGEROUT_SELECT6", kInt, setTriggerOutSelect6, getTriggerOutSelect6, 0, QX_PORT_FIELD(triggerOutSelect[6])},
    {FG_TRIGGEROUT_SELECT7, "FG_TRIGGEROUT_SELECT7", kInt, setTriggerOutSelect7, getTriggerOutSelect7, 0, QX_PORT_FIELD(triggerOutSelect[7])},
  };
  const int n = std::min(std::max(layout.outputs, 0), static_cast<int>(sizeof kOutputs / sizeof kOutputs[0]));
  return std::vector<ParameterDef>(kOutputs, kOutputs + n);
}

std::vector<ParameterDef> areaTriggerParameters(const AppletProfile& profile, ValueForm statisticsForm) {
  const AreaLayout layout = areaLayoutOf(profile);
  std::vector<ParameterDef> rows = {
    {FG_AREATRIGGERMODE, "FG_AREATRIGGERMODE", kInt, setAreaTriggerMode, getAreaTriggerMode, 0, QX_PORT_FIELD(areaTriggerMode)},
    {FG_TRIGGERSTATE, "FG_TRIGGERSTATE", kInt, setTriggerState, getTriggerState, 0, QX_PORT_FIELD(triggerState)},
    {FG_TRIGGER_FRAMESPERSECOND, "FG_TRIGGER_FRAMESPERSECOND", kDouble, setTriggerFramesPerSecond, getTriggerFramesPerSecond, 0, QX_PORT_FIELD(triggerFramesPerSecond)},
    {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", kInt, nullptr, getTriggerExceededPeriodLimits, 0},
    {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", kInt, setTriggerExceededPeriodLimitsClear, getTriggerExceededPeriodLimitsClear, 0, QX_PORT_FIELD(triggerExceededPeriodLimitsClear)},
    {FG_TRIGGERIN_DEBOUNCE, "FG_TRIGGERIN_DEBOUNCE", kDouble, setTriggerInDebounce, getTriggerInDebounce, 0, QX_PORT_FIELD(triggerInDebounce)},
    {FG_DIGIO_INPUT, "FG_DIGIO_INPUT", kInt, nullptr, getDigIoInput, 0},
    {FG_TRIGGERIN_SRC, "FG_TRIGGERIN_SRC", kInt, setTriggerInSrc, getTriggerInSrc, 0, QX_PORT_FIELD(triggerInSrc)},
    {FG_TRIGGERIN_POLARITY, "FG_TRIGGERIN_POLARITY", kInt, setTriggerInPolarity, getTriggerInPolarity, 0, QX_PORT_FIELD(triggerInPolarity)},
    {FG_TRIGGERIN_DOWNSCALE, "FG_TRIGGERIN_DOWNSCALE", kInt, setTriggerInDownscale, getTriggerInDownscale, 0, QX_PORT_FIELD(triggerInDownscale)},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, "FG_TRIGGERIN_DOWNSCALE_PHASE", kInt, setTriggerInDownscalePhase, getTriggerInDownscalePhase, 0, QX_PORT_FIELD(triggerInDownscalePhase)},
    {FG_TRIGGERIN_BYPASS_SRC, "FG_TRIGGERIN_BYPASS_SRC", kInt, setTriggerInBypassSrc, getTriggerInBypassSrc, 0, QX_PORT_FIELD(triggerInBypassSrc)},
    {FG_SENDSOFTWARETRIGGER, "FG_SENDSOFTWARETRIGGER", kInt, setSendSoftwareTrigger, getSendSoftwareTrigger, 0, QX_PORT_FIELD(sendSoftwareTrigger)},
    {FG_SOFTWARETRIGGER_IS_BUSY, "FG_SOFTWARETRIGGER_IS_BUSY", kInt, nullptr, getSoftwareTriggerIsBusy, 0},
    {FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", kInt, nullptr, getSoftwareTriggerQueueFillLevel, 0},
    {FG_TRIGGERIN_STATS_PULSECOUNT, "FG_TRIGGERIN_STATS_PULSECOUNT", kInt, nullptr, getTriggerInStatsPulseCount, 0},
    {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", kInt, setTriggerInStatsPulseCountClear, getTriggerInStatsPulseCountClear, 0, QX_PORT_FIELD(triggerInStatsPulseCountClear)},
    {FG_TRIGGERIN_STATS_FREQUENCY, "FG_TRIGGERIN_STATS_FREQUENCY", statisticsForm, nullptr, getTriggerInStatsFrequency, 0},
    {FG_TRIGGERIN_STATS_MINFREQUENCY, "FG_TRIGGERIN_STATS_MINFREQUENCY", statisticsForm, nullptr, getTriggerInStatsMinFrequency, 0},
    {FG_TRIGGERIN_STATS_MAXFREQUENCY, "FG_TRIGGERIN_STATS_MAXFREQUENCY", statisticsForm, nullptr, getTriggerInStatsMaxFrequency, 0},
    {FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", kInt, setTriggerInStatsMinMaxFrequencyClear, getTriggerInStatsMinMaxFrequencyClear, 0, QX_PORT_FIELD(triggerInStatsMinMaxFrequencyClear)},
    {FG_TRIGGER_MULTIPLY_PULSES, "FG_TRIGGER_MULTIPLY_PULSES", kInt, setTriggerMultiplyPulses, getTriggerMultiplyPulses, 0, QX_PORT_FIELD(triggerMultiplyPulses)},
    {FG_TRIGGERQUEUE_MODE, "FG_TRIGGERQUEUE_MODE", kInt, setTriggerQueueMode, getTriggerQueueMode, 0, QX_PORT_FIELD(triggerQueueMode)},
    {FG_TRIGGERQUEUE_FILLLEVEL, "FG_TRIGGERQUEUE_FILLLEVEL", kInt, nullptr, getTriggerQueueFillLevel, 0},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", kInt, setTriggerQueueFillLevelEventOnThreshold, getTriggerQueueFillLevelEventOnThreshold, 0, QX_PORT_FIELD(triggerQueueFillLevelEventOnThreshold)},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", kInt, setTriggerQueueFillLevelEventOffThreshold, getTriggerQueueFillLevelEventOffThreshold, 0, QX_PORT_FIELD(triggerQueueFillLevelEventOffThreshold)},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", kInt, setTriggerPulseFormGen0Downscale, getTriggerPulseFormGen0Downscale, 0, QX_PORT_FIELD(pulseFormGen[0].downscale)},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", kInt, setTriggerPulseFormGen0DownscalePhase, getTriggerPulseFormGen0DownscalePhase, 0, QX_PORT_FIELD(pulseFormGen[0].downscalePhase)},
    {FG_TRIGGER_PULSEFORMGEN0_DELAY, "FG_TRIGGER_PULSEFORMGEN0_DELAY", kDouble, setTriggerPulseFormGen0Delay, getTriggerPulseFormGen0Delay, 0, QX_PORT_FIELD(pulseFormGen[0].delay)},
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, "FG_TRIGGER_PULSEFORMGEN0_WIDTH", kDouble, setTriggerPulseFormGen0Width, getTriggerPulseFormGen0Width, 0, QX_PORT_FIELD(pulseFormGen[0].width)},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", kInt, setTriggerPulseFormGen1Downscale, getTriggerPulseFormGen1Downscale, 0, QX_PORT_FIELD(pulseFormGen[1].downscale)},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", kInt, setTriggerPulseFormGen1DownscalePhase, getTriggerPulseFormGen1DownscalePhase, 0, QX_PORT_FIELD(pulseFormGen[1].downscalePhase)},
    {FG_TRIGGER_PULSEFORMGEN1_DELAY, "FG_TRIGGER_PULSEFORMGEN1_DELAY", kDouble, setTriggerPulseFormGen1Delay, getTriggerPulseFormGen1Delay, 0, QX_PORT_FIELD(pulseFormGen[1].delay)},
    {FG_TRIGGER_PULSEFORMGEN1_WIDTH, "FG_TRIGGER_PULSEFORMGEN1_WIDTH", kDouble, setTriggerPulseFormGen1Width, getTriggerPulseFormGen1Width, 0, QX_PORT_FIELD(pulseFormGen[1].width)},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", kInt, setTriggerPulseFormGen2Downscale, getTriggerPulseFormGen2Downscale, 0, QX_PORT_FIELD(pulseFormGen[2].downscale)},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", kInt, setTriggerPulseFormGen2DownscalePhase, getTriggerPulseFormGen2DownscalePhase, 0, QX_PORT_FIELD(pulseFormGen[2].downscalePhase)},
    {FG_TRIGGER_PULSEFORMGEN2_DELAY, "FG_TRIGGER_PULSEFORMGEN2_DELAY", kDouble, setTriggerPulseFormGen2Delay, getTriggerPulseFormGen2Delay, 0, QX_PORT_FIELD(pulseFormGen[2].delay)},
    {FG_TRIGGER_PULSEFORMGEN2_WIDTH, "FG_TRIGGER_PULSEFORMGEN2_WIDTH", kDouble, setTriggerPulseFormGen2Width, getTriggerPulseFormGen2Width, 0, QX_PORT_FIELD(pulseFormGen[2].width)},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", kInt, setTriggerPulseFormGen3Downscale, getTriggerPulseFormGen3Downscale, 0, QX_PORT_FIELD(pulseFormGen[3].downscale)},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", kInt, setTriggerPulseFormGen3DownscalePhase, getTriggerPulseFormGen3DownscalePhase, 0, QX_PORT_FIELD(pulseFormGen[3].downscalePhase)},
    {FG_TRIGGER_PULSEFORMGEN3_DELAY, "FG_TRIGGER_PULSEFORMGEN3_DELAY", kDouble, setTriggerPulseFormGen3Delay, getTriggerPulseFormGen3Delay, 0, QX_PORT_FIELD(pulseFormGen[3].delay)},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, "FG_TRIGGER_PULSEFORMGEN3_WIDTH", kDouble, setTriggerPulseFormGen3Width, getTriggerPulseFormGen3Width, 0, QX_PORT_FIELD(pulseFormGen[3].width)},
    {FG_TRIGGERCC_SELECT0, "FG_TRIGGERCC_SELECT0", kInt, setTriggerCcSelect0, getTriggerCcSelect0, 0, QX_PORT_FIELD(triggerCcSelect[0])},
    {FG_TRIGGERCC_SELECT1, "FG_TRIGGERCC_SELECT1", kInt, setTriggerCcSelect1, getTriggerCcSelect1, 0, QX_PORT_FIELD(triggerCcSelect[1])},
    {FG_TRIGGERCC_SELECT2, "FG_TRIGGERCC_SELECT2", kInt, setTriggerCcSelect2, getTriggerCcSelect2, 0, QX_PORT_FIELD(triggerCcSelect[2])},
    {FG_TRIGGERCC_SELECT3, "FG_TRIGGERCC_SELECT3", kInt, setTriggerCcSelect3, getTriggerCcSelect3, 0, QX_PORT_FIELD(triggerCcSelect[3])},
  };
  const std::vector<ParameterDef> outputs = triggerOutputParameters(layout);
  rows.insert(rows.end(), outputs.begin(), outputs.end());
  rows.insert(rows.end(), {
    {FG_TRIGGEROUT_STATS_SOURCE, "FG_TRIGGEROUT_STATS_SOURCE", kInt, setTriggerOutStatsSource, getTriggerOutStatsSource, 0, QX_PORT_FIELD(triggerOutStatsSource)},
    {FG_TRIGGEROUT_STATS_PULSECOUNT, "FG_TRIGGEROUT_STATS_PULSECOUNT", kInt, nullptr, getTriggerOutStatsPulseCount, 0},
    {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", kInt, setTriggerOutStatsPulseCountClear, getTriggerOutStatsPulseCountClear, 0, QX_PORT_FIELD(triggerOutStatsPulseCountClear)},
    {FG_MISSING_CAMERA_FRAME_RESPONSE, "FG_MISSING_CAMERA_FRAME_RESPONSE", kInt, nullptr, getMissingCameraFrameResponse, 0},
    {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", kInt, setMissingCameraFrameResponseClear, getMissingCameraFrameResponseClear, 0, QX_PORT_FIELD(missingCameraFrameResponseClear)},
    {FG_TRIGGER_OUTPUT_EVENT_SELECT, "FG_TRIGGER_OUTPUT_EVENT_SELECT", kInt, setTriggerOutputEventSelect, getTriggerOutputEventSelect, 0, QX_PORT_FIELD(triggerOutputEventSelect)},
  });
  return rows;
}

std::vector<ParameterDef> legacyTriggerParameters() {
  return {
    {FG_TRIGGER_LEGACY_MODE, "FG_TRIGGER_LEGACY_MODE", kInt, setTriggerLegacyMode, getTriggerLegacyMode, 0, QX_PORT_FIELD(triggerLegacyMode)},
    {FG_TRIGGERMODE, "FG_TRIGGERMODE", kInt, setTriggerMode, getTriggerMode, 0, QX_PORT_FIELD(triggerMode)},
    {FG_EXSYNCON, "FG_EXSYNCON", kInt, setExsyncOn, getExsyncOn, 0, QX_PORT_FIELD(exsyncOn)},
    {FG_FLASHON, "FG_FLASHON", kInt, setFlashOn, getFlashOn, 0, QX_PORT_FIELD(flashOn)},
    {FG_EXPOSURE, "FG_EXPOSURE", kInt, setExposure, getExposure, 0, QX_PORT_FIELD(exposure)},
    {FG_EXSYNCDELAY, "FG_EXSYNCDELAY", kDouble, setExsyncDelay, getExsyncDelay, 0, QX_PORT_FIELD(exsyncDelay)},
    {FG_EXSYNCPOLARITY, "FG_EXSYNCPOLARITY", kInt, setExsyncPolarity, getExsyncPolarity, 0, QX_PORT_FIELD(exsyncPolarity)},
    {FG_STROBEPULSEDELAY, "FG_STROBEPULSEDELAY", kDouble, setStrobePulseDelay, getStrobePulseDelay, 0, QX_PORT_FIELD(strobePulseDelay)},
    {FG_FLASH_POLARITY, "FG_FLASH_POLARITY", kInt, setFlashPolarity, getFlashPolarity, 0, QX_PORT_FIELD(flashPolarity)},
    {FG_PRESCALER, "FG_PRESCALER", kDouble, setPrescaler, getPrescaler, 0, QX_PORT_FIELD(prescaler)},
    {FG_CCSEL0, "FG_CCSEL0", kInt, setCcSel0, getCcSel0, 0, QX_PORT_FIELD(ccSel[0])},
    {FG_CCSEL1, "FG_CCSEL1", kInt, setCcSel1, getCcSel1, 0, QX_PORT_FIELD(ccSel[1])},
    {FG_CCSEL2, "FG_CCSEL2", kInt, setCcSel2, getCcSel2, 0, QX_PORT_FIELD(ccSel[2])},
    {FG_CCSEL3, "FG_CCSEL3", kInt, setCcSel3, getCcSel3, 0, QX_PORT_FIELD(ccSel[3])},
    {FG_DIGIO_OUTPUT, "FG_DIGIO_OUTPUT", kInt, setDigIoOutput, getDigIoOutput, 0, QX_PORT_FIELD(digIoOutput)},
  };
}

}  // namespace area
}  // namespace qx
