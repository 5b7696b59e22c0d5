// The help texts every area applet gives alike, and the help table of a dual
// area applet built from them and the applet's own texts.
#include <initializer_list>

#include "frame/engine/TableParts.h"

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

std::vector<HelpTextDef> sharedPulseFormGeneratorHelpTexts() {
  static const char* const kNames[4][4] = {
      {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE",
       "FG_TRIGGER_PULSEFORMGEN0_DELAY", "FG_TRIGGER_PULSEFORMGEN0_WIDTH"},
      {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE",
       "FG_TRIGGER_PULSEFORMGEN1_DELAY", "FG_TRIGGER_PULSEFORMGEN1_WIDTH"},
      {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE",
       "FG_TRIGGER_PULSEFORMGEN2_DELAY", "FG_TRIGGER_PULSEFORMGEN2_WIDTH"},
      {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE",
       "FG_TRIGGER_PULSEFORMGEN3_DELAY", "FG_TRIGGER_PULSEFORMGEN3_WIDTH"}};
  static const char* const kTexts[4] = {"Downscale factor of the pulse form generator input.",
                                        "Select the pulse index for each downscale series.",
                                        "Delay between the input and the output.",
                                        "Signal Output Width."};
  std::vector<HelpTextDef> rows;
  for (const auto& generator : kNames)
    for (int i = 0; i < 4; ++i) rows.push_back({generator[i], kTexts[i]});
  return rows;
}

namespace helptext {
const char kAppletVersionNumber[] = "Returns the version number of the applet.";
const char kAppletRevisionNumber[] = "Returns the revision number of the applet.";
const char kAppletIdNumber[] = "Returns the identification number of the applet.";
const char kRoiWidth[] = "Image width of the acquisition ROI.";
const char kRoiHeightInLines[] = "Image height of the acquisition ROI in lines.";
const char kRoiYOffsetInLines[] = "Vertical offset of the acquisition ROI in lines.";
const char kBitAlignment[] = "Selects whether the output pixel bits are left or right aligned.";
const char kPixelDepth[] = "Internal processing bit depth of the applet.";
const char kImageSource[] = "Selects the camera or the internal image generator as the image source.";
const char kLutInBits[] = "Pixel bit depth at LUT input.";
const char kLutOutBits[] = "Pixel bit depth at LUT output.";
const char kShadingOffsetEnable[] = "Enables the offset correction.";
const char kShadingGainEnable[] = "Enables the gain correction.";
// The trailing blank is part of the text the applets answer.
const char kShadingGainCorrectionMode[] =
    "Select the mode to determine the automatic gain correction values. ";
const char kTriggerInputDebounce[] = "Debounce time of the trigger inputs in microseconds.";
const char kSendSoftwareTrigger[] = "Number of software trigger pulses added to the trigger queue.";
const char kSoftwareTriggerQueueFillLevel[] = "Number of software trigger pulses waiting in the queue.";
const char kTriggerInputPulseCount[] = "Number of pulses counted at the trigger input.";
const char kTriggerQueueFillLevel[] = "Number of trigger pulses waiting in the trigger queue.";
const char kTriggerOutputStatsSource[] = "Selects the pulse form generator whose output pulses are counted.";
const char kTriggerOutputPulseCountClear[] = "Clears the output pulse counter.";
const char kTriggerOutputEventSelect[] =
    "Selects the pulse form generator whose pulses raise the output event.";
}  // namespace helptext

namespace {

std::vector<HelpTextDef> boardHelpTexts(const BoardHelpTexts& t) {
  return {
      {"FG_TIMEOUT",
       "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
      {"FG_TURBO_DMA_MODE", t.turboDmaMode},
      {"FG_APPLET_VERSION", t.appletVersion},
      {"FG_APPLET_REVISION", t.appletRevision},
      {"FG_APPLET_ID", t.appletId},
      {"FG_HAP_FILE",
       "The name of the Hardware-Applet (HAP) file on which this Framewright Advanced is based."},
      {"FG_DMASTATUS", t.dmaStatus},
      {"FG_CAMSTATUS",
       "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
      {"FG_CAMSTATUS_EXTENDED",
       "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, "
       "2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, "
       "6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
  };
}

std::vector<HelpTextDef> triggerQueueHelpTexts(const TriggerQueueHelpTexts& t) {
  return {
      {"FG_TRIGGER_MULTIPLY_PULSES",
       "Upscale i.e. duplicate each external or software generated trigger pulse with a period "
       "specified by FG_TRIGGER_FRAMESPERSEC."},
      {"FG_TRIGGERQUEUE_MODE",
       "Enable or disable the trigger queue and output frequency limitation specified by "
       "FG_TRIGGER_FRAMESPERSEC."},
      {"FG_TRIGGERQUEUE_FILLLEVEL", t.fillLevel},
      {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", t.fillLevelEventOn},
      {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", t.fillLevelEventOff},
  };
}

std::vector<HelpTextDef> triggerOutputHelpTexts(const TriggerOutputHelpTexts& t) {
  const char* const outputSelect =
      "Select the output source. Note the differing pin allocation for each camera.";
  return {
      {"FG_TRIGGERCC_SELECT0", t.ccSelect[0]},
      {"FG_TRIGGERCC_SELECT1", t.ccSelect[1]},
      {"FG_TRIGGERCC_SELECT2", t.ccSelect[2]},
      {"FG_TRIGGERCC_SELECT3", t.ccSelect[3]},
      {"FG_TRIGGEROUT_SELECT0", outputSelect},
      {"FG_TRIGGEROUT_SELECT1", outputSelect},
      {"FG_TRIGGEROUT_SELECT2", outputSelect},
      {"FG_TRIGGEROUT_SELECT3", outputSelect},
      {"FG_TRIGGEROUT_STATS_SOURCE", t.statsSource},
      {"FG_TRIGGEROUT_STATS_PULSECOUNT", t.statsPulseCount},
      {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", t.statsPulseCountClear},
      {"FG_MISSING_CAMERA_FRAME_RESPONSE", t.missingFrameResponse},
      {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", t.missingFrameResponseClear},
      {"FG_TRIGGER_OUTPUT_EVENT_SELECT", t.outputEventSelect},
      {"FG_TRIGGER_LEGACY_MODE", t.legacyMode},
  };
}

}  // namespace

std::vector<HelpTextDef> areaHelpTexts(const AreaHelpTexts& texts) {
  return joinRows<HelpTextDef>({
      boardHelpTexts(texts.board),
      hostParameterHelpTexts(),
      texts.port,
      generatorHelpTexts(),
      texts.processingAndTriggerInput,
      triggerQueueHelpTexts(texts.triggerQueue),
      texts.pulseFormGenerators.empty() ? pulseFormGeneratorHelpTexts() : texts.pulseFormGenerators,
      triggerOutputHelpTexts(texts.triggerOutput),
      legacyTriggerHelpTexts(),
  });
}

}  // namespace area
}  // namespace qx
