#ifndef QX_APPLETS_GINKGO_GINKGO_ICON_H
#define QX_APPLETS_GINKGO_GINKGO_ICON_H

#include <cstddef>

namespace qx {
namespace ginkgo {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace ginkgo
}  // namespace qx

#endif
