// Where a parameter's current value lives: a field of a camera port's value
// block, of the image generator's values (one set for every port), or of the
// applet's own block of a port (AppletValues.h).  The parameter table names it
// once per parameter; defaults, configuration save and load reach the field
// through the parameter's row.
//
//   QX_ROW(FG_WIDTH, kInt, setWidth, getWidth, 0, QX_PORT_FIELD(width))
//   QX_ROW(FG_GEN_TAP1, kInt, ..., kParamGenerator, QX_GEN_FIELD(genTap[0]))
//   QX_ROW(FG_SENSORREADOUT, kInt, ..., 0, QX_APPLET_FIELD(LineScanValues, sensorReadout))
//
// A row of an indexed family names an array element by the row's index:
// QX_PORT_INDEXED_FIELD(pulseFormGen, .delay) is pulseFormGen[index].delay.
#ifndef QX_FRAME_ENGINE_FIELD_REF_H
#define QX_FRAME_ENGINE_FIELD_REF_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "context/AppletValues.h"
#include "context/HandlerContext.h"
#include "params/PortValues.h"

namespace qx {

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
  void* (*at)(HandlerContext& applet, int port, int index) = nullptr;
  int index = 0;  // the row's index, for a field of an indexed family

  bool present() const { return kind != FieldKind::None && at != nullptr; }
  // The same field for row `i` of a family.
  FieldRef ofIndex(int i) const {
    FieldRef f = *this;
    f.index = i;
    return f;
  }
  int32_t* i32(HandlerContext& a, int port) const {
    return static_cast<int32_t*>(at(a, port, index));
  }
  uint32_t* u32(HandlerContext& a, int port) const {
    return static_cast<uint32_t*>(at(a, port, index));
  }
  double* f64(HandlerContext& a, int port) const {
    return static_cast<double*>(at(a, port, index));
  }
  std::string* text(HandlerContext& a, int port) const {
    return static_cast<std::string*>(at(a, port, index));
  }
};

// Element `index` of a family's array; an index outside it is an invalid
// parameter (-2070), never a reach past the array.
template <typename T, size_t N>
T& fieldElement(T (&array)[N], int index) {
  if (index < 0 || static_cast<size_t>(index) >= N) throw int{-2070};
  return array[index];
}

#define QX_FIELD_OF(Block, member_expr, access)                                              \
  ::qx::FieldRef {                                                                           \
    ::qx::fieldKindOf<std::remove_cv_t<std::remove_reference_t<decltype(                     \
        std::declval<Block&>().member_expr)>>>(),                                            \
        [](::qx::HandlerContext& a, int port, int index) -> void* {                          \
          (void)port;                                                                        \
          (void)index;                                                                       \
          return &(access);                                                                  \
        }                                                                                    \
  }

// `expr` is the member expression, e.g. width or genTap[2]; the field's type
// is taken at compile time.
#define QX_PORT_FIELD(expr) QX_FIELD_OF(::qx::PortValues, expr, a.portValues(port).expr)
#define QX_GEN_FIELD(expr) QX_FIELD_OF(::qx::GenValues, expr, a.gen().expr)
// A member of the port's array `array` at the row's index, then `...` (a
// member of the element, or nothing).
#define QX_PORT_INDEXED_FIELD(array, ...)                                               \
  QX_FIELD_OF(::qx::PortValues, array[0] __VA_ARGS__,                                   \
              ::qx::fieldElement(a.portValues(port).array, index) __VA_ARGS__)
// A field of the applet's own block `Type` (derived from AppletValues), and
// an element of one of its arrays at the row's index.
#define QX_APPLET_FIELD(Type, expr) \
  QX_FIELD_OF(Type, expr, ::qx::appletValuesOf<Type>(a, port).expr)
#define QX_APPLET_INDEXED_FIELD(Type, array, ...)                                    \
  QX_FIELD_OF(Type, array[0] __VA_ARGS__,                                            \
              ::qx::fieldElement(::qx::appletValuesOf<Type>(a, port).array, index) \
                  __VA_ARGS__)

}  // namespace qx

#endif
