// The default table of an applet: the value each parameter's field holds
// after construction, and the value the default writer hands to the
// parameter's setter at start-up, in the writer's order.
//
// A row names its value-block field through a small accessor, so that the
// engine can fill the value blocks without knowing the applet:
//
//   portDefault(FG_WIDTH, QX_PORT_FIELD(width), 1024)
//   genDefault(FG_GEN_TAP1, QX_GEN_FIELD(genTap[0]), 1)
//   keptDefault(FG_PROCESSING_GAIN, QX_PORT_FIELD(processingGain), 1.0)  // not written
#ifndef QX_FRAME_ENGINE_DEFAULTS_H
#define QX_FRAME_ENGINE_DEFAULTS_H

#include <cstdint>
#include <type_traits>
#include <utility>

#include "frame/engine/AppletTables.h"
#include "params/PortValues.h"

namespace qx {

class FgQeWrapperImpl;

enum class FieldKind : uint8_t { None, I32, U32, F64 };

template <typename T>
constexpr FieldKind fieldKindOf() {
  return std::is_same<T, int32_t>::value    ? FieldKind::I32
         : std::is_same<T, uint32_t>::value ? FieldKind::U32
         : std::is_same<T, double>::value   ? FieldKind::F64
                                            : FieldKind::None;
}

// Where a default lives: the field's type and its address in the value block
// of a port (or in the generator's values, whatever the port).
struct FieldRef {
  FieldKind kind = FieldKind::None;
  void* (*at)(FgQeWrapperImpl& applet, int port) = nullptr;
};

// The value-block accessors; the field's type is checked at compile time.
PortValues& enginePortValues(FgQeWrapperImpl& applet, int port);
GenValues& engineGenValues(FgQeWrapperImpl& applet);

#define QX_PORT_FIELD(expr)                                                                   \
  ::qx::FieldRef {                                                                            \
    ::qx::fieldKindOf<std::remove_cv_t<std::remove_reference_t<decltype(                      \
        std::declval<::qx::PortValues&>().expr)>>>(),                                         \
        [](::qx::FgQeWrapperImpl& a, int port) -> void* {                                     \
          return &::qx::enginePortValues(a, port).expr;                                       \
        }                                                                                     \
  }
#define QX_GEN_FIELD(expr)                                                                    \
  ::qx::FieldRef {                                                                            \
    ::qx::fieldKindOf<std::remove_cv_t<std::remove_reference_t<decltype(                      \
        std::declval<::qx::GenValues&>().expr)>>>(),                                          \
        [](::qx::FgQeWrapperImpl& a, int) -> void* { return &::qx::engineGenValues(a).expr; } \
  }

enum class DefaultOp : uint8_t {
  Value,             // a parameter's initial and written value
  ZeroGenRegisters,  // write 0 to the image generator's registers, no raising
};

struct DefaultNumber {
  int64_t i = 0;
  double d = 0.0;
};

struct DefaultStep {
  DefaultOp op = DefaultOp::Value;
  int id = 0;
  FieldRef field;           // where the initial value is stored
  DefaultNumber initial;    // put into the field by the constructor
  DefaultNumber written;    // handed to the setter by the default writer
  bool write = true;        // false: only the initial value
  bool generator = false;   // image generator row: stored and written once
};

// Row builders.  The value is taken as the field's type.
DefaultStep portDefault(int id, FieldRef field, double value);
DefaultStep genDefault(int id, FieldRef field, double value);
DefaultStep keptDefault(int id, FieldRef field, double value);  // initial only, never written
DefaultStep zeroGenRegisters();

// ---- AppletDefinition hooks

// Constructor step: stores the initial value of every row in its field of
// each port's value block; the generator rows once.
void engineInitValues(FgQeWrapperImpl& applet);

// Start-up step (not for a slave): runs the rows in order for port 0, then
// for every further port without the generator rows; each written value goes
// to the parameter's setter with throwOnError false, so a refused default is
// skipped.
void engineWriteDefaultValues(FgQeWrapperImpl& applet);

}  // namespace qx

#endif
