// Start-up and teardown of an applet object: Std_entry + Fg_FreeGrabber of
// every applet plug-in of the build, as master (defaults written to the
// hardware) and as slave (for single-camera applets, which refuse the slave
// flag, the refusal).  Baseline: dlopen + dlclose of the same plug-in file
// without starting it.
//
// The host library stays loaded for the whole run, as in a host program that
// has it loaded already: a start-up binds it (its load only counts a
// reference) and the teardown's unload leaves it in place, so the start-up
// is measured, not the loading of the host library.
#include <dlfcn.h>

#include <cstdio>

#include "BenchSupport.h"

namespace {

using namespace qxbench;

Cost loadUnloadBaseline(const std::string& path) {
  return baselineCost("dlopen+dlclose " + path, [&] {
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h != nullptr) dlclose(h);
  });
}

// `refused`: the applet refuses the slave flag (single-camera applets answer
// -2070 before creating anything); the refusal is what is measured then.
void startAndFree(benchmark::State& state, const std::string& path, int slave, bool refused) {
  // The baseline runs while the plug-in is not loaded, so it measures a real load.
  const Cost base = loadUnloadBaseline(path);
  frametest::Plugin plugin(path);
  QX_BENCH_REQUIRE(state, plugin.loaded(), "plug-in does not load");
  const frametest::Exports& x = plugin.x();
  int failures = 0;
  Stopwatch watch;
  for (auto _ : state) {
    int error = 12345;
    void* cell = x.Std_entry(board(), &error, slave);
    if (cell == nullptr) {
      if (!refused || error != -2070) ++failures;
      continue;
    }
    if (refused) ++failures;
    x.Fg_FreeGrabber(&cell);
  }
  const Cost loop = watch.elapsed();
  if (failures > 0) {
    state.SkipWithError("Std_entry failed");
    return;
  }
  reportRatio(state, loop, base);
}

}  // namespace

int main(int argc, char** argv) {
  initialise(argc, argv);
  // Loaded once for the whole run (see the top of this file).
  void* hostLibrary = dlopen("libcapcore5.so", RTLD_NOW | RTLD_LOCAL);
  if (hostLibrary == nullptr) {
    std::fprintf(stderr, "libcapcore5.so does not load: %s\n", dlerror());
    return 1;
  }
  for (const std::string& path : appletPlugins()) {
    const std::string name = appletName(path);
    bool slaveRefused = false;
    {
      frametest::Plugin plugin(path);
      int error = 0;
      void* cell = plugin.loaded() ? plugin.x().Std_entry(board(), &error, 1) : nullptr;
      if (cell != nullptr) plugin.x().Fg_FreeGrabber(&cell);
      slaveRefused = plugin.loaded() && cell == nullptr && error == -2070;
    }
    for (int slave : {0, 1}) {
      const bool refused = slave == 1 && slaveRefused;
      benchmark::RegisterBenchmark(("Std_entry+Fg_FreeGrabber/" + name +
                                    (slave ? (refused ? "/slave(refused)" : "/slave") : "/master"))
                                       .c_str(),
                                   [path, slave, refused](benchmark::State& s) {
                                     startAndFree(s, path, slave, refused);
                                   })
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  dlclose(hostLibrary);
  return 0;
}
