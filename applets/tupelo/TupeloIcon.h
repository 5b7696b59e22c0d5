#ifndef QX_APPLETS_TUPELO_TUPELO_ICON_H
#define QX_APPLETS_TUPELO_TUPELO_ICON_H

#include <cstddef>

namespace qx {
namespace tupelo {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace tupelo
}  // namespace qx

#endif
