// Where a parameter's current value lives: a field of a camera port's value
// block, or of the image generator's values (one set for every port).  The
// parameter table names it once per parameter; defaults, configuration save
// and load reach the field through the parameter's row.
//
//   {FG_WIDTH, "FG_WIDTH", kInt, setWidth, getWidth, 0, QX_PORT_FIELD(width)}
//   {FG_GEN_TAP1, ..., kParamGenerator, QX_GEN_FIELD(genTap[0])}
#ifndef QX_FRAME_ENGINE_FIELD_REF_H
#define QX_FRAME_ENGINE_FIELD_REF_H

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "params/PortValues.h"

namespace qx {

class FgQeWrapperImpl;

enum class FieldKind : uint8_t { None, I32, U32, F64, Text };

template <typename T>
constexpr FieldKind fieldKindOf() {
  return std::is_same<T, int32_t>::value       ? FieldKind::I32
         : std::is_same<T, uint32_t>::value    ? FieldKind::U32
         : std::is_same<T, double>::value      ? FieldKind::F64
         : std::is_same<T, std::string>::value ? FieldKind::Text
                                               : FieldKind::None;
}

struct FieldRef {
  FieldKind kind = FieldKind::None;
  void* (*at)(FgQeWrapperImpl& applet, int port) = nullptr;

  bool present() const { return kind != FieldKind::None && at != nullptr; }
  int32_t* i32(FgQeWrapperImpl& a, int port) const { return static_cast<int32_t*>(at(a, port)); }
  uint32_t* u32(FgQeWrapperImpl& a, int port) const { return static_cast<uint32_t*>(at(a, port)); }
  double* f64(FgQeWrapperImpl& a, int port) const { return static_cast<double*>(at(a, port)); }
  std::string* text(FgQeWrapperImpl& a, int port) const {
    return static_cast<std::string*>(at(a, port));
  }
};

// The value-block accessors the field macros use.
PortValues& enginePortValues(FgQeWrapperImpl& applet, int port);
GenValues& engineGenValues(FgQeWrapperImpl& applet);

// `expr` is the member expression, e.g. width or pulseFormGen[2].delay; the
// field's type is taken at compile time.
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

}  // namespace qx

#endif
