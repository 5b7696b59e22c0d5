// Heap use of the whole process, for benchmark programs that link
// HeapUse.cpp: malloc and its relatives are replaced there and forward to the
// C library's own, counting the usable size of every block, so the
// plug-in's and the libraries' allocations are counted too.
#ifndef QX_BENCH_HEAP_USE_H
#define QX_BENCH_HEAP_USE_H

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace qxbench {

// Bytes of heap blocks in use now.
int64_t heapInUse();
// The highest heap use since the last resetHeapPeak() (or the start).
int64_t heapPeak();
// Starts a new peak at the use of now.
void resetHeapPeak();

// Runs `load` once per iteration of `state` (its wall time is the
// iteration's time) and reports the highest heap use a run adds over
// `bytes`, the size of what it loads: `bytes`, `peak_MiB`, `peak_per_byte`,
// `small_multiple` (1 when the peak stays within twice the size), and its
// CPU time per run, `cpu_ms`.  Answers how many runs failed (`load`
// answered false).
int reportPeakPerByte(benchmark::State& state, size_t bytes, const std::function<bool()>& load);

}  // namespace qxbench

#endif
