// The initial parameter states of an applet: steps run once per camera port
// after the description tree exists (access modes of description nodes,
// start-up design values, applet-specific actions).
#ifndef QX_FRAME_ENGINE_PARAMETER_STATES_H
#define QX_FRAME_ENGINE_PARAMETER_STATES_H

#include <cstdint>

#include "frame/engine/AppletTables.h"

namespace qx {

class FgQeWrapperImpl;
class HandlerContext;

enum class StateOp : uint8_t {
  Call,           // call(applet, port)
  SetAccess,      // access mode `value` for the node of parameter `id`
  WriteDesignU32,  // `value` as a 32-bit value to the port's design parameter `designKey`
  WriteDesignU64   // `value` as a 64-bit value (host value type 4)
};

struct ParameterStateStep {
  StateOp op;
  int id;
  int64_t value;  // an access mode, or a design value (the whole 64 bits for WriteDesignU64)
  const char* designKey;
  void (*call)(HandlerContext& applet, int port);
  bool hardware;  // writes the hardware: skipped for an object started as a slave
};

// A call that only changes the applet object.
constexpr ParameterStateStep stateCall(void (*fn)(HandlerContext&, int)) {
  return {StateOp::Call, 0, 0, nullptr, fn, false};
}
// A call that writes the hardware.
constexpr ParameterStateStep stateHardwareCall(void (*fn)(HandlerContext&, int)) {
  return {StateOp::Call, 0, 0, nullptr, fn, true};
}
constexpr ParameterStateStep stateAccess(int id, int32_t accessMode) {
  return {StateOp::SetAccess, id, accessMode, nullptr, nullptr, false};
}
constexpr ParameterStateStep stateDesignU32(const char* designKey, uint32_t value) {
  return {StateOp::WriteDesignU32, 0, static_cast<int64_t>(value), designKey, nullptr, true};
}
// A design parameter of 64 bits, written whole (packed fields included).
constexpr ParameterStateStep stateDesignU64(const char* designKey, uint64_t value) {
  return {StateOp::WriteDesignU64, 0, static_cast<int64_t>(value), designKey, nullptr, true};
}

// AppletDefinition hook.  Runs the steps for port 0, then port 1, and so on,
// each inside its own guard: a step that fails is skipped (its error is
// swallowed) and the next one runs.  A description node that does not exist
// is skipped.  An object started as a slave skips the steps that write the
// hardware.
void engineInitParameterStates(FgQeWrapperImpl& applet);

}  // namespace qx

#endif
