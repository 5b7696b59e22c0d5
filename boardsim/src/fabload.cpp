// The hardware-applet runtime: images are parsed and kept by libboardsim.
#include "fabload.h"

#include "internal.h"

using namespace boardsim::detail;

extern "C" {

// Loading the same bytes twice gives two handles, each needing its own releaseHap, though both
// share one decoded design.
void* loadHapFromMemory(const void* image, size_t size, int flags) { return hapLoadMemory(image, size, flags); }
void* loadHapFromFile(const char* fileName, int boardCode, int flags) {
  return hapLoadFile(fileName, boardCode, flags);
}
void releaseHap(void* hap) { hapRelease(hap); }
int getRegisterCount(void* hap) { return hapRegisterCount(hap); }
const char* getRegisterName(void* hap, int number) { return hapRegisterName(hap, number); }
uint32_t getRegisterAddress(void* hap, const char* name) { return hapRegisterAddress(hap, name); }
int getRegisterWidth(void* hap, uint32_t address) { return hapRegisterWidth(hap, address); }
int isRegisterWritable(void* hap, uint32_t address) { return hapRegisterWritable(hap, address); }
// The answer points into the object behind the handle and dies with releaseHap; register names
// belong to the shared design and outlive the handle.
const FabEventInfo* getEventInfo(void* hap, int number) { return hapEventInfo(hap, number); }

}  // extern "C"
