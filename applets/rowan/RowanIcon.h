// rowan's icon (Icon.cpp), answered by Info.
#ifndef QX_APPLETS_ROWAN_ROWAN_ICON_H
#define QX_APPLETS_ROWAN_ROWAN_ICON_H

#include <cstddef>

namespace qx {
namespace rowan {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace rowan
}  // namespace qx

#endif
