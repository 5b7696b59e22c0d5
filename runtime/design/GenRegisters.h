// The image generator's registers.
//
// The pattern generator of the design is not driven through design parameters
// but through nine raw board registers, written directly with the register
// library.  Their addresses are looked up by name once at start-up; nothing
// reads the registers back, so the last value each register accepted is kept
// here (the cache), starting from the generator's power-up values.
#ifndef QX_DESIGN_GEN_REGISTERS_H
#define QX_DESIGN_GEN_REGISTERS_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace qx {

class HandlerContext;

// The nine registers, in the order in which they are resolved and zeroed.
enum class GenReg : int { Enable, Start, Width, LineWidth, Height, Active, Passive, Mask, Roll };
constexpr int kGenRegisterCount = 9;

class GenRegisters {
 public:
  // Names the registers with their default names and fills the cache with the
  // initial values (Enable 0, Start 1, Width 2048, LineWidth 2080,
  // Height 1024, Active 3, Passive 29, Mask 15, Roll 1).  Makes no call.
  explicit GenRegisters(HandlerContext& applet);

  // Name under which a register is looked up ("AAGenEnable" ... "AAGenRoll"
  // by default).  An applet whose design names them differently replaces a
  // name before resolve(); the text must outlive the object.
  const char* name(GenReg reg) const { return names_[index(reg)]; }
  void setName(GenReg reg, const char* name) { names_[index(reg)] = name; }
  static const char* defaultName(GenReg reg);

  // Looks up the nine addresses through the hardware applet's register table,
  // in register order.  A name the hardware applet does not have stays
  // unresolved: nothing is ever written for it.  Never raises.
  void resolve();
  uint32_t address(GenReg reg) const { return addresses_[index(reg)]; }
  bool resolved(GenReg reg) const { return resolved_[index(reg)]; }

  // Throws -2075 unless every register named is resolved; setters call it
  // before their first write, so a setter of an absent register writes nothing.
  void require(std::initializer_list<GenReg> regs) const;

  // Writes a register through the board handle.  Success stores the value in
  // the cache; a failure keeps the cached value and throws the register
  // library's code when throwOnError is set.  An unresolved register is not
  // written: -2075 with throwOnError.
  void write(GenReg reg, uint64_t value, bool throwOnError = true);

  // Last value the register accepted (or its initial value).
  uint64_t cached(GenReg reg) const { return cache_[index(reg)]; }
  // Copies the 64-bit cache entry to out; a null out throws -2070 when
  // throwOnError is set and does nothing otherwise.
  void readCached(GenReg reg, void* out, bool throwOnError = true) const;

  // The first step of default writing: 0 to every resolved register in order,
  // without raising; a register that refuses keeps its cached value and the
  // rest are still written.
  void zeroAll();

  static constexpr uint64_t initialValue(GenReg reg) { return kInitial[index(reg)]; }

 private:
  static constexpr size_t index(GenReg reg) { return static_cast<size_t>(reg); }
  static bool known(void* hap, const char* name, uint32_t address);
  static constexpr uint64_t kInitial[kGenRegisterCount] = {0, 1, 2048, 2080, 1024, 3, 29, 15, 1};

  HandlerContext& applet_;
  std::array<const char*, kGenRegisterCount> names_;
  std::array<uint32_t, kGenRegisterCount> addresses_{};
  std::array<bool, kGenRegisterCount> resolved_{};
  std::array<uint64_t, kGenRegisterCount> cache_;
};

}  // namespace qx

#endif
