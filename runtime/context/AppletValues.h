// An applet's own block of values per camera port: the values of parameters
// that only this applet has, kept in its own folder instead of the shared
// PortValues.  The applet derives its block from AppletValues and names a
// factory in its definition; the applet object makes one block per port
// before the defaults fill them.  Its table rows address the fields with
// QX_APPLET_FIELD (engine/FieldRef.h), so defaults, configuration save and
// load, get and set reach them as they reach PortValues fields, and its
// handlers read them with appletValuesOf<Type>(applet, port).
#ifndef QX_CONTEXT_APPLET_VALUES_H
#define QX_CONTEXT_APPLET_VALUES_H

#include <memory>

#include "context/HandlerContext.h"

namespace qx {

struct AppletValues {
  virtual ~AppletValues() = default;
};

// Makes one port's block.
using AppletValuesFactory = std::unique_ptr<AppletValues> (*)();

// The port's block as the applet's type; -2070 (thrown) when the port has no
// block of that type, which only a table naming another applet's fields can
// cause.
template <typename T>
T& appletValuesOf(HandlerContext& applet, int port) {
  T* values = dynamic_cast<T*>(applet.appletValues(port));
  if (values == nullptr) throw int{-2070};
  return *values;
}

template <typename T>
std::unique_ptr<AppletValues> makeAppletValues() {
  return std::make_unique<T>();
}

}  // namespace qx

#endif
