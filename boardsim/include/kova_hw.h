/* Board register access.  0 is success; anything else is an error code. */
#ifndef QX_KOVA_HW_H
#define QX_KOVA_HW_H
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Error codes of the simulated register file. */
enum {
  KOVA_ERR_UNKNOWN_REGISTER = -9010,  /* the board's design has no register at the address */
  KOVA_ERR_READ_ONLY_REGISTER = -9011, /* write to a register that is not writable */
  KOVA_ERR_UNKNOWN_BOARD = -9012,     /* board never bound to a design by a grabber init */
  KOVA_ERR_NULL_VALUE = -9013         /* read with a null value pointer */
};

int writeRegister(void* board, uint32_t address, uint64_t value);
/* The caller zeroes *value first; it is written only on success. */
int readRegister(void* board, uint32_t address, uint64_t* value);

#ifdef __cplusplus
}
#endif
#endif
