// A started birch object against the simulated board, and helpers around it.
#ifndef QX_TESTS_BIRCH_SUPPORT_H
#define QX_TESTS_BIRCH_SUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

#include "AppletTestSupport.h"

namespace birchtest {

using applettest::collectTreeNodes;
using applettest::designSets;
using applettest::findLog;
using applettest::findTreeNode;
using applettest::lastWrite;
using applettest::p0;
using applettest::p1;
using applettest::pn;
using applettest::portOneStates;
using applettest::trig;
using applettest::writesOf;

class BirchTest : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_BIRCH_PLUGIN; }

  // One LUT entry record {value, index} of a colour table (300009 to 300011).
  struct Entry {
    uint32_t value;
    uint32_t index;
  };
  int setEntry(void** cell, int id, uint32_t index, uint32_t value, int dma) {
    Entry e{value, index};
    return x().Fg_setParameterWithType(cell, id, &e, dma, 0x1002);
  }
  uint32_t getEntry(void** cell, int id, uint32_t index, int dma, int* rc = nullptr) {
    Entry e{0xDEADu, index};
    int r = x().Fg_getParameterWithType(cell, id, &e, dma, 0x1002);
    if (rc != nullptr) *rc = r;
    return e.value;
  }
};


// Writes an RGB reference image (three samples per pixel, 8 or 16 bits); the
// samples of (x, y) come from `sample(x, y, c)`.
bool writeRgbImage(const std::string& path, int width, int height, int bits,
                   uint32_t (*sample)(int x, int y, int c));

}  // namespace birchtest

#endif
