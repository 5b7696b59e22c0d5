#ifndef QX_APPLETS_HAZEL_HAZEL_ICON_H
#define QX_APPLETS_HAZEL_HAZEL_ICON_H

#include <cstddef>

namespace qx {
namespace hazel {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace hazel
}  // namespace qx

#endif
