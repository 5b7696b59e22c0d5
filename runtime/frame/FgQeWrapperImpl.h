// The applet object of every plug-in: the common operations of the frame,
// driven by the applet's definition (identity, profile, tables, generated
// operations).  It owns the handler context (AppletState) that parameter
// handlers receive, and the lookup tables its start-up chain fills.
#ifndef QX_FRAME_FG_QE_WRAPPER_IMPL_H
#define QX_FRAME_FG_QE_WRAPPER_IMPL_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/AppletDefinition.h"
#include "frame/AppletState.h"
#include "frame/ConfigStore.h"
#include "frame/FgQeWrapper.h"
#include "platform/Locks.h"
#include "profile/AppletProfile.h"

namespace qx {

class ShadingAccess;
struct LoadRecord;  // frame/engine/LoadRecord.h

// The lookup tables of an applet object, filled once by its
// initParameterTables step and read by the exported lookups.
struct ParameterLookups {
  std::map<int, int> dmaToPort;
  std::map<std::string, int> parameterIdByName;
  std::map<std::string, int> dqeaIdByName;
  std::map<int, std::string> parameterNameByIndex;
  std::vector<std::map<std::string, std::string>> helpTextByName;  // one map per port
  std::map<std::string, uint64_t> eventMaskByName;
  std::map<uint64_t, std::string> eventNameByMask;
};

class FgQeWrapperImpl : public FgQeWrapper {
 public:
  explicit FgQeWrapperImpl(const AppletDefinition& definition);
  ~FgQeWrapperImpl() noexcept override;

  // --- FgQeWrapper operations
  bool loadParameterValues(Fg_ConfigFileParser& parser) override;
  void saveParameterValues(Fg_ConfigFileParser& parser) override;
  void processChannelToDma() override;
  void mapDmaToFormat() override;
  void setDmaAlignment() override;
  void getDmaAlignment() override;
  void buildParameterInfo() override;
  int setParameterWithType(int id, const void* value, int dmaIndex, int valueType) override;
  // Saving and loading a configuration and rendering the description read
  // or change what set and get change, so they hold the applet lock too.
  int saveConfig(void* grabberHandle, const char* path) override;
  int loadConfig(void* grabberHandle, const char* path) override;
  int getParameterInfoXML(void* cell, int port, char* buffer, size_t* length) override;
  int getParameterWithType(int id, void* value, int dmaIndex, int valueType) override;
  int getParameterIdByName(const char* name) override;
  const char* getParameterName(int index) override;
  int getParameterId(int index) override;
  int getNrOfParameter() override;
  uint64_t getEventMask(const char* name) override;
  const char* getEventName(uint64_t mask) override;
  const char* getVendorName() override;
  const char* getAppletName() override;
  const char* getAppletVersion() override;
  int getLoadAppletId() override;
  // Shading access operations (params/ShadingAccess.cpp); applets without
  // shading answer null / -2130 as the base does.
  ShadingAccess* allocShading(int arg, int port) override;
  int freeShading(ShadingAccess* access) override;
  int setSubValueLine(ShadingAccess* access, int x, int channel, float value) override;
  int setMultValueLine(ShadingAccess* access, int x, int channel, float value) override;
  int setFixedPatternNoiseLine(ShadingAccess* access, int x, int channel, int on) override;
  int getMaxLine(ShadingAccess* access) override;
  int getAccess(ShadingAccess* access) override;
  int freeAccess(ShadingAccess* access) override;
  int writeActLine(ShadingAccess* access, int line) override;

  // --- start-up chain (run by Std_entry)
  void initParameterTables();
  void resolveDesignNodes();
  void initParameterStates();
  void writeDefaultValues();

  // --- what the start-up chain and the engine use
  const AppletDefinition& definition() const { return definition_; }
  const AppletProfile& profile() const { return *definition_.profile; }
  int portCount() const { return state_.portCount(); }
  // What parameter handlers receive: values, design, host calls, lock.
  HandlerContext& handlerContext() { return state_; }
  // The port's description node of a parameter, or null.
  ParameterInfoNode* parameterNode(int port, int id);
  // Port of a DMA index; throws -2070 for an index without a port.
  int getPortOfDma(int dmaIndex) const;
  // Filled by the initParameterTables step.
  ParameterLookups& lookups() { return lookups_; }

  CriticalSection appletLock;
  ConfigStore configStore{true, false};
  std::string prefix;  // the plug-in's base file name, or "none"

  // Started with the slave flag: the hardware belongs to the process that
  // configured it, so the start-up chain writes nothing to it.
  bool startedAsSlave = false;

  // What the configuration load keeps of this object from one load to the
  // next (null until a load notes something).
  std::shared_ptr<LoadRecord> loadRecord;

 private:
  const AppletDefinition& definition_;
  ParameterLookups lookups_;
  AppletState state_;
};

}  // namespace qx

#endif
