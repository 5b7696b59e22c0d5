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

// True when the whole text, lower-cased (ASCII letters), is "yes", "true",
// "on" or "1".
bool isOnValue(const std::string& text) { return isAsciiSwitchOn(text); }

const AppletProfile& profileOf(const AppletDefinition& definition) {
  static const AppletProfile kDefaultProfile{};
  return definition.profile != nullptr ? *definition.profile : kDefaultProfile;
}

}  // namespace

FgQeWrapperImpl::FgQeWrapperImpl(const AppletDefinition& definition) : definition_(definition) {
  // The lock and the store (sections on, case folded) exist as members.
  prefix = "none";
  std::string dra;
  if (platform::getEnv("KOVA_ENABLE_DRA", &dra)) draEnabled = isOnValue(dra);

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

  const AppletProfile& p = profileOf(definition_);
  const int cameras = p.cameraCount > 0 ? p.cameraCount : 1;
  helpTextByName.resize(static_cast<size_t>(cameras));
  ports_.reserve(static_cast<size_t>(cameras));
  const int channels = p.lutChannels < 0 ? 0 : (p.lutChannels > 3 ? 3 : p.lutChannels);
  const size_t entries = p.lutEntries > 0 ? static_cast<size_t>(p.lutEntries) : 0;
  for (int port = 0; port < cameras; ++port) {
    auto values = std::make_unique<PortValues>();
    for (int c = 0; c < channels; ++c) values->lut[c].assign(entries, 0u);
    ports_.push_back(std::move(values));
  }
  genRegisters_ = std::make_unique<GenRegisters>(*this);

  if (definition_.initValues != nullptr) definition_.initValues(*this);
}

// The shading access objects still handed out go first; then the members in
// reverse declaration order: the generator registers, design nodes and value
// blocks (with their shading planes), the tables, the prefix, the store and
// the lock; then the base releases the context.
FgQeWrapperImpl::~FgQeWrapperImpl() noexcept { freeAllShadingAccess(*this); }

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

namespace {

// Every set and every load moves the description trees' revision on when it
// is done (also when it failed or threw), so a description rendered before is
// never handed out again whatever the setters changed.
struct DescriptionMayChange {
  ParameterInfoRegistry& registry;
  explicit DescriptionMayChange(ParameterInfoRegistry& r) : registry(r) {}
  ~DescriptionMayChange() { registry.noteChange(); }
  DescriptionMayChange(const DescriptionMayChange&) = delete;
  DescriptionMayChange& operator=(const DescriptionMayChange&) = delete;
};

}  // namespace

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
  DescriptionMayChange described(getParameterInfoRegistry());
  struct Loading {
    bool& flag;
    explicit Loading(bool& f) : flag(f) { flag = true; }
    ~Loading() { flag = false; }
  } loading(loadingConfiguration);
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
    DescriptionMayChange described(getParameterInfoRegistry());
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
  const auto it = parameterIdByName.find(name);
  if (it == parameterIdByName.end()) return setLastError(kNotAvailable);
  setLastError(0);
  return it->second;
}

const char* FgQeWrapperImpl::getParameterName(int index) {
  const auto it = parameterNameByIndex.find(index);
  if (it == parameterNameByIndex.end()) {
    setLastError(kNotAvailable);
    return nullptr;
  }
  setLastError(0);
  return it->second.c_str();
}

int FgQeWrapperImpl::getParameterId(int index) {
  const auto name = parameterNameByIndex.find(index);
  if (name != parameterNameByIndex.end()) {
    const auto id = parameterIdByName.find(name->second);
    if (id != parameterIdByName.end()) {
      setLastError(0);
      return id->second;
    }
  }
  return setLastError(kNotAvailable);
}

int FgQeWrapperImpl::getNrOfParameter() { return static_cast<int>(parameterNameByIndex.size()); }

// ---- events: the applet's own tables when it has them, else the design's events

uint64_t FgQeWrapperImpl::getEventMask(const char* name) {
  if (eventMaskByName.empty()) return FgQeWrapper::getEventMask(name);
  // No name is no event: answered like a name the applet does not have.
  const auto it = name != nullptr ? eventMaskByName.find(name) : eventMaskByName.end();
  if (it == eventMaskByName.end()) {
    setLastError(kNotAvailable);
    return 0;
  }
  setLastError(0);
  return it->second;
}

const char* FgQeWrapperImpl::getEventName(uint64_t mask) {
  if (eventMaskByName.empty()) return FgQeWrapper::getEventName(mask);
  const auto it = eventNameByMask.find(mask);
  if (it == eventNameByMask.end()) {
    setLastError(kNotAvailable);
    return nullptr;
  }
  setLastError(0);
  return it->second.c_str();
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
  const auto it = dmaToPort.find(dmaIndex);
  if (it == dmaToPort.end()) throw kNotAvailable;
  return it->second;
}

}  // namespace qx
