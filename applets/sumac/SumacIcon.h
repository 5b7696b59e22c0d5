#ifndef QX_APPLETS_SUMAC_SUMAC_ICON_H
#define QX_APPLETS_SUMAC_SUMAC_ICON_H

#include <cstddef>

namespace qx {
namespace sumac {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace sumac
}  // namespace qx

#endif
