// Configuration files of a started applet object (master), for every applet
// plug-in of the build.
//
//  - Fg_saveConfig; baseline: writing the same bytes to a new file with the
//    fsync a save makes before it puts the file in place.
//  - Fg_loadConfig; baseline: reading a file of the same bytes.  A load must
//    stay within ten plain reads of CPU time (`within_10` is 1 when it does).
//  - Fg_saveConfig + Fg_loadConfig; baseline: the two above, one after the
//    other.
//  - Fg_loadConfig(padded x70): the applet's own file with short lines of
//    unknown keys (64 names, each many times: "P07=3;") added at the top of
//    each port section until it is 70 times as large, loaded in turn with the
//    plain file.  Short lines make the most lines per byte, the worst case
//    for any cost per line.  `per_byte_ratio` is the padded file's CPU
//    time per byte over the plain file's: a load linear in the file's size
//    stays near 1 (at most 3), one that grows with its square near 70.
//  - Fg_loadConfig(largest file, ...): the applet's own file with lines
//    added at the top of each port section until it is as large as a load
//    takes (Fg_ConfigFileParser::kMaxFileSize, 64 MiB; 4 MiB in smoke mode):
//    empty lines; short lines of unknown keys as above (the ordinary large
//    file); and the lines that cost an index most: header lines that are
//    key lines too ("[="), pairs of a header line and a key line ("[" and
//    "a=1;"), and lines of names that all differ ("K1a2b=1;").  Every heap
//    allocation of the process is counted (HeapUse.h): `peak_per_byte` is
//    the highest heap use during the load above the use just before it, over
//    the file's size; `small_multiple` is 1 while it stays at most 2 (the
//    file read whole once, an index of a fraction of it); `cpu_ms` is the
//    load's CPU time, which stays near the ordinary large file's for every
//    kind.  Run for the first applet only: the reader is the same for all.
//  - Fg_loadConfig(colliding keys): the applet's own file with 200,000 lines
//    of unknown keys (2,000 in smoke mode) added at the top of its first port
//    section, names that all share one value of the standard library's
//    string hash, against the same file with as many ordinary names of the
//    same length, loaded in turn.  `ratio` / `cpu_ratio` stay near 1 when
//    the cost of a load does not depend on which names a file holds;
//    `colliding` is the share of the names that share that value (1 where
//    the standard library's hash is the one the names were made for).  Run
//    for the first applet only.
//
// Each case runs its baseline just before each iteration (paired), and
// reports wall time as the iteration time, then CPU time of the process
// beside it: `cpu_us` (per iteration), `baseline_cpu_us` and `cpu_ratio`
// (the goals are stated in CPU time, which a busy disk or machine moves
// less).  `ratio` and `baseline_us` are the wall-time forms.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BenchSupport.h"
#include "HeapUse.h"
#include "describe/Fg_ConfigFileParser.h"

namespace {

using namespace qxbench;

// The plain file work of a save: the bytes written to a new file and made
// durable, as the save does before it renames its file over the target.
void writeDurably(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  (void)::fsync(fd);
  ::close(fd);
}

enum class ConfigOp { Save, Load, SaveAndLoad };

void configuration(benchmark::State& state, const std::string& path, ConfigOp op) {
  Started* s = startedFor(path);
  QX_BENCH_REQUIRE(state, s != nullptr, "applet does not start");
  frametest::TempDir dir;
  const std::string qcf = dir.file("bench.qcf");
  const std::string plain = dir.file("plain.qcf");
  void** cell = s->cell();
  const auto save = s->x().Fg_saveConfig;
  const auto load = s->x().Fg_loadConfig;
  QX_BENCH_REQUIRE(state, save(cell, qcf.c_str()) == 0, "Fg_saveConfig fails");
  QX_BENCH_REQUIRE(state, load(cell, qcf.c_str()) == 0, "Fg_loadConfig fails");
  const std::string bytes = readFileOnce(qcf);
  writeFileOnce(plain, bytes);
  int failures = 0;
  PairedTimer timer;
  for (auto _ : state)
    timer.iteration(
        state,
        [&] {
          if (op != ConfigOp::Load) writeDurably(plain, bytes);
          if (op != ConfigOp::Save) benchmark::DoNotOptimize(readFileOnce(plain));
        },
        [&] {
          if (op != ConfigOp::Load && save(cell, qcf.c_str()) != 0) ++failures;
          if (op != ConfigOp::Save && load(cell, qcf.c_str()) != 0) ++failures;
        });
  QX_BENCH_REQUIRE(state, failures == 0, "configuration call fails");
  state.counters["bytes"] = static_cast<double>(bytes.size());
  timer.report(state);
  // A load costs at most ten plain reads of the same bytes, in CPU time.
  if (op == ConfigOp::Load)
    state.counters["within_10"] = state.counters["cpu_ratio"] <= 10.0 ? 1 : 0;
}

// The lines a file is padded with.
enum class Padding { BlankLines, KeyLines, HeaderKeyLines, HeaderAndKeyLines, DifferentNames };

const char* paddingName(Padding padding) {
  switch (padding) {
    case Padding::BlankLines: return "blank lines";
    case Padding::KeyLines: return "key lines";
    case Padding::HeaderKeyLines: return "header lines that are key lines";
    case Padding::HeaderAndKeyLines: return "header and key line pairs";
    case Padding::DifferentNames: return "different names";
  }
  return "?";
}

// Line `n` of the padding (with its line end), or nothing for empty lines.
int paddingLine(Padding padding, unsigned long n, char (&line)[64]) {
  switch (padding) {
    case Padding::BlankLines: return 0;
    case Padding::KeyLines: return std::snprintf(line, sizeof line, "P%02lu=%lu;\n", n % 64, n % 10);
    case Padding::HeaderKeyLines: return std::snprintf(line, sizeof line, "[=\n");
    case Padding::HeaderAndKeyLines: return std::snprintf(line, sizeof line, "[\na=1;\n");
    case Padding::DifferentNames: return std::snprintf(line, sizeof line, "K%lx=1;\n", n);
  }
  return 0;
}

// The file with lines added at the top of each port section (so every
// look-up of the load has them before its key) until it holds `target`
// bytes, filled up with empty lines.
std::string paddedTo(const std::string& text, size_t target, Padding padding) {
  // Header lines end the port section they stand in: they go at its end,
  // after its keys, and everything else at its top.
  const bool atEnd = padding == Padding::HeaderKeyLines || padding == Padding::HeaderAndKeyLines;
  std::vector<size_t> sections;
  for (size_t at = text.find("\n[Port "); at != std::string::npos;
       at = text.find("\n[Port ", at + 1)) {
    const size_t end = text.find('\n', at + 1);
    if (end == std::string::npos) continue;
    if (!atEnd) {
      sections.push_back(end + 1);
      continue;
    }
    const size_t next = text.find("\n[Port ", end);
    sections.push_back(next == std::string::npos ? text.size() : next + 1);
  }
  if (sections.empty() || target <= text.size()) return text;
  const size_t added = target - text.size();
  std::string out;
  out.reserve(target + 64);
  size_t from = 0;
  unsigned long n = 0;
  for (size_t s = 0; s < sections.size(); ++s) {
    const size_t at = sections[s];
    out.append(text, from, at - from);
    // The last section takes what the division leaves.
    size_t bytes = added / sections.size();
    if (s + 1 == sections.size()) bytes = added - (added / sections.size()) * s;
    const size_t stop = out.size() + bytes;
    char line[64];
    for (int len = 0; out.size() + 16 < stop && (len = paddingLine(padding, n, line)) > 0; ++n)
      out.append(line, static_cast<size_t>(len));
    out.append(stop - out.size(), '\n');
    from = at;
  }
  out.append(text, from, std::string::npos);
  return out;
}

// The applet's own file, saved to "plain.qcf" of a folder, and that file
// padded (paddedTo) to the size `targetOf(its size)` gives, written beside it.
struct PaddedFiles {
  std::string plain, padded;  // their paths
  size_t plainBytes = 0, paddedBytes = 0;
};

// Null when both files are written, else what failed.
template <typename TargetOf>
const char* writePaddedFiles(Started& s, const frametest::TempDir& dir, const char* paddedName,
                             Padding padding, TargetOf targetOf, PaddedFiles* out) {
  out->plain = dir.file("plain.qcf");
  out->padded = dir.file(paddedName);
  if (s.x().Fg_saveConfig(s.cell(), out->plain.c_str()) != 0) return "Fg_saveConfig fails";
  const std::string bytes = readFileOnce(out->plain);
  const std::string text = paddedTo(bytes, targetOf(bytes.size()), padding);
  out->plainBytes = bytes.size();
  out->paddedBytes = text.size();
  writeFileOnce(out->padded, text);
  return nullptr;
}

void paddedLoad(benchmark::State& state, const std::string& path, size_t factor) {
  Started* s = startedFor(path);
  QX_BENCH_REQUIRE(state, s != nullptr, "applet does not start");
  frametest::TempDir dir;
  PaddedFiles files;
  const char* failed = writePaddedFiles(
      *s, dir, "padded.qcf", Padding::KeyLines, [factor](size_t plain) { return plain * factor; },
      &files);
  QX_BENCH_REQUIRE(state, failed == nullptr, failed);
  void** cell = s->cell();
  const auto load = s->x().Fg_loadConfig;
  const std::string& qcf = files.plain;
  const std::string& big = files.padded;
  QX_BENCH_REQUIRE(state, load(cell, big.c_str()) == 0, "the padded file does not load");
  int failures = 0;
  PairedTimer timer;
  for (auto _ : state)
    timer.iteration(
        state, [&] { failures += load(cell, qcf.c_str()) != 0; },
        [&] { failures += load(cell, big.c_str()) != 0; });
  QX_BENCH_REQUIRE(state, failures == 0, "Fg_loadConfig fails");
  timer.report(state);
  state.counters["bytes"] = static_cast<double>(files.paddedBytes);
  state.counters["plain_bytes"] = static_cast<double>(files.plainBytes);
  // CPU per byte of the padded file over CPU per byte of the plain one.
  const double plainPerByte = timer.base().cpu / static_cast<double>(files.plainBytes);
  const double paddedPerByte = timer.operation().cpu / static_cast<double>(files.paddedBytes);
  state.counters["per_byte_ratio"] = plainPerByte > 0.0 ? paddedPerByte / plainPerByte : 0.0;
  state.counters["linear"] = state.counters["per_byte_ratio"] <= 3.0 ? 1 : 0;
}

// Peak heap use of a load of the largest file over its size.
void largestFileLoad(benchmark::State& state, const std::string& path, Padding padding) {
  Started* s = startedFor(path);
  QX_BENCH_REQUIRE(state, s != nullptr, "applet does not start");
  frametest::TempDir dir;
  const size_t size = smoke() ? size_t(4) << 20 : qx::Fg_ConfigFileParser::kMaxFileSize;
  PaddedFiles files;
  const char* failed =
      writePaddedFiles(*s, dir, "largest.qcf", padding, [size](size_t) { return size; }, &files);
  QX_BENCH_REQUIRE(state, failed == nullptr, failed);
  QX_BENCH_REQUIRE(state, files.paddedBytes == size, "the file is not of the size");
  void** cell = s->cell();
  const auto load = s->x().Fg_loadConfig;
  const std::string& big = files.padded;
  const int failures =
      reportPeakPerByte(state, size, [&] { return load(cell, big.c_str()) == 0; });
  QX_BENCH_REQUIRE(state, failures == 0, "Fg_loadConfig fails");
}

// Names of 16 bytes that all give one value of std::hash<std::string_view>
// where that is libstdc++'s hash of a 64-bit target: a 64-bit block form of
// MurmurHash with a fixed seed, whose state after the first block of eight
// bytes meets the transformed second block in one exclusive or.  So for any
// first block there is a second block that brings the state to a chosen
// value; the names are "K" and a number for the first block and that second
// block, kept when none of its bytes is a line end, NUL or '='.
class CollidingNames {
 public:
  static constexpr uint64_t kMul = (uint64_t(0xc6a4a793) << 32) + 0x5bd1e995;
  static constexpr uint64_t kSeed = 0xc70f6907;

  // The next name.
  std::string next() {
    for (;;) {
      char name[16];
      firstBlock(counter_++, name);
      uint64_t first = 0;
      std::memcpy(&first, name, 8);
      const uint64_t state = (kSeed ^ (16 * kMul) ^ mix(first)) * kMul;
      const uint64_t second = unmix(state ^ kTarget);
      std::memcpy(name + 8, &second, 8);
      bool usable = true;
      for (int i = 8; i < 16; ++i)
        usable = usable && name[i] != '\n' && name[i] != '\r' && name[i] != '\0' && name[i] != '=';
      if (usable) return std::string(name, 16);
    }
  }
  // An ordinary name of the same length for the same number: "K", the
  // number, "_ordinar".
  static std::string ordinary(uint64_t n) {
    char name[16];
    firstBlock(n, name);
    std::memcpy(name + 8, "_ordinar", 8);
    return std::string(name, 16);
  }

 private:
  static constexpr uint64_t kTarget = 0x5157434f4e464947;  // any value will do
  static uint64_t shiftMix(uint64_t v) { return v ^ (v >> 47); }
  static uint64_t inverseMul() {
    uint64_t inv = kMul;  // Newton's iteration for the inverse modulo 2^64
    for (int i = 0; i < 6; ++i) inv *= 2 - kMul * inv;
    return inv;
  }
  static uint64_t mix(uint64_t block) { return shiftMix(block * kMul) * kMul; }
  static uint64_t unmix(uint64_t value) {
    const uint64_t inv = inverseMul();
    return shiftMix(value * inv) * inv;
  }
  // "K" and seven base-62 digits of n.
  static void firstBlock(uint64_t n, char* out) {
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    out[0] = 'K';
    for (int i = 7; i >= 1; --i, n /= 62) out[i] = digits[n % 62];
  }
  uint64_t counter_ = 0;
};

// The text with `lines` inserted after the first port section's header line.
std::string withLinesInFirstPort(const std::string& text, const std::string& lines) {
  const size_t at = text.find("\n[Port ");
  if (at == std::string::npos) return std::string();
  const size_t end = text.find('\n', at + 1);
  if (end == std::string::npos) return std::string();
  std::string out;
  out.reserve(text.size() + lines.size());
  out.append(text, 0, end + 1);
  out += lines;
  out.append(text, end + 1, std::string::npos);
  return out;
}

// A load of a file whose added names all share one hash value, against a
// load of the file with as many ordinary names of the same length.
void collidingKeysLoad(benchmark::State& state, const std::string& path) {
  Started* s = startedFor(path);
  QX_BENCH_REQUIRE(state, s != nullptr, "applet does not start");
  frametest::TempDir dir;
  const std::string ordinaryPath = dir.file("ordinary.qcf");
  const std::string collidingPath = dir.file("colliding.qcf");
  void** cell = s->cell();
  const auto load = s->x().Fg_loadConfig;
  QX_BENCH_REQUIRE(state, s->x().Fg_saveConfig(cell, ordinaryPath.c_str()) == 0,
                   "Fg_saveConfig fails");
  const std::string text = readFileOnce(ordinaryPath);
  const size_t keys = smoke() ? 2000 : 200000;
  CollidingNames names;
  std::string colliding, ordinary;
  size_t sharing = 0;
  size_t first = 0;
  for (size_t n = 0; n < keys; ++n) {
    const std::string name = names.next();
    const size_t hash = std::hash<std::string_view>()(name);
    if (n == 0) first = hash;
    sharing += hash == first ? 1 : 0;
    colliding += name + "=1;\n";
    ordinary += CollidingNames::ordinary(n) + "=1;\n";
  }
  const std::string collidingText = withLinesInFirstPort(text, colliding);
  const std::string ordinaryText = withLinesInFirstPort(text, ordinary);
  QX_BENCH_REQUIRE(state, !collidingText.empty() && collidingText.size() == ordinaryText.size(),
                   "the files are not of one size");
  writeFileOnce(collidingPath, collidingText);
  writeFileOnce(ordinaryPath, ordinaryText);
  QX_BENCH_REQUIRE(state, load(cell, ordinaryPath.c_str()) == 0, "the ordinary file does not load");
  QX_BENCH_REQUIRE(state, load(cell, collidingPath.c_str()) == 0,
                   "the colliding file does not load");
  int failures = 0;
  PairedTimer timer;
  for (auto _ : state)
    timer.iteration(
        state, [&] { failures += load(cell, ordinaryPath.c_str()) != 0; },
        [&] { failures += load(cell, collidingPath.c_str()) != 0; });
  QX_BENCH_REQUIRE(state, failures == 0, "Fg_loadConfig fails");
  timer.report(state);
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["bytes"] = static_cast<double>(collidingText.size());
  state.counters["colliding"] = static_cast<double>(sharing) / static_cast<double>(keys);
}

}  // namespace

int main(int argc, char** argv) {
  initialise(argc, argv);
  const std::vector<std::string> plugins = appletPlugins();
  for (const std::string& path : plugins) {
    const std::string n = appletName(path);
    auto reg = [&](const std::string& name, auto fn) {
      return benchmark::RegisterBenchmark((name + "/" + n).c_str(), fn)
          ->Unit(benchmark::kMicrosecond)
          ->UseManualTime();
    };
    reg("Fg_saveConfig", [path](benchmark::State& s) { configuration(s, path, ConfigOp::Save); });
    reg("Fg_loadConfig", [path](benchmark::State& s) { configuration(s, path, ConfigOp::Load); });
    reg("Fg_saveConfig+Fg_loadConfig",
        [path](benchmark::State& s) { configuration(s, path, ConfigOp::SaveAndLoad); });
    reg("Fg_loadConfig(padded x70)", [path](benchmark::State& s) { paddedLoad(s, path, 70); });
  }
  // The largest file, for the first applet only (the reader is shared).
  if (!plugins.empty()) {
    const std::string path = plugins.front();
    for (Padding padding : {Padding::BlankLines, Padding::KeyLines, Padding::HeaderKeyLines,
                            Padding::HeaderAndKeyLines, Padding::DifferentNames}) {
      benchmark::RegisterBenchmark(
          ("Fg_loadConfig(largest file, " + std::string(paddingName(padding)) + ")/" +
           appletName(path))
              .c_str(),
          [path, padding](benchmark::State& s) { largestFileLoad(s, path, padding); })
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(heavyIterations(3));
    }
    benchmark::RegisterBenchmark(("Fg_loadConfig(colliding keys)/" + appletName(path)).c_str(),
                                 [path](benchmark::State& s) { collidingKeysLoad(s, path); })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(heavyIterations(3));
  }
  benchmark::RunSpecifiedBenchmarks();
  freeStartedApplets();  // objects freed before the board's state goes away
  benchmark::Shutdown();
  return 0;
}
