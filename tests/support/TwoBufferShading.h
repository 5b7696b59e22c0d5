// Test support for applets whose shading keeps one 16-bit plane per shading
// buffer on port 0 (offsets through buffer 0, gains through buffer 1, each
// plane written two bytes per coefficient, low byte first): the buffers'
// design paths, the planes of the last upload, uniform reference images and
// a table of apply cases checked at one pixel.
#ifndef QX_TESTS_SUPPORT_TWO_BUFFER_SHADING_H
#define QX_TESTS_SUPPORT_TWO_BUFFER_SHADING_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "params/ParameterIds.h"
#include "pictio.h"

namespace applettest {

inline constexpr const char* kBuffer0File = "Device1_Process0_Shading_ShadingBuffer_0_CoefficientFile 0";
inline constexpr const char* kBuffer0Load = "Device1_Process0_Shading_ShadingBuffer_0_LoadCoefficients";
inline constexpr const char* kBuffer1File = "Device1_Process0_Shading_ShadingBuffer_1_CoefficientFile 0";
inline constexpr const char* kBuffer1Load = "Device1_Process0_Shading_ShadingBuffer_1_LoadCoefficients";

// Both planes of the last upload (null when the last two loads are not the
// two buffers'); `keep` holds the loads alive.
struct Planes {
  const boardsim::CoefficientImage* offsets = nullptr;
  const boardsim::CoefficientImage* gains = nullptr;
  std::vector<std::shared_ptr<const boardsim::CoefficientLoad>> keep;
};
inline Planes lastPlanes() {
  Planes p;
  p.keep = boardsim::coefficientLoads();
  if (p.keep.size() < 2) return p;
  const auto& a = p.keep[p.keep.size() - 2];
  const auto& b = p.keep.back();
  if (a->triggerPath != kBuffer0Load || b->triggerPath != kBuffer1Load) return p;
  p.offsets = &a->files[0];
  p.gains = &b->files[0];
  return p;
}
// The 16-bit coefficient at (x, y) of a plane `width` coefficients wide.
inline uint32_t at(const boardsim::CoefficientImage& img, uint32_t x, uint32_t y,
                   uint32_t width = 4096) {
  const size_t i = (size_t(y) * width + x) * 2;
  return img.bytes[i] | (uint32_t(img.bytes[i + 1]) << 8);
}

// A reference image of 16 x 8 pixels of `bits` per sample, every pixel alike
// (one sample per channel); empty when it could not be written.
inline std::string reference(const frametest::TempDir& dir, const std::string& name, int bits,
                             std::vector<uint16_t> pixel) {
  const int channels = static_cast<int>(pixel.size());
  const std::string path = dir.file(name);
  std::vector<uint8_t> px8;
  std::vector<uint16_t> px16;
  for (int i = 0; i < 16 * 8; ++i)
    for (uint16_t s : pixel) {
      px8.push_back(static_cast<uint8_t>(s));
      px16.push_back(s);
    }
  const void* data = bits == 8 ? static_cast<const void*>(px8.data()) : px16.data();
  return writeImageFile(path.c_str(), data, 16, 8, bits, channels) == 0 ? path : "";
}

// One shading apply: values set first, the references, the code it answers
// and, when it succeeds, the coefficients at pixel (3, 2) and the
// normalisation value after it.
struct PlaneCase {
  const char* what;
  std::vector<std::pair<int, double>> pre;  // parameter and value set first
  std::string black, gray;
  int rc;
  uint32_t offset, gain;  // at pixel (3, 2)
  double normalisation;   // after the apply
};

// A fixture for such an applet: the apply and a table of apply cases.
class TwoBufferShadingTest : public AppletTest {
 protected:
  // Runs the shading apply with the given references (empty: none).
  int apply(void** cell, const std::string& black, const std::string& gray) {
    if (setText(cell, qx::FG_SHADING_BLACK_FILENAME, black, 0) != 0) return -1;
    if (setText(cell, qx::FG_SHADING_GRAY_FILENAME, gray, 0) != 0) return -1;
    return setInt(cell, qx::FG_SHADING_APPLY_SETTINGS, 1, 0);
  }

  // Each case on a fresh object: a refused apply loads nothing.
  void runPlaneCases(const std::vector<PlaneCase>& cases) {
    for (const PlaneCase& c : cases) {
      SCOPED_TRACE(c.what);
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      for (const auto& p : c.pre) {
        if (p.first == qx::FG_SHADING_GAIN_NORMALIZATION_VALUE)
          ASSERT_EQ(0, setDouble(cell, p.first, p.second, 0));
        else
          ASSERT_EQ(0, setInt(cell, p.first, static_cast<int32_t>(p.second), 0));
      }
      const uint64_t loads = boardsim::counters().coefficientLoads;
      EXPECT_EQ(c.rc, apply(cell, c.black, c.gray));
      if (c.rc != 0) {
        EXPECT_EQ(loads, boardsim::counters().coefficientLoads);
        continue;
      }
      Planes p = lastPlanes();
      ASSERT_NE(nullptr, p.offsets);
      EXPECT_EQ(c.offset, at(*p.offsets, 3, 2));
      EXPECT_EQ(c.gain, at(*p.gains, 3, 2));
      double norm = -1;
      ASSERT_EQ(0, getDouble(cell, qx::FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 0));
      EXPECT_NEAR(c.normalisation, norm, 1e-9);
    }
  }
};

}  // namespace applettest

#endif
