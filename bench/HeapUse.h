// Heap use of the whole process, for benchmark programs that link
// HeapUse.cpp: malloc and its relatives are replaced there and forward to the
// C library's own, counting the usable size of every block, so the
// plug-in's and the libraries' allocations are counted too.
#ifndef QX_BENCH_HEAP_USE_H
#define QX_BENCH_HEAP_USE_H

#include <cstdint>

namespace qxbench {

// Bytes of heap blocks in use now.
int64_t heapInUse();
// The highest heap use since the last resetHeapPeak() (or the start).
int64_t heapPeak();
// Starts a new peak at the use of now.
void resetHeapPeak();

}  // namespace qxbench

#endif
