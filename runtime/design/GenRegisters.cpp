// Direct writes of the image generator's registers, with the cache of the
// values they accepted.
#include "design/GenRegisters.h"

#include <cstring>

#include "fabload.h"
#include "frame/FgQeWrapperImpl.h"
#include "kova_hw.h"
#include "params/Contract.h"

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

GenRegisters::GenRegisters(FgQeWrapperImpl& applet) : applet_(applet) {
  for (size_t i = 0; i < kGenRegisterCount; ++i) {
    names_[i] = kDefaultNames[i];
    cache_[i] = kInitial[i];
  }
}

void GenRegisters::resolve() {
  void* hap = applet_.getHapHandle();
  for (size_t i = 0; i < kGenRegisterCount; ++i) {
    addresses_[i] = getRegisterAddress(hap, names_[i] != nullptr ? names_[i] : "");
  }
}

void GenRegisters::write(GenReg reg, uint64_t value, bool throwOnError) {
  const size_t i = index(reg);
  if (i >= kGenRegisterCount) {
    if (throwOnError) raise(kErrInvalidParameter);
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
    write(static_cast<GenReg>(i), 0, false);
  }
}

}  // namespace qx
