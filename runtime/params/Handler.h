// The shape every parameter handler has, so that the per-applet tables
// (dispatch, defaults, configuration lists) can name handlers uniformly.
#ifndef QX_PARAMS_HANDLER_H
#define QX_PARAMS_HANDLER_H

#include <cstddef>
#include <cstdint>

#include "context/HandlerContext.h"

namespace qx {

// A value handed to a setter, read from the caller's pointer by the dispatch
// in the form the parameter table gives.
union ParamValue {
  int32_t i;
  uint32_t u;
  double d;
  const void* p;  // zero-terminated path, or a table-entry record
  ParamValue() : p(nullptr) {}
  static ParamValue ofInt(int32_t v) { ParamValue x; x.p = nullptr; x.i = v; return x; }
  static ParamValue ofUInt(uint32_t v) { ParamValue x; x.p = nullptr; x.u = v; return x; }
  static ParamValue ofDouble(double v) { ParamValue x; x.d = v; return x; }
  static ParamValue ofPointer(const void* v) { ParamValue x; x.p = v; return x; }
};

// How the set dispatch reads the caller's value.
enum class ValueForm : uint8_t { Int32, Double, Pointer };

// Setter: validates, stores in the port's value block, writes the design;
// throws an int code on failure when throwOnError is set (see Contract.h).
using Setter = void (*)(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
// Getter: writes 4 bytes, 8 bytes or a zero-terminated text to out; throws an
// int code (-2070 for a null out).
using Getter = void (*)(HandlerContext& applet, int port, void* out);

// The handlers of an indexed family (trigger output n, pulse-form generator
// g, camera-control line n): one function serves every row of the family and
// is told the row's index.
using IndexedSetter = void (*)(HandlerContext& applet, int port, int index, ParamValue value,
                               bool throwOnError);
using IndexedGetter = void (*)(HandlerContext& applet, int port, int index, void* out);

// The setter a table row holds: a handler of the one parameter, or a family
// handler bound to the row's index.  Called like a Setter.
class RowSetter {
 public:
  constexpr RowSetter() = default;
  constexpr RowSetter(std::nullptr_t) {}
  constexpr RowSetter(Setter handler) : plain_(handler) {}
  constexpr RowSetter(IndexedSetter handler, int index) : indexed_(handler), index_(index) {}

  void operator()(HandlerContext& applet, int port, ParamValue value, bool throwOnError) const {
    if (indexed_ != nullptr)
      indexed_(applet, port, index_, value, throwOnError);
    else
      plain_(applet, port, value, throwOnError);
  }
  explicit operator bool() const { return plain_ != nullptr || indexed_ != nullptr; }

  friend bool operator==(const RowSetter& a, const RowSetter& b) {
    return a.plain_ == b.plain_ && a.indexed_ == b.indexed_ && a.index_ == b.index_;
  }
  friend bool operator!=(const RowSetter& a, const RowSetter& b) { return !(a == b); }
  friend bool operator==(const RowSetter& a, std::nullptr_t) { return !a; }
  friend bool operator!=(const RowSetter& a, std::nullptr_t) { return static_cast<bool>(a); }

 private:
  Setter plain_ = nullptr;
  IndexedSetter indexed_ = nullptr;
  int index_ = 0;
};

// The getter a table row holds, in the same two forms.
class RowGetter {
 public:
  constexpr RowGetter() = default;
  constexpr RowGetter(std::nullptr_t) {}
  constexpr RowGetter(Getter handler) : plain_(handler) {}
  constexpr RowGetter(IndexedGetter handler, int index) : indexed_(handler), index_(index) {}

  void operator()(HandlerContext& applet, int port, void* out) const {
    if (indexed_ != nullptr)
      indexed_(applet, port, index_, out);
    else
      plain_(applet, port, out);
  }
  explicit operator bool() const { return plain_ != nullptr || indexed_ != nullptr; }

  friend bool operator==(const RowGetter& a, const RowGetter& b) {
    return a.plain_ == b.plain_ && a.indexed_ == b.indexed_ && a.index_ == b.index_;
  }
  friend bool operator!=(const RowGetter& a, const RowGetter& b) { return !(a == b); }
  friend bool operator==(const RowGetter& a, std::nullptr_t) { return !a; }
  friend bool operator!=(const RowGetter& a, std::nullptr_t) { return static_cast<bool>(a); }

 private:
  Getter plain_ = nullptr;
  IndexedGetter indexed_ = nullptr;
  int index_ = 0;
};

}  // namespace qx

#endif
