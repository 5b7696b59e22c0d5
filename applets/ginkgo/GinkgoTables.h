// The data of applet ginkgo, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.
#ifndef QX_APPLETS_GINKGO_GINKGO_TABLES_H
#define QX_APPLETS_GINKGO_GINKGO_TABLES_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace ginkgo {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace ginkgo
}  // namespace qx

#endif
