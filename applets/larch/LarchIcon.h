#ifndef QX_APPLETS_LARCH_LARCH_ICON_H
#define QX_APPLETS_LARCH_LARCH_ICON_H

#include <cstddef>

namespace qx {
namespace larch {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace larch
}  // namespace qx

#endif
