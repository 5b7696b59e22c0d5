// The parameter routes of the handler test applet.
#ifndef QX_TESTS_PARAMS_TEST_APPLET_H
#define QX_TESTS_PARAMS_TEST_APPLET_H

#include <cstddef>

#include "params/Handler.h"

namespace qx {
namespace paramstest {

struct Route {
  int id;
  Setter set;  // null: read-only (-12)
  ValueForm form;
  Getter get;
};
extern const Route kRoutes[];
extern const size_t kRouteCount;

}  // namespace paramstest
}  // namespace qx

#endif
