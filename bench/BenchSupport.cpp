#include "BenchSupport.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "capcore5.h"

namespace qxbench {

namespace {

bool gSmoke = false;
int gBoard;

bool isSmokeArgument(const char* arg) {
  // --benchmark_min_time=0 and its spellings with a unit ("0s", "0.0").
  const char* prefix = "--benchmark_min_time=";
  if (std::strncmp(arg, prefix, std::strlen(prefix)) != 0) return false;
  return std::strtod(arg + std::strlen(prefix), nullptr) == 0.0;
}

bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

}  // namespace

bool smoke() { return gSmoke; }

void initialise(int& argc, char** argv) {
  const char* env = std::getenv("QX_BENCH_SMOKE");
  gSmoke = env != nullptr && std::strcmp(env, "1") == 0;
  for (int i = 1; i < argc; ++i)
    if (isSmokeArgument(argv[i])) gSmoke = true;
  // The board's log would grow with every call; the benchmarks measure the
  // plug-in, not the log.
  boardsim::setLogging(false);
  boardsim::setCoefficientHistoryLimit(1);
  benchmark::Initialize(&argc, argv);
}

double cpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

Cost baselineCost(const std::string& key, const std::function<void()>& fn, double batchSeconds) {
  static std::map<std::string, Cost> known;
  auto it = known.find(key);
  if (it != known.end()) return it->second;
  fn();  // warm-up: first-touch page faults, lazy binding
  const int batches = gSmoke ? 1 : 7;
  std::vector<Cost> perCall;
  for (int b = 0; b < batches; ++b) {
    long calls = 0;
    Stopwatch watch;
    do {
      fn();
      ++calls;
    } while (watch.wallElapsed() < batchSeconds);
    const Cost elapsed = watch.elapsed();
    perCall.push_back({elapsed.wall / static_cast<double>(calls),
                       elapsed.cpu / static_cast<double>(calls)});
  }
  std::sort(perCall.begin(), perCall.end(),
            [](const Cost& a, const Cost& b) { return a.wall < b.wall; });
  const Cost v = perCall[perCall.size() / 2];
  known.emplace(key, v);
  return v;
}

double baseline(const std::string& key, const std::function<void()>& fn, double batchSeconds) {
  return baselineCost(key, fn, batchSeconds).wall;
}

void reportRatio(benchmark::State& state, double loopSeconds, double baselineSeconds) {
  const double perIteration =
      state.iterations() > 0 ? loopSeconds / static_cast<double>(state.iterations()) : 0.0;
  state.counters["ratio"] = baselineSeconds > 0.0 ? perIteration / baselineSeconds : 0.0;
  state.counters["baseline_us"] = baselineSeconds * 1e6;
}

namespace {

void reportCpu(benchmark::State& state, double opCpu, double baseCpu) {
  state.counters["cpu_us"] = opCpu * 1e6;
  state.counters["baseline_cpu_us"] = baseCpu * 1e6;
  state.counters["cpu_ratio"] = baseCpu > 0.0 ? opCpu / baseCpu : 0.0;
}

}  // namespace

void reportRatio(benchmark::State& state, const Cost& loop, const Cost& base) {
  reportRatio(state, loop.wall, base.wall);
  const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
  reportCpu(state, loop.cpu / n, base.cpu);
}

void PairedTimer::report(benchmark::State& state) const {
  const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
  state.counters["ratio"] = base_.wall > 0.0 ? op_.wall / base_.wall : 0.0;
  state.counters["baseline_us"] = base_.wall / n * 1e6;
  reportCpu(state, op_.cpu / n, base_.cpu / n);
}

int64_t heavyIterations(int64_t normal) { return gSmoke ? 1 : normal; }

namespace {
std::map<std::string, std::unique_ptr<Started>>& startedApplets() {
  static std::map<std::string, std::unique_ptr<Started>> all;
  return all;
}
}  // namespace

Started* startedFor(const std::string& path) {
  std::unique_ptr<Started>& s = startedApplets()[path];
  if (!s) s = std::make_unique<Started>(path, 0);
  return s->ok() ? s.get() : nullptr;
}

void freeStartedApplets() { startedApplets().clear(); }

std::string pluginDir() {
  // Another build's plug-ins (a before-and-after comparison) when named.
  const char* dir = std::getenv("QX_BENCH_PLUGIN_DIR");
  return dir != nullptr && *dir != '\0' ? dir : QX_BENCH_PLUGIN_DIR;
}

std::string pluginPath(const std::string& applet) { return pluginDir() + "/" + applet + ".so"; }

std::string appletName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.rfind(".so");
  return dot == std::string::npos ? file : file.substr(0, dot);
}

std::vector<std::string> appletPlugins() {
  // QX_BENCH_APPLETS lists the applets the build defines ("alder;birch;...").
  std::vector<std::string> out;
  std::string list = QX_BENCH_APPLETS;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    std::string name = list.substr(start, end - start);
    if (!name.empty() && exists(pluginPath(name))) out.push_back(pluginPath(name));
    start = end + 1;
  }
  std::stable_partition(out.begin(), out.end(),
                        [](const std::string& p) { return appletName(p) == "alder"; });
  return out;
}

void* board() { return &gBoard; }

Started::Started(const std::string& path, int slave) {
  plugin_ = std::make_unique<frametest::Plugin>(path);
  if (!plugin_->loaded()) {
    error_ = plugin_->error();
    return;
  }
  int error = 12345;
  cell_ = plugin_->x().Std_entry(board(), &error, slave);
  if (cell_ == nullptr) error_ = "Std_entry failed with " + std::to_string(error);
}

Started::~Started() {
  if (cell_ != nullptr) plugin_->x().Fg_FreeGrabber(&cell_);
  plugin_.reset();
}

Host host() {
  Host h;
  void* lib = dlopen("libcapcore5.so", RTLD_NOW | RTLD_NOLOAD);
  if (lib == nullptr) return h;
  h.setWithType = reinterpret_cast<Fg_setParameterWithType_t>(dlsym(lib, "Fg_setParameterWithType"));
  h.getWithType = reinterpret_cast<Fg_getParameterWithType_t>(dlsym(lib, "Fg_getParameterWithType"));
  h.set = reinterpret_cast<Fg_setParameter_t>(dlsym(lib, "Fg_setParameter"));
  h.get = reinterpret_cast<Fg_getParameter_t>(dlsym(lib, "Fg_getParameter"));
  dlclose(lib);  // the plug-in still holds it
  return h;
}

HostCalls HostCalls::capture(const std::function<void()>& op) {
  boardsim::setLogging(true);
  boardsim::clearLog();
  op();
  std::vector<boardsim::LogEntry> log = boardsim::log();
  boardsim::setLogging(false);
  boardsim::clearLog();
  HostCalls out;
  for (auto& e : log) {
    const bool param = e.function == "Fg_setParameterWithType" ||
                       e.function == "Fg_getParameterWithType" ||
                       e.function == "Fg_setParameter" || e.function == "Fg_getParameter";
    if (!param || e.op == boardsim::Op::CoefficientLoad) continue;
    Call c;
    c.entry = e;
    for (uint64_t v : e.value.intElements) c.table32.push_back(static_cast<uint32_t>(v));
    c.tableD = e.value.realElements;
    out.calls_.push_back(std::move(c));
  }
  return out;
}

size_t HostCalls::writes() const {
  size_t n = 0;
  for (const Call& c : calls_)
    if (c.entry.function.find("set") != std::string::npos) ++n;
  return n;
}

int HostCalls::replay(const Host& h) const {
  int failures = 0;
  for (const Call& c : calls_) {
    const boardsim::LogEntry& e = c.entry;
    const bool write = e.function.find("set") != std::string::npos;
    const bool typed = e.function.find("WithType") != std::string::npos;
    uint64_t scalar[4] = {e.value.integer, 0, 0, 0};
    const void* value = scalar;
    FieldAccessRecord field{};
    FieldEntryRecord entry{};
    if (e.value.kind == boardsim::Value::Kind::Double) {
      std::memcpy(scalar, &e.value.real, sizeof(double));
    } else if (e.value.kind == boardsim::Value::Kind::String) {
      value = e.value.text.c_str();
    } else if (e.value.kind == boardsim::Value::Kind::Table) {
      field.elementType = e.value.elementType;
      field.count = static_cast<uint32_t>(e.value.elementCount());
      field.data = e.value.elementType == 5 ? const_cast<double*>(c.tableD.data())
                                            : static_cast<void*>(const_cast<uint32_t*>(c.table32.data()));
      value = &field;
    } else if (e.value.kind == boardsim::Value::Kind::Entry) {
      entry.value = static_cast<uint32_t>(e.value.integer);
      entry.index = e.value.index;
      value = &entry;
    } else if (e.valueType == FG_VT_UINT32) {
      uint32_t v32 = static_cast<uint32_t>(e.value.integer);
      std::memcpy(scalar, &v32, sizeof v32);
    }
    int rc;
    if (write)
      rc = typed ? h.setWithType(e.grabber, e.id, value, e.dma, e.valueType)
                 : h.set(e.grabber, e.id, value, e.dma);
    else {
      uint64_t out[8] = {};
      void* target = out;
      if (e.value.kind == boardsim::Value::Kind::Table) target = &field;
      rc = typed ? h.getWithType(e.grabber, e.id, target, e.dma, e.valueType)
                 : h.get(e.grabber, e.id, target, e.dma);
    }
    if (rc < 0) ++failures;
  }
  return failures;
}

void writeFileOnce(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

std::string readFileOnce(const std::string& path) {
  std::string out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return out;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

}  // namespace qxbench
