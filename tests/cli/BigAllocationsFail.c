/* Preloaded into qxhost by its tests: every allocation of 16 MiB or more
 * fails, as it does in a process that is short of memory; smaller ones are
 * made as usual. */
#include <errno.h>
#include <stddef.h>

void* __libc_malloc(size_t size);

void* malloc(size_t size) {
  if (size >= ((size_t)16 << 20)) {
    errno = ENOMEM;
    return NULL;
  }
  return __libc_malloc(size);
}
