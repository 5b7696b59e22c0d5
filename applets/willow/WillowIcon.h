#ifndef QX_APPLETS_WILLOW_WILLOW_ICON_H
#define QX_APPLETS_WILLOW_WILLOW_ICON_H

#include <cstddef>

namespace qx {
namespace willow {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace willow
}  // namespace qx

#endif
