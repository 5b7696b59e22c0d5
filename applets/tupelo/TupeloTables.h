// The data of applet tupelo that is its own: its profile, design binding and
// Info.  Its help texts are ginkgo's carried ones and its parameters birch's,
// built for tupelo's profile (ginkgo/tables/GinkgoCarried.h); its other tables
// are the shared whole tables of the area applets.
#ifndef QX_APPLETS_TUPELO_TUPELO_TABLES_H
#define QX_APPLETS_TUPELO_TUPELO_TABLES_H

#include <vector>

#include "frame/engine/AppletData.h"
#include "ginkgo/tables/GinkgoCarried.h"

namespace qx {
namespace tupelo {

const AppletProfile& profile();                                     // Profile.cpp
std::vector<DesignPath> designPaths(const AppletProfile& profile);  // DesignPaths.cpp
InfoRows info(const AppletProfile& profile);                        // Info.cpp

}  // namespace tupelo
}  // namespace qx

#endif
