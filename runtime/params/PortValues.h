// The per-camera-port block of current parameter values, and the image
// generator's values, which exist once per applet object.  The constructor of
// the applet fills them with the applet's defaults; afterwards only setters,
// the configuration load and the operations that say so change them.
//
// The block holds what the shared handlers keep; an applet that lacks a
// feature simply never touches its fields.  Values of an applet's own
// parameters live in its own block (context/AppletValues.h), not here.
#ifndef QX_PARAMS_PORT_VALUES_H
#define QX_PARAMS_PORT_VALUES_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "params/CoefficientPlane.h"

namespace qx {

// What the value blocks hold per camera, and so the most an applet profile
// may state: trigger outputs, pulse-form generators and camera-control lines.
constexpr int kMaxTriggerOutputs = 8;
constexpr int kPulseFormGenerators = 4;
constexpr int kCameraControlLines = 4;

struct PulseFormGenValues {
  int32_t downscale = 1;
  int32_t downscalePhase = 0;
  double delay = 0.0;  // microseconds
  double width = 0.0;  // microseconds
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
  int32_t triggerCcSelect[kCameraControlLines] = {};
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
  int32_t ccSel[kCameraControlLines] = {};
  int32_t digIoOutput = 0;

  // state kept beside the values
  int32_t appliedBayerPattern = 2;  // the Bayer pattern last written
  CoefficientPlane shadingOffsetPlane;  // absent until first use
  CoefficientPlane shadingGainPlane;    // absent until first use
  bool legacyMappingActive = false;
  // The legacy values set since the port last switched interface, a bit
  // each (LegacyTrigger.cpp); a configuration load reads and sets it (step 7
  // of ConfigList.h).
  uint8_t legacySetSinceSwitch = 0;
  // The generator's minimum period as last written (~0: not yet).
  uint64_t minimumPeriodWritten = ~uint64_t{0};
  // Set by the switch-off of the trigger outputs (constant level), cleared by
  // a switch-on that wrote every line.  A start from Sync Stop in generator
  // mode switches the outputs on only while it is set, and the trigger-output
  // selects hold their writes back only while it is set in Async Stop.
  bool triggerOutputsParked = false;
  // Whether the port's last interface switch left its outputs resting (a
  // complete one writes every select in Sync Stop, so only one whose reset
  // failed may): free run as the switch left it rests them or not as that
  // switch did.
  bool outputsParkedBySwitch = false;
  // Trigger outputs (a bit per line) whose level the digital output set last:
  // no select has reached them since, so they hold that level, also at rest.
  uint8_t digitalOutputLines = 0;
  // The pulse-form times (a bit each, trigger::pulseTimeBit) that a load's
  // step back to what the interface switch left was to write and did not,
  // a board call having failed: each holds neither the legacy value's
  // mapping nor the switch's time, and a later load takes the switch's in
  // its place (step 1a), the record of what was set since the switch
  // keeping what it held, until a write of it.
  uint8_t timesOwedToSwitch = 0;
  // What each trigger line of the port's camera carries in the design as
  // last written: its source select and its polarity flag (kUnwritten before
  // the first write), camera-control lines and trigger outputs.
  struct TriggerLines {
    static constexpr uint8_t kUnwritten = 0xff;
    struct Line {
      uint8_t source = kUnwritten, inverted = kUnwritten;
    };
    Line cc[kCameraControlLines], out[kMaxTriggerOutputs];
  };
  TriggerLines triggerLines;
  // The lines and the marks above, with the lines the load rested
  // (LoadScope), as the port's configuration load began: a trigger group the
  // load puts back leaves every line as it found it.  Where that put-back is
  // cut short by a failing board call, the next load's step 1 brings them
  // back, and a caller's set meanwhile leaves what it wrote (below).
  struct TriggerLinesKept {
    TriggerLines lines;
    bool outputsParked = false;
    uint8_t digitalOutputLines = 0, linesRestedByLoad = 0, restedLinesInverted = 0;
  } triggerLinesAtLoadStart;
  // A caller's set while the restore of the lines above is still owed
  // (watchTriggerLines): the marks as the set found them, and the fields of
  // the lines written since, a bit per line (every write of a line sets its
  // bit; the watch clears them).
  struct TriggerLinesWatch {
    bool outputsParked = false;
    uint8_t digitalOutputLines = 0;
    uint8_t ccSource = 0, ccInverted = 0, outSource = 0, outInverted = 0;
  } triggerLinesWatch;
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
