// LUT curves.
//
//  - Through the exports: setting FG_PROCESSING_GAMMA on a started object
//    (LUT type processing) computes every channel's table and uploads it, for
//    every applet plug-in of the build (alder: three tables of 256 entries;
//    applets with 12-bit tables: 4096).  Baseline: the host calls the set
//    makes (the table uploads), replayed straight into the simulated host.
//  - The shared computeLutCurve directly, for 256 and 4096 entries.
//    Baseline: the plain curve pow(i / M, 1 / gamma) * M over the same number
//    of entries.
//  - FG_LUT_CUSTOM_FILE(largest file, entry lines / key lines): the applet's
//    own saved LUT file with lines the reader passes over added to each
//    section until the file is as large as a load takes (kLutMaxFileSize,
//    64 MiB; 4 MiB in smoke mode): short entry lines after the section's
//    count of entries ("0,0;"), or short lines of unknown keys ("P07=3;"),
//    loaded through the exports.  Every heap allocation of the process is
//    counted (HeapUse.h): `peak_per_byte` is the highest heap use during the
//    load above the use just before it, over the file's size;
//    `small_multiple` is 1 while it stays at most 2.  `cpu_ms` is the CPU
//    time of one load.  Run for the first applet only (alder): the reader is
//    the same for all.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "HeapUse.h"
#include "describe/LutFile.h"
#include "frame/AppletDefinition.h"
#include "params/Lut.h"
#include "params/ParameterIds.h"

// The runtime is linked into this program only for computeLutCurve; its
// exports want an applet definition, which none of these benchmarks use.
namespace qx {
const AppletDefinition& thisApplet() {
  static const AppletDefinition none{};
  return none;
}
}  // namespace qx

namespace {

using namespace qxbench;
using namespace qx;

constexpr int kInt = 1;
constexpr int kDouble = 2;
constexpr int kText = 6;

void gammaThroughExports(benchmark::State& state, const std::string& path) {
  Started s(path, 0);
  QX_BENCH_REQUIRE(state, s.ok(), "applet does not start");
  void** cell = s.cell();
  const auto set = s.x().Fg_setParameterWithType;
  // A knee LUT (hazel) has no input width: its curve is computed on the
  // knee's base points, so the entry count is left out there.
  int32_t inBits = 0;
  const bool tableLut = s.x().Fg_getParameterWithType(cell, FG_LUT_IN_BITS, &inBits, 0, kInt) == 0;
  const double gammas[2] = {1.0, 2.2};
  QX_BENCH_REQUIRE(state, set(cell, FG_PROCESSING_GAMMA, &gammas[1], 0, kDouble) == 0,
                   "FG_PROCESSING_GAMMA not settable");
  HostCalls calls = HostCalls::capture([&] { set(cell, FG_PROCESSING_GAMMA, &gammas[0], 0, kDouble); });
  const Host h = host();
  QX_BENCH_REQUIRE(state, calls.size() > 0 && h.ok(), "the set makes no host call");
  const Cost base = baselineCost(path + " gamma upload", [&] { calls.replay(h); });
  int failures = 0;
  size_t i = 0;
  Stopwatch watch;
  for (auto _ : state) {
    if (set(cell, FG_PROCESSING_GAMMA, &gammas[++i & 1u], 0, kDouble) != 0) ++failures;
  }
  const Cost loop = watch.elapsed();
  QX_BENCH_REQUIRE(state, failures == 0, "set fails");
  if (tableLut) state.counters["entries"] = static_cast<double>(1u << inBits);
  state.counters["host_calls"] = static_cast<double>(calls.size());
  reportRatio(state, loop, base);
}

void curveDirect(benchmark::State& state) {
  const int inBits = static_cast<int>(state.range(0));
  const int outBits = static_cast<int>(state.range(1));
  const size_t n = size_t{1} << inBits;
  std::vector<uint32_t> table(n);
  const double gamma = 2.2;
  const Cost base = baselineCost("plain curve " + std::to_string(n), [&] {
    const double m = static_cast<double>((1u << outBits) - 1u);
    const double last = static_cast<double>(n - 1);
    for (size_t i = 0; i < n; ++i)
      table[i] = static_cast<uint32_t>(std::pow(static_cast<double>(i) / last, 1.0 / gamma) * m + 0.5);
    benchmark::DoNotOptimize(table.data());
  });
  Stopwatch watch;
  for (auto _ : state) {
    qx::computeLutCurve(table.data(), inBits, outBits, 1.0, gamma, 0.0, 0);
    benchmark::DoNotOptimize(table.data());
  }
  state.counters["entries"] = static_cast<double>(n);
  reportRatio(state, watch.elapsed(), base);
}

// The LUT file `text` with lines added at the end of each section, after its
// entry lines, until it holds `target` bytes: short entry lines beyond the
// section's count, or short lines of unknown keys.
std::string paddedLut(const std::string& text, size_t target, bool keyLines) {
  std::vector<size_t> ends;  // where each section's entry lines end
  const std::string between = "\n\n\n[";  // the last entry's line end, two empty lines
  for (size_t at = text.find(between); at != std::string::npos; at = text.find(between, at + 1))
    ends.push_back(at + 1);
  ends.push_back(text.size());
  if (target <= text.size()) return text;
  const size_t padding = target - text.size();
  std::string out;
  out.reserve(target + 64);
  size_t from = 0;
  unsigned long n = 0;
  for (size_t s = 0; s < ends.size(); ++s) {
    out.append(text, from, ends[s] - from);
    size_t bytes = padding / ends.size();
    if (s + 1 == ends.size()) bytes = padding - (padding / ends.size()) * s;
    const size_t stop = out.size() + bytes;
    char line[32];
    while (out.size() + 16 < stop) {
      const int len = keyLines ? std::snprintf(line, sizeof line, "P%02lu=%lu;\n", n % 64, n % 10)
                               : std::snprintf(line, sizeof line, "%lu,%lu;\n", n % 10, n % 7);
      out.append(line, static_cast<size_t>(len));
      ++n;
    }
    out.append(stop - out.size(), '\n');
    from = ends[s];
  }
  return out;
}

// Peak heap use of a load of the largest LUT file over its size.
void largestFileLoad(benchmark::State& state, const std::string& path, bool keyLines) {
  Started s(path, 0);
  QX_BENCH_REQUIRE(state, s.ok(), "applet does not start");
  void** cell = s.cell();
  const auto set = s.x().Fg_setParameterWithType;
  int32_t inBits = 0;
  QX_BENCH_REQUIRE(state,
                   s.x().Fg_getParameterWithType(cell, FG_LUT_IN_BITS, &inBits, 0, kInt) == 0,
                   "no table LUT");
  frametest::TempDir dir;
  const std::string plain = dir.file("plain.lut");
  const std::string big = dir.file("largest.lut");
  QX_BENCH_REQUIRE(state, set(cell, FG_LUT_SAVE_FILE, plain.c_str(), 0, kText) == 0,
                   "FG_LUT_SAVE_FILE fails");
  const size_t size = smoke() ? size_t(4) << 20 : qx::kLutMaxFileSize;
  const std::string text = paddedLut(readFileOnce(plain), size, keyLines);
  QX_BENCH_REQUIRE(state, text.size() == size, "the file is not of the size");
  writeFileOnce(big, text);
  const int32_t custom = 0;
  QX_BENCH_REQUIRE(state, set(cell, FG_LUT_TYPE, &custom, 0, kInt) == 0, "FG_LUT_TYPE fails");
  const int failures = reportPeakPerByte(
      state, size, [&] { return set(cell, FG_LUT_CUSTOM_FILE, big.c_str(), 0, kText) == 0; });
  QX_BENCH_REQUIRE(state, failures == 0, "FG_LUT_CUSTOM_FILE fails");
}

}  // namespace

int main(int argc, char** argv) {
  initialise(argc, argv);
  for (const std::string& path : appletPlugins())
    benchmark::RegisterBenchmark(("FG_PROCESSING_GAMMA(compute+upload)/" + appletName(path)).c_str(),
                                 [path](benchmark::State& s) { gammaThroughExports(s, path); })
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("computeLutCurve", curveDirect)
      ->Args({8, 8})
      ->Args({12, 12})
      ->ArgNames({"inBits", "outBits"})
      ->Unit(benchmark::kMicrosecond);
  // The largest file, for the first applet only (alder, a table LUT).
  const std::vector<std::string> plugins = appletPlugins();
  if (!plugins.empty()) {
    const std::string path = plugins.front();
    for (bool keyLines : {false, true}) {
      benchmark::RegisterBenchmark(
          ("FG_LUT_CUSTOM_FILE(largest file, " +
           std::string(keyLines ? "key lines" : "entry lines") + ")/" + appletName(path))
              .c_str(),
          [path, keyLines](benchmark::State& s) { largestFileLoad(s, path, keyLines); })
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(heavyIterations(3));
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
