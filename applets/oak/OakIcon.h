#ifndef QX_APPLETS_OAK_OAK_ICON_H
#define QX_APPLETS_OAK_OAK_ICON_H

#include <cstddef>

namespace qx {
namespace oak {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace oak
}  // namespace qx

#endif
