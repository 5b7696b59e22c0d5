#include "platform/PreciseDelay.h"

#include <limits>

#include "platform/Platform.h"

namespace qx {

int64_t delayTicks(const DelayTime& delay, int64_t frequency) {
  if (frequency <= 0) return 0;
  const __int128 micro = delay.nanoseconds / 1000;
  __int128 ticks = static_cast<__int128>(frequency) * micro / 1000000 +
                   static_cast<__int128>(delay.seconds) * frequency;
  if (ticks < 0) ticks = 0;
  if (ticks > std::numeric_limits<int64_t>::max()) ticks = std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(ticks);
}

uint32_t fallbackSleepMs(const DelayTime& delay) {
  const int64_t seconds = static_cast<int32_t>(static_cast<uint32_t>(delay.seconds));
  int64_t ms = seconds * 1000 + delay.nanoseconds / 1000000;
  if (ms < 0) ms = 0;
  if (ms > std::numeric_limits<uint32_t>::max()) ms = std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(ms);
}

int preciseDelay(const DelayTime& delay) {
  int64_t frequency = 0;
  if (!platform::highResolutionFrequency(&frequency) || frequency <= 0) {
    platform::sleepMs(fallbackSleepMs(delay));
    return 0;
  }
  const int64_t start = platform::highResolutionCounter();
  const int64_t ticks = delayTicks(delay, frequency);
  while (platform::highResolutionCounter() - start < ticks) {
  }
  return 0;
}

}  // namespace qx
