#ifndef QX_APPLETS_CEDAR_CEDAR_ICON_H
#define QX_APPLETS_CEDAR_CEDAR_ICON_H

#include <cstddef>

namespace qx {
namespace cedar {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace cedar
}  // namespace qx

#endif
