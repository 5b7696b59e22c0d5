/*
 * Declares the icon bytes with a separate size, as sizeof cannot measure an array of unknown
 * bound.
 */
#ifndef QX_APPLETS_SEQUOIA_SEQUOIA_ICON_H
#define QX_APPLETS_SEQUOIA_SEQUOIA_ICON_H

#include <cstddef>

namespace qx {
namespace sequoia {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace sequoia
}  // namespace qx

#endif
