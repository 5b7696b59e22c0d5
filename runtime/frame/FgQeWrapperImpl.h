// The applet object of every plug-in: the common operations of the frame,
// driven by the applet's definition (identity, profile, tables, generated
// operations).  Parameter handlers receive it and reach the value blocks, the
// design, the host and the description nodes through it.
#ifndef QX_FRAME_FG_QE_WRAPPER_IMPL_H
#define QX_FRAME_FG_QE_WRAPPER_IMPL_H

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "design/Design.h"
#include "frame/AppletDefinition.h"
#include "frame/ConfigStore.h"
#include "frame/FgQeWrapper.h"
#include "frame/Locks.h"
#include "params/AppletProfile.h"
#include "params/PortValues.h"
#include "params/ShadingAccess.h"

namespace qx {

class GenRegisters;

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

  // --- what handlers use
  const AppletDefinition& definition() const { return definition_; }
  const AppletProfile& profile() const { return *definition_.profile; }
  int portCount() const { return static_cast<int>(ports_.size()); }
  // Value block of a camera port; the caller has checked the port.
  PortValues& portValues(int port) { return *ports_[static_cast<size_t>(port)]; }
  GenValues& gen() { return gen_; }
  DesignNodes& designNodes() { return designNodes_; }
  GenRegisters& genRegisters() { return *genRegisters_; }
  // The port's description node of a parameter, or null.
  ParameterInfoNode* parameterNode(int port, int id);
  // Port of a DMA index; throws -2070 for an index without a port.
  int getPortOfDma(int dmaIndex) const;

  // --- parameter tables, filled once by initParameterTables
  CriticalSection appletLock;
  ConfigStore configStore{true, false};
  std::string prefix;  // the plug-in's base file name, or "none"
  std::map<int, int> dmaToPort;
  std::map<std::string, int> parameterIdByName;
  std::map<std::string, int> dqeaIdByName;
  std::map<int, std::string> parameterNameByIndex;
  std::vector<std::map<std::string, std::string>> helpTextByName;  // one map per port
  std::map<std::string, uint64_t> eventMaskByName;
  std::map<uint64_t, std::string> eventNameByMask;

  // Shading access objects handed out and not yet freed (never trust a
  // caller's pointer), each with what it was created with (never trust the
  // fields the caller can write either); guarded by shadingAccessLock (see
  // ShadingAccess.h).
  std::map<ShadingAccess*, ShadingAccessState> liveShadingAccess;
  std::mutex shadingAccessLock;

  // A configuration load is running (setters leave work that its last steps
  // do anyway, such as the shading apply, to those steps).
  bool loadingConfiguration = false;

  // Started with the slave flag: the hardware belongs to the process that
  // configured it, so the start-up chain writes nothing to it.
  bool startedAsSlave = false;

 private:
  const AppletDefinition& definition_;
  std::vector<std::unique_ptr<PortValues>> ports_;
  GenValues gen_;
  DesignNodes designNodes_;
  std::unique_ptr<GenRegisters> genRegisters_;
};

}  // namespace qx

#endif
