// The initial parameter states the area applets share.
#include "describe/AccessMode.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace qx {
namespace area {

namespace {


}  // namespace

std::vector<ParameterStateStep> areaTriggerStates() {
  return {
      // Three steps: a failing write in one does not keep the others from
      // running (the generator is stopped even when an output cannot be
      // parked, the outputs are applied even when the generator write fails).
      stateHardwareCall(parkTriggerOutputs),
      stateHardwareCall(stopTriggerGenerator),
      stateHardwareCall(reapplyTriggerOutputs),
      stateAccess(FG_TRIGGERMODE, kReadOnly),
      stateAccess(FG_EXSYNCON, kReadOnly),
      stateAccess(FG_FLASHON, kReadOnly),
      stateAccess(FG_EXPOSURE, kReadOnly),
      stateAccess(FG_EXSYNCDELAY, kReadOnly),
      stateAccess(FG_EXSYNCPOLARITY, kReadOnly),
      stateAccess(FG_STROBEPULSEDELAY, kReadOnly),
      stateAccess(FG_FLASH_POLARITY, kReadOnly),
      stateAccess(FG_PRESCALER, kReadOnly),
      stateAccess(FG_CCSEL0, kReadOnly),
      stateAccess(FG_CCSEL1, kReadOnly),
      stateAccess(FG_CCSEL2, kReadOnly),
      stateAccess(FG_CCSEL3, kReadOnly),
      stateAccess(FG_DIGIO_OUTPUT, kReadOnly),
  };
}

}  // namespace area
}  // namespace qx
