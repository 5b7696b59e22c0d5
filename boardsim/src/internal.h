// Entry points of libboardsim behind the stand-in board libraries.  The C
// libraries (fabload, kova_hw, capcore5 and its variants) are thin wrappers
// over these, so all of them share one state.
#ifndef QX_BOARDSIM_INTERNAL_H
#define QX_BOARDSIM_INTERNAL_H

#include <cstddef>
#include <cstdint>

#include "capcore5.h"
#include "fabload.h"

namespace boardsim {
namespace detail {

// fabload
void* hapLoadMemory(const void* image, size_t size, int flags);
void* hapLoadFile(const char* fileName, int boardCode, int flags);
void hapRelease(void* hap);
int hapRegisterCount(void* hap);
const char* hapRegisterName(void* hap, int number);
uint32_t hapRegisterAddress(void* hap, const char* name);
int hapRegisterWidth(void* hap, uint32_t address);
int hapRegisterWritable(void* hap, uint32_t address);
const FabEventInfo* hapEventInfo(void* hap, int number);

// kova_hw
int boardWrite(void* board, uint32_t address, uint64_t value);
int boardRead(void* board, uint32_t address, uint64_t* value);

// capcore5
void* hostInit(const char* function, const char* hapFile, void* board, void* hap, int slave);
// A host build that refuses every initialisation: logs the call, keeps `code`
// as the process-wide last error and answers null.
void* hostRefuseInit(const char* function, const char* hapFile, void* board, void* hap, int slave,
                     int code);
int hostLastError(void* fg);
int hostIdByName(void* fg, const char* name);
int hostSetTyped(void* fg, int id, const void* value, int dma, int type);
int hostGetTyped(void* fg, int id, void* value, int dma, int type);
int hostSet(void* fg, int id, const void* value, int dma);
int hostGet(void* fg, int id, void* value, int dma);
ParameterInfoNode* hostParameterInfo(void* fg, int port);
int hostAppletId(void* fg, void* arg);
int64_t hostStatusEx(void* fg, int param, intptr_t data, int dma, void* mem);
int hostAcquireEx(void* fg, int dma, int64_t count, int flags, void* mem);
int hostStopAcquireEx(void* fg, int dma, void* mem, int flags);
int64_t hostLastPicNumberEx(void* fg, int dma, void* mem);
int64_t hostLastPicNumberBlockingEx(void* fg, int64_t pic, int dma, int timeout, void* mem);
int hostFree(void* fg);
// The functions a plug-in binds and never calls: logged, answer 0.
int hostBoundOnly(const char* function, void* fg);

}  // namespace detail
}  // namespace boardsim

#endif
