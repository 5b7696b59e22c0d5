#ifndef QX_APPLETS_BIRCH_BIRCH_ICON_H
#define QX_APPLETS_BIRCH_BIRCH_ICON_H

#include <cstddef>

namespace qx {
namespace birch {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace birch
}  // namespace qx

#endif
