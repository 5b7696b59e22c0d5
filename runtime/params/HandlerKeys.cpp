/*
 * Serves the frame-buffer design keys from a table built on the first call.
 */
#include "params/HandlerKeys.h"

namespace qx {
namespace keys {

const DesignKey& buffer(int bank, BufferField field) {
  // Columns must keep the order of BufferField, whose value is the column index.
  static const DesignKey table[kMaxBanks][5] = {
#define QX_BANK(b)                                                                       \
  {DesignKey("Buffer_0_DRAM_A_" #b "_XLength"), DesignKey("Buffer_0_DRAM_A_" #b "_YLength"), \
   DesignKey("Buffer_0_DRAM_A_" #b "_XOffset"), DesignKey("Buffer_0_DRAM_A_" #b "_YOffset"), \
   DesignKey("Buffer_0_DRAM_A_" #b "_FillLevel")}
      QX_BANK(0), QX_BANK(1), QX_BANK(2), QX_BANK(3)
#undef QX_BANK
  };
  // A bank out of range is clamped, not refused: -1 gives bank 0, 7 gives bank 3.
  if (bank < 0) bank = 0;
  if (bank >= kMaxBanks) bank = kMaxBanks - 1;
  return table[bank][static_cast<int>(field)];
}

}  // namespace keys
}  // namespace qx
