#ifndef QX_APPLETS_POPLAR_POPLAR_ICON_H
#define QX_APPLETS_POPLAR_POPLAR_ICON_H

#include <cstddef>

namespace qx {
namespace poplar {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace poplar
}  // namespace qx

#endif
