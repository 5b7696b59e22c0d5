#ifndef QX_APPLETS_TEAK_TEAK_ICON_H
#define QX_APPLETS_TEAK_TEAK_ICON_H

#include <cstddef>

namespace qx {
namespace teak {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace teak
}  // namespace qx

#endif
