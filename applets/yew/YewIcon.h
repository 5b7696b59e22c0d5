#ifndef QX_APPLETS_YEW_YEW_ICON_H
#define QX_APPLETS_YEW_YEW_ICON_H

#include <cstddef>

namespace qx {
namespace yew {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace yew
}  // namespace qx

#endif
