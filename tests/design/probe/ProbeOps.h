// Parameter identifiers of the design-probe plug-in.  Each names one way of
// reaching the design; the DMA index of the call is the camera port.
#ifndef QXTEST_DESIGN_PROBE_OPS_H
#define QXTEST_DESIGN_PROBE_OPS_H

namespace probe {

enum Op : int {
  kCameraFormat = 7001,     // u32 of the port's path; get reads it back from the design
  kSlaveMode = 7002,        // u32; a path of port 1 only
  kUnknownPath = 7003,      // u32 of a path the design does not have
  kLutTable = 7004,         // u32 base b: whole table of b, b+1, ... (256 on port 0, 4096 on port 1)
  kRedCoefficient = 7005,   // double
  kCoefficientFile = 7006,  // text
  kCounter = 7007,          // 64-bit value
  kKneePoint = 7008,        // one knee point {double value, u32 index}
  kKneeTable = 7009,        // double base b: whole table of 1024 doubles b, b+1, ...
  kOutputSelectOfPort0 = 7010,  // u32 to port 0's output select, DMA index of the caller
  kNullValueThrowing = 7011,    // a write of a null value that raises
  kNullValueSilent = 7012,      // a write of a null value that does not
  kLutEntry = 7013,         // one element {u32 value, u32 index}
  kStoredThrowing = 7014,   // stored per port, then UseDval and Format written; raises
  kStoredSilent = 7015,     // the same without raising
  kMissingPortSilent = 7016,  // the port-1-only path at the caller's port, without raising
  kQueueStatus = 7017,      // get only: the status of no port, read at the caller's port
  kGenRegister = 7020,      // + register 0..8: write (set, 64-bit value) / cached value (get)
  kGenZeroAll = 7030,       // set: zero all nine registers
  kGenAddress = 7050,       // + register: get the resolved address
  kResolvedId = 7100,       // + table row: get the identifier stored for that row
};

}  // namespace probe

#endif
