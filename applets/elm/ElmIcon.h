#ifndef QX_APPLETS_ELM_ELM_ICON_H
#define QX_APPLETS_ELM_ELM_ICON_H

#include <cstddef>

namespace qx {
namespace elm {

extern const unsigned char kIcon[];
extern const size_t kIconSize;

}  // namespace elm
}  // namespace qx

#endif
