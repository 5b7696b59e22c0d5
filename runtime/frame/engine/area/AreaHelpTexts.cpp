// The help texts that more than one applet gives in the same words, each
// written once; the applets take them by name (helpTextsByName).
#include "frame/engine/TableParts.h"

#include "frame/engine/area/AreaTables.h"
#include "profile/AppletProfile.h"

namespace qx {
namespace area {

namespace {

// Texts that more than one row gives.
const char kFillLevel[] = "Fill level of the buffers.";
// Shared by FG_TRIGGERIN_SRC and FG_TRIGGERIN_BYPASS_SRC, so a change of wording here shows in the
// help of both; a text meant for one of them has to be written out in its own row. Like the other
// shared texts it is an array with static storage, so its address stays valid after the functions
// that build the rows have returned.
const char kTriggerInputSource[] = "Select the trigger input source for external trigger mode.";
// Five standard rows depend on this text: FG_TRIGGERIN_DOWNSCALE_PHASE in kStandardTexts and,
// through entry 1 of kPulseFormGeneratorTexts, the DOWNSCALE_PHASE row of each of the four pulse
// form generators. kPlainTexts words the generator phases on its own, so a change here does not
// reach it.
const char kDownscalePhase[] = "Select the pulse index for each downscale series.";
// Shared by FG_TRIGGERCC_SELECT0 to FG_TRIGGERCC_SELECT3, one row for each of the four
// camera-control lines that AreaLayout gives a camera by default. The legacy FG_CCSEL names do not
// use it; they stand in kNamingThemselves.
const char kCameraControlSource[] = "Select the output source.";
// Shared by the eight rows FG_TRIGGEROUT_SELECT0 to FG_TRIGGEROUT_SELECT7. Eight is the output
// count of kSingleAreaLayout; kDualAreaLayout has four outputs per camera, so for it only the
// texts of 0 to 3 have a parameter to go with.
const char kTriggerOutputSource[] =
    "Select the output source. Note the differing pin allocation for each camera.";

// The standard texts in words; the empty ones, the legacy names and the pulse
// form generators' follow below.
const HelpTextDef kStandardTexts[] = {
    {"FG_TIMEOUT",
     "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {"FG_TURBO_DMA_MODE", "Enables a maximum DMA performance"},
    {"FG_APPLET_VERSION", "Returns the applet version."},
    {"FG_APPLET_REVISION", "Returns the applet revision."},
    {"FG_APPLET_ID", "Returns the applet id."},
    {"FG_HAP_FILE",
     "The name of the Hardware-Applet (HAP) file on which this Framewright Advanced is based."},
    {"FG_DMASTATUS", "Returns the status of the DMA transmission."},
    {"FG_CAMSTATUS",
     "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
    {"FG_CAMSTATUS_EXTENDED",
     "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, "
     "2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, "
     "6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
    {"FG_CAMERA_LINK_CAMTYPE", "Select the Camera Link Mode."},
    {"FG_USEDVAL", "Use the Camera Link DVAL signal or ignore it."},
    {"FG_WIDTH", "Image width of the acquisition ROI."},
    {"FG_HEIGHT", "Image height of the acquisition ROI."},
    {"FG_XOFFSET", "X-offset of the acquisition ROI."},
    {"FG_YOFFSET", "Y-offset of the acquisition ROI."},
    {"FG_FILLLEVEL", kFillLevel},
    {"FG_OVERFLOW", "Signals if the image buffer is in overflow state."},
    {"FG_FORMAT", "Pixel format of the output image."},
    {"FG_BITALIGNMENT", "Defines if the output data are right aligned or left aligned."},
    {"FG_PIXELDEPTH", "Internal processing bit depth of the applet."},
    {"FG_GEN_ENABLE", "Use internal frame generator or CameraLink input."},
    {"FG_IMG_SELECT_PERIOD",
     "Select the length of an image sequence. Only a single image of the sequence is grabbed."},
    {"FG_IMG_SELECT", "Defines which image in a sequence is grabbed."},
    {"FG_NOISEFILTER", "Enable or disable the noise filter."},
    {"FG_LUT_TYPE", "Enables the LUT to be load with custom values or use the applet's processor."},
    {"FG_LUT_IMPLEMENTATION_TYPE", "Type of LUT implementation."},
    {"FG_LUT_IN_BITS", "Pixel bit depth at LUT input."},
    {"FG_LUT_OUT_BITS", "Pixel bit depth at LUT output."},
    {"FG_LUT_VALUE_RED", "Field with red LUT Values."},
    {"FG_LUT_VALUE_GREEN", "Field with green LUT Values."},
    {"FG_LUT_VALUE_BLUE", "Field with blue LUT Values."},
    {"FG_LUT_VALUE", "Field with LUT Values."},
    {"FG_LUT_CUSTOM_FILE", "Filename with custom lookup table values."},
    {"FG_LUT_SAVE_FILE", "Save current LUT configuration."},
    {"FG_PROCESSING_OFFSET", "Offset correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAIN", "Gain correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAMMA", "Gamma correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_INVERT", "Invert output. Available when LUT functionality is enabled."},
    {"FG_BAYERINIT", "Select the Bayer pattern starting at the top left corner."},
    {"FG_SCALINGFACTOR_GREEN", "Green gain of the Bayer white balancing."},
    {"FG_SCALINGFACTOR_RED", "Red gain of the Bayer white balancing."},
    {"FG_SCALINGFACTOR_BLUE", "Blue gain of the Bayer white balancing."},
    {"FG_SHADING_OFFSET_ENABLE", "Enables the offset correction."},
    {"FG_SHADING_GAIN_ENABLE", "Enables the gain correction."},
    {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", "Enables the dead pixel interpolation."},
    {"FG_SHADING_BLACK_FILENAME", "Filename with black image for auto offset correction."},
    {"FG_SHADING_GRAY_FILENAME", "Filename with gray image for auto gain correction."},
    // The trailing blank is part of the text.
    {"FG_SHADING_GAIN_CORRECTION_MODE",
     "Select the mode to determine the automatic gain correction values. "},
    {"FG_SHADING_GAIN_NORMALIZATION_VALUE", "The value to which pixels will be normalized."},
    {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", "Threshold for auto dead pixel interpolation."},
    {"FG_SHADING_APPLY_SETTINGS", "Load files and determine values for auto correction."},
    {"FG_AREATRIGGERMODE", "Trigger mode for the area trigger signal generation."},
    {"FG_TRIGGERSTATE", "State of the trigger system."},
    {"FG_TRIGGER_FRAMESPERSECOND", "Base frequency (=frame rate) of the trigger output."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS",
     "The trigger input signal frequency exceeds the allowed output frequency."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", "Clear the exceeded period limits register."},
    {"FG_TRIGGERIN_DEBOUNCE", "Set the debounce time for trigger input signals."},
    {"FG_DIGIO_INPUT", "Current input signal levels of all inputs (Bitmask)."},
    {"FG_TRIGGERIN_SRC", kTriggerInputSource},
    {"FG_TRIGGERIN_POLARITY", "Polarity of the trigger input signal."},
    {"FG_TRIGGERIN_DOWNSCALE", "Downscale of the trigger input signals."},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", kDownscalePhase},
    {"FG_TRIGGERIN_BYPASS_SRC", kTriggerInputSource},
    {"FG_SENDSOFTWARETRIGGER", "Add pulses to trigger queue."},
    {"FG_SOFTWARETRIGGER_IS_BUSY",
     "Check if the trigger system is still processing software trigger pulses."},
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", "Number of pulses in queue which have to be processed."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT", "Pulse count of input."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", "Clear the input signal pulse counter."},
    {"FG_TRIGGERIN_STATS_FREQUENCY", "Current Frequency of the input pulses."},
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", "The detected minimum input frequency."},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", "The detected maximum input frequency."},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", "Clear minimum and maximum frequency measurement."},
    {"FG_TRIGGER_MULTIPLY_PULSES",
     "Upscale i.e. duplicate each external or software generated trigger pulse with a period "
     "specified by FG_TRIGGER_FRAMESPERSEC."},
    {"FG_TRIGGERQUEUE_MODE",
     "Enable or disable the trigger queue and output frequency limitation specified by "
     "FG_TRIGGER_FRAMESPERSEC."},
    {"FG_TRIGGERQUEUE_FILLLEVEL", "Filllevel of trigger queue."},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD",
     "Set the threshold for generating a queue fill level ON event."},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD",
     "Set the threshold for generating a queue fill level OFF event."},
    {"FG_TRIGGERCC_SELECT0", kCameraControlSource},
    {"FG_TRIGGERCC_SELECT1", kCameraControlSource},
    {"FG_TRIGGERCC_SELECT2", kCameraControlSource},
    {"FG_TRIGGERCC_SELECT3", kCameraControlSource},
    {"FG_TRIGGEROUT_SELECT0", kTriggerOutputSource},
    {"FG_TRIGGEROUT_SELECT1", kTriggerOutputSource},
    {"FG_TRIGGEROUT_SELECT2", kTriggerOutputSource},
    {"FG_TRIGGEROUT_SELECT3", kTriggerOutputSource},
    {"FG_TRIGGEROUT_SELECT4", kTriggerOutputSource},
    {"FG_TRIGGEROUT_SELECT5", kTriggerOutputSource},
    {"FG_TRIGGEROUT_SELECT6", kTriggerOutputSource},
    {"FG_TRIGGEROUT_SELECT7", kTriggerOutputSource},
    {"FG_TRIGGEROUT_STATS_SOURCE", "Select the pulse form generator which has to be analyzed."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", "Pulse count."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", "Clear pulse counter."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", "Frame grabber received no frame for trigger pulse."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", "Clear Missing Camera Frame Response Register."},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", "Select the pulse form generator for event monitoring."},
    {"FG_TRIGGER_LEGACY_MODE", "Activates the legacy mode."},
};

// The host's own parameters and the image generator's: an empty text.
const char* const kWithoutText[] = {
    "FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS", "FG_DMA_PORT",
    "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT",
    "FG_GEN_START", "FG_GEN_WIDTH", "FG_GEN_HEIGHT", "FG_GEN_LINE_GAP", "FG_GEN_FREQ",
    "FG_GEN_ACCURACY", "FG_GEN_TAP1", "FG_GEN_TAP2", "FG_GEN_TAP3", "FG_GEN_TAP4", "FG_GEN_ROLL",
    "FG_GEN_ACTIVE", "FG_GEN_PASSIVE", "FG_GEN_LINE_WIDTH",
};

// The legacy trigger parameters: each names itself.
const char* const kNamingThemselves[] = {
    "FG_TRIGGERMODE", "FG_EXSYNCON", "FG_FLASHON", "FG_EXPOSURE", "FG_EXSYNCDELAY",
    "FG_EXSYNCPOLARITY", "FG_STROBEPULSEDELAY", "FG_FLASH_POLARITY", "FG_PRESCALER",
    "FG_CCSEL0", "FG_CCSEL1", "FG_CCSEL2", "FG_CCSEL3", "FG_DIGIO_OUTPUT",
};

// The four pulse form generators, each with the same four texts.
const char* const kPulseFormGenerators[4][4] = {
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE",
     "FG_TRIGGER_PULSEFORMGEN0_DELAY", "FG_TRIGGER_PULSEFORMGEN0_WIDTH"},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE",
     "FG_TRIGGER_PULSEFORMGEN1_DELAY", "FG_TRIGGER_PULSEFORMGEN1_WIDTH"},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE",
     "FG_TRIGGER_PULSEFORMGEN2_DELAY", "FG_TRIGGER_PULSEFORMGEN2_WIDTH"},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE",
     "FG_TRIGGER_PULSEFORMGEN3_DELAY", "FG_TRIGGER_PULSEFORMGEN3_WIDTH"},
};
// Linked to kPulseFormGenerators by position alone: entry i describes column i of each row there,
// in the order downscale, downscale phase, delay, width. Reordering one array without the other
// would give parameters the wrong help with no compile error. For example, column 2 of generator 3
// is FG_TRIGGER_PULSEFORMGEN3_DELAY and gets the delay text. No text names a generator number,
// which is what lets one set serve all four.
const char* const kPulseFormGeneratorTexts[4] = {
    "Downscale factor of the pulse form generator input.", kDownscalePhase,
    "Delay between the input and the output.", "Signal Output Width."};

// Birch's and cedar's plain sentences.
const HelpTextDef kPlainTexts[] = {
    {"FG_APPLET_VERSION", "Returns the version number of the applet."},
    {"FG_APPLET_REVISION", "Returns the revision number of the applet."},
    {"FG_APPLET_ID", "Returns the identification number of the applet."},
    {"FG_HEIGHT", "Image height of the acquisition ROI in lines."},
    {"FG_YOFFSET", "Vertical offset of the acquisition ROI in lines."},
    {"FG_BITALIGNMENT", "Selects whether the output pixel bits are left or right aligned."},
    {"FG_GEN_ENABLE", "Selects the camera or the internal image generator as the image source."},
    {"FG_TRIGGERIN_DEBOUNCE", "Debounce time of the trigger inputs in microseconds."},
    {"FG_SENDSOFTWARETRIGGER", "Number of software trigger pulses added to the trigger queue."},
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", "Number of software trigger pulses waiting in the queue."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT", "Number of pulses counted at the trigger input."},
    {"FG_TRIGGERQUEUE_FILLLEVEL", "Number of trigger pulses waiting in the trigger queue."},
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
    {"FG_TRIGGEROUT_STATS_SOURCE",
     "Selects the pulse form generator whose output pulses are counted."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", "Clears the output pulse counter."},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT",
     "Selects the pulse form generator whose pulses raise the output event."},
};

}  // namespace

// Joins four sources into one list: the written-out rows, then 21 names from kWithoutText, 14 from
// kNamingThemselves and 4 x 4 = 16 pulse form generator rows, so 51 rows follow those of
// kStandardTexts. No name comes up twice in the result, and a search by name has at most one
// match. Before adding a name, check that it does not already stand in one of the other arrays.
// Each call builds a new vector, which the caller may change freely.
std::vector<HelpTextDef> standardHelpTexts() {
  // The constant array is turned into a vector here because the list has to grow; the appends
  // below change this local vector and leave kStandardTexts as it is.
  std::vector<HelpTextDef> rows = rowsOf(kStandardTexts);
  // A further parameter without wording takes one entry in kWithoutText and no change here.
  // FG_GEN_ENABLE belongs to the image generator too but is left out of that array, because
  // kStandardTexts has a sentence for it and listing it in both would give it two rows.
  for (const char* name : kWithoutText) rows.push_back({name, ""});
  // The same string serves as name and as text, so FG_EXPOSURE is described as "FG_EXPOSURE". Two
  // neighbours of these names are not in the array because they have sentences in kStandardTexts:
  // FG_TRIGGER_LEGACY_MODE and FG_DIGIO_INPUT.
  for (const char* name : kNamingThemselves) rows.push_back({name, name});
  // The reference keeps each row an array of four names. The inner bound 4 is written by hand and
  // has to match the second size of kPulseFormGenerators and the size of kPulseFormGeneratorTexts:
  // a larger bound would read past both, a smaller one would drop the last texts. Rows come out
  // generator by generator, so the twelfth one added, generator 2 with i = 3, is
  // FG_TRIGGER_PULSEFORMGEN2_WIDTH.
  for (const auto& generator : kPulseFormGenerators)
    for (int i = 0; i < 4; ++i) rows.push_back({generator[i], kPulseFormGeneratorTexts[i]});
  return rows;
}

// Gives the three gain parameters the word Rgb where kStandardTexts says Bayer. The names are the
// same as there, so these rows are alternatives to the standard ones and not additions: a caller
// that uses both lists has to let one take the place of the other. The three rows come back
// unconditionally; whiteBalanceHelpTexts decides from the profile whether they apply.
std::vector<HelpTextDef> rgbWhiteBalanceHelpTexts() {
  // The order red, blue, green differs from the green, red, blue of kStandardTexts. That does no
  // harm, since the texts are taken by name; for the gain parameters themselves the order does
  // count, and whiteBalanceParameters gets it from the profile.
  return {
      {"FG_SCALINGFACTOR_RED", "Red gain of the Rgb white balancing."},
      {"FG_SCALINGFACTOR_BLUE", "Blue gain of the Rgb white balancing."},
      {"FG_SCALINGFACTOR_GREEN", "Green gain of the Rgb white balancing."},
  };
}

// Chooses the gain wording for a profile. An empty result means that nothing has to be replaced:
// either the applet has no white balance, or its white balance is part of the Bayer stage and the
// Bayer sentences of kStandardTexts already fit.
std::vector<HelpTextDef> whiteBalanceHelpTexts(const AppletProfile& profile) {
  // Both flags are needed, because whiteBalanceInBayer alone does not tell whether there is a
  // white balance at all. With hasWhiteBalance true and whiteBalanceInBayer false the three Rgb
  // rows are returned; with both true, or with hasWhiteBalance false, the list is empty.
  if (profile.hasWhiteBalance && !profile.whiteBalanceInBayer) return rgbWhiteBalanceHelpTexts();
  return {};
}

// A single replacement row: FG_OVERFLOW gets the wording that FG_FILLLEVEL has in kStandardTexts
// instead of its own standard sentence. It uses the shared constant, so a change to kFillLevel
// shows here as well as in the standard FG_FILLLEVEL row.
std::vector<HelpTextDef> tapSortingOverflowHelpTexts() { return {{"FG_OVERFLOW", kFillLevel}}; }

// Hands out the 31 rows of kPlainTexts. Each of these names also has a row in standardHelpTexts
// with other words, so this is a partial replacement and not a full list; FG_WIDTH, for one, has
// no plain sentence. The pulse form generator rows are written out one by one here because each
// sentence names its generator number, so a new wording for the delay, for example, has to be made
// in four rows.
std::vector<HelpTextDef> plainHelpTexts() { return rowsOf(kPlainTexts); }

}  // namespace area
}  // namespace qx
