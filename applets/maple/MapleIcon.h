#ifndef QX_APPLETS_MAPLE_MAPLE_ICON_H
#define QX_APPLETS_MAPLE_MAPLE_ICON_H

#include <cstddef>

namespace qx {
namespace maple {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace maple
}  // namespace qx

#endif
