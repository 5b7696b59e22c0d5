#include "frame/ExceptionCodes.h"

#include <exception>
#include <new>

namespace qx {

int codeOfCurrentException() noexcept {
  try {
    throw;
  } catch (int code) {
    return code;
  } catch (const std::bad_alloc&) {
    return kCodeOutOfMemory;
  } catch (...) {
    return kCodeInternal;
  }
}

}  // namespace qx
