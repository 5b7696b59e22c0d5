// The handler context of one applet object: the value blocks, the applet's
// own blocks, the design nodes, the generator registers and the shading
// access list it owns, and the host calls, description nodes, table and lock
// of the applet object it belongs to.
#ifndef QX_FRAME_APPLET_STATE_H
#define QX_FRAME_APPLET_STATE_H

#include <memory>
#include <vector>

#include "context/AppletValues.h"
#include "context/HandlerContext.h"
#include "design/Design.h"
#include "design/GenRegisters.h"
#include "params/LoadScope.h"
#include "params/PortValues.h"
#include "params/ShadingAccess.h"

namespace qx {

class FgQeWrapperImpl;
struct AppletDefinition;

class AppletState final : public HandlerContext {
 public:
  // Makes the value blocks (LUT tables sized from the profile) and the
  // applet's own blocks; makes no call.
  AppletState(FgQeWrapperImpl& owner, const AppletDefinition& definition,
              const AppletProfile& profile);
  // Frees the shading access objects still handed out.
  ~AppletState();

  int portCount() const override { return static_cast<int>(ports_.size()); }
  PortValues& portValues(int port) override { return *ports_[static_cast<size_t>(port)]; }
  GenValues& gen() override { return gen_; }
  AppletValues* appletValues(int port) override;

  const AppletProfile& profile() const override { return profile_; }
  const char* hapFileName() const override;

  DesignNodes& designNodes() override { return designNodes_; }
  GenRegisters& genRegisters() override { return genRegisters_; }
  void* getHapHandle() const override;
  void* getBoardHandle() const override;
  int sdkGetParameterIdByName(const char* name) override;
  int sdkGetParameter(int id, void* value, int dmaIndex) override;
  int sdkSetParameter(int id, const void* value, int dmaIndex) override;
  int sdkSetParameterWithType(int id, const void* value, int dmaIndex, int valueType) override;
  int sdkGetParameterWithType(int id, void* value, int dmaIndex, int valueType) override;
  int sdkGetLastErrorNumber() override;
  bool hostLookupBound() const override;

  ParameterInfoNode* parameterNode(int port, int id) override;
  void noteDescriptionChange() override;
  bool runSetter(int id, int port, ParamValue value, bool throwOnError) override;

  kova::templates::platform::CriticalSection& lock() override;
  bool loadingConfiguration() const override { return loading_; }
  LoadScope* loadScope(int port) override { return loading_ ? &loads_[static_cast<size_t>(port)] : nullptr; }
  ShadingAccessList& shadingAccesses() override { return shadingAccesses_; }

  // Set by the applet object around a configuration load, which holds a
  // load scope per port meanwhile, made anew as the load starts: the rate and
  // interface each port holds, no trigger output rested yet.
  void setLoadingConfiguration(bool on) {
    if (on)
      for (size_t port = 0; port < ports_.size(); ++port)
        loads_[port] = LoadScope{ports_[port]->triggerFramesPerSecond, ports_[port]->triggerLegacyMode};
    loading_ = on;
  }

 private:
  FgQeWrapperImpl& owner_;
  const AppletDefinition& definition_;
  const AppletProfile& profile_;
  std::vector<std::unique_ptr<PortValues>> ports_;
  std::vector<std::unique_ptr<AppletValues>> own_;  // empty: the applet has none
  GenValues gen_;
  DesignNodes designNodes_;
  GenRegisters genRegisters_;
  ShadingAccessList shadingAccesses_;
  std::vector<LoadScope> loads_;  // one per port, handed out while a configuration load runs
  bool loading_ = false;
};

}  // namespace qx

#endif
