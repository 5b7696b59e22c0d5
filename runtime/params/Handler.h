// The shape every parameter handler has, so that the per-applet tables
// (dispatch, defaults, configuration lists) can name handlers uniformly.
#ifndef QX_PARAMS_HANDLER_H
#define QX_PARAMS_HANDLER_H

#include <cstdint>

namespace qx {

class FgQeWrapperImpl;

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
using Setter = void (*)(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
// Getter: writes 4 bytes, 8 bytes or a zero-terminated text to out; throws an
// int code (-2070 for a null out).
using Getter = void (*)(FgQeWrapperImpl& applet, int port, void* out);

}  // namespace qx

#endif
