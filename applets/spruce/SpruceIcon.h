#ifndef QX_APPLETS_SPRUCE_SPRUCE_ICON_H
#define QX_APPLETS_SPRUCE_SPRUCE_ICON_H

#include <cstddef>

namespace qx {
namespace spruce {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace spruce
}  // namespace qx

#endif
