// Heap use of the whole process: malloc and its relatives are replaced here
// and forward to the C library's own, counting the usable size of every
// block.  Linked into a benchmark program as one of its sources.
#include "HeapUse.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "BenchSupport.h"

namespace {

std::atomic<int64_t> gHeapLive{0};
std::atomic<int64_t> gHeapPeak{0};

void heapAdd(void* p) {
  if (p == nullptr) return;
  const int64_t now = gHeapLive.fetch_add(static_cast<int64_t>(malloc_usable_size(p)),
                                          std::memory_order_relaxed) +
                      static_cast<int64_t>(malloc_usable_size(p));
  int64_t peak = gHeapPeak.load(std::memory_order_relaxed);
  while (now > peak && !gHeapPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}
void heapRemove(void* p) {
  if (p != nullptr)
    gHeapLive.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
}
}  // namespace

namespace qxbench {

int64_t heapInUse() { return gHeapLive.load(); }
int64_t heapPeak() { return gHeapPeak.load(); }
void resetHeapPeak() { gHeapPeak.store(gHeapLive.load()); }

int reportPeakPerByte(benchmark::State& state, size_t bytes, const std::function<bool()>& load) {
  double peak = 0.0, cpu = 0.0;
  int64_t runs = 0;
  int failures = 0;
  for (auto _ : state) {
    const int64_t before = heapInUse();
    resetHeapPeak();
    const Cost c = measure([&] { failures += load() ? 0 : 1; });
    state.SetIterationTime(c.wall);
    peak = std::max(peak, static_cast<double>(heapPeak() - before));
    cpu += c.cpu;
    ++runs;
  }
  const double size = static_cast<double>(bytes);
  state.counters["bytes"] = size;
  state.counters["peak_MiB"] = peak / (1024.0 * 1024.0);
  state.counters["peak_per_byte"] = peak / size;
  state.counters["small_multiple"] = peak <= 2.0 * size ? 1 : 0;
  state.counters["cpu_ms"] = runs > 0 ? cpu / static_cast<double>(runs) * 1e3 : 0.0;
  return failures;
}

}  // namespace qxbench

extern "C" {
void* __libc_malloc(size_t);
void __libc_free(void*);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);

void* malloc(size_t n) {
  void* p = __libc_malloc(n);
  heapAdd(p);
  return p;
}
void free(void* p) {
  heapRemove(p);
  __libc_free(p);
}
void* calloc(size_t n, size_t size) {
  void* p = __libc_calloc(n, size);
  heapAdd(p);
  return p;
}
void* realloc(void* old, size_t n) {
  const int64_t before = old != nullptr ? static_cast<int64_t>(malloc_usable_size(old)) : 0;
  void* p = __libc_realloc(old, n);
  if (p == nullptr) return nullptr;  // the old block stays
  gHeapLive.fetch_sub(before, std::memory_order_relaxed);
  heapAdd(p);
  return p;
}
void* memalign(size_t alignment, size_t n) {
  void* p = __libc_memalign(alignment, n);
  heapAdd(p);
  return p;
}
void* aligned_alloc(size_t alignment, size_t n) { return memalign(alignment, n); }
int posix_memalign(void** out, size_t alignment, size_t n) {
  void* p = memalign(alignment, n);
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}
void* valloc(size_t n) { return memalign(4096, n); }
void* pvalloc(size_t n) { return memalign(4096, (n + 4095) & ~size_t{4095}); }
}
