// A busy-waiting delay on the high-resolution counter, in whole microseconds.
#ifndef QX_PLATFORM_PRECISE_DELAY_H
#define QX_PLATFORM_PRECISE_DELAY_H

#include <cstdint>

namespace qx {

struct DelayTime {
  int64_t seconds;
  int32_t nanoseconds;
};

// Waits at least the given time (sub-microsecond parts are dropped) and
// answers 0.  Without a high-resolution counter it sleeps in milliseconds.
int preciseDelay(const DelayTime& delay);

// The counter ticks the delay amounts to at the given frequency: whole
// microseconds of the nanoseconds, plus the seconds; never negative, clamped
// instead of wrapping.
int64_t delayTicks(const DelayTime& delay, int64_t frequency);
// Milliseconds the sleeping fallback waits: seconds (as 32 bits) x 1000 +
// nanoseconds / 1000000; never negative.
uint32_t fallbackSleepMs(const DelayTime& delay);

}  // namespace qx

#endif
