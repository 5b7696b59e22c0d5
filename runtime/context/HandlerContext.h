// What a parameter handler reaches of its applet: the value blocks, the
// applet profile, the design (resolved paths, generator registers and the
// host's parameter calls), the description nodes whose limits and access
// modes it changes, and the applet lock.
//
// The applet object owns the one object of each applet that implements this
// interface and hands it to every handler, default and configuration step;
// the handlers (params/), the design access (design/) and the applets' own
// handlers see nothing else of the applet object.  The interface names the
// types it hands out without including them, so it sits below both floors.
#ifndef QX_CONTEXT_HANDLER_CONTEXT_H
#define QX_CONTEXT_HANDLER_CONTEXT_H

#include <cstdint>

namespace kova {
namespace templates {
namespace platform {
class CriticalSection;
}  // namespace platform
}  // namespace templates
}  // namespace kova

struct ParameterInfoNode;

namespace qx {

struct AppletProfile;
struct PortValues;
struct GenValues;
struct AppletValues;
struct LoadScope;
union ParamValue;
class DesignNodes;
class GenRegisters;
class ShadingAccess;
struct ShadingAccessList;  // see params/ShadingAccess.h

class HandlerContext {
 public:
  // ---- values
  virtual int portCount() const = 0;
  // Value block of a camera port; the caller has checked the port.
  virtual PortValues& portValues(int port) = 0;
  // The image generator's values, one set for every port.
  virtual GenValues& gen() = 0;
  // The applet's own block of a camera port (see AppletValues.h); null for an
  // applet without one or a port it does not have.
  virtual AppletValues* appletValues(int port) = 0;

  // ---- profile and identity
  virtual const AppletProfile& profile() const = 0;
  // The hardware applet's file name the host was given ("alder.hap").
  virtual const char* hapFileName() const = 0;

  // ---- design and host
  virtual DesignNodes& designNodes() = 0;
  virtual GenRegisters& genRegisters() = 0;
  virtual void* getHapHandle() const = 0;
  virtual void* getBoardHandle() const = 0;
  // The host's calls: an unbound function or a missing grabber handle is
  // never called (-12, 0 or null instead).
  virtual int sdkGetParameterIdByName(const char* name) = 0;
  virtual int sdkGetParameter(int id, void* value, int dmaIndex) = 0;
  virtual int sdkSetParameter(int id, const void* value, int dmaIndex) = 0;
  virtual int sdkSetParameterWithType(int id, const void* value, int dmaIndex, int valueType) = 0;
  virtual int sdkGetParameterWithType(int id, void* value, int dmaIndex, int valueType) = 0;
  virtual int sdkGetLastErrorNumber() = 0;
  // True when a design-path lookup reaches the host (its function is bound
  // and the grabber handle exists).
  virtual bool hostLookupBound() const = 0;

  // ---- the applet's parameters
  // The port's description node of a parameter, or null.
  virtual ParameterInfoNode* parameterNode(int port, int id) = 0;
  // Whoever changes a node's limits or access says so: a description rendered
  // before is not handed out again.
  virtual void noteDescriptionChange() = 0;
  // Runs the setter of the applet's own table row of a parameter; false when
  // the applet has no such row or the row no setter.
  virtual bool runSetter(int id, int port, ParamValue value, bool throwOnError) = 0;

  // ---- lock and state
  // The applet lock every set, get, load, save and description holds.
  virtual kova::templates::platform::CriticalSection& lock() = 0;
  // A configuration load is running (setters leave work that its last steps
  // do anyway, such as the shading apply, to those steps).
  virtual bool loadingConfiguration() const = 0;
  // What the running configuration load marks on a port (params/LoadScope.h);
  // null outside a load.
  virtual LoadScope* loadScope(int port) = 0;
  virtual ShadingAccessList& shadingAccesses() = 0;

  // ---- the trigger's timing checks
  // While a TimesAsLeft scope holds it, a timing check takes the times a set
  // can leave (a time up to half a tick past the period as the design runs
  // it; TimeForm, params/Trigger.h), not only the times below the period: a
  // configuration load holds it, and so does the put-back of an interface
  // switch that a failing board call cut short, each of which brings values
  // back beside others as sets left them.
  bool timesAsLeft() const { return timesAsLeft_; }
  class TimesAsLeft {
   public:
    explicit TimesAsLeft(HandlerContext& applet) : applet_(applet), before_(applet.timesAsLeft_) {
      applet_.timesAsLeft_ = true;
    }
    ~TimesAsLeft() { applet_.timesAsLeft_ = before_; }
    TimesAsLeft(const TimesAsLeft&) = delete;
    TimesAsLeft& operator=(const TimesAsLeft&) = delete;

   private:
    HandlerContext& applet_;
    bool before_;
  };

 protected:
  HandlerContext() = default;
  ~HandlerContext() = default;
  HandlerContext(const HandlerContext&) = delete;
  HandlerContext& operator=(const HandlerContext&) = delete;

 private:
  bool timesAsLeft_ = false;
};

}  // namespace qx

#endif
