// The standard parameters the area applets share, in index order.
#include "frame/engine/area/AreaTables.h"

#include <algorithm>

#include "frame/engine/TableParts.h"
#include "frame/engine/area/WhiteBalanceOrder.h"
#include "profile/AppletProfile.h"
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

// Short names that keep a parameter row on one line. The form belongs to the parameter's
// interface, so changing it in a row changes the type in which the value is exchanged.
constexpr ValueForm kInt = ValueForm::Int32;
constexpr ValueForm kDouble = ValueForm::Double;
// Used in this file for the lookup table values and for file names; FG_HAP_FILE is the exception,
// as its form is handed in by the caller.
constexpr ValueForm kPointer = ValueForm::Pointer;

}  // namespace

// The one place where the profile's lookup table settings become a layout. The knee flag is tested
// first, so with kneeLut set the channel count plays no part. Otherwise 1 channel means Gray and
// any other count, 3 for example, means Rgb.
LutLayout lutLayoutOf(const AppletProfile& profile) {
  if (profile.kneeLut) return LutLayout::Knee;
  return profile.lutChannels == 1 ? LutLayout::Gray : LutLayout::Rgb;
}

// Gives the 16 rows that open the list. Only the timeout and the DMA mode have a setter and a port
// field; the next seven rows have just a getter. The last seven have neither handler and carry
// kParamHostGet instead, so their values do not come from a handler named here. The caller chooses
// the form of FG_HAP_FILE, while its getter stays the same.
std::vector<ParameterDef> statusParameters(ValueForm hapFileForm) {
  return {
    QX_ROW(FG_TIMEOUT, kInt, setTimeout, getTimeout, 0, QX_PORT_FIELD(timeout)),
    QX_ROW(FG_TURBO_DMA_MODE, kInt, setTurboDmaMode, getTurboDmaMode, 0, QX_PORT_FIELD(turboDmaMode)),
    QX_ROW(FG_APPLET_VERSION, kInt, nullptr, getAppletVersion, 0),
    QX_ROW(FG_APPLET_REVISION, kInt, nullptr, getAppletRevision, 0),
    QX_ROW(FG_APPLET_ID, kInt, nullptr, getAppletId, 0),
    QX_ROW(FG_HAP_FILE, hapFileForm, nullptr, getHapFile, 0),
    QX_ROW(FG_DMASTATUS, kInt, nullptr, getDmaStatus, 0),
    QX_ROW(FG_CAMSTATUS, kInt, nullptr, getCamStatus, 0),
    QX_ROW(FG_CAMSTATUS_EXTENDED, kInt, nullptr, getCamStatusExtended, 0),
    QX_ROW(FG_TRANSFER_LEN, kInt, nullptr, nullptr, kParamHostGet),
    QX_ROW(FG_NR_OF_PROCESSES, kInt, nullptr, nullptr, kParamHostGet),
    QX_ROW(FG_NR_OF_DMAS, kInt, nullptr, nullptr, kParamHostGet),
    QX_ROW(FG_NR_OF_CAMS, kInt, nullptr, nullptr, kParamHostGet),
    QX_ROW(FG_DMA_PORT, kInt, nullptr, nullptr, kParamHostGet),
    QX_ROW(FG_CAM_PORT, kInt, nullptr, nullptr, kParamHostGet),
    QX_ROW(FG_APC_STOP_TIMEOUT, kInt, nullptr, nullptr, kParamHostGet),
  };
}

// All 15 rows carry kParamGenerator, and a new generator row needs that flag too. The tap names
// count from 1 but their storage counts from 0, so FG_GEN_TAP1 is kept in genTap[0] and
// FG_GEN_TAP4 in genTap[3]. The last three rows have no setter and therefore no field.
std::vector<ParameterDef> generatorParameters() {
  return {
    QX_ROW(FG_GEN_ENABLE, kInt, setGenEnable, getGenEnable, kParamGenerator, QX_GEN_FIELD(genEnable)),
    QX_ROW(FG_GEN_START, kInt, setGenStart, getGenStart, kParamGenerator, QX_GEN_FIELD(genStart)),
    QX_ROW(FG_GEN_WIDTH, kInt, setGenWidth, getGenWidth, kParamGenerator, QX_GEN_FIELD(genWidth)),
    QX_ROW(FG_GEN_HEIGHT, kInt, setGenHeight, getGenHeight, kParamGenerator, QX_GEN_FIELD(genHeight)),
    QX_ROW(FG_GEN_LINE_GAP, kInt, setGenLineGap, getGenLineGap, kParamGenerator, QX_GEN_FIELD(genLineGap)),
    QX_ROW(FG_GEN_FREQ, kDouble, setGenFreq, getGenFreq, kParamGenerator, QX_GEN_FIELD(genFreq)),
    QX_ROW(FG_GEN_ACCURACY, kInt, setGenAccuracy, getGenAccuracy, kParamGenerator, QX_GEN_FIELD(genAccuracy)),
    QX_ROW(FG_GEN_TAP1, kInt, setGenTap1, getGenTap1, kParamGenerator, QX_GEN_FIELD(genTap[0])),
    QX_ROW(FG_GEN_TAP2, kInt, setGenTap2, getGenTap2, kParamGenerator, QX_GEN_FIELD(genTap[1])),
    QX_ROW(FG_GEN_TAP3, kInt, setGenTap3, getGenTap3, kParamGenerator, QX_GEN_FIELD(genTap[2])),
    QX_ROW(FG_GEN_TAP4, kInt, setGenTap4, getGenTap4, kParamGenerator, QX_GEN_FIELD(genTap[3])),
    QX_ROW(FG_GEN_ROLL, kInt, setGenRoll, getGenRoll, kParamGenerator, QX_GEN_FIELD(genRoll)),
    QX_ROW(FG_GEN_ACTIVE, kInt, nullptr, getGenActive, kParamGenerator),
    QX_ROW(FG_GEN_PASSIVE, kInt, nullptr, getGenPassive, kParamGenerator),
    QX_ROW(FG_GEN_LINE_WIDTH, kInt, nullptr, getGenLineWidth, kParamGenerator),
  };
}

// Builds the front of the parameter list: 16 status rows, 11 camera and image rows, the 15
// generator rows where the applet has a generator, and the two image selection rows. That makes 29
// rows without a generator and 44 with one. The position of a row is its index, so a row added
// here moves everything behind it.
std::vector<ParameterDef> acquisitionParameters(const AppletProfile& profile, ValueForm hapFileForm) {
  std::vector<ParameterDef> rows = statusParameters(hapFileForm);
  rows.insert(rows.end(), {
    QX_ROW(FG_CAMERA_LINK_CAMTYPE, kInt, setCameraLinkCamType, getCameraLinkCamType, 0, QX_PORT_FIELD(cameraLinkCamType)),
    QX_ROW(FG_USEDVAL, kInt, setUseDval, getUseDval, 0, QX_PORT_FIELD(useDval)),
    QX_ROW(FG_WIDTH, kInt, setWidth, getWidth, 0, QX_PORT_FIELD(width)),
    QX_ROW(FG_HEIGHT, kInt, setHeight, getHeight, 0, QX_PORT_FIELD(height)),
    QX_ROW(FG_XOFFSET, kInt, setXOffset, getXOffset, 0, QX_PORT_FIELD(xOffset)),
    QX_ROW(FG_YOFFSET, kInt, setYOffset, getYOffset, 0, QX_PORT_FIELD(yOffset)),
    QX_ROW(FG_FILLLEVEL, kInt, nullptr, getFillLevel, 0),
    QX_ROW(FG_OVERFLOW, kInt, nullptr, getOverflow, 0),
    QX_ROW(FG_FORMAT, kInt, setFormat, getFormat, 0, QX_PORT_FIELD(format)),
    QX_ROW(FG_BITALIGNMENT, kInt, setBitAlignment, getBitAlignment, 0, QX_PORT_FIELD(bitAlignment)),
    QX_ROW(FG_PIXELDEPTH, kInt, nullptr, getPixelDepth, 0),
  });
  // Without a generator the rows are absent, not disabled, and FG_IMG_SELECT_PERIOD moves up 15
  // places. Code that needs a certain parameter should therefore find it by its id and not by a
  // fixed index.
  if (profile.hasGenerator) {
    // The list is held in a variable because begin and end must come from the same vector; two
    // calls in the insert would give iterators of two different temporaries.
    const std::vector<ParameterDef> generator = generatorParameters();
    rows.insert(rows.end(), generator.begin(), generator.end());
  }
  rows.insert(rows.end(), {
    QX_ROW(FG_IMG_SELECT_PERIOD, kInt, setImgSelectPeriod, getImgSelectPeriod, 0, QX_PORT_FIELD(imgSelectPeriod)),
    QX_ROW(FG_IMG_SELECT, kInt, setImgSelect, getImgSelect, 0, QX_PORT_FIELD(imgSelect)),
  });
  return rows;
}

// The two type rows and the six file and processing rows are the same for each layout; the rows
// between them differ. Knee has 10 rows in all, Gray 11 and Rgb 13.
std::vector<ParameterDef> lutParameters(const AppletProfile& profile) {
  const LutLayout layout = lutLayoutOf(profile);
  std::vector<ParameterDef> rows = {
    QX_ROW(FG_LUT_TYPE, kInt, setLutType, getLutType, 0, QX_PORT_FIELD(lutType)),
    QX_ROW(FG_LUT_IMPLEMENTATION_TYPE, kInt, nullptr, getLutImplementationType, 0),
  };
  // A knee table reports its base points where the other layouts report input and output bits. Its
  // FG_LUT_VALUE row is added in this branch, which is why the value branches below have no case
  // for Knee.
  if (layout == LutLayout::Knee) {
    rows.insert(rows.end(), {
        QX_ROW(FG_LUT_BASEPOINTS, kInt, nullptr, getLutBasePoints, 0),
        QX_ROW(FG_LUT_VALUE, kPointer, setLutValue, getLutValue, 0),
    });
  } else {
    rows.insert(rows.end(), {
        QX_ROW(FG_LUT_IN_BITS, kInt, nullptr, getLutInBits, 0),
        QX_ROW(FG_LUT_OUT_BITS, kInt, nullptr, getLutOutBits, 0),
    });
  }
  // Rgb has one value row per colour and no FG_LUT_VALUE; Gray has FG_LUT_VALUE alone. These rows
  // have setters but, unlike most settable rows here, no port field.
  if (layout == LutLayout::Rgb) {
    rows.insert(rows.end(), {
        QX_ROW(FG_LUT_VALUE_RED, kPointer, setLutValueRed, getLutValueRed, 0),
        QX_ROW(FG_LUT_VALUE_GREEN, kPointer, setLutValueGreen, getLutValueGreen, 0),
        QX_ROW(FG_LUT_VALUE_BLUE, kPointer, setLutValueBlue, getLutValueBlue, 0),
    });
  } else if (layout == LutLayout::Gray) {
    rows.push_back(QX_ROW(FG_LUT_VALUE, kPointer, setLutValue, getLutValue, 0));
  }
  rows.insert(rows.end(), {
    QX_ROW(FG_LUT_CUSTOM_FILE, kPointer, setLutCustomFile, getLutCustomFile, 0, QX_PORT_FIELD(lutCustomFile)),
    QX_ROW(FG_LUT_SAVE_FILE, kPointer, setLutSaveFile, getLutSaveFile, 0, QX_PORT_FIELD(lutSaveFile)),
    QX_ROW(FG_PROCESSING_OFFSET, kDouble, setProcessingOffset, getProcessingOffset, 0, QX_PORT_FIELD(processingOffset)),
    QX_ROW(FG_PROCESSING_GAIN, kDouble, setProcessingGain, getProcessingGain, 0, QX_PORT_FIELD(processingGain)),
    QX_ROW(FG_PROCESSING_GAMMA, kDouble, setProcessingGamma, getProcessingGamma, 0, QX_PORT_FIELD(processingGamma)),
    QX_ROW(FG_PROCESSING_INVERT, kInt, setProcessingInvert, getProcessingInvert, 0, QX_PORT_FIELD(processingInvert)),
  });
  return rows;
}

// Gives one row or none. The empty list lets areaParameters join this block without asking the
// profile itself.
std::vector<ParameterDef> noiseFilterParameters(const AppletProfile& profile) {
  if (!profile.hasNoiseFilter) return {};
  return {QX_ROW(FG_NOISEFILTER, kInt, setNoiseFilter, getNoiseFilter, 0, QX_PORT_FIELD(noiseFilter))};
}

// Bayer pattern and gains are decided separately. An applet can have FG_BAYERINIT without gains,
// gains without FG_BAYERINIT, both or neither; with neither the list is empty.
std::vector<ParameterDef> whiteBalanceParameters(const AppletProfile& profile) {
  std::vector<ParameterDef> rows;
  if (profile.hasBayer)
    rows.push_back(QX_ROW(FG_BAYERINIT, kInt, setBayerInit, getBayerInit, 0, QX_PORT_FIELD(bayerInit)));
  // This return has to come after the Bayer row was added, or an applet with a Bayer stage but no
  // white balance would lose FG_BAYERINIT.
  if (!profile.hasWhiteBalance) return rows;
  // The three gain rows are made under their own names first because their order is not fixed:
  // gainsInStageOrder arranges them according to the profile. Adding them directly in one order
  // would give some applets wrong indices.
  const ParameterDef red = QX_ROW(FG_SCALINGFACTOR_RED, kDouble, setScalingFactorRed, getScalingFactorRed, 0, QX_PORT_FIELD(scalingFactorRed));
  const ParameterDef green = QX_ROW(FG_SCALINGFACTOR_GREEN, kDouble, setScalingFactorGreen, getScalingFactorGreen, 0, QX_PORT_FIELD(scalingFactorGreen));
  const ParameterDef blue = QX_ROW(FG_SCALINGFACTOR_BLUE, kDouble, setScalingFactorBlue, getScalingFactorBlue, 0, QX_PORT_FIELD(scalingFactorBlue));
  const std::vector<ParameterDef> gains = gainsInStageOrder(profile, red, green, blue);
  rows.insert(rows.end(), gains.begin(), gains.end());
  return rows;
}

// Gives 7 rows, or 9 where the shading stage also handles dead pixels, and none at all without
// shading.
std::vector<ParameterDef> shadingParameters(const AppletProfile& profile) {
  if (!profile.hasShading) return {};
  const bool dead = profile.shadingDeadPixels;
  std::vector<ParameterDef> rows = {
    QX_ROW(FG_SHADING_OFFSET_ENABLE, kInt, setShadingOffsetEnable, getShadingOffsetEnable, 0, QX_PORT_FIELD(shadingOffsetEnable)),
    QX_ROW(FG_SHADING_GAIN_ENABLE, kInt, setShadingGainEnable, getShadingGainEnable, 0, QX_PORT_FIELD(shadingGainEnable)),
  };
  // The dead pixel rows are not kept together: the enable switch stands third, beside the other
  // two switches, and the threshold eighth, just before FG_SHADING_APPLY_SETTINGS. Both depend on
  // the same flag, so they appear or are absent together.
  if (dead) rows.push_back(QX_ROW(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, kInt, setShadingDeadPixelInterpolationEnable, getShadingDeadPixelInterpolationEnable, 0, QX_PORT_FIELD(shadingDeadPixelInterpolationEnable)));
  rows.insert(rows.end(), {
    QX_ROW(FG_SHADING_BLACK_FILENAME, kPointer, setShadingBlackFilename, getShadingBlackFilename, 0, QX_PORT_FIELD(shadingBlackFilename)),
    QX_ROW(FG_SHADING_GRAY_FILENAME, kPointer, setShadingGrayFilename, getShadingGrayFilename, 0, QX_PORT_FIELD(shadingGrayFilename)),
    QX_ROW(FG_SHADING_GAIN_CORRECTION_MODE, kInt, setShadingGainCorrectionMode, getShadingGainCorrectionMode, 0, QX_PORT_FIELD(shadingGainCorrectionMode)),
    QX_ROW(FG_SHADING_GAIN_NORMALIZATION_VALUE, kDouble, setShadingGainNormalizationValue, getShadingGainNormalizationValue, 0, QX_PORT_FIELD(shadingGainNormalizationValue)),
  });
  if (dead) rows.push_back(QX_ROW(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, kInt, setShadingDeadPixelInterpolationThreshold, getShadingDeadPixelInterpolationThreshold, 0, QX_PORT_FIELD(shadingDeadPixelInterpolationThreshold)));
  rows.push_back(QX_ROW(FG_SHADING_APPLY_SETTINGS, kInt, setShadingApplySettings, getShadingApplySettings, 0, QX_PORT_FIELD(shadingApplySettings)));
  return rows;
}

// Expands one template into a row per output: four outputs give FG_TRIGGEROUT_SELECT0 to
// FG_TRIGGEROUT_SELECT3. The clamp turns a negative count into no rows and cuts a count above
// kMaxTriggerOutputs to that limit, so no row is made for an index beyond it.
std::vector<ParameterDef> triggerOutputParameters(const AreaLayout& layout) {
  return familyRows({{"FG_TRIGGEROUT_SELECT{n}", triggerOutSelectId, kInt, setTriggerOutSelect,
                      getTriggerOutSelect, 0, QX_PORT_INDEXED_FIELD(triggerOutSelect)}},
                    std::clamp(layout.outputs, 0, kMaxTriggerOutputs));
}

// Expands four templates for each pulse-form generator, so four generators give 16 rows. Each
// template reaches its own member of the indexed pulseFormGen field. The two downscale values are
// integers, delay and width are doubles. The generator count is clamped in the same way as the
// output count above.
std::vector<ParameterDef> pulseFormParameters(const AreaLayout& layout) {
  return familyRows(
      {
          {"FG_TRIGGER_PULSEFORMGEN{n}_DOWNSCALE", pulseFormGenDownscaleId, kInt,
           setTriggerPulseFormGenDownscale, getTriggerPulseFormGenDownscale, 0,
           QX_PORT_INDEXED_FIELD(pulseFormGen, .downscale)},
          {"FG_TRIGGER_PULSEFORMGEN{n}_DOWNSCALE_PHASE", pulseFormGenDownscalePhaseId, kInt,
           setTriggerPulseFormGenDownscalePhase, getTriggerPulseFormGenDownscalePhase, 0,
           QX_PORT_INDEXED_FIELD(pulseFormGen, .downscalePhase)},
          {"FG_TRIGGER_PULSEFORMGEN{n}_DELAY", pulseFormGenDelayId, kDouble,
           setTriggerPulseFormGenDelay, getTriggerPulseFormGenDelay, 0,
           QX_PORT_INDEXED_FIELD(pulseFormGen, .delay)},
          {"FG_TRIGGER_PULSEFORMGEN{n}_WIDTH", pulseFormGenWidthId, kDouble,
           setTriggerPulseFormGenWidth, getTriggerPulseFormGenWidth, 0,
           QX_PORT_INDEXED_FIELD(pulseFormGen, .width)},
      },
      std::clamp(layout.pulseFormGenerators, 0, kPulseFormGenerators));
}

// These are the lines of the current trigger system and follow the layout's count, within 0 and
// kCameraControlLines. The legacy FG_CCSEL rows are a separate family with their own handlers and
// field.
std::vector<ParameterDef> cameraControlParameters(const AreaLayout& layout) {
  return familyRows({{"FG_TRIGGERCC_SELECT{n}", triggerCcSelectId, kInt, setTriggerCcSelect,
                      getTriggerCcSelect, 0, QX_PORT_INDEXED_FIELD(triggerCcSelect)}},
                    std::clamp(layout.cameraControlLines, 0, kCameraControlLines));
}

// Gives the trigger rows in three parts: 26 single rows, the indexed families, then 6 rows on
// output statistics, missing frames and event selection. The caller's statisticsForm applies to
// the current, minimum and maximum input frequency alone; the getters stay the same.
std::vector<ParameterDef> areaTriggerParameters(const AppletProfile& profile, ValueForm statisticsForm) {
  // The profile is used only through this layout, so applets whose layouts agree get the same
  // trigger rows for the same statisticsForm.
  const AreaLayout layout = areaLayoutOf(profile);
  std::vector<ParameterDef> rows = {
    QX_ROW(FG_AREATRIGGERMODE, kInt, setAreaTriggerMode, getAreaTriggerMode, 0, QX_PORT_FIELD(areaTriggerMode)),
    QX_ROW(FG_TRIGGERSTATE, kInt, setTriggerState, getTriggerState, 0, QX_PORT_FIELD(triggerState)),
    QX_ROW(FG_TRIGGER_FRAMESPERSECOND, kDouble, setTriggerFramesPerSecond, getTriggerFramesPerSecond, 0, QX_PORT_FIELD(triggerFramesPerSecond)),
    QX_ROW(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, kInt, nullptr, getTriggerExceededPeriodLimits, 0),
    QX_ROW(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, kInt, setTriggerExceededPeriodLimitsClear, getTriggerExceededPeriodLimitsClear, 0, QX_PORT_FIELD(triggerExceededPeriodLimitsClear)),
    QX_ROW(FG_TRIGGERIN_DEBOUNCE, kDouble, setTriggerInDebounce, getTriggerInDebounce, 0, QX_PORT_FIELD(triggerInDebounce)),
    QX_ROW(FG_DIGIO_INPUT, kInt, nullptr, getDigIoInput, 0),
    QX_ROW(FG_TRIGGERIN_SRC, kInt, setTriggerInSrc, getTriggerInSrc, 0, QX_PORT_FIELD(triggerInSrc)),
    QX_ROW(FG_TRIGGERIN_POLARITY, kInt, setTriggerInPolarity, getTriggerInPolarity, 0, QX_PORT_FIELD(triggerInPolarity)),
    QX_ROW(FG_TRIGGERIN_DOWNSCALE, kInt, setTriggerInDownscale, getTriggerInDownscale, 0, QX_PORT_FIELD(triggerInDownscale)),
    QX_ROW(FG_TRIGGERIN_DOWNSCALE_PHASE, kInt, setTriggerInDownscalePhase, getTriggerInDownscalePhase, 0, QX_PORT_FIELD(triggerInDownscalePhase)),
    QX_ROW(FG_TRIGGERIN_BYPASS_SRC, kInt, setTriggerInBypassSrc, getTriggerInBypassSrc, 0, QX_PORT_FIELD(triggerInBypassSrc)),
    QX_ROW(FG_SENDSOFTWARETRIGGER, kInt, setSendSoftwareTrigger, getSendSoftwareTrigger, 0, QX_PORT_FIELD(sendSoftwareTrigger)),
    QX_ROW(FG_SOFTWARETRIGGER_IS_BUSY, kInt, nullptr, getSoftwareTriggerIsBusy, 0),
    QX_ROW(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, kInt, nullptr, getSoftwareTriggerQueueFillLevel, 0),
    QX_ROW(FG_TRIGGERIN_STATS_PULSECOUNT, kInt, nullptr, getTriggerInStatsPulseCount, 0),
    QX_ROW(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, kInt, setTriggerInStatsPulseCountClear, getTriggerInStatsPulseCountClear, 0, QX_PORT_FIELD(triggerInStatsPulseCountClear)),
    QX_ROW(FG_TRIGGERIN_STATS_FREQUENCY, statisticsForm, nullptr, getTriggerInStatsFrequency, 0),
    QX_ROW(FG_TRIGGERIN_STATS_MINFREQUENCY, statisticsForm, nullptr, getTriggerInStatsMinFrequency, 0),
    QX_ROW(FG_TRIGGERIN_STATS_MAXFREQUENCY, statisticsForm, nullptr, getTriggerInStatsMaxFrequency, 0),
    QX_ROW(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, kInt, setTriggerInStatsMinMaxFrequencyClear, getTriggerInStatsMinMaxFrequencyClear, 0, QX_PORT_FIELD(triggerInStatsMinMaxFrequencyClear)),
    QX_ROW(FG_TRIGGER_MULTIPLY_PULSES, kInt, setTriggerMultiplyPulses, getTriggerMultiplyPulses, 0, QX_PORT_FIELD(triggerMultiplyPulses)),
    QX_ROW(FG_TRIGGERQUEUE_MODE, kInt, setTriggerQueueMode, getTriggerQueueMode, 0, QX_PORT_FIELD(triggerQueueMode)),
    QX_ROW(FG_TRIGGERQUEUE_FILLLEVEL, kInt, nullptr, getTriggerQueueFillLevel, 0),
    QX_ROW(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, kInt, setTriggerQueueFillLevelEventOnThreshold, getTriggerQueueFillLevelEventOnThreshold, 0, QX_PORT_FIELD(triggerQueueFillLevelEventOnThreshold)),
    QX_ROW(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, kInt, setTriggerQueueFillLevelEventOffThreshold, getTriggerQueueFillLevelEventOffThreshold, 0, QX_PORT_FIELD(triggerQueueFillLevelEventOffThreshold)),
  };
  // The families go in as whole blocks: pulse-form generators, camera control, outputs. With the
  // counts of kDualAreaLayout that is 16 + 4 + 4 = 24 rows and with those of kSingleAreaLayout 16
  // + 4 + 8 = 28, as long as no clamp cuts them, so the rows after the loop stand four places
  // later for one camera. The braced list lives until the loop ends, so the reference to each
  // block stays valid.
  for (const std::vector<ParameterDef>& block :
       {pulseFormParameters(layout), cameraControlParameters(layout),
        triggerOutputParameters(layout)})
    rows.insert(rows.end(), block.begin(), block.end());
  rows.insert(rows.end(), {
    QX_ROW(FG_TRIGGEROUT_STATS_SOURCE, kInt, setTriggerOutStatsSource, getTriggerOutStatsSource, 0, QX_PORT_FIELD(triggerOutStatsSource)),
    QX_ROW(FG_TRIGGEROUT_STATS_PULSECOUNT, kInt, nullptr, getTriggerOutStatsPulseCount, 0),
    QX_ROW(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, kInt, setTriggerOutStatsPulseCountClear, getTriggerOutStatsPulseCountClear, 0, QX_PORT_FIELD(triggerOutStatsPulseCountClear)),
    QX_ROW(FG_MISSING_CAMERA_FRAME_RESPONSE, kInt, nullptr, getMissingCameraFrameResponse, 0),
    QX_ROW(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, kInt, setMissingCameraFrameResponseClear, getMissingCameraFrameResponseClear, 0, QX_PORT_FIELD(missingCameraFrameResponseClear)),
    QX_ROW(FG_TRIGGER_OUTPUT_EVENT_SELECT, kInt, setTriggerOutputEventSelect, getTriggerOutputEventSelect, 0, QX_PORT_FIELD(triggerOutputEventSelect)),
  });
  return rows;
}

// Takes no profile, so each applet that uses it gets the same legacy rows. The value forms differ
// among related names: FG_EXPOSURE is an integer, while FG_EXSYNCDELAY, FG_STROBEPULSEDELAY and
// FG_PRESCALER are doubles.
std::vector<ParameterDef> legacyTriggerParameters() {
  std::vector<ParameterDef> rows = {
    QX_ROW(FG_TRIGGER_LEGACY_MODE, kInt, setTriggerLegacyMode, getTriggerLegacyMode, 0, QX_PORT_FIELD(triggerLegacyMode)),
    QX_ROW(FG_TRIGGERMODE, kInt, setTriggerMode, getTriggerMode, 0, QX_PORT_FIELD(triggerMode)),
    QX_ROW(FG_EXSYNCON, kInt, setExsyncOn, getExsyncOn, 0, QX_PORT_FIELD(exsyncOn)),
    QX_ROW(FG_FLASHON, kInt, setFlashOn, getFlashOn, 0, QX_PORT_FIELD(flashOn)),
    QX_ROW(FG_EXPOSURE, kInt, setExposure, getExposure, 0, QX_PORT_FIELD(exposure)),
    QX_ROW(FG_EXSYNCDELAY, kDouble, setExsyncDelay, getExsyncDelay, 0, QX_PORT_FIELD(exsyncDelay)),
    QX_ROW(FG_EXSYNCPOLARITY, kInt, setExsyncPolarity, getExsyncPolarity, 0, QX_PORT_FIELD(exsyncPolarity)),
    QX_ROW(FG_STROBEPULSEDELAY, kDouble, setStrobePulseDelay, getStrobePulseDelay, 0, QX_PORT_FIELD(strobePulseDelay)),
    QX_ROW(FG_FLASH_POLARITY, kInt, setFlashPolarity, getFlashPolarity, 0, QX_PORT_FIELD(flashPolarity)),
    QX_ROW(FG_PRESCALER, kDouble, setPrescaler, getPrescaler, 0, QX_PORT_FIELD(prescaler)),
  };
  // The count is the constant kCameraControlLines and not the layout's cameraControlLines, so a
  // layout with fewer lines still gets the full set of FG_CCSEL rows.
  const std::vector<ParameterDef> lines = familyRows(
      {{"FG_CCSEL{n}", ccSelId, kInt, setCcSel, getCcSel, 0, QX_PORT_INDEXED_FIELD(ccSel)}},
      kCameraControlLines);
  rows.insert(rows.end(), lines.begin(), lines.end());
  // Added separately because it has to follow the expanded FG_CCSEL rows, which cannot stand
  // inside the fixed list above.
  rows.push_back(QX_ROW(FG_DIGIO_OUTPUT, kInt, setDigIoOutput, getDigIoOutput, 0, QX_PORT_FIELD(digIoOutput)));
  return rows;
}

// Sets the order of the whole list, and with it the parameter indices. Blocks that a profile does
// not need come back empty, so no conditions are needed here. Moving a block would change the
// index of each row in it and in the blocks it passes.
std::vector<ParameterDef> areaParameters(const AppletProfile& profile, ValueForm hapFileForm,
                                         ValueForm statisticsForm) {
  return joinRows<ParameterDef>({
      acquisitionParameters(profile, hapFileForm),
      noiseFilterParameters(profile),
      lutParameters(profile),
      whiteBalanceParameters(profile),
      shadingParameters(profile),
      areaTriggerParameters(profile, statisticsForm),
      legacyTriggerParameters(),
  });
}

// Starts from the standard list and makes two changes: the tap sorting rows go in right after
// FG_HEIGHT, and the four region parameters get other setters. The rows from FG_XOFFSET on
// therefore have higher indices than in areaParameters by as many places as there are tap sorting
// rows.
std::vector<ParameterDef> tapSortingAreaParameters(const AppletProfile& profile, ValueForm hapFileForm,
                                                   ValueForm statisticsForm) {
  // The insertion is the inner call, so the handlers are replaced in the finished list. Each entry
  // names a parameter id, its new setter and nullptr in the getter's place. All four setters
  // belong to the same variant; leaving one out would mix its standard setter with the other
  // three.
  return withHandlers(insertAfter(areaParameters(profile, hapFileForm, statisticsForm), FG_HEIGHT,
                                  tapSortingParameters()),
                      {{FG_WIDTH, setWidthCameraBounded, nullptr},
                       {FG_HEIGHT, setHeightCameraBounded, nullptr},
                       {FG_XOFFSET, setXOffsetCameraBounded, nullptr},
                       {FG_YOFFSET, setYOffsetCameraBounded, nullptr}});
}

// Changes setters only and inserts no rows. Besides the four region parameters, the camera type
// gets another setter here, which the tap sorting variant leaves at the standard one.
std::vector<ParameterDef> roiOperatorAreaParameters(const AppletProfile& profile, ValueForm hapFileForm,
                                                    ValueForm statisticsForm) {
  // The ids are matched to rows of the standard list, so the order of these entries need not
  // follow the list. A further setter that differs for this variant belongs here and not in
  // acquisitionParameters, which the other variants use too.
  return withHandlers(areaParameters(profile, hapFileForm, statisticsForm),
                      {{FG_CAMERA_LINK_CAMTYPE, setCameraLinkCamTypeReapplyingOffset, nullptr},
                       {FG_WIDTH, setWidthRoiOperator, nullptr},
                       {FG_HEIGHT, setHeightRoiOperator, nullptr},
                       {FG_XOFFSET, setXOffsetRoiOperator, nullptr},
                       {FG_YOFFSET, setYOffsetRoiOperator, nullptr}});
}

}  // namespace area
}  // namespace qx
