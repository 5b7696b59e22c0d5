// The parameter routes of the handler test applet.
#ifndef QX_TESTS_PARAMS_TEST_APPLET_H
#define QX_TESTS_PARAMS_TEST_APPLET_H

#include <cstddef>

#include "params/Handler.h"
#include "profile/AppletProfile.h"

namespace qx {
namespace paramstest {

struct Route {
  int id;
  Setter set;  // null: read-only (-12)
  ValueForm form;
  Getter get;
};
extern const Route kRoutes[];

// The profile the test applet runs with: tests that need another one start
// their object anew with paramstest::AppletTest::restartWith, and the
// fixture puts standardProfile() back at the end of each test.
AppletProfile& testProfile();
const AppletProfile& standardProfile();
extern const size_t kRouteCount;

}  // namespace paramstest
}  // namespace qx

#endif
