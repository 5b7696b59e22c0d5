/* The hardware-applet runtime as the plug-ins use it: load an applet design
 * image, release it, and answer questions about its registers and events. */
#ifndef QX_FABLOAD_H
#define QX_FABLOAD_H
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FabEventInfo {
  uint64_t number;  /* event number, 0 to 63 */
  const char* name; /* owned by the runtime */
  int32_t kind;     /* 1 for the events the applets list */
  int32_t reserved;
} FabEventInfo;

/* Both loaders answer a handle, or null when the image is missing or broken. */
void* loadHapFromMemory(const void* image, size_t size, int flags);
void* loadHapFromFile(const char* fileName, int boardCode, int flags);
void releaseHap(void* hap);

/* Registers are numbered 1 to getRegisterCount(). */
int getRegisterCount(void* hap);
const char* getRegisterName(void* hap, int number);
uint32_t getRegisterAddress(void* hap, const char* name);
int getRegisterWidth(void* hap, uint32_t address);
int isRegisterWritable(void* hap, uint32_t address);

/* Null when the design has no event of that number. */
const FabEventInfo* getEventInfo(void* hap, int number);

#ifdef __cplusplus
}
#endif
#endif
