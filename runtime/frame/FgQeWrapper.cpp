#include "frame/FgQeWrapper.h"

#include <atomic>
#include <cstring>

#include "capcore5.h"
#include "describe/ParameterInfoBuilderXML.h"
#include "describe/ParameterInfoRegistry.h"
#include "fabload.h"
#include "platform/Platform.h"

namespace qx {

namespace {

constexpr int kHostFunctionMissing = -12;
constexpr int kHostNotLoadable = -2031;
constexpr int kInitFailedWithoutErrorNumber = -100;

// Host functions bound by name, at their table positions.
struct Binding {
  SdkFunctionTable::Position position;
  const char* name;
};
constexpr Binding kBindings[] = {
    {SdkFunctionTable::GetAppletId, "Fg_getAppletId"},
    {SdkFunctionTable::SetParameter, "Fg_setParameter"},
    {SdkFunctionTable::SetParameterWithType, "Fg_setParameterWithType"},
    {SdkFunctionTable::GetParameter, "Fg_getParameter"},
    {SdkFunctionTable::GetParameterWithType, "Fg_getParameterWithType"},
    {SdkFunctionTable::SaveConfig, "Fg_saveConfig"},
    {SdkFunctionTable::LoadConfig, "Fg_loadConfig"},
    {SdkFunctionTable::Acquire, "Fg_Acquire"},
    {SdkFunctionTable::StopAcquire, "Fg_stopAcquire"},
    {SdkFunctionTable::GetLastPicNumberEx, "Fg_getLastPicNumberEx"},
    {SdkFunctionTable::GetLastPicNumberBlockingEx, "Fg_getLastPicNumberBlockingEx"},
    {SdkFunctionTable::FreeGrabber, "Fg_FreeGrabber"},
    {SdkFunctionTable::GetLastErrorNumber, "Fg_getLastErrorNumber"},
    {SdkFunctionTable::GetStatusEx, "Fg_getStatusEx"},
    {SdkFunctionTable::AcquireEx, "Fg_AcquireEx"},
    {SdkFunctionTable::StopAcquireEx, "Fg_stopAcquireEx"},
    {SdkFunctionTable::GetParameterInfo, "Fg_getParameterInfo"},
    {SdkFunctionTable::AllocShading, "Fg_AllocShading"},
    {SdkFunctionTable::FreeShading, "Fg_FreeShading"},
    {SdkFunctionTable::ShadGetMaxLine, "Shad_GetMaxLine"},
    {SdkFunctionTable::ShadSetSubValueLine, "Shad_SetSubValueLine"},
    {SdkFunctionTable::ShadSetMultValueLine, "Shad_SetMultValueLine"},
    {SdkFunctionTable::ShadSetFixedPatternNoiseLine, "Shad_SetFixedPatternNoiseLine"},
    {SdkFunctionTable::ShadGetAccess, "Shad_GetAccess"},
    {SdkFunctionTable::ShadFreeAccess, "Shad_FreeAccess"},
    {SdkFunctionTable::ShadWriteActLine, "Shad_WriteActLine"},
};
static_assert(sizeof(kBindings) / sizeof(kBindings[0]) == 26, "26 bound host functions");

std::atomic<void*> gCurrentBoard{nullptr};
std::atomic<void*> gCurrentHap{nullptr};

template <typename F>
F asFunction(void* p) {
  return reinterpret_cast<F>(p);
}

}  // namespace

// ---- AppletContext

AppletContext::AppletContext()
    : functionTable(new SdkFunctionTable()), registry(nullptr) {
  try {
    registry = new ParameterInfoRegistry();
  } catch (...) {
    delete functionTable;
    throw;
  }
}

AppletContext::~AppletContext() {
  if (hostModule != nullptr) {
    platform::unloadLibrary(hostModule);
    hostModule = nullptr;
  }
  if (hapHandle != nullptr) {
    releaseHap(hapHandle);
    hapHandle = nullptr;
  }
  delete functionTable;
  functionTable = nullptr;
  delete xmlCache;
  xmlCache = nullptr;
  delete registry;
  registry = nullptr;
}

void* currentBoardHandle(void* handle) {
  if (handle != nullptr) gCurrentBoard.store(handle);
  return gCurrentBoard.load();
}

void* currentHapHandle(void* handle) {
  if (handle != nullptr) gCurrentHap.store(handle);
  return gCurrentHap.load();
}

// ---- FgQeWrapper

FgQeWrapper::FgQeWrapper() : context_(new AppletContext()) {}

FgQeWrapper::~FgQeWrapper() {
  delete context_;
  context_ = nullptr;
  parameterNodes.clear();
}

ShadingAccess* FgQeWrapper::allocShading(int, int) { return nullptr; }
int FgQeWrapper::freeShading(ShadingAccess*) { return -2130; }
int FgQeWrapper::setSubValueLine(ShadingAccess*, int, int, float) { return -2130; }
int FgQeWrapper::setMultValueLine(ShadingAccess*, int, int, float) { return -2130; }
int FgQeWrapper::setFixedPatternNoiseLine(ShadingAccess*, int, int, int) { return -2130; }
int FgQeWrapper::getMaxLine(ShadingAccess*) { return -2130; }
int FgQeWrapper::getAccess(ShadingAccess*) { return -2130; }
int FgQeWrapper::freeAccess(ShadingAccess*) { return -2130; }
int FgQeWrapper::writeActLine(ShadingAccess*, int) { return -2130; }

uint64_t FgQeWrapper::getEventMask(const char* name) {
  if (name == nullptr || getHapHandle() == nullptr) return 0;
  for (int index = 0; index < 64; ++index) {
    const FabEventInfo* event = getEventInfo(getHapHandle(), index);
    if (event != nullptr && event->name != nullptr && std::strcmp(event->name, name) == 0)
      return uint64_t{1} << index;
  }
  return 0;
}

const char* FgQeWrapper::getEventName(uint64_t mask) {
  if (getHapHandle() == nullptr) return nullptr;
  for (int index = 0; index < 64; ++index) {
    const FabEventInfo* event = getEventInfo(getHapHandle(), index);
    if (event != nullptr && (uint64_t{1} << index) == mask) return event->name;
  }
  return nullptr;
}

int FgQeWrapper::bindSdkFunctions(const char* libraryName) {
  void* module = platform::loadLibrary(libraryName);
  if (module == nullptr) return setLastError(kHostNotLoadable);
  if (context_->hostModule != nullptr) platform::unloadLibrary(context_->hostModule);
  context_->hostModule = module;
  SdkFunctionTable& table = *context_->functionTable;
  for (const Binding& b : kBindings) table.entries[b.position] = platform::resolveSymbol(module, b.name);
  context_->getParameterIdByName = platform::resolveSymbol(module, "Fg_getParameterIdByName");
  return 0;
}

int FgQeWrapper::initSdkHandle(const char* hapFileName, void* board, void* hap, bool slave) {
  void* module = context_->hostModule;
  context_->initHandleSlaveAware = platform::resolveSymbol(module, "Fg_InitHandleSlaveAware");
  context_->initHandle = platform::resolveSymbol(module, "Fg_InitHandle");
  context_->getLastErrorNumber = platform::resolveSymbol(module, "Fg_getLastErrorNumber");
  if (context_->initHandleSlaveAware == nullptr && context_->initHandle == nullptr)
    return setLastError(kHostNotLoadable);

  if (context_->initHandleSlaveAware != nullptr) {
    context_->grabberHandle = asFunction<Fg_InitHandleSlaveAware_t>(context_->initHandleSlaveAware)(
        hapFileName, board, hap, slave ? 1 : 0);
  } else {
    context_->grabberHandle =
        asFunction<Fg_InitHandle_t>(context_->initHandle)(hapFileName, board, hap);
  }
  if (context_->grabberHandle == nullptr) {
    const int code =
        context_->getLastErrorNumber != nullptr
            ? asFunction<Fg_getLastErrorNumber_t>(context_->getLastErrorNumber)(nullptr)
            : kInitFailedWithoutErrorNumber;
    return setLastError(code);
  }
  currentBoardHandle(board);
  currentHapHandle(hap);
  return 0;
}

void FgQeWrapper::setHandles(void* board, void* hap) {
  context_->boardHandle = board;
  context_->hapHandle = hap;
}

ParameterInfoNode* FgQeWrapper::getParameterInfoRoot(int port) {
  return context_->registry->getRoot(port);
}

// ---- host call wrappers

int FgQeWrapper::sdkGetParameterIdByName(const char* name) {
  if (context_->getParameterIdByName == nullptr || context_->grabberHandle == nullptr) return 0;
  return asFunction<Fg_getParameterIdByName_t>(context_->getParameterIdByName)(
      context_->grabberHandle, name);
}

int FgQeWrapper::sdkGetParameter(int id, void* value, int dmaIndex) {
  auto f = getSdkFunctionTable().get<Fg_getParameter_t>(SdkFunctionTable::GetParameter);
  if (f == nullptr || context_->grabberHandle == nullptr) return kHostFunctionMissing;
  return f(context_->grabberHandle, id, value, dmaIndex);
}

int FgQeWrapper::sdkSetParameter(int id, const void* value, int dmaIndex) {
  auto f = getSdkFunctionTable().get<Fg_setParameter_t>(SdkFunctionTable::SetParameter);
  if (f == nullptr || context_->grabberHandle == nullptr) return kHostFunctionMissing;
  return f(context_->grabberHandle, id, value, dmaIndex);
}

int FgQeWrapper::sdkSetParameterWithType(int id, const void* value, int dmaIndex, int valueType) {
  auto f = getSdkFunctionTable().get<Fg_setParameterWithType_t>(
      SdkFunctionTable::SetParameterWithType);
  if (f == nullptr || context_->grabberHandle == nullptr) return kHostFunctionMissing;
  return f(context_->grabberHandle, id, value, dmaIndex, valueType);
}

int FgQeWrapper::sdkGetParameterWithType(int id, void* value, int dmaIndex, int valueType) {
  auto f = getSdkFunctionTable().get<Fg_getParameterWithType_t>(
      SdkFunctionTable::GetParameterWithType);
  if (f == nullptr || context_->grabberHandle == nullptr) return kHostFunctionMissing;
  return f(context_->grabberHandle, id, value, dmaIndex, valueType);
}

ParameterInfoNode* FgQeWrapper::sdkGetParameterInfo() {
  auto f = getSdkFunctionTable().get<Fg_getParameterInfo_t>(SdkFunctionTable::GetParameterInfo);
  if (f == nullptr || context_->grabberHandle == nullptr) return nullptr;
  return f(context_->grabberHandle, 0);
}

int FgQeWrapper::sdkGetLastErrorNumber() {
  auto f = getSdkFunctionTable().get<Fg_getLastErrorNumber_t>(
      SdkFunctionTable::GetLastErrorNumber);
  if (f == nullptr || context_->grabberHandle == nullptr) return kHostFunctionMissing;
  return f(context_->grabberHandle);
}

}  // namespace qx
