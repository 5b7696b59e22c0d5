// A started oak object against the simulated board, and helpers around it.
#ifndef QX_TESTS_OAK_SUPPORT_H
#define QX_TESTS_OAK_SUPPORT_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"

namespace oaktest {

using Writes = std::vector<std::pair<std::string, uint64_t>>;

// A design path of the camera pipeline.
inline std::string camera(const std::string& rest) { return "Device1_Process0_" + rest; }

class OakTest : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_OAK_PLUGIN; }

  static Writes writes() { return applettest::designWrites(); }

  // One LUT entry record {value, index} of a colour table.
  struct Entry {
    uint32_t value;
    uint32_t index;
  };
  int setEntry(void** cell, int id, uint32_t index, uint32_t value) {
    Entry e{value, index};
    return x().Fg_setParameterWithType(cell, id, &e, 0, 0x1002);
  }
  uint32_t getEntry(void** cell, int id, uint32_t index) {
    Entry e{0xDEADu, index};
    if (x().Fg_getParameterWithType(cell, id, &e, 0, 0x1002) != 0) return 0xDEADu;
    return e.value;
  }
};

}  // namespace oaktest

#endif
