// What a configuration load marks on a port while it runs, beside the port's
// values (PortValues keeps what outlives a load).  The applet object holds
// one per port for the length of a load, made as the load starts, and hands
// it to the setters and the load's hooks (HandlerContext::loadScope, null
// outside a load).
#ifndef QX_PARAMS_LOAD_SCOPE_H
#define QX_PARAMS_LOAD_SCOPE_H

#include <cstdint>

#include "params/PortValues.h"

namespace qx {

struct LoadScope {
  // The rate and the interface as the load found them: the rate the load
  // keeps where it refuses the file's (step 1a, keepLoadTiming).
  double rateAtLoadStart = 0.0;
  int32_t legacyModeAtLoadStart = 0;
  // Trigger outputs the load brought to rest, and the polarity flag it gave
  // each (a bit per line).
  uint8_t linesRestedByLoad = 0, restedLinesInverted = 0;
  // The record of the legacy values set since the switch
  // (PortValues::legacySetSinceSwitch) as the load's switch-again step found
  // it: a value the load puts back takes its part of it back.
  uint8_t legacySetBeforeSwitchAgain = 0;
  // Where step 1a takes the file's rate before the legacy exposure maps
  // (keepLoadTiming: the rate runs beside the widths held and the times the
  // load leaves elsewhere), the widths held, which it judged the rate
  // beside: a width step 3b would give the exposure's mapping takes the one
  // held instead (legacyTimeMapsAgain).
  bool rateBeforeExposure = false;
  double widthsBesideRate[kPulseFormGenerators] = {};
};

}  // namespace qx

#endif
