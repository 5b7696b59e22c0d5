// Help texts of sequoia's parameters, in registry order; the same for both
// camera ports.  The line-scan parameters (line and image trigger, sensor
// readout, bit shift, LUT switch, software trigger, camera-control outputs
// and digital I/O) have sequoia's own texts; every other parameter has the
// standard text.
#include <vector>

#include "SequoiaTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace sequoia {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_SENSORREADOUT", "Preset for Sensor Readout Correction. This will apply the selected tap geometry."},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom."},
    {"FG_LUT_ENABLE", "Switch the LUT and processing functionality on or off."},
    {"FG_LINETRIGGERMODE", "Trigger mode for the line trigger signal generation."},
    {"FG_EXSYNCON", "Enable or displable the exsync signal output."},
    {"FG_LINETRIGGERINSRC", "Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder."},
    {"FG_LINETRIGGERINPOLARITY", "Polarity of the line trigger input."},
    {"FG_LINETRIGGERDEBOUNCING", "Input Line Trigger Debouncing Time."},
    {"FG_LINE_DOWNSCALE", "Downscale factor of the trigger input signal."},
    {"FG_LINE_DOWNSCALEINIT", "Phase of the downscaling with respect to the image gate."},
    {"FG_SHAFTENCODERON", "Switch shaft encoder filter on of off."},
    {"FG_SHAFTENCODERMODE", "Select the shaft encoder mode."},
    {"FG_SHAFTENCODERINSRC", "Selects the input signal source for source B of the shaft encoder."},
    {"FG_SHAFTENCODERLEADING", "Determines the leading signal (=direction) for the shadt encoder."},
    {"FG_LINEPERIODE", "Length of the ExSync period."},
    {"FG_LINEEXPOSURE", "Length of the ExSync signal pulse."},
    {"FG_EXSYNCPOLARITY", "Polarity of the ExSync output signal."},
    {"FG_LINETRIGGERDELAY", "Delay of the ExSync signal with respect to the trigger input signal."},
    {"FG_IMGTRIGGERMODE", "Trigger mode to the image generation."},
    {"FG_IMGTRIGGERON", "Enable or disable the image trigger module."},
    {"FG_FLASHON", "Switch the flash signal on or off."},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", "Total image height in async multi buffer mode."},
    {"FG_IMGTRIGGER_IS_BUSY", "Check if the image trigger is busy."},
    {"FG_IMGTRIGGERINSRC", "Image trigger input signal source."},
    {"FG_IMGTRIGGERINPOLARITY", "Polarity of the image trigger input."},
    {"FG_IMGTRIGGERGATEDELAY", "Delay of the image gate in lines with respect to ExSync."},
    {"FG_IMGTRIGGERDEBOUNCING", "Input Debouncing Time."},
    {"FG_FLASH_POLARITY", "Flash Signal Polarity."},
    {"FG_STROBEPULSEDELAY", "Delay of the flash signal in lines with respect to the image trigger input signal."},
    {"FG_SENDSOFTWARETRIGGER", "Generates a software trigger pulse."},
    {"FG_SETSOFTWARETRIGGER", "Turn software trigger signal on or off."},
    {"FG_CCSEL0", "CC 1 signal mapping"},
    {"FG_CCSEL1", "CC 2 signal mapping"},
    {"FG_CCSEL2", "CC 3 signal mapping"},
    {"FG_CCSEL3", "CC 4 signal mapping"},
    {"FG_DIGIO_OUTPUT", "Set the output values on outputs 3 and 7."},
    {"FG_DIGIO_INPUT", "Read the current state of all digital inputs."},
};

}  // namespace

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) {
  return helpTextsByName(parameters(profile), {rowsOf(kOwnTexts), area::standardHelpTexts()});
}

}  // namespace sequoia
}  // namespace qx
