// Template definitions of CedarTestSupport.h.
#include "pictio.h"

namespace cedartest {

template <typename F>
bool writeGrayImage(const std::string& path, int width, int height, int bits, F sample) {
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (bits == 8) {
    std::vector<uint8_t> data(n);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        data[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(sample(x, y));
    return writeImageFile(path.c_str(), data.data(), width, height, 8, 1) == 0;
  }
  std::vector<uint16_t> data(n);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      data[static_cast<size_t>(y) * width + x] = static_cast<uint16_t>(sample(x, y));
  return writeImageFile(path.c_str(), data.data(), width, height, 16, 1) == 0;
}

}  // namespace cedartest
