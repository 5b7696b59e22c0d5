// Help texts of birch's standard parameters, the same on both camera ports,
// in registry order.  The rows here are birch's own wording; the sentences it
// shares with cedar are the plain texts, the white-balance gains the RGB
// applets' words, and every other parameter has the standard text.
#include <vector>

#include "BirchTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace birch {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_TURBO_DMA_MODE", "Switches the DMA transfer to its fastest mode (0 off, 1 on)."},
    {"FG_DMASTATUS", "Returns the status of the DMA transfer of this port."},
    {"FG_CAMERA_LINK_CAMTYPE", "Selects the Camera Link format of the connected RGB camera."},
    {"FG_USEDVAL", "Selects whether the Camera Link DVAL signal marks valid pixels or is ignored."},
    {"FG_WIDTH", "Image width of the acquisition ROI in pixels, a multiple of 4."},
    {"FG_XOFFSET", "Horizontal offset of the acquisition ROI in pixels, a multiple of 4."},
    {"FG_FILLLEVEL", "Fill level of the frame buffer of this port in percent."},
    {"FG_OVERFLOW", "Signals with 1 that the frame buffer of this port has overflowed."},
    {"FG_FORMAT", "Pixel format of the output image, 24 or 48 bits per RGB pixel."},
    {"FG_PIXELDEPTH", "Processing bit depth of one colour component in bits."},
    {"FG_IMG_SELECT_PERIOD", "Length of the image sequence in images, of which one image is grabbed."},
    {"FG_IMG_SELECT", "Index of the image of each sequence that is grabbed, counted from 0."},
    {"FG_LUT_TYPE",
     "Selects whether the lookup table is computed by the processor or loaded from a user file."},
    {"FG_LUT_IMPLEMENTATION_TYPE", "Returns how the lookup table is implemented."},
    {"FG_LUT_IN_BITS", "Bit depth of a colour component at the lookup table input in bits."},
    {"FG_LUT_OUT_BITS", "Bit depth of a colour component at the lookup table output in bits."},
    {"FG_LUT_VALUE_RED", "One entry of the red lookup table, an output value of 0 to 255."},
    {"FG_LUT_VALUE_GREEN", "One entry of the green lookup table, an output value of 0 to 255."},
    {"FG_LUT_VALUE_BLUE", "One entry of the blue lookup table, an output value of 0 to 255."},
    {"FG_LUT_CUSTOM_FILE",
     "Path of a lookup table file that is loaded when the user file type is selected."},
    {"FG_LUT_SAVE_FILE", "Path of a file to which the current lookup tables are saved."},
    {"FG_PROCESSING_OFFSET",
     "Offset added to the normalised pixel value by the lookup table processor."},
    {"FG_PROCESSING_GAIN", "Gain factor applied to the pixel value by the lookup table processor."},
    {"FG_PROCESSING_GAMMA", "Gamma value of the curve computed by the lookup table processor."},
    {"FG_PROCESSING_INVERT", "Inverts the output of the lookup table processor when switched on."},
    {"FG_SHADING_BLACK_FILENAME",
     "Path of the RGB black reference image from which the offsets are computed."},
    {"FG_SHADING_GRAY_FILENAME",
     "Path of the RGB gray reference image from which the gains are computed."},
    {"FG_SHADING_GAIN_CORRECTION_MODE",
     "Selects how the target level of the gain correction is determined."},
    {"FG_SHADING_GAIN_NORMALIZATION_VALUE",
     "Target level of the gain correction in 8-bit pixel values from 0 to 255."},
    {"FG_SHADING_APPLY_SETTINGS",
     "Loads the reference images, computes the shading coefficients and loads them into the hardware."},
    {"FG_AREATRIGGERMODE", "Selects how the trigger pulses of the camera are generated."},
    {"FG_TRIGGERSTATE", "Starts or stops the trigger pulse generation of this port."},
    {"FG_TRIGGER_FRAMESPERSECOND", "Frequency of the generated trigger pulses in Hz."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS",
     "Signals with 1 that input pulses came faster than the trigger system could output them."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", "Clears the register of exceeded period limits."},
    {"FG_DIGIO_INPUT", "Current levels of the digital trigger inputs as a bit mask."},
    {"FG_TRIGGERIN_SRC", "Selects the trigger input that drives the external trigger mode."},
    {"FG_TRIGGERIN_POLARITY", "Selects whether the trigger input is active at high or at low level."},
    {"FG_TRIGGERIN_DOWNSCALE", "Number of input pulses of which one pulse is passed on."},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE",
     "Index of the input pulse passed on in each downscale series, counted from 0."},
    {"FG_TRIGGERIN_BYPASS_SRC",
     "Selects the trigger input that is passed unchanged to the bypass outputs."},
    {"FG_SOFTWARETRIGGER_IS_BUSY",
     "Signals whether the trigger system is still processing software trigger pulses."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", "Clears the pulse counter of the trigger input."},
    {"FG_TRIGGERIN_STATS_FREQUENCY", "Current frequency of the trigger input pulses in Hz."},
    {"FG_TRIGGERIN_STATS_MINFREQUENCY",
     "Lowest trigger input frequency measured since the last clear in Hz."},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY",
     "Highest trigger input frequency measured since the last clear in Hz."},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR",
     "Clears the lowest and highest measured trigger input frequency."},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD",
     "Queue fill level in pulses at which the fill level ON event is sent."},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD",
     "Queue fill level in pulses at which the fill level OFF event is sent."},
    {"FG_TRIGGERCC_SELECT0", "Selects the signal sent to the camera on the CC1 line."},
    {"FG_TRIGGERCC_SELECT1", "Selects the signal sent to the camera on the CC2 line."},
    {"FG_TRIGGERCC_SELECT2", "Selects the signal sent to the camera on the CC3 line."},
    {"FG_TRIGGERCC_SELECT3", "Selects the signal sent to the camera on the CC4 line."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT",
     "Number of output pulses counted at the selected pulse form generator."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE",
     "Signals with 1 that the camera sent no frame for a trigger pulse."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", "Clears the register of missing camera frames."},
    {"FG_TRIGGER_LEGACY_MODE",
     "Switches between the legacy trigger parameters (1) and the current ones (0)."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile),
                         {rowsOf(kOwnTexts), area::plainHelpTexts(), area::rgbWhiteBalanceHelpTexts(),
                          area::standardHelpTexts()});
}

}  // namespace birch
}  // namespace qx
