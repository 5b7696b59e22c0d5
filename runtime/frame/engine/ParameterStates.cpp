#include "frame/engine/ParameterStates.h"

#include "design/Design.h"
#include "frame/FgQeWrapperImpl.h"
#include "params/Contract.h"

namespace qx {

namespace {

void runStep(HandlerContext& applet, const ParameterStateStep& step, int port) {
  switch (step.op) {
    case StateOp::Call:
      if (step.call != nullptr) step.call(applet, port);
      break;
    case StateOp::SetAccess:
      setNodeAccess(applet, port, step.id, static_cast<int32_t>(step.value));
      break;
    case StateOp::WriteDesignU32: {
      const DesignKey key(step.designKey);
      const uint32_t value = static_cast<uint32_t>(step.value);
      designWrite(applet, key, port, &value, port, 2, true);
      break;
    }
    case StateOp::WriteDesignU64: {
      const DesignKey key(step.designKey);
      designWriteU64(applet, key, port, static_cast<uint64_t>(step.value),
                     port, true);
      break;
    }
  }
}

}  // namespace

void engineInitParameterStates(FgQeWrapperImpl& applet) {
  const AppletTables* tables = applet.definition().tables;
  if (tables == nullptr) return;
  for (int port = 0; port < applet.portCount(); ++port) {
    for (const ParameterStateStep& step : tables->parameterStates) {
      if (step.hardware && applet.startedAsSlave) continue;
      // Each step stands on its own: a hardware write that fails (a default
      // gain, an output select) must not leave the later access modes unset,
      // or parameters whose setters refuse would be described as writable.
      try {
        runStep(applet.handlerContext(), step, port);
      } catch (...) {
      }
    }
  }
}

}  // namespace qx
