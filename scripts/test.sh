#!/usr/bin/env bash
# Builds everything and runs the whole test suite:
#   1. the normal build (warnings on) and all tests;
#   2. the same suite built with AddressSanitizer + UndefinedBehaviorSanitizer;
#   3. the concurrency tests built with ThreadSanitizer;
#   4. short libFuzzer runs of every fuzz target (clang);
#   5. a one-iteration smoke run of the benchmarks.
# Set QX_QUICK=1 to run step 1 only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
out=${QX_BUILD_ROOT:-$root/build}
fuzz_seconds=${QX_FUZZ_SECONDS:-30}

step() { printf '\n=== %s ===\n' "$*"; }

step "normal build"
cmake -S "$root" -B "$out/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out/release" -j "$jobs"
# A plug-in finds the host library by name.  Sanitizer runtimes intercept
# dlopen, which hides the plug-in's own library path, so every run names the
# stand-ins' folder explicitly (tests of host variants set their own).
step "tests"
LD_LIBRARY_PATH="$out/release/lib" ctest --test-dir "$out/release" -j "$jobs" --output-on-failure

[ "${QX_QUICK:-0}" = 1 ] && exit 0

step "AddressSanitizer + UndefinedBehaviorSanitizer build"
cmake -S "$root" -B "$out/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQX_SANITIZE=address,undefined -DQX_BUILD_BENCH=OFF >/dev/null
cmake --build "$out/asan" -j "$jobs"
step "tests under ASan/UBSan"
LD_LIBRARY_PATH="$out/asan/lib" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --test-dir "$out/asan" -j "$jobs" --output-on-failure

step "ThreadSanitizer build (concurrency tests)"
cmake -S "$root" -B "$out/tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQX_SANITIZE=thread -DQX_BUILD_BENCH=OFF >/dev/null
cmake --build "$out/tsan" -j "$jobs" --target concurrency_tests
LD_LIBRARY_PATH="$out/tsan/lib" TSAN_OPTIONS=halt_on_error=1 ctest --test-dir "$out/tsan" -j "$jobs" -L concurrency --output-on-failure --no-tests=ignore

step "fuzz targets (${fuzz_seconds}s each)"
CC=clang CXX=clang++ cmake -S "$root" -B "$out/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQX_BUILD_FUZZ=ON -DQX_BUILD_BENCH=OFF -DQX_BUILD_TESTS=ON >/dev/null
cmake --build "$out/fuzz" -j "$jobs" --target fuzz_targets
for target in "$out"/fuzz/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$root/tests/fuzz/corpus/$name"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "fuzzing $name"
  "$target" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$work" >"$work.log" 2>&1 || { tail -n 60 "$work.log"; exit 1; }
  rm -rf "$work" "$work.log"
done

step "benchmark smoke run"
for b in "$out"/release/bin/bench_*; do
  [ -x "$b" ] || continue
  "$b" --benchmark_min_time=0 --benchmark_repetitions=1 >/dev/null
done
echo "all steps passed"
