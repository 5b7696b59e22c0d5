// The codes the runtime answers with.  A handler or a design access that
// fails raises its code (throws it as an int); the exported call answers it.
#ifndef QX_CONTEXT_ERROR_CODES_H
#define QX_CONTEXT_ERROR_CODES_H

namespace qx {

enum ErrorCode : int {
  kOk = 0,
  kErrCoefficientWrite = -1,
  kErrNotAvailable = -12,   // host function missing, or parameter not settable
  kErrHapLoad = -100,
  kErrBufferTooSmall = -500,
  kErrInvalidHandle = -2001,
  kErrAllocation = -2020,
  kErrHostLibrary = -2031,
  kErrInvalidParameter = -2070,
  kErrNotSupported = -2075,
  kErrFileNotFound = -2076,
  kErrTriggerDownscale = -2078,
  kErrTriggerTiming = -2079,
  kErrNotImplemented = -2130,
  kErrConfigFile = -5000,
  kErrFileAccess = -5001,
  kErrRange = -6000,
  kErrStep = -7080,
};

[[noreturn]] inline void raise(int code) { throw code; }

// A code a setter answers for a value it refuses (its limits, its table, its
// step, the trigger timing); any other code a setter passes on is the host's,
// a board call that failed.
inline bool isRefusal(int code) {
  return code == kErrRange || code == kErrStep || code == kErrTriggerTiming || code == kErrTriggerDownscale ||
         code == kErrInvalidParameter || code == kErrNotSupported;
}

}  // namespace qx

#endif
