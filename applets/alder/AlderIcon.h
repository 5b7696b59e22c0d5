#ifndef QX_APPLETS_ALDER_ALDER_ICON_H
#define QX_APPLETS_ALDER_ALDER_ICON_H

#include <cstddef>

namespace qx {
namespace alder {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace alder
}  // namespace qx

#endif
