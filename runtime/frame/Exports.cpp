// The exported C functions of the plug-in.  Every export but Std_entry and
// Info takes the host's cell holding the applet object; a null cell or a cell
// holding null answers at once.  No exception leaves an export: whatever
// escapes an operation is turned into an integer code (pointer results:
// null; the event mask: 0).
#include <cstdint>
#include <cstring>

#include "capcore5.h"
#include "describe/ParameterInfoRegistry.h"
#include "frame/AppletDefinition.h"
#include "frame/Entry.h"
#include "frame/ExceptionCodes.h"
#include "frame/FgQeWrapper.h"

#define QX_EXPORT extern "C" __attribute__((visibility("default")))

using qx::FgQeWrapper;
using qx::SdkFunctionTable;
using qx::ShadingAccess;

namespace {

constexpr int kNoObject = -2001;
constexpr int kHostFunctionMissing = -12;
constexpr int kNoInfo = -2070;

FgQeWrapper* objectOf(void** cell) {
  return cell != nullptr ? static_cast<FgQeWrapper*>(*cell) : nullptr;
}

// Runs an operation that stores its own last error.
template <typename F>
int guarded(FgQeWrapper* applet, F&& body) {
  try {
    return body();
  } catch (...) {
    return applet->setLastError(qx::codeOfCurrentException());
  }
}

// Forwards to a bound host function: -12 when it or the grabber handle is
// missing; the host's last error is kept after a negative result.
template <typename Result, typename Function, typename... Args>
Result forward(FgQeWrapper* applet, SdkFunctionTable::Position position, Args... args) {
  try {
    auto f = applet->getSdkFunctionTable().get<Function>(position);
    void* grabber = applet->getSdkHandle();
    if (f == nullptr || grabber == nullptr) {
      applet->setLastError(kHostFunctionMissing);
      return static_cast<Result>(kHostFunctionMissing);
    }
    const Result result = f(grabber, args...);
    applet->setLastError(result < 0 ? applet->sdkGetLastErrorNumber() : 0);
    return result;
  } catch (...) {
    return static_cast<Result>(applet->setLastError(qx::codeOfCurrentException()));
  }
}

}  // namespace

QX_EXPORT void* Std_entry(void* board, int* error, int slave) {
  try {
    return qx::runAppletEntry(qx::thisApplet(), board, error, slave);
  } catch (...) {
    return nullptr;
  }
}

QX_EXPORT int Info(int query, unsigned int index, unsigned int subIndex, void* value,
                   const char** text) {
  try {
    const qx::AppletDefinition& applet = qx::thisApplet();
    if (applet.info == nullptr) return kNoInfo;
    return applet.info(query, index, subIndex, value, static_cast<void*>(text));
  } catch (...) {
    return qx::codeOfCurrentException();
  }
}

QX_EXPORT int Fg_FreeGrabber(void** cell) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  int result = 0;
  try {
    auto f = applet->getSdkFunctionTable().get<Fg_FreeGrabber_t>(SdkFunctionTable::FreeGrabber);
    void* grabber = applet->getSdkHandle();
    if (f != nullptr && grabber != nullptr) result = f(grabber);
  } catch (...) {
    result = qx::codeOfCurrentException();
  }
  delete applet;  // the object's destructor does not throw
  *cell = nullptr;
  return result;
}

QX_EXPORT int Fg_getNrOfParameter(void** cell) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  try {
    return applet->getNrOfParameter();
  } catch (...) {
    return qx::codeOfCurrentException();
  }
}

QX_EXPORT int Fg_getParameterId(void** cell, int index) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return guarded(applet, [&] { return applet->getParameterId(index); });
}

QX_EXPORT const char* Fg_getParameterName(void** cell, int index) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return nullptr;
  try {
    return applet->getParameterName(index);
  } catch (...) {
    applet->setLastError(qx::codeOfCurrentException());
    return nullptr;
  }
}

QX_EXPORT int Fg_getParameterIdByName(void** cell, const char* name) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return guarded(applet, [&] { return applet->getParameterIdByName(name); });
}

QX_EXPORT int Fg_setParameterWithType(void** cell, int id, const void* value, int dmaIndex,
                                      int valueType) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return guarded(applet,
                 [&] { return applet->setParameterWithType(id, value, dmaIndex, valueType); });
}

QX_EXPORT int Fg_getParameterWithType(void** cell, int id, void* value, int dmaIndex,
                                      int valueType) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  if ((valueType == 3 || valueType == 4) && value != nullptr) std::memset(value, 0, 8);
  return guarded(applet,
                 [&] { return applet->getParameterWithType(id, value, dmaIndex, valueType); });
}

QX_EXPORT ParameterInfoNode* Fg_getParameterInfo(void** cell, int port) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return nullptr;
  try {
    if (applet->getSdkFunctionTable().entries[SdkFunctionTable::GetParameterInfo] == nullptr ||
        applet->getSdkHandle() == nullptr)
      return nullptr;
    return applet->getParameterInfoRoot(port);
  } catch (...) {
    return nullptr;
  }
}

QX_EXPORT int Fg_getParameterInfoXML(void** cell, int port, char* buffer, size_t* length) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return guarded(applet,
                 [&] { return applet->getParameterInfoXML(cell, port, buffer, length); });
}

QX_EXPORT int Fg_saveConfig(void** cell, const char* path) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return guarded(applet, [&] { return applet->saveConfig(applet->getSdkHandle(), path); });
}

QX_EXPORT int Fg_loadConfig(void** cell, const char* path) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return guarded(applet, [&] { return applet->loadConfig(applet->getSdkHandle(), path); });
}

QX_EXPORT uint64_t Fg_getEventMask(void** cell, const char* name) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return 0;
  try {
    return applet->getEventMask(name);
  } catch (...) {
    applet->setLastError(qx::codeOfCurrentException());
    return 0;
  }
}

QX_EXPORT const char* Fg_getEventName(void** cell, uint64_t mask) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return nullptr;
  try {
    return applet->getEventName(mask);
  } catch (...) {
    applet->setLastError(qx::codeOfCurrentException());
    return nullptr;
  }
}

QX_EXPORT void* Fg_AllocShading(void** cell, int arg, int port) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return nullptr;
  ShadingAccess* access = nullptr;
  try {
    access = applet->allocShading(arg, port);
  } catch (...) {
    access = nullptr;
  }
  applet->setLastError(access == nullptr ? -1 : 0);
  return access;
}

// The shading exports store the operation's answer as the last error.
#define QX_SHADING_EXPORT(exportName, call, ...)                         \
  QX_EXPORT int exportName(void** cell, __VA_ARGS__) {                   \
    FgQeWrapper* applet = objectOf(cell);                                \
    if (applet == nullptr) return kNoObject;                             \
    int result;                                                          \
    try {                                                                \
      result = call;                                                     \
    } catch (...) {                                                      \
      result = qx::codeOfCurrentException();                             \
    }                                                                    \
    return applet->setLastError(result);                                 \
  }

QX_SHADING_EXPORT(Fg_FreeShading, applet->freeShading(static_cast<ShadingAccess*>(access)),
                  void* access)
QX_SHADING_EXPORT(Shad_GetAccess, applet->getAccess(static_cast<ShadingAccess*>(access)),
                  void* access)
QX_SHADING_EXPORT(Shad_FreeAccess, applet->freeAccess(static_cast<ShadingAccess*>(access)),
                  void* access)
QX_SHADING_EXPORT(Shad_GetMaxLine, applet->getMaxLine(static_cast<ShadingAccess*>(access)),
                  void* access)
QX_SHADING_EXPORT(Shad_SetSubValueLine,
                  applet->setSubValueLine(static_cast<ShadingAccess*>(access), x, channel, value),
                  void* access, int x, int channel, float value)
QX_SHADING_EXPORT(Shad_SetMultValueLine,
                  applet->setMultValueLine(static_cast<ShadingAccess*>(access), x, channel, value),
                  void* access, int x, int channel, float value)
QX_SHADING_EXPORT(Shad_SetFixedPatternNoiseLine,
                  applet->setFixedPatternNoiseLine(static_cast<ShadingAccess*>(access), x, channel,
                                                   on),
                  void* access, int x, int channel, int on)
QX_SHADING_EXPORT(Shad_WriteActLine,
                  applet->writeActLine(static_cast<ShadingAccess*>(access), line), void* access,
                  int line)

#undef QX_SHADING_EXPORT

QX_EXPORT int Fg_getLastErrorNumber(void** cell) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return applet->getLastErrorHolder().get();
}

QX_EXPORT int Fg_getAppletId(void** cell, void* arg) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return forward<int, Fg_getAppletId_t>(applet, SdkFunctionTable::GetAppletId, arg);
}

QX_EXPORT int64_t Fg_getStatusEx(void** cell, int param, intptr_t data, int dma, void* mem) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return forward<int64_t, Fg_getStatusEx_t>(applet, SdkFunctionTable::GetStatusEx, param, data,
                                            dma, mem);
}

QX_EXPORT int Fg_AcquireEx(void** cell, int dma, int64_t count, int flags, void* mem) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return forward<int, Fg_AcquireEx_t>(applet, SdkFunctionTable::AcquireEx, dma, count, flags,
                                      mem);
}

QX_EXPORT int Fg_stopAcquireEx(void** cell, int dma, void* mem, int flags) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return forward<int, Fg_stopAcquireEx_t>(applet, SdkFunctionTable::StopAcquireEx, dma, mem,
                                          flags);
}

QX_EXPORT int64_t Fg_getLastPicNumberEx(void** cell, int dma, void* mem) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return forward<int64_t, Fg_getLastPicNumberEx_t>(applet, SdkFunctionTable::GetLastPicNumberEx,
                                                   dma, mem);
}

QX_EXPORT int64_t Fg_getLastPicNumberBlockingEx(void** cell, int64_t pic, int dma, int timeout,
                                                void* mem) {
  FgQeWrapper* applet = objectOf(cell);
  if (applet == nullptr) return kNoObject;
  return forward<int64_t, Fg_getLastPicNumberBlockingEx_t>(
      applet, SdkFunctionTable::GetLastPicNumberBlockingEx, pic, dma, timeout, mem);
}
