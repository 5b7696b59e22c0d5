// The host library.  One source, several builds: the variants lack some
// functions, selected by compile definitions:
//   QXSIM_NO_SLAVEAWARE   no Fg_InitHandleSlaveAware
//   QXSIM_NO_INIT         neither Fg_InitHandleSlaveAware nor Fg_InitHandle
//   QXSIM_NO_LASTERROR    no Fg_getLastErrorNumber
//   QXSIM_NO_ACQUIREEX    no Fg_AcquireEx
//   QXSIM_NULL_HANDLE     both init functions answer null and
//                         Fg_getLastErrorNumber(NULL) answers QXSIM_ERR_INIT_REFUSED
#include "capcore5.h"

#include <type_traits>

#include "internal.h"

using namespace boardsim::detail;

// Puts a symbol in the library's dynamic symbol table even when the build hides symbols by
// default. An entry point added here without it could not be found by name in such a build.
#define QX_EXPORT __attribute__((visibility("default")))

extern "C" {

#if !defined(QXSIM_NO_INIT)
#if !defined(QXSIM_NO_SLAVEAWARE)
// The function's own name travels with the call because hostInit logs it and compares it with the
// armed failure rules: a rule for Fg_InitHandle does not hit this function.
QX_EXPORT void* Fg_InitHandleSlaveAware(const char* hapFile, void* board, void* hap, int slave) {
#if defined(QXSIM_NULL_HANDLE)
  // The handle in hap is not looked up and no grabber is created. The code lands in the
  // process-wide last error, since there is no grabber to keep it.
  return hostRefuseInit("Fg_InitHandleSlaveAware", hapFile, board, hap, slave, QXSIM_ERR_INIT_REFUSED);
#else
  return hostInit("Fg_InitHandleSlaveAware", hapFile, board, hap, slave);
#endif
}
#endif

// Same path as the slave-aware call with slave fixed at 0. It stands outside the inner condition,
// so QXSIM_NO_SLAVEAWARE leaves it in and QXSIM_NO_INIT removes both.
QX_EXPORT void* Fg_InitHandle(const char* hapFile, void* board, void* hap) {
#if defined(QXSIM_NULL_HANDLE)
  return hostRefuseInit("Fg_InitHandle", hapFile, board, hap, 0, QXSIM_ERR_INIT_REFUSED);
#else
  return hostInit("Fg_InitHandle", hapFile, board, hap, 0);
#endif
}
#endif

#if !defined(QXSIM_NO_LASTERROR)
// A null or unknown handle answers the process-wide error, a live one its own. Reading does not
// clear the value.
QX_EXPORT int Fg_getLastErrorNumber(void* fg) { return hostLastError(fg); }
#endif

// Answers 0 when the name is unknown or the call fails; the reason is then kept as the last error.
QX_EXPORT int Fg_getParameterIdByName(void* fg, const char* name) { return hostIdByName(fg, name); }

// Reaches design parameters only, so the id of a host parameter is answered with
// QXSIM_ERR_UNKNOWN_PARAMETER. The type must match the parameter's declared type exactly; nothing
// is converted.
QX_EXPORT int Fg_setParameterWithType(void* fg, int id, const void* value, int dma, int type) {
  return hostSetTyped(fg, id, value, dma, type);
}
QX_EXPORT int Fg_getParameterWithType(void* fg, int id, void* value, int dma, int type) {
  return hostGetTyped(fg, id, value, dma, type);
}
// Here the id decides: above kDesignIdBase it is a design parameter accessed with its own type,
// otherwise a host parameter passed as a 32-bit integer.
QX_EXPORT int Fg_setParameter(void* fg, int id, const void* value, int dma) { return hostSet(fg, id, value, dma); }
QX_EXPORT int Fg_getParameter(void* fg, int id, void* value, int dma) { return hostGet(fg, id, value, dma); }
// The tree belongs to the design and is shared by every caller, so it must be neither freed nor
// changed.
QX_EXPORT ParameterInfoNode* Fg_getParameterInfo(void* fg, int port) { return hostParameterInfo(fg, port); }
QX_EXPORT int Fg_getAppletId(void* fg, void* arg) { return hostAppletId(fg, arg); }
QX_EXPORT int64_t Fg_getStatusEx(void* fg, int param, intptr_t data, int dma, void* mem) {
  return hostStatusEx(fg, param, data, dma, mem);
}
#if !defined(QXSIM_NO_ACQUIREEX)
QX_EXPORT int Fg_AcquireEx(void* fg, int dma, int64_t count, int flags, void* mem) {
  return hostAcquireEx(fg, dma, count, flags, mem);
}
#endif
QX_EXPORT int Fg_stopAcquireEx(void* fg, int dma, void* mem, int flags) {
  return hostStopAcquireEx(fg, dma, mem, flags);
}
QX_EXPORT int64_t Fg_getLastPicNumberEx(void* fg, int dma, void* mem) { return hostLastPicNumberEx(fg, dma, mem); }
// Does not wait: timeout is only logged and the answer comes at once.
QX_EXPORT int64_t Fg_getLastPicNumberBlockingEx(void* fg, int64_t pic, int dma, int timeout, void* mem) {
  return hostLastPicNumberBlockingEx(fg, pic, dma, timeout, mem);
}
QX_EXPORT int Fg_FreeGrabber(void* fg) { return hostFree(fg); }

// Bound by the plug-ins and never called by them: logged, answer 0 or null.
QX_EXPORT int Fg_saveConfig(void* fg, const char*) { return hostBoundOnly("Fg_saveConfig", fg); }
QX_EXPORT int Fg_loadConfig(void* fg, const char*) { return hostBoundOnly("Fg_loadConfig", fg); }
QX_EXPORT int Fg_Acquire(void* fg, int, int) { return hostBoundOnly("Fg_Acquire", fg); }
QX_EXPORT int Fg_stopAcquire(void* fg, int) { return hostBoundOnly("Fg_stopAcquire", fg); }
// The logged call answers an int, which cannot serve as a pointer, hence the separate null.
QX_EXPORT void* Fg_AllocShading(void* fg, int, int) {
  hostBoundOnly("Fg_AllocShading", fg);
  return nullptr;
}
QX_EXPORT int Fg_FreeShading(void* fg, void*) { return hostBoundOnly("Fg_FreeShading", fg); }
QX_EXPORT int Shad_GetMaxLine(void* fg, void*) { return hostBoundOnly("Shad_GetMaxLine", fg); }
QX_EXPORT int Shad_SetSubValueLine(void* fg, void*, int, int, float) {
  return hostBoundOnly("Shad_SetSubValueLine", fg);
}
QX_EXPORT int Shad_SetMultValueLine(void* fg, void*, int, int, float) {
  return hostBoundOnly("Shad_SetMultValueLine", fg);
}
QX_EXPORT int Shad_SetFixedPatternNoiseLine(void* fg, void*, int, int, int) {
  return hostBoundOnly("Shad_SetFixedPatternNoiseLine", fg);
}
QX_EXPORT int Shad_GetAccess(void* fg, void*) { return hostBoundOnly("Shad_GetAccess", fg); }
QX_EXPORT int Shad_FreeAccess(void* fg, void*) { return hostBoundOnly("Shad_FreeAccess", fg); }
QX_EXPORT int Shad_WriteActLine(void* fg, void*, int) { return hostBoundOnly("Shad_WriteActLine", fg); }

}  // extern "C"

// The definitions above must keep the signatures the plug-ins bind.
#define QX_SAME_SIGNATURE(f) static_assert(std::is_same<decltype(&f), f##_t>::value, #f)
#if !defined(QXSIM_NO_INIT)
#if !defined(QXSIM_NO_SLAVEAWARE)
// Compares the definition with the function pointer type named f_t, so a changed parameter stops
// the build instead of breaking callers at run time. The conditions repeat those around the
// definitions, so each variant checks what it exports.
QX_SAME_SIGNATURE(Fg_InitHandleSlaveAware);
#endif
QX_SAME_SIGNATURE(Fg_InitHandle);
#endif
#if !defined(QXSIM_NO_LASTERROR)
QX_SAME_SIGNATURE(Fg_getLastErrorNumber);
#endif
#if !defined(QXSIM_NO_ACQUIREEX)
QX_SAME_SIGNATURE(Fg_AcquireEx);
#endif
QX_SAME_SIGNATURE(Fg_getParameterIdByName);
QX_SAME_SIGNATURE(Fg_setParameterWithType);
QX_SAME_SIGNATURE(Fg_getParameterWithType);
QX_SAME_SIGNATURE(Fg_setParameter);
QX_SAME_SIGNATURE(Fg_getParameter);
QX_SAME_SIGNATURE(Fg_getParameterInfo);
QX_SAME_SIGNATURE(Fg_getAppletId);
QX_SAME_SIGNATURE(Fg_getStatusEx);
QX_SAME_SIGNATURE(Fg_stopAcquireEx);
QX_SAME_SIGNATURE(Fg_getLastPicNumberEx);
QX_SAME_SIGNATURE(Fg_getLastPicNumberBlockingEx);
QX_SAME_SIGNATURE(Fg_FreeGrabber);
