// Shading correction on the applet's full plane (4096 x 4096 for alder), for
// every applet plug-in of the build that has shading:
//
//  - the apply step (FG_SHADING_APPLY_SETTINGS) from black and gray reference
//    TIFFs of 8 and of 16 bits: read both references, compute both planes,
//    write them as coefficient images, hand them to the host;
//  - the first apply on a new object against a repeat apply on it
//    (`ratio` = first / repeat, also in CPU time; `first_faults` and
//    `repeat_faults` are the page faults each took);
//  - a Shad_* line pass: Fg_AllocShading, Shad_GetAccess, offset and gain of
//    every pixel of every line, Shad_WriteActLine per line, Shad_FreeAccess
//    (uploads), Fg_FreeShading.
//
// Baseline (the floor): memcpy of the bytes of the applet's own two
// coefficient planes (`plane_MiB`, found from the images an apply hands to
// the host) plus writing the same bytes to a file, run just before each
// iteration.  The apply also reports `stack_ratio`: its time over the file
// work it cannot avoid done the plain way with the same libraries, also run
// before each iteration (pictio reads of both references the applet takes,
// pictio writes of coefficient images of the applet's shapes, and their
// read-back into buffers kept from one run to the next, as the simulated host
// does), `stack_ms` being that time; the difference is what the plug-in
// itself spends.  Every ratio comes in CPU time as well (`cpu_ratio`,
// `stack_cpu_ratio`).  `allocs_per_line` counts the C++ allocations the
// operation made, divided by the plane's lines (operator new is counted in
// this process, which includes the plug-in).
//
// `shading apply peak memory` starts an object of each applet with shading
// (largest planes first; a smoke run takes the first applet with 256 x 256
// references: it checks the steps, not the figure) and
// applies 8-bit references of its full plane (Shad_GetMaxLine lines square)
// once, on a fresh object, after an earlier object's applies have left the
// simulated host's read-back buffers in place (so the host allocates nothing
// during the measured apply).  Every heap allocation of the process is counted
// (malloc is replaced in this program, HeapUse.h, so the plug-in's and the
// libraries' allocations go through it): `peak_MiB` is the highest heap use during the
// apply above the use just before it, `planes_MiB` what the apply leaves held
// (the coefficient planes, made on first use), `references_MiB` the samples of
// both references, and `budget_ratio` = peak / (planes + references + a tenth
// of both), which must stay at most 1.
//
// The references are written once with pictio's writeImageFile into a
// temporary folder.  These cases run a fixed small number of iterations; in
// smoke mode one, and only the first applet runs all of them (the others the
// 8-bit apply).
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "BenchSupport.h"
#include "HeapUse.h"
#include "params/ParameterIds.h"
#include "pictio.h"

// ---- allocation counter (operator new of the whole process)
namespace {
std::atomic<uint64_t> gAllocations{0};
}  // namespace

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

// The coefficient images one apply hands to the host: their shapes, and the
// bytes of both planes at their coefficients' width.
struct PlaneImage {
  int width = 0, height = 0, bits = 0, channels = 0;
  size_t bytes = 0;
};
struct AppletPlanes {
  std::vector<PlaneImage> images;
  size_t bytes = 0;
};

// Runs `apply` (true when it succeeded) and reads the images it handed to the
// host from the simulated board's coefficient loads.
AppletPlanes capturePlanes(const std::function<bool()>& apply) {
  AppletPlanes out;
  boardsim::setCoefficientHistoryLimit(4);
  const uint64_t before = boardsim::counters().coefficientLoads;
  if (apply()) {
    const uint64_t loads = boardsim::counters().coefficientLoads - before;
    const auto kept = boardsim::coefficientLoads();
    for (size_t i = kept.size() - std::min<size_t>(kept.size(), loads); i < kept.size(); ++i)
      for (int k = 0; k < kept[i]->fileCount; ++k) {
        const boardsim::CoefficientImage& img = kept[i]->files[k];
        out.images.push_back({img.width, img.height, img.bitsPerSample, img.channels, img.bytes.size()});
        out.bytes += img.bytes.size();
      }
  }
  boardsim::setCoefficientHistoryLimit(1);
  return out;
}

// The floor of an apply: memcpy of the bytes of both planes, plus writing the
// same bytes to a new file (removed again).  Its buffers are touched once
// when it is made, as the planes of a started object are.
class Floor {
 public:
  explicit Floor(size_t bytes) : source_(bytes, 0x5A), target_(bytes, 0) {}
  void operator()() {
    std::memcpy(target_.data(), source_.data(), source_.size());
    benchmark::DoNotOptimize(target_.data());
    FILE* f = std::fopen(file_.c_str(), "wb");
    if (f != nullptr) {
      std::fwrite(target_.data(), 1, target_.size(), f);
      std::fclose(f);
    }
    std::remove(file_.c_str());
  }

 private:
  std::vector<uint8_t> source_, target_;
  frametest::TempDir dir_;
  std::string file_ = dir_.file("plain.bin");
};

// The file work an apply cannot avoid, done the plain way with the same
// libraries: read both references (pictio), write each coefficient image of
// the applet's own shape (pictio), and read it back into a buffer that keeps
// its size from one run to the next, as the simulated host reads back.
class Stack {
 public:
  Stack(const std::string& black, const std::string& gray, const AppletPlanes& planes)
      : references_{black, gray}, images_(planes.images), readBack_(planes.images.size()) {
    size_t largest = 0;
    for (const PlaneImage& i : images_) largest = std::max(largest, i.bytes);
    plane_.assign(largest, 0x21);
  }
  void operator()() {
    for (const std::string& ref : references_) {
      void* samples = nullptr;
      int w = 0, h = 0, bits = 0, ch = 0;
      if (loadImageFile(ref.c_str(), &samples, &w, &h, &bits, &ch) != 0) freeImageData(samples);
    }
    for (size_t i = 0; i < images_.size(); ++i) {
      const PlaneImage& img = images_[i];
      const std::string file = dir_.file("coefficients" + std::to_string(i) + ".tif");
      writeImageFile(file.c_str(), plane_.data(), img.width, img.height, img.bits, img.channels);
      void* samples = nullptr;
      int w = 0, h = 0, bits = 0, ch = 0;
      if (loadImageFile(file.c_str(), &samples, &w, &h, &bits, &ch) != 0) {
        const auto* bytes = static_cast<const uint8_t*>(samples);
        readBack_[i].assign(bytes, bytes + img.bytes);
        benchmark::DoNotOptimize(readBack_[i].data());
        freeImageData(samples);
      }
      std::remove(file.c_str());
    }
  }

 private:
  std::string references_[2];
  std::vector<PlaneImage> images_;
  std::vector<std::vector<uint8_t>> readBack_;
  std::vector<uint8_t> plane_;
  frametest::TempDir dir_;
};

// Sets reference paths of `wide` (0: 8 bit, 1: 16 bit) samples on port 0 and
// applies them: the one-channel references first, then the three-channel
// ones.  The pair taken goes to black and gray; false when neither applies.
bool setReferences(Started& s, int wide, std::string* black, std::string* gray) {
  References& refs = references();
  const auto set = s.x().Fg_setParameterWithType;
  void** cell = s.cell();
  const int32_t apply = 1;
  for (int rgb = 0; rgb < 2; ++rgb) {
    const std::string& b = rgb ? refs.blackRgb[wide] : refs.black[wide];
    const std::string& g = rgb ? refs.grayRgb[wide] : refs.gray[wide];
    if (set(cell, FG_SHADING_BLACK_FILENAME, b.c_str(), 0, kText) == 0 &&
        set(cell, FG_SHADING_GRAY_FILENAME, g.c_str(), 0, kText) == 0 &&
        set(cell, FG_SHADING_APPLY_SETTINGS, &apply, 0, kInt) == 0) {
      *black = b;
      *gray = g;
      return true;
    }
  }
  return false;
}

// Each iteration runs the floor, the stack and the apply, one after the
// other, so the three see the same machine load; the iteration's time is the
// apply's.
void applyFromReferences(benchmark::State& state, const std::string& path, int wide) {
  References& refs = references();
  QX_BENCH_REQUIRE(state, refs.ok, "reference images not written");
  Started s(path, 0);
  QX_BENCH_REQUIRE(state, s.ok(), "applet does not start");
  void** cell = s.cell();
  const auto set = s.x().Fg_setParameterWithType;
  std::string black, gray;
  QX_BENCH_REQUIRE(state, setReferences(s, wide, &black, &gray), "apply fails");
  const int32_t apply = 1;
  const AppletPlanes planes =
      capturePlanes([&] { return set(cell, FG_SHADING_APPLY_SETTINGS, &apply, 0, kInt) == 0; });
  QX_BENCH_REQUIRE(state, planes.bytes > 0, "the apply hands no coefficient image to the host");
  Floor floor(planes.bytes);
  Stack stack(black, gray, planes);
  floor();
  stack();
  Cost floorCost, stackCost, applyCost;
  int failures = 0;
  uint64_t allocs = 0;
  for (auto _ : state) {
    floorCost += measure(floor);
    stackCost += measure(stack);
    const uint64_t a0 = gAllocations.load();
    const Cost c = measure([&] {
      if (set(cell, FG_SHADING_APPLY_SETTINGS, &apply, 0, kInt) != 0) ++failures;
    });
    allocs += gAllocations.load() - a0;
    applyCost += c;
    state.SetIterationTime(c.wall);
  }
  QX_BENCH_REQUIRE(state, failures == 0, "apply fails");
  const double n = static_cast<double>(state.iterations());
  state.counters["allocs_per_line"] = static_cast<double>(allocs) / n / kPlaneSide;
  state.counters["plane_MiB"] = static_cast<double>(planes.bytes) / (1024.0 * 1024.0);
  state.counters["ratio"] = applyCost.wall / floorCost.wall;
  state.counters["cpu_ratio"] = applyCost.cpu / floorCost.cpu;
  state.counters["cpu_ms"] = applyCost.cpu / n * 1e3;
  state.counters["baseline_ms"] = floorCost.wall / n * 1e3;
  state.counters["baseline_cpu_ms"] = floorCost.cpu / n * 1e3;
  state.counters["stack_ratio"] = applyCost.wall / stackCost.wall;
  state.counters["stack_cpu_ratio"] = applyCost.cpu / stackCost.cpu;
  state.counters["stack_ms"] = stackCost.wall / n * 1e3;
}

long minorFaults() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_minflt;
}

// The first apply on a new object against a repeat apply on the same object,
// 8-bit references.  Objects of the applet have applied before (the
// references are in the page cache and the host has its read-back buffers);
// each iteration starts a new object (untimed), applies twice and frees it.
void applyFirstAndRepeat(benchmark::State& state, const std::string& path) {
  References& refs = references();
  QX_BENCH_REQUIRE(state, refs.ok, "reference images not written");
  std::string black, gray;
  {
    Started warm(path, 0);
    QX_BENCH_REQUIRE(state, warm.ok(), "applet does not start");
    QX_BENCH_REQUIRE(state, setReferences(warm, 0, &black, &gray), "apply fails");
  }
  const int32_t apply = 1;
  Cost first, repeat;
  long firstFaults = 0, repeatFaults = 0;
  int failures = 0;
  for (auto _ : state) {
    auto s = std::make_unique<Started>(path, 0);
    const auto set = s->x().Fg_setParameterWithType;
    void** cell = s->cell();
    if (!s->ok() || set(cell, FG_SHADING_BLACK_FILENAME, black.c_str(), 0, kText) != 0 ||
        set(cell, FG_SHADING_GRAY_FILENAME, gray.c_str(), 0, kText) != 0) {
      ++failures;
      break;
    }
    long f0 = minorFaults();
    const Cost f = measure([&] { failures += set(cell, FG_SHADING_APPLY_SETTINGS, &apply, 0, kInt) != 0; });
    long f1 = minorFaults();
    const Cost r = measure([&] { failures += set(cell, FG_SHADING_APPLY_SETTINGS, &apply, 0, kInt) != 0; });
    repeatFaults += minorFaults() - f1;
    firstFaults += f1 - f0;
    first += f;
    repeat += r;
    state.SetIterationTime(f.wall);
    s.reset();
  }
  QX_BENCH_REQUIRE(state, failures == 0, "apply fails");
  const double n = static_cast<double>(state.iterations());
  state.counters["first_ms"] = first.wall / n * 1e3;
  state.counters["first_cpu_ms"] = first.cpu / n * 1e3;
  state.counters["repeat_ms"] = repeat.wall / n * 1e3;
  state.counters["repeat_cpu_ms"] = repeat.cpu / n * 1e3;
  state.counters["ratio"] = first.wall / repeat.wall;
  state.counters["cpu_ratio"] = first.cpu / repeat.cpu;
  state.counters["first_faults"] = static_cast<double>(firstFaults) / n;
  state.counters["repeat_faults"] = static_cast<double>(repeatFaults) / n;
}

// The planes an applet's apply hands to the host (8-bit references, on an
// object of its own); remembered per applet.
const AppletPlanes& planesOf(const std::string& path) {
  static std::map<std::string, AppletPlanes> known;
  auto it = known.find(path);
  if (it != known.end()) return it->second;
  AppletPlanes planes;
  Started s(path, 0);
  std::string black, gray;
  if (s.ok() && setReferences(s, 0, &black, &gray)) {
    const int32_t apply = 1;
    planes = capturePlanes([&] {
      return s.x().Fg_setParameterWithType(s.cell(), FG_SHADING_APPLY_SETTINGS, &apply, 0, kInt) == 0;
    });
  }
  return known.emplace(path, planes).first->second;
}

// Baseline: the floor of the applet's own planes, run before each pass.
void linePass(benchmark::State& state, const std::string& path) {
  const AppletPlanes& planes = planesOf(path);
  QX_BENCH_REQUIRE(state, planes.bytes > 0, "the apply hands no coefficient image to the host");
  Floor floor(planes.bytes);
  Started s(path, 0);
  QX_BENCH_REQUIRE(state, s.ok(), "applet does not start");
  void** cell = s.cell();
  const frametest::Exports& x = s.x();
  int failures = 0;
  uint64_t allocsInLines = 0;
  int lines = 0;
  PairedTimer timer;
  for (auto _ : state)
    timer.iteration(state, floor, [&] {
      void* access = x.Fg_AllocShading(cell, 0, 0);
      if (access == nullptr || x.Shad_GetAccess(cell, access) != 0) {
        ++failures;
        return;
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
    });
  QX_BENCH_REQUIRE(state, failures == 0 && lines > 0, "line pass fails");
  state.counters["allocs_per_line"] =
      static_cast<double>(allocsInLines) / static_cast<double>(state.iterations()) / lines;
  state.counters["plane_MiB"] = static_cast<double>(planes.bytes) / (1024.0 * 1024.0);
  timer.report(state);
}

// Lines of the applet's shading plane (port 0), or 0.
int planeLines(const std::string& path) {
  Started s(path, 0);  // single-camera applets refuse the slave flag
  if (!s.ok()) return 0;
  void* access = s.x().Fg_AllocShading(s.cell(), 0, 0);
  if (access == nullptr) return 0;
  int lines = 0;
  if (s.x().Shad_GetAccess(s.cell(), access) == 0) {
    lines = s.x().Shad_GetMaxLine(s.cell(), access);
    s.x().Shad_FreeAccess(s.cell(), access);
  }
  s.x().Fg_FreeShading(s.cell(), access);
  return lines;
}

// 8-bit references of side x side pixels (gray, and the same in three
// channels), written once per side.
struct SidedReferences {
  frametest::TempDir dir;
  std::string black, gray, blackRgb, grayRgb;
  bool ok = false;
};
SidedReferences& referencesOfSide(int side) {
  static std::vector<std::pair<int, std::unique_ptr<SidedReferences>>> made;
  for (auto& m : made)
    if (m.first == side) return *m.second;
  auto r = std::make_unique<SidedReferences>();
  const size_t n = static_cast<size_t>(side) * static_cast<size_t>(side);
  {
    std::vector<uint8_t> b(n), g(n);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const size_t i = static_cast<size_t>(y) * side + x;
        b[i] = static_cast<uint8_t>(4 + ((x * 7 + y * 13) & 7));
        g[i] = static_cast<uint8_t>(200 + ((x ^ y) & 15));
      }
    const std::string d = r->dir.path();
    r->black = d + "/black.tif";
    r->gray = d + "/gray.tif";
    r->ok = !d.empty() && writeImageFile(r->black.c_str(), b.data(), side, side, 8, 1) == 0 &&
            writeImageFile(r->gray.c_str(), g.data(), side, side, 8, 1) == 0;
  }
  made.emplace_back(side, std::move(r));
  return *made.back().second;
}
bool writeRgbReferences(SidedReferences& r, int side) {
  if (!r.blackRgb.empty()) return r.ok;
  const size_t n = static_cast<size_t>(side) * static_cast<size_t>(side);
  std::vector<uint8_t> b(n * 3), g(n * 3);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const size_t i = (static_cast<size_t>(y) * side + x) * 3;
      b[i] = b[i + 1] = b[i + 2] = static_cast<uint8_t>(4 + ((x * 7 + y * 13) & 7));
      g[i] = g[i + 1] = g[i + 2] = static_cast<uint8_t>(200 + ((x ^ y) & 15));
    }
  r.blackRgb = r.dir.path() + "/black-rgb.tif";
  r.grayRgb = r.dir.path() + "/gray-rgb.tif";
  r.ok = r.ok && writeImageFile(r.blackRgb.c_str(), b.data(), side, side, 8, 3) == 0 &&
         writeImageFile(r.grayRgb.c_str(), g.data(), side, side, 8, 3) == 0;
  return r.ok;
}

// Sets the references on port 0 and applies them: the gray references
// first, then the three-channel ones.  The pair taken and the bytes of its
// samples go to `black`, `gray` and `referenceBytes`.
bool applyOnPort0(Started& s, SidedReferences& r, int side, std::string* black,
                  std::string* gray, size_t* referenceBytes) {
  const auto set = s.x().Fg_setParameterWithType;
  void** cell = s.cell();
  const int32_t apply = 1;
  const size_t n = static_cast<size_t>(side) * static_cast<size_t>(side);
  auto tryPair = [&](const std::string& b, const std::string& g, size_t bytes) {
    if (set(cell, FG_SHADING_BLACK_FILENAME, b.c_str(), 0, kText) != 0 ||
        set(cell, FG_SHADING_GRAY_FILENAME, g.c_str(), 0, kText) != 0 ||
        set(cell, FG_SHADING_APPLY_SETTINGS, &apply, 0, kInt) != 0)
      return false;
    *black = b;
    *gray = g;
    *referenceBytes = bytes;
    return true;
  };
  return tryPair(r.black, r.gray, 2 * n) ||
         (writeRgbReferences(r, side) && tryPair(r.blackRgb, r.grayRgb, 2 * 3 * n));
}

void applyPeakMemory(benchmark::State& state, const std::string& path, int side) {
  SidedReferences& refs = referencesOfSide(side);
  QX_BENCH_REQUIRE(state, refs.ok, "reference images not written");
  std::string black, gray;
  size_t referenceBytes = 0;
  {
    // The host's read-back buffers, sized by an earlier object's applies.
    Started warm(path, 0);
    QX_BENCH_REQUIRE(state, warm.ok(), "applet does not start");
    for (int i = 0; i < 2; ++i)
      QX_BENCH_REQUIRE(state, applyOnPort0(warm, refs, side, &black, &gray, &referenceBytes),
                       "apply fails");
  }
  double peak = 0, planes = 0, seconds = 0;
  int64_t runs = 0;
  int failures = 0;
  const int32_t apply = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<Started>(path, 0);
    const auto set = s->x().Fg_setParameterWithType;
    // Paths first, so that the measured call is the apply alone.
    if (!s->ok() || set(s->cell(), FG_SHADING_BLACK_FILENAME, black.c_str(), 0, kText) != 0 ||
        set(s->cell(), FG_SHADING_GRAY_FILENAME, gray.c_str(), 0, kText) != 0) {
      ++failures;
      state.ResumeTiming();
      continue;
    }
    const int64_t before = heapInUse();
    resetHeapPeak();
    state.ResumeTiming();
    const auto t0 = Clock::now();
    if (set(s->cell(), FG_SHADING_APPLY_SETTINGS, &apply, 0, kInt) != 0) ++failures;
    seconds += secondsSince(t0);
    state.PauseTiming();
    peak = std::max(peak, static_cast<double>(heapPeak() - before));
    planes = static_cast<double>(heapInUse() - before);
    ++runs;
    s.reset();
    state.ResumeTiming();
  }
  QX_BENCH_REQUIRE(state, failures == 0, "apply fails");
  constexpr double kMiB = 1024.0 * 1024.0;
  const double refsBytes = static_cast<double>(referenceBytes);
  state.counters["side"] = side;
  state.counters["peak_MiB"] = peak / kMiB;
  state.counters["planes_MiB"] = planes / kMiB;
  state.counters["references_MiB"] = refsBytes / kMiB;
  state.counters["budget_ratio"] = peak / ((planes + refsBytes) * 1.1);
  state.counters["apply_ms"] = runs > 0 ? seconds / static_cast<double>(runs) * 1e3 : 0.0;
}

// Whether the applet offers shading (its apply parameter), asked without
// making a shading access, which copies the planes.
bool hasShading(const std::string& path) {
  Started s(path, 0);  // single-camera applets refuse the slave flag
  return s.ok() && s.x().Fg_getParameterIdByName(s.cell(), "FG_SHADING_APPLY_SETTINGS") > 0;
}

}  // namespace

int main(int argc, char** argv) {
  initialise(argc, argv);
  bool first = true;
  // Peak memory of one apply on each applet's full plane, largest planes
  // first (a smoke run: see the top of this file).
  std::vector<std::pair<int, std::string>> sides;
  std::vector<std::string> shaded;
  for (const std::string& path : appletPlugins()) {
    if (!hasShading(path)) continue;
    shaded.push_back(path);
    // The plane's size is asked through a shading access, which uploads the
    // planes when it is freed: a smoke run takes the first applet instead.
    const int lines = smoke() ? (sides.empty() ? 256 : 0) : planeLines(path);
    if (lines > 0) sides.emplace_back(lines, path);
  }
  std::stable_sort(sides.begin(), sides.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < sides.size(); ++i) {
    const std::string path = sides[i].second;
    const int side = sides[i].first;
    benchmark::RegisterBenchmark(("shading apply peak memory/" + appletName(path)).c_str(),
                                 [path, side](benchmark::State& s) { applyPeakMemory(s, path, side); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  for (const std::string& path : shaded) {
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
          ->UseManualTime()
          ->Iterations(heavyIterations(5));
    }
    if (!all) continue;
    benchmark::RegisterBenchmark(("shading apply first and repeat/" + n).c_str(),
                                 [path](benchmark::State& s) { applyFirstAndRepeat(s, path); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(heavyIterations(3));
    benchmark::RegisterBenchmark(("Shad_* line pass/" + n).c_str(),
                                 [path](benchmark::State& s) { linePass(s, path); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(heavyIterations(2));
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
