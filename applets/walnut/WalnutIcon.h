#ifndef QX_APPLETS_WALNUT_WALNUT_ICON_H
#define QX_APPLETS_WALNUT_WALNUT_ICON_H

#include <cstddef>

namespace qx {
namespace walnut {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace walnut
}  // namespace qx

#endif
