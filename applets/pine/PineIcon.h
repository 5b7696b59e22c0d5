#ifndef QX_APPLETS_PINE_PINE_ICON_H
#define QX_APPLETS_PINE_PINE_ICON_H

#include <cstddef>

namespace qx {
namespace pine {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace pine
}  // namespace qx

#endif
