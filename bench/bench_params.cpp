// Parameter calls and the XML description of a started applet object
// (master), for every applet plug-in of the build (configuration files:
// bench_config).
//
//  - Fg_getParameterWithType / Fg_setParameterWithType of a stored value
//    (FG_FORMAT), a value with design writes (FG_WIDTH) and a design read
//    (FG_FILLLEVEL).  Baseline: the host calls the operation makes, replayed
//    straight into the simulated host (same grabber, identifiers, values); for
//    an operation that makes none, one host call (the read FG_FILLLEVEL makes).
//  - Fg_getParameterInfoXML of each port the applet describes: a size query
//    and the text after a width set, which changes the document (so it is
//    rendered); baseline: writing and reading back a file of the document's
//    size.  And the same fetch again while nothing changed (the document
//    rendered before); baseline: reading a file of that size.
//  These run their baseline just before each iteration (PairedTimer) and
//  report the operation's own time.  Every case reports CPU time beside wall
//  time (cpu_us, cpu_ratio; see BenchSupport.h).
#include <cstring>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "params/ParameterIds.h"

namespace {

using namespace qxbench;
using namespace qx;

constexpr int kInt = 1;  // value type of a 32-bit integer at the exports

// Seconds of one host call: the read FG_FILLLEVEL makes, replayed.
Cost oneHostCall(Started& s, const std::string& key) {
  int32_t v = 0;
  HostCalls calls = HostCalls::capture(
      [&] { s.x().Fg_getParameterWithType(s.cell(), FG_FILLLEVEL, &v, 0, kInt); });
  const Host h = host();
  if (calls.size() == 0 || !h.ok()) return Cost();
  const Cost all = baselineCost("one host call " + key, [&] { calls.replay(h); });
  const double n = static_cast<double>(calls.size());
  return Cost{all.wall / n, all.cpu / n};
}

// Baseline of an operation: its own host calls replayed, or one host call.
Cost hostBaseline(Started& s, const std::string& key, const HostCalls& calls,
                  benchmark::State& state) {
  state.counters["host_calls"] = static_cast<double>(calls.size());
  const Host h = host();
  if (calls.size() == 0 || !h.ok()) return oneHostCall(s, key);
  return baselineCost(key, [&] { calls.replay(h); });
}

void getValue(benchmark::State& state, const std::string& path, int id) {
  Started* s = startedFor(path);
  QX_BENCH_REQUIRE(state, s != nullptr, "applet does not start");
  int32_t v = 0;
  QX_BENCH_REQUIRE(state, s->x().Fg_getParameterWithType(s->cell(), id, &v, 0, kInt) == 0,
                   "get fails");
  HostCalls calls = HostCalls::capture(
      [&] { s->x().Fg_getParameterWithType(s->cell(), id, &v, 0, kInt); });
  const Cost base = hostBaseline(*s, path + " get " + std::to_string(id), calls, state);
  const auto get = s->x().Fg_getParameterWithType;
  void** cell = s->cell();
  Stopwatch watch;
  for (auto _ : state) {
    benchmark::DoNotOptimize(get(cell, id, &v, 0, kInt));
    benchmark::DoNotOptimize(v);
  }
  reportRatio(state, watch.elapsed(), base);
}

// The nearest multiple of `delta` away from `current` that the applet takes
// on `dma` (steps differ between applets), left set; `current` when none is.
int32_t otherValueTaken(Started& s, int id, int32_t current, int32_t delta, int dma) {
  for (int32_t k = 1; delta != 0 && k <= 64; k *= 2) {
    const int32_t other = current + k * delta;
    if (s.x().Fg_setParameterWithType(s.cell(), id, &other, dma, kInt) == 0) return other;
  }
  return current;
}

// Sets the parameter to its current value and to `other` in turn (`other`
// of 0: the current value only).
void setValue(benchmark::State& state, const std::string& path, int id, int32_t delta) {
  Started* s = startedFor(path);
  QX_BENCH_REQUIRE(state, s != nullptr, "applet does not start");
  int32_t current = 0;
  QX_BENCH_REQUIRE(state, s->x().Fg_getParameterWithType(s->cell(), id, &current, 0, kInt) == 0,
                   "get fails");
  const auto set = s->x().Fg_setParameterWithType;
  void** cell = s->cell();
  int32_t values[2] = {current, otherValueTaken(*s, id, current, delta, 0)};
  QX_BENCH_REQUIRE(state, delta == 0 || values[1] != current, "no other value is taken");
  QX_BENCH_REQUIRE(state, set(cell, id, &values[1], 0, kInt) == 0, "set of the other value fails");
  HostCalls calls = HostCalls::capture([&] { set(cell, id, &values[0], 0, kInt); });
  const Cost base = hostBaseline(*s, path + " set " + std::to_string(id), calls, state);
  int failures = 0;
  size_t i = 0;
  Stopwatch watch;
  for (auto _ : state) {
    if (set(cell, id, &values[i & 1u], 0, kInt) != 0) ++failures;
    ++i;
  }
  const Cost loop = watch.elapsed();
  set(cell, id, &current, 0, kInt);
  QX_BENCH_REQUIRE(state, failures == 0, "set fails");
  reportRatio(state, loop, base);
}

// Each iteration first sets the port's FG_WIDTH to one of two values in turn
// (untimed), which changes the x offset's maximum the document shows, so the
// fetch renders it anew: what is measured is one size query and one fetch of
// the text of a fresh document.
void xmlDescription(benchmark::State& state, const std::string& path, int port) {
  Started* s = startedFor(path);
  QX_BENCH_REQUIRE(state, s != nullptr, "applet does not start");
  const auto xml = s->x().Fg_getParameterInfoXML;
  const auto set = s->x().Fg_setParameterWithType;
  void** cell = s->cell();
  int32_t width = 0;
  QX_BENCH_REQUIRE(state, s->x().Fg_getParameterWithType(cell, FG_WIDTH, &width, port, kInt) == 0,
                   "FG_WIDTH not readable");
  const int32_t widths[2] = {width, otherValueTaken(*s, FG_WIDTH, width, -4, port)};
  QX_BENCH_REQUIRE(state, widths[1] != width, "no other width is taken");
  size_t length = 0;
  QX_BENCH_REQUIRE(state, xml(cell, port, nullptr, &length) == 0 && length > 1, "size query fails");
  const std::string bytes(length - 1, 'x');
  frametest::TempDir dir;
  const std::string file = dir.file("description.xml");
  std::vector<char> buffer;
  int failures = 0;
  PairedTimer timer;
  size_t i = 0;
  for (auto _ : state) {
    if (set(cell, FG_WIDTH, &widths[i++ & 1u], port, kInt) != 0) ++failures;
    timer.iteration(
        state,
        [&] {
          writeFileOnce(file, bytes);
          benchmark::DoNotOptimize(readFileOnce(file));
        },
        [&] {
          size_t n = 0;
          if (xml(cell, port, nullptr, &n) != 0) ++failures;
          buffer.resize(n);
          if (xml(cell, port, buffer.data(), &n) != 0) ++failures;
          benchmark::DoNotOptimize(buffer.data());
        });
  }
  set(cell, FG_WIDTH, &width, port, kInt);
  QX_BENCH_REQUIRE(state, failures == 0, "Fg_getParameterInfoXML fails");
  state.counters["bytes"] = static_cast<double>(bytes.size());
  timer.report(state);
}

// The same fetch again while nothing changed: the size query and the text of
// the document rendered before.  Baseline: reading a file of that size.
void xmlDescriptionAgain(benchmark::State& state, const std::string& path, int port) {
  Started* s = startedFor(path);
  QX_BENCH_REQUIRE(state, s != nullptr, "applet does not start");
  const auto xml = s->x().Fg_getParameterInfoXML;
  void** cell = s->cell();
  size_t length = 0;
  QX_BENCH_REQUIRE(state, xml(cell, port, nullptr, &length) == 0 && length > 1, "size query fails");
  frametest::TempDir dir;
  const std::string file = dir.file("description.xml");
  writeFileOnce(file, std::string(length - 1, 'x'));
  const Cost base = baselineCost(path + " read " + std::to_string(length),
                                 [&] { benchmark::DoNotOptimize(readFileOnce(file)); });
  std::vector<char> buffer;
  int failures = 0;
  Stopwatch watch;
  for (auto _ : state) {
    size_t n = 0;
    if (xml(cell, port, nullptr, &n) != 0) ++failures;
    buffer.resize(n);
    if (xml(cell, port, buffer.data(), &n) != 0) ++failures;
    benchmark::DoNotOptimize(buffer.data());
  }
  const Cost loop = watch.elapsed();
  QX_BENCH_REQUIRE(state, failures == 0, "Fg_getParameterInfoXML fails");
  state.counters["bytes"] = static_cast<double>(length - 1);
  reportRatio(state, loop, base);
}

// The ports an applet describes (one per camera): those whose description
// size query succeeds on the started object.
std::vector<int> describedPorts(const std::string& path) {
  std::vector<int> ports;
  Started* s = startedFor(path);
  if (s == nullptr) return {0};  // the benchmark reports that it does not start
  for (int port = 0; port < 8; ++port) {
    size_t length = 0;
    if (s->x().Fg_getParameterInfoXML(s->cell(), port, nullptr, &length) != 0 || length <= 1)
      break;
    ports.push_back(port);
  }
  return ports.empty() ? std::vector<int>{0} : ports;
}

}  // namespace

int main(int argc, char** argv) {
  initialise(argc, argv);
  for (const std::string& path : appletPlugins()) {
    const std::string n = appletName(path);
    auto reg = [&](const std::string& name, auto fn) {
      return benchmark::RegisterBenchmark((name + "/" + n).c_str(), fn);
    };
    reg("get/FG_FORMAT(stored)", [path](benchmark::State& s) { getValue(s, path, FG_FORMAT); });
    reg("get/FG_WIDTH(stored)", [path](benchmark::State& s) { getValue(s, path, FG_WIDTH); });
    reg("get/FG_FILLLEVEL(design read)",
        [path](benchmark::State& s) { getValue(s, path, FG_FILLLEVEL); });
    reg("set/FG_FORMAT(stored)", [path](benchmark::State& s) { setValue(s, path, FG_FORMAT, 0); });
    reg("set/FG_WIDTH(design writes)",
        [path](benchmark::State& s) { setValue(s, path, FG_WIDTH, -4); });
    for (int port : describedPorts(path)) {
      reg("Fg_getParameterInfoXML/port" + std::to_string(port),
          [path, port](benchmark::State& s) { xmlDescription(s, path, port); })
          ->Unit(benchmark::kMicrosecond)
          ->UseManualTime();
      reg("Fg_getParameterInfoXML(unchanged)/port" + std::to_string(port),
          [path, port](benchmark::State& s) { xmlDescriptionAgain(s, path, port); })
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  freeStartedApplets();  // objects freed before the board's state goes away
  benchmark::Shutdown();
  return 0;
}
