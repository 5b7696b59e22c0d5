// A started cedar object against the simulated board, and helpers around it.
#ifndef QX_TESTS_CEDAR_SUPPORT_H
#define QX_TESTS_CEDAR_SUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "describe/ParameterInfoNode.h"

namespace cedartest {

using applettest::designSets;
using applettest::p0;
using applettest::p1;
using applettest::pn;
using applettest::portOneStates;
using applettest::trig;
using applettest::findLog;
using applettest::lastWrite;
using applettest::writesOf;

class CedarTest : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_CEDAR_PLUGIN; }

  // One gray LUT entry record {value, index}.
  struct Entry {
    uint32_t value;
    uint32_t index;
  };
  int setEntry(void** cell, uint32_t index, uint32_t value, int dma) {
    Entry e{value, index};
    return x().Fg_setParameterWithType(cell, 300001, &e, dma, 0x1002);
  }
  uint32_t getEntry(void** cell, uint32_t index, int dma, int* rc = nullptr) {
    Entry e{0xDEADu, index};
    int r = x().Fg_getParameterWithType(cell, 300001, &e, dma, 0x1002);
    if (rc != nullptr) *rc = r;
    return e.value;
  }
};


// Tree walks of the shared test support.
inline const ParameterInfoNode* findNode(const ParameterInfoNode* roots, int id) {
  return applettest::findTreeNode(roots, id);
}
inline void collectNodes(const ParameterInfoNode* roots,
                         std::vector<const ParameterInfoNode*>* categories,
                         std::vector<const ParameterInfoNode*>* parameters) {
  applettest::collectTreeNodes(roots, categories, parameters);
}

// Writes a one-channel reference image of `bits` (8 or 16) bits; the sample of
// (x, y) comes from `sample`.
template <typename F>
bool writeGrayImage(const std::string& path, int width, int height, int bits, F sample);

// The 16-bit coefficient (x, y) of one plane as the board read it (files are
// 8-bit images of two bytes per coefficient, low byte first).
uint16_t coefficient(const boardsim::CoefficientBytes& image, int x, int y);

}  // namespace cedartest

#include "CedarTestSupport.inl"

#endif
