// Help texts of cedar's standard parameters, the same on both camera ports,
// in registry order.  The rows here are cedar's own wording; the sentences
// it shares with birch are the plain texts, and every other parameter has
// the standard text.
#include <vector>

#include "CedarTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace cedar {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_TURBO_DMA_MODE", "Enables the turbo DMA mode for the highest transfer performance."},
    {"FG_DMASTATUS", "Returns the status of the DMA transfer of this camera port."},
    {"FG_CAMERA_LINK_CAMTYPE",
     "Selects the Camera Link tap configuration and bit depth of the connected camera."},
    {"FG_USEDVAL",
     "Selects whether the Camera Link DVAL signal qualifies the pixel data or is ignored."},
    {"FG_XOFFSET", "Horizontal offset of the acquisition ROI in pixels."},
    {"FG_FILLLEVEL", "Fill level of the image buffer in percent."},
    {"FG_OVERFLOW", "Signals whether the image buffer has overflowed."},
    {"FG_FORMAT", "Pixel format of the output image, gray 8 bit or gray 16 bit."},
    {"FG_IMG_SELECT_PERIOD",
     "Length of an image sequence in images, of which only one image is grabbed."},
    {"FG_IMG_SELECT", "Index of the image that is grabbed in each image sequence."},
    {"FG_LUT_TYPE",
     "Selects whether the lookup table is computed from the processing values or loaded from a file."},
    {"FG_LUT_IMPLEMENTATION_TYPE", "Returns the type of the lookup table implementation."},
    {"FG_LUT_CUSTOM_FILE", "Name of the gray LUT file that is loaded into the lookup table."},
    {"FG_LUT_SAVE_FILE", "Name of the gray LUT file to which the current lookup table is written."},
    {"FG_PROCESSING_OFFSET",
     "Offset added to the normalised pixel value before the gain is applied."},
    {"FG_PROCESSING_GAIN", "Gain factor applied to the pixel value by the computed lookup table."},
    {"FG_PROCESSING_GAMMA", "Gamma value of the computed lookup table curve."},
    {"FG_PROCESSING_INVERT", "Inverts the output of the computed lookup table."},
    {"FG_SHADING_BLACK_FILENAME",
     "Name of the black reference image file used for the offset correction."},
    {"FG_SHADING_GRAY_FILENAME",
     "Name of the gray reference image file used for the gain correction."},
    {"FG_SHADING_GAIN_NORMALIZATION_VALUE",
     "Gray level in 12-bit pixel values to which the gain correction normalizes the image."},
    {"FG_SHADING_APPLY_SETTINGS",
     "Loads the reference images and computes and uploads the shading coefficients."},
    {"FG_AREATRIGGERMODE", "Selects how the trigger pulses for the area camera are generated."},
    {"FG_TRIGGERSTATE", "Starts or stops the trigger pulse generation."},
    {"FG_TRIGGER_FRAMESPERSECOND", "Trigger pulse frequency in frames per second."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS",
     "Signals that the trigger input frequency has exceeded the allowed output frequency."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", "Clears the exceeded period limits flag."},
    {"FG_DIGIO_INPUT", "Current levels of the digital inputs as a bit mask."},
    {"FG_TRIGGERIN_SRC", "Selects the trigger input used in external trigger mode."},
    {"FG_TRIGGERIN_POLARITY", "Selects the active level of the trigger input signal."},
    {"FG_TRIGGERIN_DOWNSCALE",
     "Number of input pulses of which one is passed on as a trigger pulse."},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE",
     "Index of the input pulse that is passed on in each downscale series."},
    {"FG_TRIGGERIN_BYPASS_SRC",
     "Selects the trigger input that is routed directly to the bypass outputs."},
    {"FG_SOFTWARETRIGGER_IS_BUSY",
     "Signals whether software trigger pulses are still being processed."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", "Clears the trigger input pulse counter."},
    {"FG_TRIGGERIN_STATS_FREQUENCY", "Current frequency of the trigger input pulses in hertz."},
    {"FG_TRIGGERIN_STATS_MINFREQUENCY",
     "Lowest measured frequency of the trigger input pulses in hertz."},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY",
     "Highest measured frequency of the trigger input pulses in hertz."},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR",
     "Clears the lowest and highest frequency measurement."},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD",
     "Queue fill level in pulses at which the fill level ON event is raised."},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD",
     "Queue fill level in pulses at which the fill level OFF event is raised."},
    {"FG_TRIGGERCC_SELECT0", "Selects the signal output on camera control line CC1."},
    {"FG_TRIGGERCC_SELECT1", "Selects the signal output on camera control line CC2."},
    {"FG_TRIGGERCC_SELECT2", "Selects the signal output on camera control line CC3."},
    {"FG_TRIGGERCC_SELECT3", "Selects the signal output on camera control line CC4."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT",
     "Number of pulses counted at the selected pulse form generator output."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE",
     "Signals that the camera sent no frame for a trigger pulse."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", "Clears the missing camera frame response flag."},
    {"FG_TRIGGER_LEGACY_MODE",
     "Switches between the legacy trigger parameters and the trigger system parameters."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(birch::parameters(profile),
                         {rowsOf(kOwnTexts), area::plainHelpTexts(), area::standardHelpTexts()});
}

}  // namespace cedar
}  // namespace qx
