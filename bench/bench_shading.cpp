// Shading correction on the applet's full plane (4096 x 4096 for alder), for
// every applet plug-in of the build that has shading:
//
//  - the apply step (FG_SHADING_APPLY_SETTINGS) from black and gray reference
//    TIFFs of 8 and of 16 bits: read both references, compute both planes,
//    write them as coefficient images, hand them to the host;
//  - a Shad_* line pass: Fg_AllocShading, Shad_GetAccess, offset and gain of
//    every pixel of every line, Shad_WriteActLine per line, Shad_FreeAccess
//    (uploads), Fg_FreeShading.
//
// Baseline: memcpy of the bytes of both coefficient planes plus writing the
// same bytes to a file.  The apply also reports `stack_ratio`: its time over
// the file work it cannot avoid done the plain way with the same libraries
// (pictio reads of both references, pictio writes of both coefficient images,
// the simulated host's read-back of both), `stack_ms` being that time; the
// difference is what the plug-in itself spends.  `allocs_per_line` counts the C++ allocations the
// operation made, divided by the plane's lines (operator new is counted in
// this process, which includes the plug-in).
//
// The references are written once with pictio's writeImageFile into a
// temporary folder.  These cases run a fixed small number of iterations; in
// smoke mode one, and only the first applet runs all three (the others the
// 8-bit apply), which keeps a smoke run to about ten seconds.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "BenchSupport.h"
#include "params/ParameterIds.h"
#include "pictio.h"

// ---- allocation counter (operator new of the whole process)
namespace {
std::atomic<uint64_t> gAllocations{0};
}
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace qxbench;
using namespace qx;

constexpr int kInt = 1;
constexpr int kText = 6;
constexpr int kPlaneSide = 4096;

struct References {
  frametest::TempDir dir;
  std::string black[2], gray[2];  // [0] 8 bit, [1] 16 bit
  std::string blackRgb[2], grayRgb[2];  // the same samples in three channels
  bool ok = false;
};

// Black: a low fixed-pattern offset; gray: a vignetted bright field.
References& references() {
  static References r = [] {
    References out;
    const size_t n = static_cast<size_t>(kPlaneSide) * kPlaneSide;
    std::vector<uint8_t> b8(n), g8(n);
    std::vector<uint16_t> b16(n), g16(n);
    for (int y = 0; y < kPlaneSide; ++y)
      for (int x = 0; x < kPlaneSide; ++x) {
        const size_t i = static_cast<size_t>(y) * kPlaneSide + x;
        const int dx = x - kPlaneSide / 2, dy = y - kPlaneSide / 2;
        const int fall = static_cast<int>((static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy) >> 19);
        b8[i] = static_cast<uint8_t>(4 + ((x * 7 + y * 13) & 7));
        g8[i] = static_cast<uint8_t>(230 - fall - ((x ^ y) & 3));
        b16[i] = static_cast<uint16_t>(b8[i] * 257 + (x & 15));
        g16[i] = static_cast<uint16_t>(g8[i] * 257 + (y & 15));
      }
    const std::string d = out.dir.path();
    out.black[0] = d + "/black8.tif";
    out.gray[0] = d + "/gray8.tif";
    out.black[1] = d + "/black16.tif";
    out.gray[1] = d + "/gray16.tif";
    out.ok = !d.empty() &&
             writeImageFile(out.black[0].c_str(), b8.data(), kPlaneSide, kPlaneSide, 8, 1) == 0 &&
             writeImageFile(out.gray[0].c_str(), g8.data(), kPlaneSide, kPlaneSide, 8, 1) == 0 &&
             writeImageFile(out.black[1].c_str(), b16.data(), kPlaneSide, kPlaneSide, 16, 1) == 0 &&
             writeImageFile(out.gray[1].c_str(), g16.data(), kPlaneSide, kPlaneSide, 16, 1) == 0;
    // Applets with colour planes take three-channel references only.
    auto rgb = [](const auto& one) {
      std::vector<typename std::decay_t<decltype(one)>::value_type> three(one.size() * 3);
      for (size_t i = 0; i < one.size(); ++i) three[i * 3] = three[i * 3 + 1] = three[i * 3 + 2] = one[i];
      return three;
    };
    out.blackRgb[0] = d + "/black8rgb.tif";
    out.grayRgb[0] = d + "/gray8rgb.tif";
    out.blackRgb[1] = d + "/black16rgb.tif";
    out.grayRgb[1] = d + "/gray16rgb.tif";
    out.ok = out.ok &&
             writeImageFile(out.blackRgb[0].c_str(), rgb(b8).data(), kPlaneSide, kPlaneSide, 8, 3) == 0 &&
             writeImageFile(out.grayRgb[0].c_str(), rgb(g8).data(), kPlaneSide, kPlaneSide, 8, 3) == 0 &&
             writeImageFile(out.blackRgb[1].c_str(), rgb(b16).data(), kPlaneSide, kPlaneSide, 16, 3) == 0 &&
             writeImageFile(out.grayRgb[1].c_str(), rgb(g16).data(), kPlaneSide, kPlaneSide, 16, 3) == 0;
    return out;
  }();
  return r;
}

// Bytes of both coefficient planes of a 4096 x 4096 one-channel applet with
// 16-bit coefficients.
constexpr size_t kPlaneBytes = size_t{2} * kPlaneSide * kPlaneSide * 2;

double memcpyAndWriteBaseline() {
  static std::vector<uint8_t> source(kPlaneBytes, 0x5A), target(kPlaneBytes);
  static frametest::TempDir dir;
  const std::string file = dir.file("plain.bin");
  return baseline("memcpy+write " + std::to_string(kPlaneBytes), [&] {
    std::memcpy(target.data(), source.data(), kPlaneBytes);
    benchmark::DoNotOptimize(target.data());
    FILE* f = std::fopen(file.c_str(), "wb");
    if (f != nullptr) {
      std::fwrite(target.data(), 1, kPlaneBytes, f);
      std::fclose(f);
    }
    std::remove(file.c_str());
  }, 0.0);
}

// The file work an apply cannot avoid, done the plain way with the same
// libraries: read both references (pictio), write both coefficient images
// (pictio), and the simulated host's read-back of both into its own copy.
double stackBaseline(int wide) {
  static frametest::TempDir dir;
  static std::vector<uint8_t> plane(kPlaneBytes / 2, 0x21);
  References& refs = references();
  return baseline("pictio+host stack " + std::to_string(wide), [&] {
    for (const std::string* ref : {&refs.black[wide], &refs.gray[wide]}) {
      void* samples = nullptr;
      int w = 0, h = 0, bits = 0, ch = 0;
      if (loadImageFile(ref->c_str(), &samples, &w, &h, &bits, &ch) != 0) freeImageData(samples);
    }
    for (const char* name : {"offset.tif", "gain.tif"}) {
      const std::string file = dir.file(name);
      writeImageFile(file.c_str(), plane.data(), kPlaneSide * 2, kPlaneSide, 8, 1);
      void* samples = nullptr;
      int w = 0, h = 0, bits = 0, ch = 0;
      if (loadImageFile(file.c_str(), &samples, &w, &h, &bits, &ch) != 0) {
        std::vector<uint8_t> copy(static_cast<const uint8_t*>(samples),
                                  static_cast<const uint8_t*>(samples) + plane.size());
        benchmark::DoNotOptimize(copy.data());
        freeImageData(samples);
      }
      std::remove(file.c_str());
    }
  }, 0.0);
}

void applyFromReferences(benchmark::State& state, const std::string& path, int wide) {
  References& refs = references();
  QX_BENCH_REQUIRE(state, refs.ok, "reference images not written");
  Started s(path, 0);
  QX_BENCH_REQUIRE(state, s.ok(), "applet does not start");
  void** cell = s.cell();
  const auto set = s.x().Fg_setParameterWithType;
  QX_BENCH_REQUIRE(state, set(cell, FG_SHADING_BLACK_FILENAME, refs.black[wide].c_str(), 0, kText) == 0 &&
                              set(cell, FG_SHADING_GRAY_FILENAME, refs.gray[wide].c_str(), 0, kText) == 0,
                   "reference paths refused");
  const int32_t apply = 1;
  if (set(cell, FG_SHADING_APPLY_SETTINGS, &apply, 0, kInt) != 0) {
    QX_BENCH_REQUIRE(state,
                     set(cell, FG_SHADING_BLACK_FILENAME, refs.blackRgb[wide].c_str(), 0, kText) == 0 &&
                         set(cell, FG_SHADING_GRAY_FILENAME, refs.grayRgb[wide].c_str(), 0, kText) == 0,
                     "reference paths refused");
  }
  QX_BENCH_REQUIRE(state, set(cell, FG_SHADING_APPLY_SETTINGS, &apply, 0, kInt) == 0, "apply fails");
  const double base = memcpyAndWriteBaseline();
  int failures = 0;
  const uint64_t allocs0 = gAllocations.load();
  const auto t0 = Clock::now();
  for (auto _ : state)
    if (set(cell, FG_SHADING_APPLY_SETTINGS, &apply, 0, kInt) != 0) ++failures;
  const double loop = secondsSince(t0);
  const uint64_t allocs = gAllocations.load() - allocs0;
  QX_BENCH_REQUIRE(state, failures == 0, "apply fails");
  state.counters["allocs_per_line"] =
      static_cast<double>(allocs) / static_cast<double>(state.iterations()) / kPlaneSide;
  reportRatio(state, loop, base);
  const double stack = stackBaseline(wide);
  state.counters["stack_ratio"] = loop / static_cast<double>(state.iterations()) / stack;
  state.counters["stack_ms"] = stack * 1e3;
}

void linePass(benchmark::State& state, const std::string& path) {
  Started s(path, 0);
  QX_BENCH_REQUIRE(state, s.ok(), "applet does not start");
  void** cell = s.cell();
  const frametest::Exports& x = s.x();
  const double base = memcpyAndWriteBaseline();
  int failures = 0;
  uint64_t allocsInLines = 0;
  int lines = 0;
  const auto t0 = Clock::now();
  for (auto _ : state) {
    void* access = x.Fg_AllocShading(cell, 0, 0);
    if (access == nullptr || x.Shad_GetAccess(cell, access) != 0) {
      ++failures;
      break;
    }
    lines = x.Shad_GetMaxLine(cell, access);
    const int width = kPlaneSide;
    const uint64_t a0 = gAllocations.load();
    for (int y = 0; y < lines; ++y) {
      for (int px = 0; px < width; ++px) {
        failures += x.Shad_SetSubValueLine(cell, access, px, 0, 0.25f * static_cast<float>(px & 7)) != 0;
        failures += x.Shad_SetMultValueLine(cell, access, px, 0, 1.0f + 0.001f * static_cast<float>(y & 63)) != 0;
      }
      failures += x.Shad_WriteActLine(cell, access, y) != 0;
    }
    allocsInLines += gAllocations.load() - a0;
    failures += x.Shad_FreeAccess(cell, access) != 0;
    failures += x.Fg_FreeShading(cell, access) != 0;
  }
  const double loop = secondsSince(t0);
  QX_BENCH_REQUIRE(state, failures == 0 && lines > 0, "line pass fails");
  state.counters["allocs_per_line"] =
      static_cast<double>(allocsInLines) / static_cast<double>(state.iterations()) / lines;
  reportRatio(state, loop, base);
}

bool hasShading(const std::string& path) {
  // A master: single-camera applets refuse the slave flag.
  Started s(path, 0);
  if (!s.ok()) return false;
  void* access = s.x().Fg_AllocShading(s.cell(), 0, 0);
  if (access == nullptr) return false;
  s.x().Fg_FreeShading(s.cell(), access);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  initialise(argc, argv);
  bool first = true;
  for (const std::string& path : appletPlugins()) {
    if (!hasShading(path)) continue;
    const std::string n = appletName(path);
    // A smoke run keeps to the 8-bit apply for all but the first applet.
    const bool all = first || !smoke();
    first = false;
    for (int wide : {0, 1}) {
      if (wide == 1 && !all) continue;
      benchmark::RegisterBenchmark(
          ("shading apply/" + std::string(wide ? "16bit" : "8bit") + "/" + n).c_str(),
          [path, wide](benchmark::State& s) { applyFromReferences(s, path, wide); })
          ->Unit(benchmark::kMillisecond)
          ->Iterations(heavyIterations(5));
    }
    if (!all) continue;
    benchmark::RegisterBenchmark(("Shad_* line pass/" + n).c_str(),
                                 [path](benchmark::State& s) { linePass(s, path); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(heavyIterations(2));
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
