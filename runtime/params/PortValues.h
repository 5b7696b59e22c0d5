// The per-camera-port block of current parameter values, and the image
// generator's values, which exist once per applet object.  The constructor of
// the applet fills them with the applet's defaults; afterwards only setters,
// the configuration load and the operations that say so change them.
//
// The block is the union of what the applets of the family need; an applet
// that lacks a feature simply never touches its fields.
#ifndef QX_PARAMS_PORT_VALUES_H
#define QX_PARAMS_PORT_VALUES_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "params/CoefficientPlane.h"

namespace qx {

// Largest number of trigger outputs / camera-control selects of a camera.
constexpr int kMaxTriggerOutputs = 8;
constexpr int kPulseFormGenerators = 4;

struct PulseFormGenValues {
  int32_t downscale = 1;
  int32_t downscalePhase = 0;
  double delay = 0.0;  // microseconds
  double width = 0.0;  // microseconds
};

// One input of a line-scan design's output-format stage, as the design
// describes it at start-up.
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

// The line trigger system, image trigger and output stage of a line-scan
// camera port.
struct LineScanValues {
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

struct PortValues {
  // camera, format, DMA
  int32_t timeout = 0;
  int32_t turboDmaMode = 0;
  int32_t cameraLinkCamType = 0;
  int32_t useDval = 0;
  uint32_t width = 0, height = 0, xOffset = 0, yOffset = 0;
  // camera image the tap-sorting stage rebuilds, and its tap geometry
  uint32_t cameraWidth = 0, cameraHeight = 0;
  int32_t deviceTapGeometry = 0;
  int32_t format = 0;
  int32_t bitAlignment = 0;
  int32_t imgSelectPeriod = 0, imgSelect = 0;

  // LUT: one table per channel (R, G, B, or one gray table), sized from the
  // applet profile by the constructor.
  int32_t lutType = 0;
  std::vector<uint32_t> lut[3];
  std::vector<double> kneeLut;  // knee-LUT base points, where the applet has one
  std::string lutCustomFile, lutSaveFile;
  double processingOffset = 0.0, processingGain = 0.0, processingGamma = 0.0;
  int32_t processingInvert = 0;
  // The processed curve last computed for this port and the values it was
  // computed from: applying the same values again (a configuration load, a
  // set to the value held) uploads it without computing it again.
  // A knee LUT keeps its base points the same way (inBits and outBits are
  // then the base-point and pixel bits).
  struct LutCurve {
    bool valid = false;
    int inBits = 0, outBits = 0;
    double offset = 0.0, gain = 0.0, gamma = 0.0;
    int32_t invert = 0;
    std::vector<uint32_t> table;
    std::vector<double> knee;
  } lutCurve;

  // Bayer and white balance
  int32_t bayerInit = 0;
  double scalingFactorGreen = 0.0, scalingFactorRed = 0.0, scalingFactorBlue = 0.0;

  // shading
  int32_t shadingOffsetEnable = 0, shadingGainEnable = 0;
  std::string shadingBlackFilename, shadingGrayFilename;
  int32_t shadingGainCorrectionMode = 0;
  double shadingGainNormalizationValue = 0.0;
  int32_t shadingApplySettings = 0;
  // dead-pixel interpolation and noise filter (gray applets)
  int32_t shadingDeadPixelInterpolationEnable = 0;
  uint32_t shadingDeadPixelInterpolationThreshold = 0;  // pixel levels
  int32_t noiseFilter = 0;

  // area trigger
  int32_t areaTriggerMode = 0, triggerState = 0;
  double triggerFramesPerSecond = 0.0;
  int32_t triggerExceededPeriodLimitsClear = 0;
  double triggerInDebounce = 0.0;
  int32_t triggerInSrc = 0, triggerInPolarity = 0, triggerInDownscale = 0,
          triggerInDownscalePhase = 0, triggerInBypassSrc = 0;
  int32_t sendSoftwareTrigger = 0;
  int32_t triggerInStatsPulseCountClear = 0, triggerInStatsMinMaxFrequencyClear = 0;
  int32_t triggerMultiplyPulses = 0;
  int32_t triggerQueueMode = 0;
  int32_t triggerQueueFillLevelEventOnThreshold = 0, triggerQueueFillLevelEventOffThreshold = 0;
  PulseFormGenValues pulseFormGen[kPulseFormGenerators];
  int32_t triggerCcSelect[kMaxTriggerOutputs] = {};
  int32_t triggerOutSelect[kMaxTriggerOutputs] = {};
  int32_t triggerOutStatsSource = 0, triggerOutStatsPulseCountClear = 0;
  int32_t missingCameraFrameResponseClear = 0;
  int32_t triggerOutputEventSelect = 0;

  // legacy trigger parameters
  int32_t triggerLegacyMode = 0, triggerMode = 0;
  int32_t exsyncOn = 0, flashOn = 0, exposure = 0;
  double exsyncDelay = 0.0;
  int32_t exsyncPolarity = 0;
  double strobePulseDelay = 0.0;
  int32_t flashPolarity = 0;
  double prescaler = 0.0;
  int32_t ccSel[kMaxTriggerOutputs] = {};
  int32_t digIoOutput = 0;

  // line-scan cameras
  LineScanValues line;

  // state kept beside the values
  int32_t appliedBayerPattern = 2;  // the Bayer pattern last written
  CoefficientPlane shadingOffsetPlane;  // absent until first use
  CoefficientPlane shadingGainPlane;    // absent until first use
  bool legacyMappingActive = false;
  bool triggerOutputsParked = false;  // trigger outputs held at constant level
};

// The image generator is one unit for all camera ports.
struct GenValues {
  int32_t genEnable = 0, genStart = 0, genWidth = 0, genHeight = 0, genLineGap = 0;
  double genFreq = 0.0;
  uint32_t genAccuracy = 0;
  int32_t genTap[4] = {};
  int32_t genRoll = 0;
};

}  // namespace qx

#endif
