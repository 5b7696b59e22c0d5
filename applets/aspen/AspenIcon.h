#ifndef QX_APPLETS_ASPEN_ASPEN_ICON_H
#define QX_APPLETS_ASPEN_ASPEN_ICON_H

#include <cstddef>

namespace qx {
namespace aspen {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace aspen
}  // namespace qx

#endif
