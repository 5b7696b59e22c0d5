#include "BirchTestSupport.h"

#include "pictio.h"

namespace birchtest {

bool writeRgbImage(const std::string& path, int width, int height, int bits,
                   uint32_t (*sample)(int x, int y, int c)) {
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height) * 3u;
  std::vector<uint8_t> narrow;
  std::vector<uint16_t> wide;
  if (bits == 8) narrow.resize(n); else wide.resize(n);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t at = (static_cast<size_t>(y) * width + x) * 3u + c;
        if (bits == 8) narrow[at] = static_cast<uint8_t>(sample(x, y, c));
        else wide[at] = static_cast<uint16_t>(sample(x, y, c));
      }
  const void* data = bits == 8 ? static_cast<const void*>(narrow.data()) : wide.data();
  return writeImageFile(path.c_str(), data, width, height, bits, 3) == 0;
}

}  // namespace birchtest
