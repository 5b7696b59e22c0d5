/* Image files.  Samples are row-major, channels interleaved; 8-bit samples are
 * bytes, 16-bit samples are 16-bit words in host order. */
#ifndef QX_PICTIO_H
#define QX_PICTIO_H

#ifdef __cplusplus
extern "C" {
#endif

/* Nonzero on success; *samples then stays valid until freeImageData. */
int loadImageFile(const char* path, void** samples, int* width, int* height, int* bitsPerSample,
                  int* channels);
/* 0 on success, nonzero on failure. */
int writeImageFile(const char* path, const void* samples, int width, int height, int bitsPerSample,
                   int channels);
void freeImageData(void* samples);

#ifdef __cplusplus
}
#endif
#endif
