// Shared pieces of the benchmark programs: ratios against a baseline measured
// in the same process, the smoke mode, the applet plug-ins of the build, and
// replaying the host calls an operation made.
//
// Every benchmark reports `ratio` = (its time per iteration) / (its baseline's
// time per call).  Baselines are measured once per process, lazily, with a
// steady-clock loop (median of several batches), so a noisy machine moves both
// sides of the ratio together.
//
// CPU time is reported beside wall time: `cpu_us` is the operation's CPU time
// (user + system, of the whole process) per iteration, `baseline_cpu_us` the
// baseline's, and `cpu_ratio` their ratio.  On a loaded machine wall time
// also counts waiting for a core or the disk; CPU time does not.
//
// Smoke mode (QX_BENCH_SMOKE=1, or --benchmark_min_time=0 on the command line,
// as scripts/test.sh passes it): baselines take one batch and the heavy cases
// (4096 x 4096 shading, start-up of every plug-in) run one iteration, so a
// smoke run of each program stays within a few seconds.
#ifndef QX_BENCH_SUPPORT_H
#define QX_BENCH_SUPPORT_H

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "boardsim.h"

namespace qxbench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// CPU seconds the process has used (user + system).
double cpuSeconds();

// Wall and CPU seconds of something.
struct Cost {
  double wall = 0.0, cpu = 0.0;
  Cost& operator+=(const Cost& o) {
    wall += o.wall;
    cpu += o.cpu;
    return *this;
  }
};

// Measures from construction (or start()) to elapsed().
class Stopwatch {
 public:
  Stopwatch() { start(); }
  void start() {
    cpu0_ = cpuSeconds();
    wall0_ = Clock::now();
  }
  Cost elapsed() const {
    Cost c;
    c.wall = secondsSince(wall0_);
    c.cpu = cpuSeconds() - cpu0_;
    return c;
  }
  // Wall seconds only: a steady-clock read, without the CPU-time query (a
  // system call that costs more than the shortest operations measured).
  double wallElapsed() const { return secondsSince(wall0_); }

 private:
  Clock::time_point wall0_;
  double cpu0_ = 0.0;
};

// Runs fn once and answers its wall and CPU time.
template <typename Fn>
Cost measure(Fn&& fn) {
  Stopwatch w;
  fn();
  return w.elapsed();
}

// True in smoke mode (see above); decided by initialise().
bool smoke();

// Parses the smoke-mode switches, then initialises Google Benchmark.
void initialise(int& argc, char** argv);

// Seconds per call of `fn`, measured once per key and remembered: a warm-up
// call, then batches of at least `batchSeconds` (one batch in smoke mode);
// the median batch's time per call.
double baseline(const std::string& key, const std::function<void()>& fn,
                double batchSeconds = 0.005);
// The same with the CPU time per call (of the same median batch).
Cost baselineCost(const std::string& key, const std::function<void()>& fn,
                  double batchSeconds = 0.005);

// Sets the counters `ratio` (seconds per iteration / baseline) and
// `baseline_us` from the total time of the benchmark's loop.
void reportRatio(benchmark::State& state, double loopSeconds, double baselineSeconds);
// The same, and `cpu_us`, `baseline_cpu_us` and `cpu_ratio` from the CPU times.
void reportRatio(benchmark::State& state, const Cost& loop, const Cost& baseline);

// Paired form for operations of a millisecond or more: the baseline runs
// inside the same loop, just before each iteration of the operation, so both
// see the same machine load.  Register such benchmarks with UseManualTime();
// PairedTimer::iteration() times one pair and reports the operation's time
// as the iteration time.
class PairedTimer {
 public:
  template <typename Base, typename Op>
  void iteration(benchmark::State& state, Base&& base, Op&& op) {
    base_ += measure(base);
    const Cost o = measure(op);
    op_ += o;
    state.SetIterationTime(o.wall);
  }
  // Sets `ratio` (sum of operation times / sum of baseline times) and
  // `baseline_us`, and the CPU counters (see the top of this file).
  void report(benchmark::State& state) const;
  const Cost& operation() const { return op_; }
  const Cost& base() const { return base_; }

 private:
  Cost base_, op_;
};

// Iterations of a heavy case: 1 in smoke mode, else `normal`.
int64_t heavyIterations(int64_t normal);

// The applet plug-ins of this build (test-only plug-ins excluded) whose file
// exists, as full paths; alder first.  QX_BENCH_PLUGIN_DIR in the
// environment names another folder of plug-ins than the build's.
std::vector<std::string> appletPlugins();
std::string pluginPath(const std::string& applet);
std::string pluginDir();
std::string appletName(const std::string& path);  // "alder" of ".../alder.so"

// A board handle for Std_entry (any stable address).
void* board();

// A plug-in loaded and one applet object started on it; the object is freed
// and the plug-in unloaded at the end.
class Started {
 public:
  explicit Started(const std::string& path, int slave = 0);
  ~Started();
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  bool ok() const { return cell_ != nullptr; }
  const std::string& error() const { return error_; }
  void** cell() { return &cell_; }
  const frametest::Exports& x() const { return plugin_->x(); }

 private:
  std::unique_ptr<frametest::Plugin> plugin_;
  void* cell_ = nullptr;
  std::string error_;
};

// One started object (master) per plug-in, made on first use and kept for
// the whole run; null when it does not start.  freeStartedApplets() frees
// them, before the board's state goes away at the end of main().
Started* startedFor(const std::string& path);
void freeStartedApplets();

// The simulated host's typed parameter functions, resolved from the host
// library the plug-in loaded.
struct Host {
  int (*setWithType)(void* fg, int id, const void* value, int dma, int type) = nullptr;
  int (*getWithType)(void* fg, int id, void* value, int dma, int type) = nullptr;
  int (*set)(void* fg, int id, const void* value, int dma) = nullptr;
  int (*get)(void* fg, int id, void* value, int dma) = nullptr;
  bool ok() const { return setWithType && getWithType && set && get; }
};
Host host();  // empty unless libcapcore5.so is already loaded

// Host calls that one operation made, captured from the simulated board's
// log, and replayed the same way (same grabber, identifier, DMA index, type
// and value).  Only the typed and untyped parameter calls are kept.
class HostCalls {
 public:
  // Runs `op` with the board's log on and keeps its parameter calls; the log
  // is off again afterwards.
  static HostCalls capture(const std::function<void()>& op);
  size_t size() const { return calls_.size(); }
  size_t writes() const;
  // Replays every call once; the number of calls that failed.
  int replay(const Host& h) const;

 private:
  struct Call {
    boardsim::LogEntry entry;
    std::vector<uint32_t> table32;
    std::vector<double> tableD;
  };
  std::vector<Call> calls_;
};

// Writes `bytes` to a new file and reads them back (the plain file I/O of a
// configuration or description of that size); the file is removed.
void writeFileOnce(const std::string& path, const std::string& bytes);
std::string readFileOnce(const std::string& path);

// Stops the run with a message when a setup step fails.
#define QX_BENCH_REQUIRE(state, cond, msg) \
  do {                                     \
    if (!(cond)) {                         \
      (state).SkipWithError(msg);          \
      return;                              \
    }                                      \
  } while (0)

}  // namespace qxbench

#endif
