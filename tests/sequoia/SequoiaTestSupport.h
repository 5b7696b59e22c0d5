// A started sequoia object against the simulated board, and helpers around it.
#ifndef QX_TESTS_SEQUOIA_SUPPORT_H
#define QX_TESTS_SEQUOIA_SUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "describe/ParameterInfoNode.h"

namespace sequoiatest {

using applettest::designSets;
using applettest::dropConfigKey;
using applettest::editConfigKey;
using applettest::findTreeNode;
using applettest::lastWrite;
using applettest::p0;
using applettest::p1;
using applettest::pn;

class SequoiaTest : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_SEQUOIA_PLUGIN; }

  // Sets a value in the form its parameter takes.
  int set(void** cell, int id, double v, int port, bool isDouble) {
    return isDouble ? setDouble(cell, id, v, port) : setInt(cell, id, static_cast<int32_t>(v), port);
  }
  double get(void** cell, int id, int port, bool isDouble) {
    if (isDouble) {
      double d = -1;
      getDouble(cell, id, &d, port);
      return d;
    }
    int32_t i = -1;
    getInt(cell, id, &i, port);
    return i;
  }
  // The access flags and the description node of a parameter on a port.
  const ParameterInfoNode* node(void** cell, int id, int port) {
    return findTreeNode(x().Fg_getParameterInfo(cell, port), id);
  }
  int access(void** cell, int id, int port) {
    const ParameterInfoNode* n = node(cell, id, port);
    return n != nullptr ? n->accessMode : -1;
  }
};


}  // namespace sequoiatest

#endif
