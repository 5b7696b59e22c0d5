// Direct writes of the image generator's registers, with the cache of the
// values they accepted.
#include "design/GenRegisters.h"

#include <cstring>

#include "context/ErrorCodes.h"
#include "context/HandlerContext.h"
#include "fabload.h"
#include "kova_hw.h"

namespace qx {

namespace {

constexpr const char* kDefaultNames[kGenRegisterCount] = {
    "AAGenEnable", "AAGenStart",  "AAGenWidth", "AAGenLineWidth", "AAGenHeight",
    "AAGenActive", "AAGenPassive", "AAGenMask", "AAGenRoll"};

}  // namespace

const char* GenRegisters::defaultName(GenReg reg) {
  const size_t i = index(reg);
  return i < kGenRegisterCount ? kDefaultNames[i] : "";
}

GenRegisters::GenRegisters(HandlerContext& applet) : applet_(applet) {
  for (size_t i = 0; i < kGenRegisterCount; ++i) {
    names_[i] = kDefaultNames[i];
    cache_[i] = kInitial[i];
  }
}

// The register runtime answers 0 for a name it does not know, and 0 may also
// be a real register's address: a name counts as known when the address it
// gives holds a register of that very name.
bool GenRegisters::known(void* hap, const char* name, uint32_t address) {
  if (hap == nullptr || name == nullptr || *name == '\0') return false;
  if (getRegisterWidth(hap, address) <= 0) return false;
  if (address != 0) return true;
  const int count = getRegisterCount(hap);
  for (int number = 1; number <= count; ++number) {
    const char* other = getRegisterName(hap, number);
    if (other != nullptr && std::strcmp(other, name) == 0) return true;
  }
  return false;
}

void GenRegisters::resolve() {
  void* hap = applet_.getHapHandle();
  for (size_t i = 0; i < kGenRegisterCount; ++i) {
    const char* name = names_[i] != nullptr ? names_[i] : "";
    addresses_[i] = hap != nullptr ? getRegisterAddress(hap, name) : 0;
    resolved_[i] = known(hap, name, addresses_[i]);
  }
}

void GenRegisters::require(std::initializer_list<GenReg> regs) const {
  for (GenReg reg : regs) {
    const size_t i = index(reg);
    if (i >= kGenRegisterCount || !resolved_[i]) raise(kErrNotSupported);
  }
}

void GenRegisters::write(GenReg reg, uint64_t value, bool throwOnError) {
  const size_t i = index(reg);
  if (i >= kGenRegisterCount) {
    if (throwOnError) raise(kErrInvalidParameter);
    return;
  }
  if (!resolved_[i]) {
    if (throwOnError) raise(kErrNotSupported);
    return;
  }
  const int rc = writeRegister(applet_.getBoardHandle(), addresses_[i], value);
  if (rc == 0) {
    cache_[i] = value;
  } else if (throwOnError) {
    raise(rc);
  }
}

void GenRegisters::readCached(GenReg reg, void* out, bool throwOnError) const {
  if (out == nullptr) {
    if (throwOnError) raise(kErrInvalidParameter);
    return;
  }
  const uint64_t value = cached(reg);
  std::memcpy(out, &value, sizeof value);
}

void GenRegisters::zeroAll() {
  for (size_t i = 0; i < kGenRegisterCount; ++i) {
    if (resolved_[i]) write(static_cast<GenReg>(i), 0, false);
  }
}

}  // namespace qx
