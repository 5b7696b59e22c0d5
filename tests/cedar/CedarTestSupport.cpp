#include "CedarTestSupport.h"

namespace cedartest {

uint16_t coefficient(const boardsim::CoefficientBytes& image, int x, int y) {
  const size_t at = static_cast<size_t>(y) * 8192u + 2u * static_cast<size_t>(x);
  if (at + 1 >= image.size()) return 0;
  return static_cast<uint16_t>(image[at] | (image[at + 1] << 8));
}

}  // namespace cedartest
