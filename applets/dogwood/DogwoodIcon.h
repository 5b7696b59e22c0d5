#ifndef QX_APPLETS_DOGWOOD_DOGWOOD_ICON_H
#define QX_APPLETS_DOGWOOD_DOGWOOD_ICON_H

#include <cstddef>

namespace qx {
namespace dogwood {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace dogwood
}  // namespace qx

#endif
