// sequoia's own block of values per camera port: the line trigger system, the
// image trigger and I/O, and the output stage of a line-scan camera port.
// The applet object makes one per port (Applet.cpp); the rows of
// Parameters.cpp address its fields with QX_APPLET_FIELD, so defaults,
// configuration save and load, get and set reach them as they reach the
// shared PortValues fields.
#ifndef QX_APPLETS_SEQUOIA_LINE_SCAN_VALUES_H
#define QX_APPLETS_SEQUOIA_LINE_SCAN_VALUES_H

#include <cstdint>

#include "context/AppletValues.h"

namespace qx {
namespace sequoia {

// One input of the design's output-format stage, as the design describes it
// at start-up.
struct OutputFormatInput {
  int32_t format = 0;          // FG_ format code
  int32_t bitDepth = 0;
  bool hasConversion = false;  // the input has a conversion path with a discard switch
  int32_t discardId = 0;       // host identifier of that switch, 0 without one
};
struct OutputFormatTable {
  static constexpr int kMaxInputs = 16;
  int32_t count = 0;    // inputs read completely
  int32_t maxBits = 0;  // the stage's largest bit width
  OutputFormatInput inputs[kMaxInputs];
};

struct LineScanValues : AppletValues {
  int32_t sensorReadout = 0;
  int32_t customBitShiftRight = 0;
  int32_t lutEnable = 0;
  // line trigger and ExSync
  int32_t lineTriggerMode = 0, exsyncOn = 0, lineTriggerInSrc = 0, lineTriggerInPolarity = 0;
  double lineTriggerDebouncing = 0.0;  // microseconds
  int32_t lineDownscale = 0, lineDownscaleInit = 0;
  int32_t shaftEncoderOn = 0, shaftEncoderMode = 0, shaftEncoderInSrc = 0, shaftEncoderLeading = 0;
  double linePeriode = 0.0, lineExposure = 0.0;  // microseconds
  int32_t exsyncPolarity = 0;
  double lineTriggerDelay = 0.0;  // microseconds
  // image trigger, flash, camera control, digital I/O
  int32_t imgTriggerMode = 0, imgTriggerOn = 0, flashOn = 0, imgTriggerAsyncHeight = 0;
  int32_t imgTriggerInSrc = 0, imgTriggerInPolarity = 0, imgTriggerGateDelay = 0;
  double imgTriggerDebouncing = 0.0;  // microseconds
  int32_t flashPolarity = 0, strobePulseDelay = 0;  // delay in lines
  int32_t sendSoftwareTrigger = 0, setSoftwareTrigger = 0;
  int32_t ccSel[4] = {};
  int32_t digIoOutput = 0;
  // read from the design at start-up
  OutputFormatTable outputFormats;
};

}  // namespace sequoia
}  // namespace qx

#endif
