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
#include <cmath>
#include <memory>
#include <vector>

#include "BenchSupport.h"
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
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
