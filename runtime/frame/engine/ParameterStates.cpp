#include "frame/engine/ParameterStates.h"

#include "design/Design.h"
#include "frame/FgQeWrapperImpl.h"
#include "params/Contract.h"

namespace qx {

void engineInitParameterStates(FgQeWrapperImpl& applet) {
  const AppletTables* tables = applet.definition().tables;
  if (tables == nullptr) return;
  try {
    for (int port = 0; port < applet.portCount(); ++port) {
      for (const ParameterStateStep& step : tables->parameterStates) {
        if (step.hardware && applet.startedAsSlave) continue;
        switch (step.op) {
          case StateOp::Call:
            if (step.call != nullptr) step.call(applet, port);
            break;
          case StateOp::SetAccess:
            setNodeAccess(applet, port, step.id, step.value);
            break;
          case StateOp::WriteDesignU32: {
            const DesignKey key(step.designKey);
            const uint32_t value = static_cast<uint32_t>(step.value);
            designWrite(applet, key, port, &value, port, 2, true);
            break;
          }
          case StateOp::WriteDesignU64: {
            const DesignKey key(step.designKey);
            designWriteU64(applet, key, port, static_cast<uint64_t>(static_cast<uint32_t>(step.value)),
                           port, true);
            break;
          }
        }
      }
    }
  } catch (...) {
    // The first failing step ends the initialisation; start-up goes on.
  }
}

}  // namespace qx
