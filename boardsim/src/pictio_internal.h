// Image loading into memory the caller provides, for the simulated host's
// read-back of coefficient images into buffers it keeps and reuses.
#ifndef QX_PICTIO_INTERNAL_H
#define QX_PICTIO_INTERNAL_H

#include <cstddef>

extern "C" {

// Returns room for `bytes` bytes of samples, or null to give up.
typedef void* (*PictioAllocate)(void* context, size_t bytes);

// As loadImageFile, with the samples read into the memory `allocate` returns
// (asked once, after the file's shape is accepted).  The outputs are set only
// on success; on failure the memory may hold part of the image.
int loadImageFileInto(const char* path, PictioAllocate allocate, void* context, int* width,
                      int* height, int* bitsPerSample, int* channels);

// A block for samples: from 2 MiB on it starts on a 2 MiB boundary and asks
// the system for large pages, so that reading an image of tens of MiB into
// fresh memory takes a few dozen page faults instead of thousands.  Null when
// there is no memory; released with pictioFreeBlock (or free).
void* pictioAllocateBlock(size_t bytes);
void pictioFreeBlock(void* block);
}

#endif
