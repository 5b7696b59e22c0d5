// Start-up and teardown of an applet object: Std_entry + Fg_FreeGrabber of
// every applet plug-in of the build, as master (defaults written to the
// hardware) and as slave.  Baseline: dlopen + dlclose of the same plug-in file
// without starting it.
#include <dlfcn.h>

#include "BenchSupport.h"

namespace {

using namespace qxbench;

double loadUnloadBaseline(const std::string& path) {
  return baseline("dlopen+dlclose " + path, [&] {
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h != nullptr) dlclose(h);
  });
}

void startAndFree(benchmark::State& state, const std::string& path, int slave) {
  // The baseline runs while the plug-in is not loaded, so it measures a real load.
  const double base = loadUnloadBaseline(path);
  frametest::Plugin plugin(path);
  QX_BENCH_REQUIRE(state, plugin.loaded(), "plug-in does not load");
  const frametest::Exports& x = plugin.x();
  int failures = 0;
  const auto t0 = Clock::now();
  for (auto _ : state) {
    int error = 12345;
    void* cell = x.Std_entry(board(), &error, slave);
    if (cell == nullptr) {
      ++failures;
      continue;
    }
    x.Fg_FreeGrabber(&cell);
  }
  const double loop = secondsSince(t0);
  if (failures > 0) {
    state.SkipWithError("Std_entry failed");
    return;
  }
  reportRatio(state, loop, base);
}

}  // namespace

int main(int argc, char** argv) {
  initialise(argc, argv);
  for (const std::string& path : appletPlugins()) {
    const std::string name = appletName(path);
    for (int slave : {0, 1}) {
      benchmark::RegisterBenchmark(
          ("Std_entry+Fg_FreeGrabber/" + name + (slave ? "/slave" : "/master")).c_str(),
          [path, slave](benchmark::State& s) { startAndFree(s, path, slave); })
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
