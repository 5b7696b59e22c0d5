#!/usr/bin/env bash
# Builds everything and runs the whole test suite:
#   1. the normal build (warnings on) and all tests;
#   2. the same suite built with AddressSanitizer + UndefinedBehaviorSanitizer;
#   3. the concurrency tests built with ThreadSanitizer;
#   4. short libFuzzer runs of every fuzz target (clang), and beside the
#      last of them a one-iteration smoke run of the benchmarks.
# Set QX_QUICK=1 to run step 1 only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
out=${QX_BUILD_ROOT:-$root/build}
fuzz_seconds=${QX_FUZZ_SECONDS:-30}
# scripts/setup.sh generated every locale the tests switch to: a test that
# finds one missing fails here instead of skipping.
export QX_REQUIRE_LOCALES=${QX_REQUIRE_LOCALES:-1}

# The tests' temporary folders go to a memory file system where the machine
# has one (the shared-memory tmpfs) with room to spare: saves flush their
# files to the disk, which the test steps would otherwise wait on.  Tests of
# what a save does on the disk's file system (attributes, access lists,
# append-only folders, unnamed files) keep theirs on the disk: QX_DISK_TMPDIR
# names it (tests/frame/FrameTestSupport.h).  QX_TEST_TMPDIR=disk keeps
# every test on the disk.
disk_tmp=${TMPDIR:-/tmp}
mem_tmp=""
if [ "${QX_TEST_TMPDIR:-}" != disk ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
  [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] &&
  [ "$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')" -ge 4194304 ] 2>/dev/null; then
  # Open to all and sticky, as /tmp is: some tests run a save as another user.
  mem_tmp=$(mktemp -d /dev/shm/qx-tests.XXXXXX) && chmod 1777 "$mem_tmp" || mem_tmp=""
fi
if [ -n "$mem_tmp" ]; then
  export TMPDIR=$mem_tmp QX_DISK_TMPDIR=$disk_tmp
  echo "temporary folders of the tests: $mem_tmp (memory), $disk_tmp (disk)"
fi

# Each step reports its wall time and the CPU time of the commands it ran;
# a summary of all steps follows the last one (also when a step fails).
step_names=()
step_walls=()
step_cpus=()
step_name=""
step_start=0
step_cpu0=0
times_file=$(mktemp)
cpu_now() {  # cpu_secs = user + system seconds of this shell's finished children
  times >"$times_file"  # run in this shell: a subshell would count its own children
  cpu_secs=$(awk 'NR == 2 { s = 0; for (i = 1; i <= 2; i++) { split($i, a, /[ms]/); s += a[1] * 60 + a[2] }
    printf "%.1f", s }' "$times_file")
}
step_end() {
  [ -n "$step_name" ] || return 0
  local wall=$((SECONDS - step_start)) cpu
  cpu_now
  cpu=$(awk -v a="$cpu_secs" -v b="$step_cpu0" 'BEGIN { printf "%.1f", a - b }')
  step_names+=("$step_name"); step_walls+=("$wall"); step_cpus+=("$cpu")
  printf -- '--- %s: %d s wall, %s s CPU\n' "$step_name" "$wall" "$cpu"
  step_name=""
}
step() {
  step_end
  cpu_now
  step_name="$*"; step_start=$SECONDS; step_cpu0=$cpu_secs
  printf '\n=== %s ===\n' "$*"
}
summary() {
  step_end
  local i
  printf '\n=== step times (%d jobs) ===\n' "$jobs"
  for i in "${!step_names[@]}"; do
    printf '%6d s wall %8s s CPU  %s\n' "${step_walls[$i]}" "${step_cpus[$i]}" "${step_names[$i]}"
  done
  printf '%6d s wall in all\n' "$SECONDS"
  rm -f "$times_file"
  if [ -n "$mem_tmp" ]; then rm -rf "$mem_tmp"; fi
}
trap summary EXIT

# The GoogleTest cases a build registered: one ctest entry runs each suite
# (cmake/TestSuites.cmake), and every case of it.
count_cases() {
  find "$1/tests" -name '*_suites.cmake' -exec head -n 1 {} + 2>/dev/null |
    awk '$1 == "#" && $3 == "cases" { cases += $2; binaries++ }
      END { printf "%d GoogleTest cases in %d test programs\n", cases, binaries }'
}

# The CI builds carry less debug information than a developer's (about a
# third of the compile and link time): none in the normal build, line tables
# in the sanitizer and fuzz builds, enough for their reports.
step "normal build"
cmake -S "$root" -B "$out/normal" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQX_DEBUG_INFO=NONE >/dev/null
cmake --build "$out/normal" -j "$jobs"
# A plug-in finds the host library by name.  Sanitizer runtimes intercept
# dlopen, which hides the plug-in's own library path, so every run names the
# stand-ins' folder explicitly (tests of host variants set their own).
step "tests"
count_cases "$out/normal"
LD_LIBRARY_PATH="$out/normal/lib" ctest --test-dir "$out/normal" -j "$jobs" --output-on-failure

[ "${QX_QUICK:-0}" = 1 ] && exit 0

# The ASan/UBSan tree is built by clang: g++ takes nearly twice its time to
# compile the same sources with both sanitizers.
step "AddressSanitizer + UndefinedBehaviorSanitizer build"
CC=clang CXX=clang++ cmake -S "$root" -B "$out/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQX_SANITIZE=address,undefined -DQX_BUILD_BENCH=OFF -DQX_DEBUG_INFO=LINES >/dev/null
cmake --build "$out/asan" -j "$jobs"
step "tests under ASan/UBSan"
count_cases "$out/asan"
LD_LIBRARY_PATH="$out/asan/lib" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --test-dir "$out/asan" -j "$jobs" --output-on-failure

step "ThreadSanitizer build (concurrency tests)"
cmake -S "$root" -B "$out/tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQX_SANITIZE=thread -DQX_BUILD_BENCH=OFF -DQX_DEBUG_INFO=LINES >/dev/null
cmake --build "$out/tsan" -j "$jobs" --target concurrency_tests
LD_LIBRARY_PATH="$out/tsan/lib" TSAN_OPTIONS=halt_on_error=1 ctest --test-dir "$out/tsan" -j "$jobs" -L concurrency --output-on-failure --no-tests=ignore

step "fuzz targets (${fuzz_seconds}s each) and the benchmark smoke run"
CC=clang CXX=clang++ cmake -S "$root" -B "$out/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQX_BUILD_FUZZ=ON -DQX_BUILD_BENCH=OFF -DQX_BUILD_TESTS=ON -DQX_DEBUG_INFO=LINES >/dev/null
cmake --build "$out/fuzz" -j "$jobs" --target fuzz_targets
fuzz_one() {
  local target=$1 name corpus work rc=0
  name=$(basename "$target")
  corpus="$root/tests/fuzz/corpus/$name"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  # Targets over an applet's files first write the files the applet saves
  # into the corpus (see tests/fuzz).
  QX_FUZZ_SEED_DIR="$work" "$target" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$work" \
    >"$work.log" 2>&1 || rc=$?
  if [ "$rc" != 0 ]; then
    echo "fuzzing $name failed:"
    tail -n 60 "$work.log"
  else
    echo "fuzzed $name"
  fi
  rm -rf "$work" "$work.log"
  return "$rc"
}
# A one-iteration run of each benchmark (normal tree), one after another.
bench_smoke() {
  local b rc=0
  for b in "$out"/normal/bin/bench_*; do
    [ -x "$b" ] || continue
    "$b" --benchmark_min_time=0 --benchmark_repetitions=1 >/dev/null || {
      echo "benchmark $(basename "$b") failed"
      rc=1
    }
  done
  [ "$rc" != 0 ] || echo "ran the benchmarks once"
  return "$rc"
}
# One fuzzing process per core at a time, each for the full time.  The
# benchmark smoke run (one process) comes last in the same queue: it takes
# the first core that a fuzzing process leaves with no target to follow,
# beside the last ones, so it never shares a core with one.
failed=0
running=0
for job in "$out"/fuzz/bin/fuzz_* bench; do
  [ "$job" = bench ] || [ -x "$job" ] || continue
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  if [ "$job" = bench ]; then bench_smoke & else fuzz_one "$job" & fi
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
[ "$failed" = 0 ] || exit 1
step_end
echo "all steps passed"
