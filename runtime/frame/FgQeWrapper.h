// The applet object as the exports see it: an abstract class with a fixed set
// of virtual operations, and the context that ties one object to the host
// library and the board.
#ifndef QX_FRAME_FG_QE_WRAPPER_H
#define QX_FRAME_FG_QE_WRAPPER_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>

#include "describe/ParameterInfoNode.h"

namespace qx {

class ParameterInfoRegistry;
class ParameterInfoXmlCache;
class Fg_ConfigFileParser;
class ShadingAccess;

// The host functions a plug-in binds by name, at fixed positions.
struct SdkFunctionTable {
  static constexpr int kSize = 108;
  void* entries[kSize] = {};
  enum Position {
    GetAppletId = 4,
    SetParameter = 5,
    SetParameterWithType = 6,
    GetParameter = 7,
    GetParameterWithType = 8,
    SaveConfig = 10,
    LoadConfig = 11,
    Acquire = 12,
    StopAcquire = 13,
    GetLastPicNumberEx = 14,
    GetLastPicNumberBlockingEx = 15,
    FreeGrabber = 18,
    GetLastErrorNumber = 19,
    GetStatusEx = 28,
    AcquireEx = 29,
    StopAcquireEx = 30,
    GetParameterInfo = 31,
    AllocShading = 32,
    FreeShading = 33,
    ShadGetMaxLine = 34,
    ShadSetSubValueLine = 35,
    ShadSetMultValueLine = 36,
    ShadSetFixedPatternNoiseLine = 37,
    ShadGetAccess = 38,
    ShadFreeAccess = 39,
    ShadWriteActLine = 40,
  };
  template <typename F>
  F get(Position p) const { return reinterpret_cast<F>(entries[p]); }
};

// Stored by every operation, also by those that run without the applet lock
// (lookups, shading) and by set and get after they gave the lock back, so
// callers on several threads may store it at the same time.
class LastError {
 public:
  int set(int code) { code_.store(code, std::memory_order_relaxed); return code; }
  int get() const { return code_.load(std::memory_order_relaxed); }

 private:
  std::atomic<int> code_{0};
};

// Everything that ties one applet object to the host and to the board.
struct AppletContext {
  SdkFunctionTable* functionTable = nullptr;  // owned
  void* grabberHandle = nullptr;
  void* boardHandle = nullptr;
  void* hapHandle = nullptr;
  void* hostModule = nullptr;
  void* initHandleSlaveAware = nullptr;
  void* initHandle = nullptr;
  void* getParameterIdByName = nullptr;
  void* getLastErrorNumber = nullptr;
  ParameterInfoRegistry* registry = nullptr;  // owned
  ParameterInfoXmlCache* xmlCache = nullptr;  // owned; made by the first XML description
  LastError lastError;

  AppletContext();
  ~AppletContext();  // unloads the host module, releases the hap, frees table, registry, cache
  AppletContext(const AppletContext&) = delete;
  AppletContext& operator=(const AppletContext&) = delete;
};

// Process-wide handles of the most recent successful grabber initialisation;
// a null argument reads without changing.
void* currentBoardHandle(void* handle);
void* currentHapHandle(void* handle);

class FgQeWrapper {
 public:
  FgQeWrapper();

  // --- virtual operations, in their fixed order
  virtual bool loadParameterValues(Fg_ConfigFileParser& parser) = 0;
  virtual void saveParameterValues(Fg_ConfigFileParser& parser) = 0;
  virtual void processChannelToDma() = 0;
  virtual void mapDmaToFormat() = 0;
  virtual void setDmaAlignment() = 0;
  virtual void getDmaAlignment() = 0;
  virtual ~FgQeWrapper();
  virtual void buildParameterInfo() = 0;
  virtual int setParameterWithType(int id, const void* value, int dmaIndex, int valueType) = 0;
  virtual int getParameterWithType(int id, void* value, int dmaIndex, int valueType) = 0;
  virtual int getParameterIdByName(const char* name) = 0;
  virtual const char* getParameterName(int index) = 0;
  virtual int getParameterId(int index) = 0;
  virtual int getNrOfParameter() = 0;
  virtual int saveConfig(void* grabberHandle, const char* path);
  virtual int loadConfig(void* grabberHandle, const char* path);
  virtual int getParameterInfoXML(void* cell, int port, char* buffer, size_t* length);
  virtual ShadingAccess* allocShading(int arg, int port);
  virtual int freeShading(ShadingAccess* access);
  virtual int setSubValueLine(ShadingAccess* access, int x, int channel, float value);
  virtual int setMultValueLine(ShadingAccess* access, int x, int channel, float value);
  virtual int setFixedPatternNoiseLine(ShadingAccess* access, int x, int channel, int on);
  virtual int getMaxLine(ShadingAccess* access);
  virtual int getAccess(ShadingAccess* access);
  virtual int freeAccess(ShadingAccess* access);
  virtual int writeActLine(ShadingAccess* access, int line);
  virtual uint64_t getEventMask(const char* name);
  virtual const char* getEventName(uint64_t mask);
  virtual const char* getVendorName() = 0;
  virtual const char* getAppletName() = 0;
  virtual const char* getAppletVersion() = 0;
  virtual int getLoadAppletId() = 0;

  // --- host binding and context
  int bindSdkFunctions(const char* libraryName);
  int initSdkHandle(const char* hapFileName, void* board, void* hap, bool slave);
  void setHandles(void* board, void* hap);

  AppletContext& context() { return *context_; }
  SdkFunctionTable& getSdkFunctionTable() { return *context_->functionTable; }
  void* getSdkHandle() const { return context_->grabberHandle; }
  void* getBoardHandle() const { return context_->boardHandle; }
  void* getHapHandle() const { return context_->hapHandle; }
  ParameterInfoRegistry& getParameterInfoRegistry() { return *context_->registry; }
  LastError& getLastErrorHolder() { return context_->lastError; }
  int setLastError(int code) { return context_->lastError.set(code); }
  ParameterInfoNode* getParameterInfoRoot(int port);

  // Host call wrappers: an unbound function or a missing grabber handle is
  // never called (-12, 0 or null instead).
  int sdkGetParameterIdByName(const char* name);
  int sdkGetParameter(int id, void* value, int dmaIndex);
  int sdkSetParameter(int id, const void* value, int dmaIndex);
  int sdkSetParameterWithType(int id, const void* value, int dmaIndex, int valueType);
  int sdkGetParameterWithType(int id, void* value, int dmaIndex, int valueType);
  ParameterInfoNode* sdkGetParameterInfo();
  int sdkGetLastErrorNumber();

  // Description node of a parameter per port; the nodes belong to the registry.
  std::map<int, std::map<int, ParameterInfoNode*>> parameterNodes;
  bool draEnabled = false;

  FgQeWrapper(const FgQeWrapper&) = delete;
  FgQeWrapper& operator=(const FgQeWrapper&) = delete;

 private:
  AppletContext* context_;
};

}  // namespace qx

#endif
