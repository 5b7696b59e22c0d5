#ifndef QX_APPLETS_LINDEN_LINDEN_ICON_H
#define QX_APPLETS_LINDEN_LINDEN_ICON_H

#include <cstddef>

namespace qx {
namespace linden {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace linden
}  // namespace qx

#endif
