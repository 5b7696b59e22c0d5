// What step 1a of a configuration load (frame/engine/ConfigList.h) judges a
// port's times and rate against.  The load holds one per port; its `keep`
// hook (keepLoadTiming) notes it once the file's values are stored, and the
// rows' judges read it.
#ifndef QX_PARAMS_LOAD_TIMING_H
#define QX_PARAMS_LOAD_TIMING_H

#include <cstdint>

#include "params/PortValues.h"

namespace qx {

// The legacy times: the exposure, the exsync delay and the strobe delay.
constexpr int kLegacyTimeCount = 3;

// Whether the load keeps the stored rate, the rate it keeps, the dividers,
// whether each stored pulse-form time (delay, width) fits the stored rate at
// them, and in a legacy port whether a set of each legacy time fits the rate
// the load keeps on every generator it maps onto (a new-interface port judges
// none: its legacy rows are closed, refused whatever they hold).
struct LoadTiming {
  bool rateKept = false;
  double rate = 0.0;
  int32_t dividers[kPulseFormGenerators] = {};
  bool timeFits[kPulseFormGenerators][2] = {};
  bool legacyTimeFits[kLegacyTimeCount] = {true, true, true};
  // Set before `keep` runs: the load first brings the port to what the
  // switch leaves (its switch-again step), so a legacy value of the file at
  // the switch's value stays as the switch left it.
  bool rewound = false;
};

}  // namespace qx

#endif
