// The access modes of a description node: bit 1 readable, bit 2 writable,
// bit 4 a further flag the host reads.  The applets describe a node with one
// of these three.
#ifndef QX_CONTEXT_ACCESS_MODE_H
#define QX_CONTEXT_ACCESS_MODE_H

#include <cstdint>

namespace qx {

constexpr int32_t kReadOnly = 1;
constexpr int32_t kReadWrite = 7;
constexpr int32_t kReadWriteUnflagged = 3;  // readable and writable, without the host's flag

}  // namespace qx

#endif
