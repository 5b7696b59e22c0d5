/* Preloaded into qxhost by its tests: once qxhost has said that the applet
 * started (its "started ..." line on standard error), every allocation of
 * QX_ALLOCATIONS_FAIL_FROM bytes or more fails, as it does in a process that
 * is short of memory (16 MiB when the variable is not set); smaller ones,
 * and everything before that line, are made as usual. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

void* __libc_malloc(size_t size);

static int started;  /* set once the start-up line has been written */
static size_t failFrom = (size_t)16 << 20;

size_t fwrite(const void* data, size_t size, size_t count, FILE* stream) {
  static size_t (*next)(const void*, size_t, size_t, FILE*);
  if (next == NULL) next = (size_t (*)(const void*, size_t, size_t, FILE*))dlsym(RTLD_NEXT, "fwrite");
  if (!started && stream == stderr && size == 1 && count >= 8 && memcmp(data, "started ", 8) == 0) {
    const char* from = getenv("QX_ALLOCATIONS_FAIL_FROM");
    if (from != NULL && *from != '\0') failFrom = (size_t)strtoull(from, NULL, 10);
    started = 1;
  }
  return next(data, size, count, stream);
}

void* malloc(size_t size) {
  if (started && size >= failFrom) {
    errno = ENOMEM;
    return NULL;
  }
  return __libc_malloc(size);
}
