// A started alder object against the simulated board, and helpers around it.
#ifndef QX_TESTS_ALDER_SUPPORT_H
#define QX_TESTS_ALDER_SUPPORT_H

#include "AppletTestSupport.h"

namespace aldertest {

using applettest::board;
using applettest::designSets;
using applettest::findLog;
using applettest::p0;
using applettest::p1;
using applettest::pn;
using applettest::portOneStates;
using applettest::trig;
using applettest::writesOf;

class AlderTest : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_ALDER_PLUGIN; }
};

}  // namespace aldertest

#endif
