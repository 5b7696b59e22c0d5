// Software trigger: in software trigger mode the application sends pulses
// into the port's trigger queue; the generator, started from the queue,
// emits them at its minimum period.
#include <cstdint>

#include "params/ParameterIds.h"
#include "params/Trigger.h"
#include "params/TriggerInternal.h"
#include "platform/PreciseDelay.h"

namespace qx {

using namespace trigger;

namespace {

constexpr int kErrSoftwareTriggerBusy = -60;
constexpr int kErrNotSoftwareTriggerMode = -2140;
constexpr int kErrTriggerNotActive = -2141;

// Busy while the generator has not finished or pulses wait in the queue.
bool softwareTriggerBusy(HandlerContext& applet, int port) {
  const uint32_t reached = read32(applet, maximumReached(), port);
  const uint32_t waiting = read32(applet, queueValue(), port);
  return !(reached != 0 && waiting == 0);
}

}  // namespace

void setSendSoftwareTrigger(HandlerContext& applet, int port, ParamValue value,
                            bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const uint32_t n = asUnsigned(value);
  const int64_t most = pv.triggerQueueMode == 1 ? kTriggerQueueDepth : 1;
  setField(pv.sendSoftwareTrigger, static_cast<int32_t>(n), checkRange(int64_t{n}, 1, most),
           throwOnError, [&] {
             if (pv.areaTriggerMode != ATM_SOFTWARE) raise(kErrNotSoftwareTriggerMode);
             if (pv.triggerState != TS_ACTIVE) raise(kErrTriggerNotActive);
             if (pv.triggerQueueMode == 0 && softwareTriggerBusy(applet, port)) {
               raise(kErrSoftwareTriggerBusy);
             }
             // One pulse per write; the pause after each is below the delay's
             // resolution, so the host's write time spaces the pulses.
             const DelayTime pause{0, 160};
             for (uint32_t i = 0; i < n; ++i) {
               write(applet, softwareTrigger(), port, 2);
               preciseDelay(pause);
             }
           });
}

void getSendSoftwareTrigger(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).sendSoftwareTrigger, out);
}

void getSoftwareTriggerIsBusy(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  if (applet.portValues(port).areaTriggerMode != ATM_SOFTWARE) {
    putInt(out, 0);
    return;
  }
  putInt(out, softwareTriggerBusy(applet, port) ? 1 : 0);
}

void getSoftwareTriggerQueueFillLevel(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  const PortValues& pv = applet.portValues(port);
  if (pv.areaTriggerMode != ATM_SOFTWARE) {
    putInt(out, 0);
    return;
  }
  int32_t level = 0;
  getTriggerQueueFillLevel(applet, port, &level);
  putInt(out, static_cast<int32_t>(int64_t{pv.triggerMultiplyPulses} * level));
}

}  // namespace qx
