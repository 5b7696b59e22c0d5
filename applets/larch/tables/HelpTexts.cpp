// Help texts of larch's standard parameters, in registry order.  The texts
// the area applets share come from the area table fragments; the rows here
// are larch's own wording, and the four further trigger outputs of the
// single-camera layout read like the first four.
#include <vector>

#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace larch {

namespace {

// FG_CAMERA_LINK_CAMTYPE .. FG_GEN_ENABLE
const HelpTextDef kPortTexts[] = {
    {"FG_CAMERA_LINK_CAMTYPE", "Select the Camera Link Mode."},
    {"FG_USEDVAL", "Use the Camera Link DVAL signal or ignore it."},
    {"FG_WIDTH", area::helptext::kRoiWidth},
    {"FG_HEIGHT", "Image height of the acquisition ROI."},
    {"FG_XOFFSET", "X-offset of the acquisition ROI."},
    {"FG_YOFFSET", "Y-offset of the acquisition ROI."},
    {"FG_FILLLEVEL", "Fill level of the buffers."},
    {"FG_OVERFLOW", "Signals if the image buffer is in overflow state."},
    {"FG_FORMAT", "Pixel format of the output image."},
    {"FG_BITALIGNMENT", "Defines if the output data are right aligned or left aligned."},
    {"FG_PIXELDEPTH", area::helptext::kPixelDepth},
    {"FG_GEN_ENABLE", "Use internal frame generator or CameraLink input."},
};

// FG_IMG_SELECT_PERIOD .. FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR
const HelpTextDef kProcessingAndTriggerInputTexts[] = {
    {"FG_IMG_SELECT_PERIOD",
     "Select the length of an image sequence. Only a single image of the sequence is grabbed."},
    {"FG_IMG_SELECT", "Defines which image in a sequence is grabbed."},
    {"FG_LUT_TYPE", "Enables the LUT to be load with custom values or use the applet's processor."},
    {"FG_LUT_IMPLEMENTATION_TYPE", "Type of LUT implementation."},
    {"FG_LUT_IN_BITS", area::helptext::kLutInBits},
    {"FG_LUT_OUT_BITS", area::helptext::kLutOutBits},
    {"FG_LUT_VALUE_RED", "Field with red LUT Values."},
    {"FG_LUT_VALUE_GREEN", "Field with green LUT Values."},
    {"FG_LUT_VALUE_BLUE", "Field with blue LUT Values."},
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
    {"FG_SHADING_OFFSET_ENABLE", area::helptext::kShadingOffsetEnable},
    {"FG_SHADING_GAIN_ENABLE", area::helptext::kShadingGainEnable},
    {"FG_SHADING_BLACK_FILENAME", "Filename with black image for auto offset correction."},
    {"FG_SHADING_GRAY_FILENAME", "Filename with gray image for auto gain correction."},
    {"FG_SHADING_GAIN_CORRECTION_MODE", area::helptext::kShadingGainCorrectionMode},
    {"FG_SHADING_GAIN_NORMALIZATION_VALUE", "The value to which pixels will be normalized."},
    {"FG_SHADING_APPLY_SETTINGS", "Load files and determine values for auto correction."},
    {"FG_AREATRIGGERMODE", "Trigger mode for the area trigger signal generation."},
    {"FG_TRIGGERSTATE", "State of the trigger system."},
    {"FG_TRIGGER_FRAMESPERSECOND", "Base frequency (=frame rate) of the trigger output."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS",
     "The trigger input signal frequency exceeds the allowed output frequency."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", "Clear the exceeded period limits register."},
    {"FG_TRIGGERIN_DEBOUNCE", "Set the debounce time for trigger input signals."},
    {"FG_DIGIO_INPUT", "Current input signal levels of all inputs (Bitmask)."},
    {"FG_TRIGGERIN_SRC", "Select the trigger input source for external trigger mode."},
    {"FG_TRIGGERIN_POLARITY", "Polarity of the trigger input signal."},
    {"FG_TRIGGERIN_DOWNSCALE", "Downscale of the trigger input signals."},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", "Select the pulse index for each downscale series."},
    {"FG_TRIGGERIN_BYPASS_SRC", "Select the trigger input source for external trigger mode."},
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
};

// FG_TRIGGEROUT_SELECT4 .. 7 of the single-camera layout.
const HelpTextDef kFurtherOutputTexts[] = {
    {"FG_TRIGGEROUT_SELECT4",
     "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT5",
     "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT6",
     "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT7",
     "Select the output source. Note the differing pin allocation for each camera."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile&) {
  return insertAfterName(
      area::areaHelpTexts({
          // FG_TURBO_DMA_MODE, FG_APPLET_VERSION, FG_APPLET_REVISION, FG_APPLET_ID, FG_DMASTATUS
          {"Enables a maximum DMA performance", "Returns the applet version.",
           "Returns the applet revision.", "Returns the applet id.",
           "Returns the status of the DMA transmission."},
          rowsOf(kPortTexts),
          rowsOf(kProcessingAndTriggerInputTexts),
          // FG_TRIGGERQUEUE_FILLLEVEL and its ON and OFF event thresholds
          {"Filllevel of trigger queue.",
           "Set the threshold for generating a queue fill level ON event.",
           "Set the threshold for generating a queue fill level OFF event."},
          area::sharedPulseFormGeneratorHelpTexts(),
          // FG_TRIGGERCC_SELECT0 .. 3, FG_TRIGGEROUT_STATS_SOURCE .. FG_TRIGGER_LEGACY_MODE
          {{"Select the output source.", "Select the output source.", "Select the output source.",
            "Select the output source."},
           "Select the pulse form generator which has to be analyzed.",
           "Pulse count.",
           "Clear pulse counter.",
           "Frame grabber received no frame for trigger pulse.",
           "Clear Missing Camera Frame Response Register.",
           "Select the pulse form generator for event monitoring.",
           "Activates the legacy mode."},
      }),
      "FG_TRIGGEROUT_SELECT3", rowsOf(kFurtherOutputTexts));
}

}  // namespace larch
}  // namespace qx
