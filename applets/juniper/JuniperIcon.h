#ifndef QX_APPLETS_JUNIPER_JUNIPER_ICON_H
#define QX_APPLETS_JUNIPER_JUNIPER_ICON_H

#include <cstddef>

namespace qx {
namespace juniper {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace juniper
}  // namespace qx

#endif
