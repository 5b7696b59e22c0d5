/*
 * Sizes the per-port storage of one applet object once, at construction, and answers the rest of
 * the handler context by forwarding to the owning object. Handles, host calls, description nodes
 * and the lock are fetched from the owner at each call, so no copy here can go stale. Setters
 * found in the applet's table receive this same object as their context, which lets one
 * parameter's handler run another's by id.
 */
#include "frame/AppletState.h"

#include "describe/ParameterInfoRegistry.h"
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/ParameterTable.h"
#include "params/ShadingAccess.h"
#include "profile/AppletProfile.h"

namespace qx {

// The generator registers take a reference to this object while it is still being built; that
// works because their constructor only keeps the reference and fills names and cache.
AppletState::AppletState(FgQeWrapperImpl& owner, const AppletDefinition& definition,
                         const AppletProfile& profile)
    : owner_(owner), definition_(definition), profile_(profile), genRegisters_(*this) {
  // A camera count of 0 or less still gives one port, so port 0 exists.
  const int cameras = profile.cameraCount > 0 ? profile.cameraCount : 1;
  ports_.reserve(static_cast<size_t>(cameras));
  // Must match the number of ports: setLoadingConfiguration indexes both vectors with the same
  // port.
  loads_.resize(static_cast<size_t>(cameras));
  // Clamped to 0..3 because it bounds the index into lut below; a profile value of 5 gives 3, -1
  // gives 0.
  const int channels = profile.lutChannels < 0 ? 0 : (profile.lutChannels > 3 ? 3 : profile.lutChannels);
  const size_t entries = profile.lutEntries > 0 ? static_cast<size_t>(profile.lutEntries) : 0;
  for (int port = 0; port < cameras; ++port) {
    auto values = std::make_unique<PortValues>();
    for (int c = 0; c < channels; ++c) values->lut[c].assign(entries, 0u);
    ports_.push_back(std::move(values));
    if (definition.appletValues != nullptr) own_.push_back(definition.appletValues());
  }
}

// The shading access objects still handed out go first; then the members in
// reverse declaration order (the generator registers, design nodes and the
// value blocks with their shading planes).
AppletState::~AppletState() { freeAllShadingAccess(*this); }

// Without a factory own_ stays empty, so each port fails the range check and gets null.
AppletValues* AppletState::appletValues(int port) {
  if (port < 0 || static_cast<size_t>(port) >= own_.size()) return nullptr;
  return own_[static_cast<size_t>(port)].get();
}

const char* AppletState::hapFileName() const { return definition_.hapFileName; }

void* AppletState::getHapHandle() const { return owner_.getHapHandle(); }
void* AppletState::getBoardHandle() const { return owner_.getBoardHandle(); }
int AppletState::sdkGetParameterIdByName(const char* name) {
  return owner_.sdkGetParameterIdByName(name);
}
int AppletState::sdkGetParameter(int id, void* value, int dmaIndex) {
  return owner_.sdkGetParameter(id, value, dmaIndex);
}
int AppletState::sdkSetParameter(int id, const void* value, int dmaIndex) {
  return owner_.sdkSetParameter(id, value, dmaIndex);
}
int AppletState::sdkSetParameterWithType(int id, const void* value, int dmaIndex, int valueType) {
  return owner_.sdkSetParameterWithType(id, value, dmaIndex, valueType);
}
int AppletState::sdkGetParameterWithType(int id, void* value, int dmaIndex, int valueType) {
  return owner_.sdkGetParameterWithType(id, value, dmaIndex, valueType);
}
int AppletState::sdkGetLastErrorNumber() { return owner_.sdkGetLastErrorNumber(); }
bool AppletState::hostLookupBound() const {
  return owner_.context().getParameterIdByName != nullptr && owner_.getSdkHandle() != nullptr;
}

ParameterInfoNode* AppletState::parameterNode(int port, int id) {
  return owner_.parameterNode(port, id);
}

void AppletState::noteDescriptionChange() { owner_.getParameterInfoRegistry().noteChange(); }

// True means only that a setter was called; an id without a table row or setter gives false and
// never throws, whatever throwOnError says.
bool AppletState::runSetter(int id, int port, ParamValue value, bool throwOnError) {
  if (definition_.tables == nullptr) return false;
  const ParameterDef* def = findParameter(*definition_.tables, id);
  if (def == nullptr || def->set == nullptr) return false;
  def->set(*this, port, value, throwOnError);
  return true;
}

CriticalSection& AppletState::lock() { return owner_.appletLock; }

}  // namespace qx
