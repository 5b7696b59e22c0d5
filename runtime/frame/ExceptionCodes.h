// Turning exceptions into the integer codes the exports answer: nothing but
// an integer code may leave an exported function.
#ifndef QX_FRAME_EXCEPTION_CODES_H
#define QX_FRAME_EXCEPTION_CODES_H

namespace qx {

constexpr int kCodeOutOfMemory = -2020;
constexpr int kCodeInternal = -2070;

// Code of the exception being handled; call only inside a catch block.
// A thrown int is answered as it is, std::bad_alloc as -2020 and anything
// else as -2070.
int codeOfCurrentException() noexcept;

}  // namespace qx

#endif
