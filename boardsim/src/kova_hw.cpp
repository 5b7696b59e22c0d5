// Board register access on the simulated register files of libboardsim.
#include "kova_hw.h"

#include "internal.h"

extern "C" {

int writeRegister(void* board, uint32_t address, uint64_t value) {
  return boardsim::detail::boardWrite(board, address, value);
}
int readRegister(void* board, uint32_t address, uint64_t* value) {
  return boardsim::detail::boardRead(board, address, value);
}

}  // extern "C"
