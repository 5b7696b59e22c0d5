#ifndef QX_APPLETS_FIR_FIR_ICON_H
#define QX_APPLETS_FIR_FIR_ICON_H

#include <cstddef>

namespace qx {
namespace fir {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace fir
}  // namespace qx

#endif
