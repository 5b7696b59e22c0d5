#include "frame/FgQeWrapperImpl.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "describe/ParameterInfoRegistry.h"
#include "design/GenRegisters.h"
#include "frame/AsciiCase.h"
#include "fabload.h"
#include "frame/ExceptionCodes.h"
#include "kova_hw.h"
#include "params/ShadingAccess.h"
#include "platform/Platform.h"

namespace qx {

namespace {

constexpr int kNotAvailable = -2070;

const AppletProfile& profileOf(const AppletDefinition& definition) {
  static const AppletProfile kDefaultProfile{};
  return definition.profile != nullptr ? *definition.profile : kDefaultProfile;
}

}  // namespace

FgQeWrapperImpl::FgQeWrapperImpl(const AppletDefinition& definition)
    : definition_(definition), state_(*this, definition, profileOf(definition)) {
  // The lock and the store (sections on, case folded) exist as members.
  prefix = "none";
  std::string dra;
  if (platform::getEnv("KOVA_ENABLE_DRA", &dra)) draEnabled = isAsciiSwitchOn(dra);

  // "inspect.conf" beside the plug-in file; its section is named after the
  // plug-in's base name.
  configStore.setKeepCase(true);
  const std::string modulePath = platform::ownModulePath();
  if (!modulePath.empty()) {
    std::string directory, baseName;
    platform::splitModulePath(modulePath, &directory, &baseName);
    if (!directory.empty() && !baseName.empty()) {
      prefix = baseName;
      configStore.load(directory + "/inspect.conf", true, true);
    }
  }

  lookups_.helpTextByName.resize(static_cast<size_t>(state_.portCount()));

  if (definition_.initValues != nullptr) definition_.initValues(*this);
}

// The members go in reverse declaration order: the handler context (the
// shading access objects still handed out first, then the value blocks with
// their shading planes), the lookup tables, the prefix, the store and the
// lock; then the base releases the context.
FgQeWrapperImpl::~FgQeWrapperImpl() noexcept = default;

// ---- generated operations, supplied by the applet's definition

bool FgQeWrapperImpl::loadParameterValues(Fg_ConfigFileParser& parser) {
  if (definition_.loadParameterValues == nullptr) return false;
  return definition_.loadParameterValues(*this, parser);
}

void FgQeWrapperImpl::saveParameterValues(Fg_ConfigFileParser& parser) {
  if (definition_.saveParameterValues != nullptr) definition_.saveParameterValues(*this, parser);
}

void FgQeWrapperImpl::buildParameterInfo() {
  if (definition_.buildParameterInfo != nullptr) definition_.buildParameterInfo(*this);
}

void FgQeWrapperImpl::initParameterTables() {
  if (definition_.initParameterTables != nullptr) definition_.initParameterTables(*this);
}

void FgQeWrapperImpl::resolveDesignNodes() {
  if (definition_.resolveDesignNodes != nullptr) definition_.resolveDesignNodes(*this);
}

void FgQeWrapperImpl::initParameterStates() {
  if (definition_.initParameterStates != nullptr) definition_.initParameterStates(*this);
}

void FgQeWrapperImpl::writeDefaultValues() {
  if (definition_.writeDefaultValues != nullptr) definition_.writeDefaultValues(*this);
}

void FgQeWrapperImpl::processChannelToDma() {
  throw std::runtime_error("processChannelToDma() is not implemented.");
}
void FgQeWrapperImpl::mapDmaToFormat() {
  throw std::runtime_error("mapDmaToFormat() is not implemented.");
}
void FgQeWrapperImpl::setDmaAlignment() {
  throw std::runtime_error("setDmaAlignment() is not implemented.");
}
void FgQeWrapperImpl::getDmaAlignment() {
  throw std::runtime_error("getDmaAlignment() is not implemented.");
}

// ---- configuration files and description, under the applet lock
//
// A host may save or render while other threads set parameters; without the
// lock a save could write a half-changed value block and the description
// could be read while a setter changes a node's limits.  The load list calls
// the setters directly (never the set operation), so holding the lock for a
// whole load takes it only once.

int FgQeWrapperImpl::saveConfig(void* grabberHandle, const char* path) {
  CriticalSectionGuard guard(appletLock);
  return FgQeWrapper::saveConfig(grabberHandle, path);
}

int FgQeWrapperImpl::loadConfig(void* grabberHandle, const char* path) {
  CriticalSectionGuard guard(appletLock);
  struct Loading {
    AppletState& state;
    explicit Loading(AppletState& s) : state(s) { state.setLoadingConfiguration(true); }
    ~Loading() { state.setLoadingConfiguration(false); }
  } loading(state_);
  return FgQeWrapper::loadConfig(grabberHandle, path);
}

int FgQeWrapperImpl::getParameterInfoXML(void* cell, int port, char* buffer, size_t* length) {
  CriticalSectionGuard guard(appletLock);
  return FgQeWrapper::getParameterInfoXML(cell, port, buffer, length);
}

// ---- set and get across the three identifier spaces

int FgQeWrapperImpl::setParameterWithType(int id, const void* value, int dmaIndex, int) {
  if (value == nullptr) return setLastError(kNotAvailable);
  int result = 0;
  {
    CriticalSectionGuard guard(appletLock);
      try {
      if (id > 2000000) {
        result = sdkSetParameter(id - 2000000, value, dmaIndex);
      } else if (draEnabled && id > 1000000) {
        const uint32_t address = static_cast<uint32_t>(id - 1000000);
        const int width = getRegisterWidth(getHapHandle(), address);
        uint64_t raw = 0;
        if (width > 32) {
          std::memcpy(&raw, value, sizeof raw);
        } else {
          uint32_t narrow = 0;
          std::memcpy(&narrow, value, sizeof narrow);
          raw = narrow;
        }
        result = writeRegister(getBoardHandle(), address, raw);
      } else if (definition_.setParameterById == nullptr) {
        result = kNotAvailable;
      } else {
        definition_.setParameterById(*this, id, value, dmaIndex);
        result = 0;
      }
    } catch (int code) {
      result = code;
    } catch (...) {
      result = codeOfCurrentException();
    }
  }
  return setLastError(result);
}

int FgQeWrapperImpl::getParameterWithType(int id, void* value, int dmaIndex, int) {
  if (value == nullptr) return setLastError(kNotAvailable);
  int result = 0;
  {
    CriticalSectionGuard guard(appletLock);
    try {
      if (id > 2000000) {
        result = sdkGetParameter(id - 2000000, value, dmaIndex);
      } else if (draEnabled && id > 1000000) {
        const uint32_t address = static_cast<uint32_t>(id - 1000000);
        uint64_t buffer = 0;
        result = readRegister(getBoardHandle(), address, &buffer);
        if (result == 0) {
          if (getRegisterWidth(getHapHandle(), address) > 32) {
            std::memcpy(value, &buffer, sizeof buffer);
          } else {
            const uint32_t narrow = static_cast<uint32_t>(buffer);
            std::memcpy(value, &narrow, sizeof narrow);
          }
        }
      } else if (definition_.getParameterById == nullptr) {
        result = kNotAvailable;
      } else {
        definition_.getParameterById(*this, id, value, dmaIndex);
        result = 0;
      }
    } catch (int code) {
      result = code;
    } catch (...) {
      result = codeOfCurrentException();
    }
  }
  return setLastError(result);
}

// ---- lookups

int FgQeWrapperImpl::getParameterIdByName(const char* name) {
  if (name == nullptr || *name == '\0') return setLastError(kNotAvailable);
  const auto it = lookups_.parameterIdByName.find(name);
  if (it == lookups_.parameterIdByName.end()) return setLastError(kNotAvailable);
  setLastError(0);
  return it->second;
}

const char* FgQeWrapperImpl::getParameterName(int index) {
  const auto it = lookups_.parameterNameByIndex.find(index);
  if (it == lookups_.parameterNameByIndex.end()) {
    setLastError(kNotAvailable);
    return nullptr;
  }
  setLastError(0);
  return it->second.c_str();
}

int FgQeWrapperImpl::getParameterId(int index) {
  const auto name = lookups_.parameterNameByIndex.find(index);
  if (name != lookups_.parameterNameByIndex.end()) {
    const auto id = lookups_.parameterIdByName.find(name->second);
    if (id != lookups_.parameterIdByName.end()) {
      setLastError(0);
      return id->second;
    }
  }
  return setLastError(kNotAvailable);
}

int FgQeWrapperImpl::getNrOfParameter() {
  return static_cast<int>(lookups_.parameterNameByIndex.size());
}

// ---- events: the applet's own tables when it has them, else the design's events

uint64_t FgQeWrapperImpl::getEventMask(const char* name) {
  if (lookups_.eventMaskByName.empty()) return FgQeWrapper::getEventMask(name);
  // No name is no event: answered like a name the applet does not have.
  const auto& masks = lookups_.eventMaskByName;
  const auto it = name != nullptr ? masks.find(name) : masks.end();
  if (it == masks.end()) {
    setLastError(kNotAvailable);
    return 0;
  }
  setLastError(0);
  return it->second;
}

const char* FgQeWrapperImpl::getEventName(uint64_t mask) {
  if (lookups_.eventMaskByName.empty()) return FgQeWrapper::getEventName(mask);
  const auto it = lookups_.eventNameByMask.find(mask);
  if (it == lookups_.eventNameByMask.end()) {
    setLastError(kNotAvailable);
    return nullptr;
  }
  setLastError(0);
  return it->second.c_str();
}

// ---- shading access: applets without shading answer as the base does

ShadingAccess* FgQeWrapperImpl::allocShading(int arg, int port) {
  if (!profile().hasShading) return FgQeWrapper::allocShading(arg, port);
  return createShadingAccess(state_, port);
}
int FgQeWrapperImpl::freeShading(ShadingAccess* access) {
  if (!profile().hasShading) return FgQeWrapper::freeShading(access);
  return freeShadingAccess(state_, access);
}
int FgQeWrapperImpl::setSubValueLine(ShadingAccess* access, int x, int channel, float value) {
  if (!profile().hasShading) return FgQeWrapper::setSubValueLine(access, x, channel, value);
  return setShadingSubValue(state_, access, x, channel, value);
}
int FgQeWrapperImpl::setMultValueLine(ShadingAccess* access, int x, int channel, float value) {
  if (!profile().hasShading) return FgQeWrapper::setMultValueLine(access, x, channel, value);
  return setShadingMultValue(state_, access, x, channel, value);
}
int FgQeWrapperImpl::setFixedPatternNoiseLine(ShadingAccess* access, int x, int channel, int on) {
  if (!profile().hasShading) return FgQeWrapper::setFixedPatternNoiseLine(access, x, channel, on);
  return setShadingFixedPatternNoise(state_, access, x, channel, on);
}
int FgQeWrapperImpl::getMaxLine(ShadingAccess* access) {
  if (!profile().hasShading) return FgQeWrapper::getMaxLine(access);
  return shadingMaxLine(state_, access);
}
int FgQeWrapperImpl::getAccess(ShadingAccess* access) {
  if (!profile().hasShading) return FgQeWrapper::getAccess(access);
  return takeShadingAccess(state_, access);
}
int FgQeWrapperImpl::freeAccess(ShadingAccess* access) {
  if (!profile().hasShading) return FgQeWrapper::freeAccess(access);
  return giveBackShadingAccess(state_, access);
}
int FgQeWrapperImpl::writeActLine(ShadingAccess* access, int line) {
  if (!profile().hasShading) return FgQeWrapper::writeActLine(access, line);
  return commitShadingLine(state_, access, line);
}

// ---- identity

const char* FgQeWrapperImpl::getVendorName() {
  return definition_.vendorName != nullptr ? definition_.vendorName : "";
}
const char* FgQeWrapperImpl::getAppletName() {
  return definition_.name != nullptr ? definition_.name : "";
}
const char* FgQeWrapperImpl::getAppletVersion() {
  return definition_.appletVersion != nullptr ? definition_.appletVersion : "";
}
int FgQeWrapperImpl::getLoadAppletId() { return definition_.loadAppletId; }

// ---- what handlers use

ParameterInfoNode* FgQeWrapperImpl::parameterNode(int port, int id) {
  const auto p = parameterNodes.find(port);
  if (p == parameterNodes.end()) return nullptr;
  const auto n = p->second.find(id);
  return n == p->second.end() ? nullptr : n->second;
}

int FgQeWrapperImpl::getPortOfDma(int dmaIndex) const {
  const auto it = lookups_.dmaToPort.find(dmaIndex);
  if (it == lookups_.dmaToPort.end()) throw kNotAvailable;
  return it->second;
}

}  // namespace qx
